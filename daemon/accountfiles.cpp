// SPDX-License-Identifier: GPL-2.0-or-later
#include "accountfiles.h"

#include "account.h"
#include "atomicfile.h"
#include "daemonlog.h"
#include "scriptmanager.h"
#include "systempath.h"

#include <QFile>
#include <sys/stat.h>

namespace {
// Replaces the account line of one file (the first line of a secrets file when it is an entry,
// else a new first entry; the user option of a peer file) and puts the file back in one step
// with its mode, then reads it back.
bool rewriteAccountFile(const QString &systemPath, bool secrets, const QString &login,
                        const QString &password)
{
    const QString path = Korvix::systemPath(systemPath);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        DaemonLog::writeLog(
            secrets ? QStringLiteral("Korvix_Daemon::setAccountData(): could not "
                                     "opensecret file in read only mode!")
                    : QStringLiteral("Korvix_Daemon::setAccountData(): could not open peer "
                                     "file in read only mode!"));
        return false;
    }
    const QByteArray content =
        ScriptManager::replaceAccount(file.readAll(), secrets, login, password);
    file.close();

    struct stat st;
    const mode_t keep = ::stat(QFile::encodeName(path).constData(), &st) == 0
                            ? mode_t(st.st_mode & 07777)
                            : mode_t(secrets ? 0600 : 0640);
    QString error;
    if (!Korvix::writeFileAtomically(path, content, keep, &error)) {
        DaemonLog::writeLog(
            secrets ? QStringLiteral("Korvix_Daemon::setAccountData(): could not "
                                     "opensecret file in write only mode!")
                    : QStringLiteral("Korvix_Daemon::setAccountData(): could not open peer "
                                     "file in write only mode!"));
        DaemonLog::writeLog(QStringLiteral("Korvix_Daemon::setAccountData(): ") + error);
        return false;
    }
    if (!secrets)
        return true;
    QFile check(path);
    QString readLogin;
    QString readPassword;
    return check.open(QIODevice::ReadOnly) &&
           ScriptManager::parseSecretsLine(check.readLine(4096), &readLogin, &readPassword) &&
           readLogin == login && readPassword == password;
}

// The first entry of pap-secrets; false when there is none or the file cannot be read.
bool firstEntry(QString *login, QString *password, bool logFailure)
{
    QFile secrets(Korvix::systemPath(QStringLiteral("/etc/ppp/pap-secrets")));
    if (!secrets.open(QIODevice::ReadOnly)) {
        if (logFailure)
            DaemonLog::writeLog(QStringLiteral(
                "Korvix_Daemon::getLoginAndPassword(): could not open pap-secrets file!"));
        return false;
    }
    while (!secrets.atEnd()) {
        if (ScriptManager::parseSecretsLine(secrets.readLine(4096), login, password))
            return true;
    }
    return false;
}
} // namespace

bool AccountFiles::change(const QString &login, const QString &password)
{
    // The words go into files a root pppd reads: the same rule as the configuration tool's.
    if (!Account::isAcceptable(login, password)) {
        DaemonLog::writeLog(QStringLiteral("Korvix_Daemon::setAccountData(): refused an empty or "
                                           "unwritable login or password."));
        return false;
    }
    bool success = true;
    for (const char *file : {"/etc/ppp/pap-secrets", "/etc/ppp/chap-secrets"})
        success = rewriteAccountFile(QLatin1String(file), true, login, password) && success;
    int peers = 0;
    for (const char *file : {"/etc/ppp/peers/korvix", "/etc/ppp/peers/korvix_unicorn"}) {
        // Only one of the two peer files exists for a given modem; a missing one is no failure.
        if (!QFile::exists(Korvix::systemPath(QLatin1String(file))))
            continue;
        ++peers;
        success = rewriteAccountFile(QLatin1String(file), false, login, password) && success;
    }
    if (peers == 0) {
        DaemonLog::writeLog(QStringLiteral(
            "Korvix_Daemon::setAccountData(): could not open peer file in read only mode!"));
        success = false;
    }
    return success;
}

QStringList AccountFiles::loginAndPassword()
{
    QString login;
    QString password;
    if (!firstEntry(&login, &password, true))
        return {};
    return {login, password};
}

QString AccountFiles::password()
{
    QString login;
    QString password;
    firstEntry(&login, &password, false);
    return password;
}
