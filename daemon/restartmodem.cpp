// SPDX-License-Identifier: GPL-2.0-or-later
#include "restartmodem.h"

#include "daemonsettings.h"
#include "modemcatalogue.h"

#include <QProcess>
#include <QSettings>

RestartModem::RestartModem(QObject *parent) : QThread(parent) {}

void RestartModem::run()
{
    // Its own settings object: the main thread reads the same file through another.
    QSettings settings(DaemonSettings::path(), QSettings::IniFormat);
    const int vendor = DaemonSettings::vendorId.value(settings, 0);
    if (vendor == 0)
        return;
    const QString module = ModemCatalogue::forVendor(vendor).module;
    QProcess::execute(QStringLiteral("rmmod"), {module});
    QProcess::execute(QStringLiteral("modprobe"), {module});
}
