// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// Drives an interactive program through its standard input, answering at its prompts.
class TextSession
{
public:
    TextSession(const QString &program, const QStringList &arguments,
                const QProcessEnvironment &environment);
    ~TextSession();

    // Waits until the output holds text more often than it did at the last mark.
    bool waitFor(const QByteArray &text, int timeoutMs = 20000);
    void send(const QByteArray &line, bool lineEnd = true);
    void closeInput();
    // The number printed before a menu entry ("# 12. Polska" gives 12), or -1.
    int menuNumber(const QString &entry) const;
    bool waitForExit(int timeoutMs = 120000);
    void kill();

    QByteArray output() const;
    QByteArray errors() const;
    int exitCode() const;
    bool crashed() const;

private:
    QProcess m_process;
    QByteArray m_output;
    QByteArray m_errors;
    int m_consumed = 0; // output already matched by waitFor
};
