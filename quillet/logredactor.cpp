// SPDX-License-Identifier: GPL-2.0-or-later
#include "logredactor.h"

#include "scriptmanager.h"

#include <QRegularExpression>
#include <algorithm>

const QByteArray LogRedactor::placeholder = QByteArrayLiteral("<hidden>");

void LogRedactor::addPassword(const QString &password)
{
    if (password.isEmpty())
        return;
    // The forms in which it may have been written: as UTF-8 text, as Latin-1 text, and quoted the
    // way the secrets files hold it.
    QList<QByteArray> forms{password.toUtf8(), password.toLatin1(),
                            ScriptManager::quoteWord(password).mid(1).chopped(1)};
    for (const QByteArray &form : forms)
        if (!form.isEmpty() && !m_passwords.contains(form))
            m_passwords.append(form);
    // Longer forms first, so a password containing another is removed whole.
    std::sort(m_passwords.begin(), m_passwords.end(),
              [](const QByteArray &a, const QByteArray &b) { return a.size() > b.size(); });
}

void LogRedactor::addPasswordsFromSecrets(const QByteArray &secrets)
{
    const QList<QByteArray> lines = secrets.split('\n');
    for (const QByteArray &line : lines) {
        QString login;
        QString password;
        if (ScriptManager::parseSecretsLine(line, &login, &password))
            addPassword(password);
    }
}

QByteArray LogRedactor::redact(const QByteArray &text) const
{
    QByteArray bytes = text;
    for (const QByteArray &password : m_passwords)
        bytes.replace(password, placeholder);

    // Latin-1 maps every byte to one character and back, so any encoding survives the round trip.
    QString work = QString::fromLatin1(bytes);
    const QString hidden = QString::fromLatin1(placeholder);

    // "password", "Password:", "passwd=" ... followed on the same line by a value, quoted or not.
    // pppd's own "<hidden>" is left as it is.
    static const QRegularExpression passwordValue(
        QStringLiteral("(passw(?:or)?d)([ \\t]*[=:][ \\t]*|[ \\t]+)(?!<hidden>)"
                       "(\"(?:[^\"\\\\\\n]|\\\\.)*\"?|'[^'\\n]*'?|[^\\s]+)"),
        QRegularExpression::CaseInsensitiveOption);
    work.replace(passwordValue, QStringLiteral("\\1\\2") + hidden);

    // In CHAP and MS-CHAP lines: the hex in angle brackets (challenge, response) and the
    // authenticator values of MS-CHAPv2 ("S=...", "C=...").
    static const QRegularExpression chapHex(QStringLiteral("<[0-9A-Fa-f]+>"));
    static const QRegularExpression chapValue(QStringLiteral("\\b([SC])=[0-9A-Fa-f]+"));
    QStringList lines = work.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (!line.contains(QLatin1String("CHAP")))
            continue;
        line.replace(chapHex, hidden);
        line.replace(chapValue, QStringLiteral("\\1=") + hidden);
    }
    return lines.join(QLatin1Char('\n')).toLatin1();
}

QByteArray LogRedactor::tail(const QByteArray &text, int maxBytes, qint64 offset)
{
    int start = qMax(0, text.size() - maxBytes);
    if (offset == 0 && start == 0)
        return text;
    // Only a position after a line feed is known to start a line; the broken line goes whole.
    const int lineFeed = start == 0 ? text.indexOf('\n') : text.indexOf('\n', start - 1);
    start = lineFeed < 0 ? text.size() : lineFeed + 1;
    return QByteArrayLiteral("[") + QByteArray::number(offset + start) +
           QByteArrayLiteral(" earlier bytes left out]\n") + text.mid(start);
}
