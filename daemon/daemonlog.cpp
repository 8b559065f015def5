// SPDX-License-Identifier: GPL-2.0-or-later
#include "daemonlog.h"

#include "debuglog.h"
#include "systempath.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>

namespace {
QMutex logLock;

void appendToDaemonLog(const QByteArray &line)
{
    QMutexLocker locker(&logLock);
    QFile file(DaemonLog::daemonLogPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(line);
    file.close();
}

QByteArray timestamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss ")).toLatin1();
}
} // namespace

QString DaemonLog::sanitize(const QString &text)
{
    static const QRegularExpression password(
        QStringLiteral(R"(\b(password|passwd)(\s*[:=]\s*|\s+)("[^"]*"|'[^']*'|[^\s,;\]\)]+))"),
        QRegularExpression::CaseInsensitiveOption);
    QString masked = text.left(maxLineLength);
    masked.replace(password, QStringLiteral("\\1\\2****"));
    QString out;
    out.reserve(masked.size());
    for (const QChar c : masked) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0))
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    if (text.size() > maxLineLength)
        out += QLatin1String(" [cut]");
    return out;
}

QString DaemonLog::daemonLogPath()
{
    return Korvix::systemPath(QStringLiteral("/opt/korvix/daemon.log"));
}

QString DaemonLog::verboseLogPath()
{
    return Korvix::systemPath(QStringLiteral("/opt/korvix/daemon_verbose.log"));
}

void DaemonLog::startNewLog()
{
    QMutexLocker locker(&logLock);
    QFile::remove(daemonLogPath());
}

void DaemonLog::writeLog(const QString &text)
{
    const QString line = sanitize(text);
    if (debug) {
        printf("%s\n", line.toLocal8Bit().constData());
        fflush(stdout);
    }
    appendToDaemonLog(timestamp() + line.toUtf8() + '\n');
}

void DaemonLog::messageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    const bool fatal = type == QtFatalMsg;
    const QString line = sanitize(message);
    printf("%s%s\n", fatal ? "Fatal: " : "Debug: ", line.toLocal8Bit().constData());
    fflush(stdout);
    appendToDaemonLog(
        timestamp() +
        (fatal ? "Korvix_Daemon::debugHandler (fatal): " : "Korvix_Daemon::debugHandler: ") +
        line.toUtf8() + '\n');
    if (fatal)
        abort();
}

void DaemonLog::logConnectionEvent(const QString &text)
{
    const QString dir = Korvix::systemPath(QStringLiteral("/var/log/korvix"));
    if (!QDir().mkpath(dir))
        return;
    QFile file(dir + QLatin1Char('/') +
               QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) +
               QStringLiteral(".log"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(QDateTime::currentDateTime()
                   .toString(QStringLiteral("dd.MM.yyyy hh:mm:ss: "))
                   .toLocal8Bit() +
               sanitize(text).toLocal8Bit() + '\n');
}

void DaemonLog::trace(const QString &text)
{
    if (!debug)
        return;
    printf("%s\n", sanitize(text).toLocal8Bit().constData());
    fflush(stdout);
}
