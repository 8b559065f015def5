// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QFile;

// Writes the files pppd and the init system read: the peer files, both secrets files, the global
// pppd options, the unicorn module options line, and the runlevel links of the daemon. Every path
// is a system path, mapped into the system root when the files are touched.
class ScriptManager : public QObject {
    Q_OBJECT
public:
    ScriptManager();
    ~ScriptManager() override;

    bool writePPPoEScript(const QString &login);
    bool writePPPoAScript(const unsigned short &VPI, const unsigned short &VCI,
                          const QString &login);
    bool writeUnicornScript(const QString &login);
    bool writeSecretScripts(const QString &login, const QString &password);
    bool writeOptionsScript();
    // protocol 0 is PPPoA, anything else PPPoE.
    void writeUnicornOption(const QString &path, int &VPI, int &VCI, int &protocol);
    void setScriptsPermissions();

    void writeToFile(const QString &fileName, const QString &line);
    void replaceInFile(const QString &fileName, const QString &before, const QString &after);
    void removeFromFile(const QString &fileName, const QString &line);

    QString getRcDir();
    void addDaemonToStart(const int &order);

    // The PPPoE plug-in the installed pppd has: "rp-pppoe.so", or "pppoe.so" where pppd 2.5
    // ships only that name. "rp-pppoe.so" when no pppd plug-in directory is found.
    static QString pppoePluginName();

    // Why the last writer returned false; empty after a success.
    QString lastError() const;

    // The writers refuse only a login or password that cannot be written into a one-line entry
    // at all (Account::fitsOneLine); which accounts to hand them is Account's rule, applied by
    // the front ends.

    // text as a double-quoted word in the form pppd reads back: backslash before " and \.
    // Characters outside Latin-1 become "?".
    static QByteArray quoteWord(const QString &text);
    // One line of pap-secrets or chap-secrets, line feed included.
    static QByteArray secretsLine(const QString &login, const QString &password);
    // Reads login and password back from a secrets line, undoing the quoting. False when the
    // line is not an entry (blank, comment, fewer than three words, an unterminated quote).
    static bool parseSecretsLine(const QByteArray &line, QString *login, QString *password);
    // A secrets file's text (secretsFile) or a peer file's with the account replaced: the first
    // line of a secrets file when it is an entry (else a new first entry), the user option of a
    // peer file (else a new last line). Every other line stays as it was.
    static QByteArray replaceAccount(const QByteArray &content, bool secretsFile,
                                     const QString &login, const QString &password);

private:
    bool writeScript(const QString &path, const char *tag, const QByteArray &content, int mode);
    bool checkAccount(const QString &login, const QString *password);

    QFile *m_file;
    QString autostartScript;
    QString pppScript;
    QString papSecretsScript;
    QString chapSecretsScript;
    QString unicornScript;
    QString optionsScript;
    QString m_lastError;
};
