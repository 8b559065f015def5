// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "apt.h"

#include <QObject>
#include <QStringList>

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
    // allowUnauthenticated (apt): install packages apt cannot authenticate, for this one run;
    // only after the user agreed to it.
    int installPackages(const QStringList &pkgs, bool allowUnauthenticated = false);
    // apt: the packages the last installation refused because they cannot be authenticated
    // (from a disc without a signature, for instance); empty otherwise.
    QStringList getUnauthenticatedPackages() const;
    // apt: where each package an installation of pkgs needs would come from.
    QList<Apt::PackageOrigin> getPackageOrigins(const QStringList &pkgs);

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
