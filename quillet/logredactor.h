// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Removes what would betray the user's account from a log before it is packed for strangers: the
// known passwords wherever they appear, the value after the word "password", and the challenge
// and response values of CHAP and MS-CHAP exchanges that pppd prints in debug mode.
class LogRedactor
{
public:
    // What stands in place of every removed value.
    static const QByteArray placeholder;

    void addPassword(const QString &password);
    // Every password of the entries of a pap-secrets or chap-secrets text.
    void addPasswordsFromSecrets(const QByteArray &secrets);
    QList<QByteArray> passwords() const { return m_passwords; }

    QByteArray redact(const QByteArray &text) const;

    // The end of a log, at most maxBytes bytes of text and starting at a line, with a note of
    // how much was left out before it: logs grow at the end, so the newest lines are kept. text is
    // what was read from offset on (offset 0: from the file's start).
    static QByteArray tail(const QByteArray &text, int maxBytes, qint64 offset = 0);

private:
    QList<QByteArray> m_passwords;
};
