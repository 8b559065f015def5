// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <csignal>
#include <sys/prctl.h>

// A child of a test that dies with the test process, so a crashed test leaves nothing running.
class ChildProcess : public QProcess
{
protected:
    void setupChildProcess() override { prctl(PR_SET_PDEATHSIG, SIGTERM); }
};

// Ends a child in an orderly way: SIGTERM, SIGKILL after graceMs.
inline void stopChild(QProcess *process, int graceMs = 3000)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(graceMs)) {
        process->kill();
        process->waitForFinished(3000);
    }
}

// Reads a child's lines until one starts with prefix: the rest of that line, or a null string
// when the child ended or the time ran out. Returns as soon as the line is there.
inline QString waitForLine(QProcess *process, const QString &prefix, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        while (process->canReadLine()) {
            const QString line = QString::fromLocal8Bit(process->readLine()).trimmed();
            if (line.startsWith(prefix))
                return line.mid(prefix.size());
        }
        if (process->state() == QProcess::NotRunning)
            return QString();
        process->waitForReadyRead(10);
    }
    return QString();
}
