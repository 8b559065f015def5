// SPDX-License-Identifier: GPL-2.0-or-later
#include "dns_manager.h"

#include "atomicfile.h"
#include "debuglog.h"
#include "systempath.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <unistd.h>

namespace {

const QString octet = QStringLiteral(
    "(([0-9]{1,2})|(1{1}[0-9]{2})|(2{1}[5]{1}[0-5]{1})|(2{1}[0-4]{1}[0-9]{1}))");

QString addressPattern()
{
    return octet + QStringLiteral("\\.") + octet + QStringLiteral("\\.") + octet +
           QStringLiteral("\\.") + octet;
}

const QRegExp addressRegExp(QStringLiteral("^") + addressPattern() + QStringLiteral("$"));
const QRegExp nameserverRegExp(QStringLiteral("^nameserver ") + addressPattern() +
                               QStringLiteral("\\s*$"));

// The record name under which resolvconf keeps our servers.
const QString resolvconfRecord = QStringLiteral("korvix");

// Runs a service tool with its input and waits for it; true on exit code 0.
bool runTool(const QString &program, const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForStarted(30000)) {
        qDebug() << "DNS_Manager: could not start" << program;
        return false;
    }
    process.write(input);
    process.closeWriteChannel();
    const bool finished = process.waitForFinished(30000);
    qDebug() << "DNS_Manager:" << program << arguments << "exited with code" << process.exitCode();
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// resolved reads its drop-ins again on reload, or on restart where it cannot reload; a stopped
// resolved is left stopped.
bool reloadResolved()
{
    return runTool(QStringLiteral("systemctl"), {QStringLiteral("try-reload-or-restart"),
                                                 QStringLiteral("systemd-resolved.service")});
}

} // namespace

DNS_Manager::Owner DNS_Manager::resolverOwner()
{
    const QFileInfo info(Korvix::systemPath(QStringLiteral("/etc/resolv.conf")));
    if (!info.isSymLink())
        return Owner::Plain;
    const QByteArray name = QFile::encodeName(info.filePath());
    char target[4096];
    const ssize_t length = readlink(name.constData(), target, sizeof target - 1);
    if (length <= 0)
        return Owner::Plain;
    const QString link = QFile::decodeName(QByteArray(target, int(length)));
    // Its stub file, its list of the servers it knows, or the static file naming its stub.
    if (link.endsWith(QLatin1String("/systemd/resolve/stub-resolv.conf")) ||
        link.endsWith(QLatin1String("/systemd/resolve/resolv.conf")) ||
        link.endsWith(QLatin1String("lib/systemd/resolv.conf")))
        return Owner::Resolved;
    if (link.contains(QLatin1String("/resolvconf/")) &&
        link.endsWith(QLatin1String("/resolv.conf")))
        return Owner::Resolvconf;
    return Owner::Plain;
}

QString DNS_Manager::resolvedDropIn()
{
    return Korvix::systemPath(QStringLiteral("/etc/systemd/resolved.conf.d/korvix.conf"));
}

QByteArray DNS_Manager::resolvedDropInContent(const QStringList &servers)
{
    return "# Name servers set by the Korvix configuration; removed when the old ones are "
           "restored.\n"
           "[Resolve]\nDNS=" +
           servers.join(QLatin1Char(' ')).toLatin1() + '\n';
}

bool DNS_Manager::handServers(Owner owner, const QStringList &servers)
{
    if (owner == Owner::Resolvconf) {
        QByteArray lines;
        for (const QString &server : servers)
            lines += "nameserver " + server.toLatin1() + '\n';
        const bool added =
            runTool(QStringLiteral("resolvconf"), {QStringLiteral("-a"), resolvconfRecord}, lines);
        qDebug() << "Korvix::setDNS(): The DNS servers" << servers
                 << (added ? "have been given to resolvconf."
                           : "could NOT be given to resolvconf!");
        return added;
    }

    const QString dropIn = resolvedDropIn();
    QString error;
    if (!QDir().mkpath(QFileInfo(dropIn).absolutePath()) ||
        !Korvix::writeFileAtomically(dropIn, resolvedDropInContent(servers), 0644, &error)) {
        qDebug() << "Korvix::setDNS(): could not write" << dropIn << error;
        return false;
    }
    qDebug() << "Korvix::setDNS(): The DNS servers" << servers << "have been given to resolved.";
    // The servers are on disc either way; resolved takes them at its next start at the latest.
    reloadResolved();
    return true;
}

bool DNS_Manager::takeServersBack(Owner owner)
{
    if (owner == Owner::Resolvconf)
        return runTool(QStringLiteral("resolvconf"), {QStringLiteral("-d"), resolvconfRecord});
    const QString dropIn = resolvedDropIn();
    if (!QFile::exists(dropIn) || !QFile::remove(dropIn))
        return false;
    reloadResolved();
    return true;
}

DNS_Manager::DNS_Manager()
    : m_resolvFile(new QFile(Korvix::systemPath(QStringLiteral("/etc/resolv.conf")))),
      m_backupFile(new QFile(Korvix::systemPath(QStringLiteral("/etc/resolv.conf_korvix")))),
      m_addressRegExp(addressRegExp), m_nameserverRegExp(nameserverRegExp)
{
    if (debug)
        fprintf(pFile, "DNS_Manager::DNS_Manager(): ctor called.\n");
}

DNS_Manager::~DNS_Manager()
{
    delete m_resolvFile;
    delete m_backupFile;
}

bool DNS_Manager::isValidAddress(const QString &address)
{
    QRegExp re = addressRegExp;
    return re.exactMatch(address);
}

bool DNS_Manager::isAcceptableLine(const QString &line)
{
    if (line.startsWith(QLatin1Char('#')))
        return !line.startsWith(QLatin1String("# Modified_by:  NetworkManager"));
    if (line.trimmed().isEmpty())
        return true;
    QRegExp re = nameserverRegExp;
    return re.exactMatch(line);
}

bool DNS_Manager::setServers(QStringList &servers)
{
    if (debug)
        fprintf(pFile, "DNS_Manager::setServers(): %s\n",
                servers.join(QStringLiteral(", ")).toLocal8Bit().constData());

    const QStringList given = servers;
    for (const QString &server : given)
        if (!m_addressRegExp.exactMatch(server))
            servers.removeAll(server);

    if (servers.isEmpty()) {
        if (debug)
            fprintf(pFile, "DNS_Manager::setServers(): No (valid) DNS server's addresses were "
                           "given, aborting!\n");
        return false;
    }

    // A file that a resolver service writes would lose our servers at its next update.
    const Owner owner = resolverOwner();
    if (owner != Owner::Plain)
        return handServers(owner, servers);

    // The file behind a link is what the resolver reads; the link itself stays.
    const QString target = Korvix::resolveSystemLink(m_resolvFile->fileName());
    if (!m_backupFile->exists()) {
        if (QFile::copy(target, m_backupFile->fileName()))
            qDebug() << "Korvix::setDNS(): resolv.conf backed up to" << m_backupFile->fileName();
        else
            qDebug() << "Korvix::setDNS(): could NOT back up resolv.conf to"
                     << m_backupFile->fileName();
    }

    QByteArray content;
    for (const QString &server : qAsConst(servers))
        content += "nameserver " + server.toLatin1() + '\n';

    if (m_resolvFile->isOpen())
        m_resolvFile->close();
    // Written beside the target and renamed into place: a full disk or an I/O error leaves the
    // old file, never a truncated one, and is reported as a failure.
    QString error;
    if (!Korvix::writeFileAtomically(target, content, 0644, &error)) {
        qDebug() << "Korvix::setDNS(): could not open" << m_resolvFile->fileName()
                 << "in WriteOnly mode!" << error;
        return false;
    }
    qDebug() << "valid addresses:" << servers;
    qDebug() << "Korvix::setDNS(): The DNS servers" << servers << "have been written.";
    return true;
}

bool DNS_Manager::isFileCorrect()
{
    switch (resolverOwner()) {
    case Owner::Plain:
        break;
    case Owner::Resolved: {
        // Correct while our drop-in still names valid servers.
        QFile dropIn(resolvedDropIn());
        if (!dropIn.open(QIODevice::ReadOnly))
            return false;
        bool servers = false;
        const QList<QByteArray> lines = dropIn.readAll().split('\n');
        for (const QByteArray &raw : lines) {
            const QByteArray line = raw.trimmed();
            if (!line.startsWith("DNS="))
                continue;
            const QStringList addresses =
                QString::fromLatin1(line.mid(4)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString &address : addresses)
                if (!isValidAddress(address))
                    return false;
            servers = !addresses.isEmpty();
        }
        return servers;
    }
    case Owner::Resolvconf:
        // Correct while resolvconf still holds our record (its own or openresolv's directory).
        return QFile::exists(Korvix::systemPath(QStringLiteral("/run/resolvconf/interface/") +
                                                resolvconfRecord)) ||
               QFile::exists(Korvix::systemPath(QStringLiteral("/run/resolvconf/interfaces/") +
                                                resolvconfRecord));
    }
    QFile file(Korvix::resolveSystemLink(m_resolvFile->fileName()));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine(100));
        if (!isAcceptableLine(line))
            return false;
    }
    return true;
}

bool DNS_Manager::restore()
{
    const Owner owner = resolverOwner();
    if (owner != Owner::Plain)
        return takeServersBack(owner);
    if (!m_backupFile->exists())
        return false;
    const QByteArray resolvName = m_resolvFile->fileName().toLocal8Bit();
    QFile::remove(m_resolvFile->fileName());
    if (m_resolvFile->exists() && debug)
        fprintf(pFile, "Korvix::restoreOldDNS(): %s was not removed, cannot restore the old one!",
                resolvName.constData());
    if (QFile::copy(m_backupFile->fileName(), m_resolvFile->fileName())) {
        if (debug)
            fprintf(pFile, "Korvix::restoreOldDNS(): %s restored successfully.",
                    resolvName.constData());
        return true;
    }
    if (debug)
        fprintf(pFile, "Korvix::restoreOldDNS(): %s could not be restored!",
                resolvName.constData());
    return false;
}
