// SPDX-License-Identifier: GPL-2.0-or-later
#include "reaper.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

bool Reaper::become()
{
    return prctl(PR_SET_CHILD_SUBREAPER, 1) == 0;
}

QList<qint64> Reaper::children()
{
    QList<qint64> result;
    const qint64 self = getpid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks and brackets, so read after the
        // last closing bracket.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toLongLong() == self)
            result.append(pid);
    }
    return result;
}

int Reaper::waitForExit(qint64 pid, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid_t(pid), &status, WNOHANG);
        if (done == pid_t(pid)) {
            if (WIFEXITED(status))
                return WEXITSTATUS(status);
            if (WIFSIGNALED(status))
                return 128 + WTERMSIG(status);
        }
        if (done < 0)
            return -1; // not our child
        if (clock.elapsed() > timeoutMs)
            return -1;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
}

bool Reaper::isAlive(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    // Files under /proc report no size: read them whole rather than testing for their end.
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("State:"))
            return !line.contains("Z (") && !line.contains("X (");
    }
    return false;
}

void Reaper::stop(qint64 pid, int graceMs)
{
    if (pid <= 1 || !isAlive(pid))
        return (void)waitForExit(pid, 0);
    kill(pid_t(pid), SIGTERM);
    if (waitForExit(pid, graceMs) < 0 && isAlive(pid)) {
        kill(pid_t(pid), SIGKILL);
        waitForExit(pid, graceMs);
    }
}
