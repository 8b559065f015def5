// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

class Apt;
class QThread;
class Zypper;

// The one entry point for package work: passes each request to the back end of the
// distribution's package manager ("apt" or "zypper").
class PackageManager : public QObject
{
    Q_OBJECT
public:
    PackageManager(const QString &manager, QThread *parent);
    ~PackageManager() override;

    QStringList getNotInstalled(QStringList pkgs);
    bool getArePackagesAvailable(QStringList pkgs);
    bool getIsPackageInstalled(const QString &pkg);
    // mountPoint is used as given: it names where the disc is mounted now.
    int addCD(const QString &mountPoint);
    int installPackages(const QStringList &pkgs);

    // Package names as the supported-systems list gives them, with "{kernel}" replaced by the
    // running kernel's release: the headers package of a current distribution is named after
    // it (linux-headers-{kernel}). Empty names, and names that need a missing release, are
    // dropped.
    // The product named by the first line of a disc's products file ("/ Name"), or empty.
    static QString productOfLine(const QByteArray &firstLine);
    static QStringList expandNames(const QStringList &names, const QString &kernelRelease);

private:
    int addZypperCD(const QString &mountPoint);

    QString m_manager;
    Apt *m_apt;
    Zypper *m_zypper;
};
