// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QList>
#include <QString>
#include <QStringList>

// The text of the diagnostic report, built from what was gathered. Every function is pure, so the
// layout can be checked line by line without a system to gather from.
namespace ReportFormat {

// The label padded on the right to width, never cut, followed by the value.
QString field(const QString &label, int width, const QString &value);

QString systemSection(const QString &name, const QString &release, const QString &kernel,
                      const QString &processor, const QString &architecture);

// lsusb's output, read in pieces of at most 149 bytes as the original reader did; one line per
// device whose line has the usual "Bus nnn Device nnn: ID vvvv:pppp description" form.
QString usbSection(const QByteArray &lsusbOutput);

struct AddressEntry
{
    QString broadcast;
    QString ip;
    QString netmask;
};

struct InterfaceInfo
{
    QString name;
    bool up = false;
    bool running = false;
    bool pointToPoint = false;
    bool loopBack = false;
    bool multicast = false;
    bool broadcast = false;
    QString hardwareAddress;
    QList<AddressEntry> addresses;
};

// One block per interface, without a heading of its own.
QString interfacesSection(const QList<InterfaceInfo> &interfaces);

// resolvConfRead false: the file could not be opened, the section is its heading alone.
QString dnsSection(const QByteArray &resolvConf, bool resolvConfRead = true);

// The kernel's firmware directory (a system path).
QString firmwareDirectory();
// The directory below it where one driver of the modem catalogue keeps its firmware apart.
QString driverFirmwareDirectory();
// Names found in firmwareDirectory() ("*.bin*") and in driverFirmwareDirectory() ("*.bin*",
// "*.fw"). A name in the first is reported for the catalogue's driver it begins with.
QString firmwareSection(const QStringList &firmwareNames, const QStringList &driverDirectoryNames);

// route -n's output; only routes with one or two flag letters, any interface but lo.
QString routingSection(const QByteArray &routeOutput);

struct FilePermissions
{
    QString path; // as shown: the system path
    bool exists = false;
    QFileDevice::Permissions permissions;
};

QString permissionsSection(const QList<FilePermissions> &files);

// The kernel buffer as klogctl gave it, each line without its priority marker ("<6>").
QByteArray kernelLogText(const QByteArray &buffer);

// One line of the user's description cut at blanks into pieces of at most 50 characters where its
// words allow.
QStringList wrapSummaryLine(const QString &line);

// The questionnaire's part of the report: the five answers and the wrapped description.
QString questionnaireText(const QList<bool> &answers, const QString &summary);

} // namespace ReportFormat
