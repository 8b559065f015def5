// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QRegExp>
#include <QStringList>

class QFile;

// Owns /etc/resolv.conf: writes a plain list of name servers, keeps one backup of the file as it
// was before the suite first touched it, puts it back, and checks the file still has that form.
class DNS_Manager
{
public:
    DNS_Manager();
    virtual ~DNS_Manager();

    // Drops invalid addresses from servers (in place) and writes the rest.
    bool setServers(QStringList &servers);
    bool isFileCorrect();
    bool restore();

    static bool isValidAddress(const QString &address);
    static bool isAcceptableLine(const QString &line);

    // Who owns the resolver file: nobody but us (a plain file, or a link to anything else),
    // systemd-resolved (a link to its stub or resolv file) or resolvconf (a link into its run
    // directory). A managed file is rewritten by its owner, so servers are handed to the owner.
    enum class Owner { Plain, Resolved, Resolvconf };
    static Owner resolverOwner();
    // The drop-in that gives resolved the servers, and its content.
    static QString resolvedDropIn();
    static QByteArray resolvedDropInContent(const QStringList &servers);

private:
    bool handServers(Owner owner, const QStringList &servers);
    bool takeServersBack(Owner owner);

    QFile *m_resolvFile;
    QFile *m_backupFile;
    QRegExp m_addressRegExp;
    QRegExp m_nameserverRegExp;
};
