// SPDX-License-Identifier: GPL-2.0-or-later
#include "textsession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>

TextSession::TextSession(const QString &program, const QStringList &arguments,
                         const QProcessEnvironment &environment)
{
    m_process.setProcessEnvironment(environment);
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput,
                     [this] { m_output += m_process.readAllStandardOutput(); });
    QObject::connect(&m_process, &QProcess::readyReadStandardError,
                     [this] { m_errors += m_process.readAllStandardError(); });
    m_process.start(program, arguments);
    m_process.waitForStarted(10000);
}

TextSession::~TextSession()
{
    if (qEnvironmentVariableIsSet("KORVIX_TEST_TRANSCRIPT")) {
        QFile f(qEnvironmentVariable("KORVIX_TEST_TRANSCRIPT"));
        f.open(QIODevice::WriteOnly);
        f.write(m_output + "\n----- stderr -----\n" + m_errors);
    }
    kill();
}

bool TextSession::waitFor(const QByteArray &text, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const int at = m_output.indexOf(text, m_consumed);
        if (at >= 0) {
            m_consumed = at + text.size();
            return true;
        }
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return false;
        m_process.waitForReadyRead(100);
        QCoreApplication::processEvents();
    }
}

void TextSession::send(const QByteArray &line, bool lineEnd)
{
    m_process.write(lineEnd ? line + '\n' : line);
    m_process.waitForBytesWritten(5000);
}

void TextSession::closeInput()
{
    m_process.closeWriteChannel();
}

int TextSession::menuNumber(const QString &entry) const
{
    const QRegularExpression re(QStringLiteral("^# +(\\d+)\\. +") + QRegularExpression::escape(entry) +
                                    QStringLiteral("$"),
                                QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator it = re.globalMatch(QString::fromUtf8(m_output));
    int number = -1;
    while (it.hasNext())
        number = it.next().captured(1).toInt();
    return number;
}

bool TextSession::waitForExit(int timeoutMs)
{
    const bool done = m_process.waitForFinished(timeoutMs);
    m_output += m_process.readAllStandardOutput();
    m_errors += m_process.readAllStandardError();
    return done;
}

void TextSession::kill()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QByteArray TextSession::output() const
{
    return m_output;
}

QByteArray TextSession::errors() const
{
    return m_errors;
}

int TextSession::exitCode() const
{
    return m_process.exitCode();
}

bool TextSession::crashed() const
{
    return m_process.exitStatus() == QProcess::CrashExit;
}
