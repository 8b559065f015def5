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

private:
    QFile *m_resolvFile;
    QFile *m_backupFile;
    QRegExp m_addressRegExp;
    QRegExp m_nameserverRegExp;
};
