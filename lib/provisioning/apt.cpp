// SPDX-License-Identifier: GPL-2.0-or-later
#include "apt.h"

#include "commandresult.h"
#include "debuglog.h"
#include "myprocess.h"

#include <QFile>
#include <QProcess>
#include <QRegExp>
#include <QSet>
#include <QThread>
#include <QUrl>

namespace {
constexpr int queryTimeout = 30000;
constexpr int installTimeout = 300000;
} // namespace

Apt::Apt(QThread *parent)
    : QObject(parent), m_cdromProcess(new MyProcess), m_installProcess(new MyProcess),
      m_listProcess(new QProcess), m_availableProcess(new QProcess), m_available(false)
{
    const QStringList env = Korvix::cLocaleEnvironment();
    m_cdromProcess->setEnvironment(env);
    m_installProcess->setEnvironment(env);
    m_availableProcess->setEnvironment(env);
    // dpkg -l runs in the inherited environment.

    connect(m_cdromProcess, &MyProcess::lineAvailable, this, &Apt::debugProcess);
    connect(m_installProcess, &MyProcess::lineAvailable, this, &Apt::debugProcess);
    // Kept in the thread that runs the installation, line by line while it waits: apt's verdict
    // must be complete when install() returns.
    connect(m_installProcess, &MyProcess::lineAvailable, this, &Apt::noteInstallLine,
            Qt::DirectConnection);

    if (parent) {
        m_cdromProcess->moveToThread(parent);
        m_installProcess->moveToThread(parent);
        m_listProcess->moveToThread(parent);
        m_availableProcess->moveToThread(parent);
    } else if (debug) {
        fprintf(pFile, "Apt::Apt(): parent is null!\n");
    }
}

Apt::~Apt()
{
    if (debug)
        fprintf(pFile, "Apt::~Apt(): dtor called.\n");
    delete m_cdromProcess;
    delete m_installProcess;
    delete m_listProcess;
    delete m_availableProcess;
}

QStringList Apt::notInstalledIn(const QByteArray &listing, QStringList pkgs)
{
    const QList<QByteArray> lines = listing.split('\n');
    for (const QByteArray &line : lines) {
        const QStringList names = pkgs;
        for (const QString &name : names) {
            if (line.startsWith(QByteArray("ii  ") + name.toLocal8Bit())) {
                if (debug)
                    fprintf(pFile, "Apt::getNotInstalled(): package %s is installed.\n",
                            name.toLocal8Bit().constData());
                pkgs.removeAll(name);
            }
        }
    }
    return pkgs;
}

QStringList Apt::getNotInstalled(QStringList pkgs)
{
    if (pkgs.isEmpty()) {
        if (debug)
            fprintf(pFile, "Apt::getNotInstalled(): packages list is empty!\n");
        return QStringList();
    }

    if (debug)
        fprintf(pFile, "Apt::getNotInstalled(): starting the process.\n");
    m_listProcess->start(QStringLiteral("dpkg"), QStringList{QStringLiteral("-l")},
                         QIODevice::ReadWrite);
    QByteArray listing;
    if (m_listProcess->waitForFinished(queryTimeout)) {
        if (debug)
            fprintf(pFile, "Apt::getNotInstalled(): waiting for process finish.\n");
        listing = m_listProcess->readAllStandardOutput();
    }

    pkgs = notInstalledIn(listing, pkgs);
    if (debug)
        fprintf(pFile, "Apt::getNotInstalled(): not installed packages: %s.\n",
                pkgs.join(QStringLiteral(", ")).toLocal8Bit().constData());
    return pkgs;
}

QString Apt::firstUnavailableIn(const QByteArray &output, const QByteArray &errors,
                                const QStringList &pkgs)
{
    static const QRegExp missingPackage(QStringLiteral("W: Unable to locate package (.{1,100})"),
                                        Qt::CaseSensitive, QRegExp::RegExp);
    QRegExp missing = missingPackage;
    if (missing.indexIn(QString::fromLocal8Bit(errors.constData())) != -1)
        return missing.cap(1);

    QSet<QByteArray> known;
    const QList<QByteArray> lines = output.split('\n');
    for (const QByteArray &line : lines)
        if (line.startsWith("Package: "))
            known.insert(line.mid(9).trimmed());
    for (const QString &pkg : pkgs)
        if (!known.contains(pkg.toLocal8Bit()))
            return pkg;
    return QString();
}

bool Apt::getArePackagesAvailable(const QStringList &pkgs)
{
    if (debug)
        fprintf(pFile, "Apt::getArePackagesAvailable(): packages count: %i.\n", int(pkgs.size()));
    m_available = true;

    m_availableProcess->start(QStringLiteral("apt-cache"),
                              QStringList{QStringLiteral("showpkg")} + pkgs, QIODevice::ReadWrite);
    QByteArray output;
    QByteArray errors;
    bool answered = false;
    if (m_availableProcess->waitForFinished(queryTimeout)) {
        if (debug)
            fprintf(pFile, "Apt::getArePackagesAvailable(): waiting for process finish.\n");
        output = m_availableProcess->readAllStandardOutput();
        errors = m_availableProcess->readAllStandardError();
        answered = m_availableProcess->exitStatus() == QProcess::NormalExit &&
                   m_availableProcess->exitCode() == 0;
    }

    // Without a clean answer nothing is known about the names: only the old warning counts, and
    // the installation itself reports what it cannot find.
    const QString unavailable = firstUnavailableIn(answered ? output : QByteArray(), errors,
                                                   answered ? pkgs : QStringList());
    if (!unavailable.isEmpty()) {
        m_available = false;
        if (debug)
            fprintf(pFile, "Apt::debugAptCache: package %s is unavailable.\n",
                    unavailable.toLocal8Bit().constData());
    }

    if (debug)
        fprintf(pFile, "Apt::getArePackagesAvailable(): returning %s\n",
                m_available ? "true" : "false");
    return m_available;
}

int Apt::addCD(const QString &mountPoint)
{
    if (debug)
        fprintf(pFile, "Apt::addCD(): mount point: %s\n", mountPoint.toLocal8Bit().constData());

    m_cdromProcess->clearArguments();
    m_cdromProcess->addArgument(QStringLiteral("apt-cdrom"));
    if (!mountPoint.isEmpty() && QFile::exists(mountPoint)) {
        m_cdromProcess->addArgument(QStringLiteral("-d"));
        m_cdromProcess->addArgument(mountPoint);
    }
    m_cdromProcess->addArgument(QStringLiteral("-m"));
    m_cdromProcess->addArgument(QStringLiteral("add"));

    if (debug)
        fprintf(pFile, "Apt::addCD(): starting the process.\n");
    m_cdromProcess->start();
    const bool finished = m_cdromProcess->waitForFinished(queryTimeout);
    const int code = Korvix::commandExitCode(m_cdromProcess, finished);
    if (debug)
        fprintf(pFile, "Apt::addCD(): the process exited with code %i.\n", code);
    return code;
}

int Apt::install(const QStringList &pkgs, bool simulate, bool allowUnauthenticated)
{
    m_installOutput.clear();
    m_unauthenticated.clear();
    if (pkgs.isEmpty()) {
        if (debug)
            fprintf(pFile, "Apt::install(): packages list is empty, return -1!\n");
        return -1;
    }
    if (debug)
        fprintf(pFile, "Apt::install(): packages list: %s.\n",
                pkgs.join(QStringLiteral(", ")).toLocal8Bit().constData());

    // No --force-yes: it would install what cannot be authenticated without a word, and let an
    // installation remove essential packages.
    m_installProcess->clearArguments();
    m_installProcess->addArgument(QStringLiteral("apt-get"));
    if (simulate)
        m_installProcess->addArgument(QStringLiteral("-s"));
    m_installProcess->addArgument(QStringLiteral("install"));
    m_installProcess->addArgument(QStringLiteral("-y"));
    if (allowUnauthenticated)
        m_installProcess->addArgument(QStringLiteral("--allow-unauthenticated"));
    for (const QString &pkg : pkgs)
        m_installProcess->addArgument(pkg);

    if (debug)
        fprintf(pFile, "Apt::install(): starting the install process.\n");
    m_installProcess->start();
    const bool finished = m_installProcess->waitForFinished(installTimeout);
    const int code = Korvix::commandExitCode(m_installProcess, finished);
    if (code != 0)
        m_unauthenticated = unauthenticatedIn(m_installOutput);
    if (debug)
        fprintf(pFile, "Apt::install(): exit code: %i!\n", code);
    return code;
}

void Apt::noteInstallLine(const QByteArray &line)
{
    m_installOutput.append(line);
}

QStringList Apt::unauthenticatedIn(const QList<QByteArray> &lines)
{
    QStringList names;
    bool inList = false;
    for (const QByteArray &line : lines) {
        if (line.startsWith("WARNING: The following packages cannot be authenticated!")) {
            inList = true;
            continue;
        }
        // The names follow on lines of their own, indented, wrapped at the screen's width.
        if (inList && !line.startsWith(' '))
            inList = false;
        if (inList)
            for (const QByteArray &name : line.simplified().split(' '))
                if (!name.isEmpty() && !names.contains(QString::fromLocal8Bit(name)))
                    names << QString::fromLocal8Bit(name);
    }
    return names;
}

QList<Apt::PackageOrigin> Apt::originsIn(const QByteArray &output)
{
    QList<PackageOrigin> origins;
    for (const QByteArray &line : output.split('\n')) {
        if (!line.startsWith('\''))
            continue;
        const int uriEnd = line.indexOf('\'', 1);
        if (uriEnd < 0)
            continue;
        const QString uri = QString::fromLocal8Bit(line.mid(1, uriEnd - 1));
        const QString file =
            QString::fromLocal8Bit(line.mid(uriEnd + 1).trimmed().split(' ').value(0));
        PackageOrigin origin;
        origin.package = file.section(QLatin1Char('_'), 0, 0);
        if (origin.package.isEmpty())
            continue;
        if (uri.startsWith(QLatin1String("cdrom:["))) {
            // cdrom:[<label>]/pool/...
            origin.disc = true;
            origin.source = uri.mid(7, uri.indexOf(QLatin1String("]/"), 7) - 7);
        } else {
            const QUrl url(uri);
            origin.source = url.host().isEmpty()
                                ? uri.left(uri.indexOf(QLatin1String("/pool/")))
                                : url.scheme() + QStringLiteral("://") + url.host();
        }
        origins.append(origin);
    }
    return origins;
}

QList<Apt::PackageOrigin> Apt::packageOrigins(const QStringList &pkgs)
{
    if (pkgs.isEmpty())
        return {};
    QProcess process;
    process.setEnvironment(Korvix::cLocaleEnvironment());
    process.start(QStringLiteral("apt-get"),
                  QStringList{QStringLiteral("install"), QStringLiteral("-y"),
                              QStringLiteral("--print-uris"), QStringLiteral("-qq")} +
                      pkgs,
                  QIODevice::ReadOnly);
    if (!process.waitForFinished(queryTimeout))
        return {};
    return originsIn(process.readAllStandardOutput());
}

void Apt::debugProcess(QByteArray line)
{
    if (debug)
        fprintf(pFile, "Apt::debugProcess(): %s.\n", line.constData());
}
