// SPDX-License-Identifier: GPL-2.0-or-later
#include "dns_manager.h"

#include "atomicfile.h"
#include "debuglog.h"
#include "systempath.h"

#include <QDebug>
#include <QFile>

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

} // namespace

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
