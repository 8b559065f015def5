// SPDX-License-Identifier: GPL-2.0-or-later
#include "packagemanager.h"

#include "apt.h"
#include "debuglog.h"
#include "filemanager.h"
#include "zypper.h"

#include <QDebug>
#include <QFile>
#include <QRegExp>
#include <QThread>
#include <cstdio>

namespace {
const char discRepositoryName[] = "Korvix added CD/DVD";
}

PackageManager::PackageManager(const QString &manager, QThread *parent)
    : QObject(parent), m_manager(manager)
{
    // parent is a QThread that serves as the QObject parent of this object and of both back ends.
    qDebug() << "PackageManager::parent:" << parent
             << "\nP.'s thread:" << (parent ? parent->thread() : nullptr);
    // Both back ends are always created, whichever package manager m_manager names. Each call
    // below chooses one by comparing m_manager with "apt" or "zypper".
    m_apt = new Apt(parent);
    m_zypper = new Zypper(parent);
    puts("z:1");
    puts("z:2");
    qDebug() << "m_manager" << m_manager;
}

PackageManager::~PackageManager()
{
    // The thread owns the back ends; without one nobody would, so they go with this object.
    if (!m_apt->parent())
        delete m_apt;
    if (!m_zypper->parent())
        delete m_zypper;
}

// For example, names {"ppp", "linux-headers-{kernel}", " "} with release "5.4.0" give {"ppp",
// "linux-headers-5.4.0"}. With an empty release they give {"ppp"}. Kept names are not trimmed.
QStringList PackageManager::expandNames(const QStringList &names, const QString &kernelRelease)
{
    static const QString token = QStringLiteral("{kernel}");
    QStringList expanded;
    for (const QString &name : names) {
        // An empty value ("basic_from_cd=") reads as one empty name: that is no package.
        if (name.trimmed().isEmpty())
            continue;
        if (!name.contains(token)) {
            expanded << name;
            continue;
        }
        // Without the release no such package can be named; asking for "linux-headers-" would
        // only make the installation fail.
        if (!kernelRelease.isEmpty())
            expanded << QString(name).replace(token, kernelRelease);
    }
    return expanded;
}

QStringList PackageManager::getNotInstalled(QStringList pkgs)
{
    if (m_manager == QLatin1String("apt"))
        return m_apt->getNotInstalled(pkgs);
    if (m_manager == QLatin1String("zypper"))
        return m_zypper->getNotInstalled(pkgs);
    // For an unknown manager the list comes back unchanged, so every package counts as not
    // installed.
    puts("PackageManager::getNotInstalled(): return pkgs;");
    return pkgs;
}

bool PackageManager::getArePackagesAvailable(QStringList pkgs)
{
    printf("PM::gapa: %s\n", pkgs.join(QStringLiteral(", ")).toLocal8Bit().constData());
    // An empty list is reported as available without consulting a back end; an unknown manager
    // also yields true.
    if (pkgs.isEmpty()) {
        puts("PM::getArePackagesAvailable: empty list!");
        return true;
    }
    if (m_manager == QLatin1String("apt")) {
        if (debug)
            fprintf(pFile, "return apt->getArePackagesAvailable ( pkgs );\n");
        return m_apt->getArePackagesAvailable(pkgs);
    }
    if (m_manager == QLatin1String("zypper")) {
        if (debug)
            fprintf(pFile, "return zypper->getArePackagesAvailable ( pkgs );\n");
        return m_zypper->getArePackagesAvailable(pkgs);
    }
    fprintf(pFile, "PackageManager::getArePackagesAvailable: unknown package manager!\n");
    puts("return true;");
    return true;
}

// A package counts as installed when the back end reports nothing missing from a one-element list.
// An unknown manager yields false.
bool PackageManager::getIsPackageInstalled(const QString &pkg)
{
    if (m_manager == QLatin1String("apt"))
        return m_apt->getNotInstalled(QStringList{pkg}).isEmpty();
    if (m_manager == QLatin1String("zypper"))
        return m_zypper->getNotInstalled(QStringList{pkg}).isEmpty();
    return false;
}

int PackageManager::addCD(const QString &mountPoint)
{
    if (m_manager == QLatin1String("apt"))
        return m_apt->addCD(mountPoint);
    if (m_manager == QLatin1String("zypper"))
        return addZypperCD(mountPoint);
    // -2 means the manager is neither apt nor zypper.
    return -2;
}

QString PackageManager::productOfLine(const QByteArray &firstLine)
{
    // The line must start with "/", then at least one whitespace character, then 1 to 100
    // characters, matched against the whole line. For example, "/  Foo Bar\n" gives "Foo Bar"
    // after trimming, while "/Foo" and "Foo" both give an empty string.
    QRegExp productLine(QStringLiteral("^/\\s+(.{1,100})\\s*$"), Qt::CaseSensitive,
                        QRegExp::RegExp);
    if (!productLine.exactMatch(QString::fromLocal8Bit(firstLine.constData())))
        return QString();
    return productLine.cap(1).trimmed();
}

int PackageManager::addZypperCD(const QString &mountPoint)
{
    QString productsPath;
    {
        // The FileManager lives only inside this block and is destroyed once the path is found.
        FileManager files;
        files.findFile(mountPoint, QStringLiteral("products"), productsPath);
    }
    // The return codes are: -1 no products file, -2 unreadable product name, 0 repository already
    // enabled, and 1 when enabling it succeeded (0 if not). Otherwise the result of addRepo, which
    // is also used when the file exists but cannot be opened.
    if (productsPath.isEmpty()) {
        qDebug() << "product file not found, aborting";
        return -1;
    }

    QFile products(productsPath);
    if (!products.open(QIODevice::ReadOnly)) {
        qDebug() << "product file not open, adding " << QString::fromLatin1(discRepositoryName);
        return m_zypper->addRepo(mountPoint, QLatin1String(discRepositoryName));
    }
    qDebug() << "product file is open";
    const QString product = productOfLine(products.readLine(100));
    if (product.isEmpty())
        return -2;
    qDebug() << "exact match:" << product;

    const QList<ZypperRepo> repos = m_zypper->getRepos();
    // The product name is compared with the repository's name, not its alias. The first repository
    // with that name decides the result.
    for (const ZypperRepo &repo : repos) {
        qDebug() << "iterating, current repo:" << repo.name;
        if (repo.name != product)
            continue;
        if (repo.enabled) {
            qDebug() << "repo is already enabled";
            return 0;
        }
        qDebug() << "enabling repo:" << repo.alias;
        return m_zypper->enableRepo(repo.alias, true) ? 1 : 0;
    }
    return m_zypper->addRepo(mountPoint, product);
}

int PackageManager::installPackages(const QStringList &pkgs, bool allowUnauthenticated)
{
    // An empty manager or an empty package list returns 0 without calling a back end.
    if (m_manager.isEmpty() || pkgs.isEmpty())
        return 0;
    if (m_manager == QLatin1String("apt")) {
        qDebug() << "PackageManager: using Apt";
        return m_apt->install(pkgs, false, allowUnauthenticated);
    }
    if (m_manager == QLatin1String("zypper")) {
        qDebug() << "PackageManager: using Zypper";
        // Zypper ignores allowUnauthenticated; only apt receives it, with false as its second
        // argument.
        return m_zypper->install(pkgs);
    }
    qDebug() << "PackageManager: unknown m_manager, aborting! (" << m_manager << ")";
    return -2;
}

QStringList PackageManager::getUnauthenticatedPackages() const
{
    // Only apt records refused packages and package origins; for any other manager both calls
    // return empty lists.
    return m_manager == QLatin1String("apt") ? m_apt->lastUnauthenticated() : QStringList();
}

QList<Apt::PackageOrigin> PackageManager::getPackageOrigins(const QStringList &pkgs)
{
    return m_manager == QLatin1String("apt") ? m_apt->packageOrigins(pkgs)
                                             : QList<Apt::PackageOrigin>();
}
