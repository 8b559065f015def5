// SPDX-License-Identifier: GPL-2.0-or-later
#include "supervision.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <unistd.h>

namespace {
QByteArray readProc(qint64 pid, const char *name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The parent's pid from /proc/<pid>/stat: "pid (comm) state ppid ...". The name may hold
// blanks and parentheses, so the fields are counted from the last ')'.
qint64 parentOf(const QByteArray &stat)
{
    const int close = stat.lastIndexOf(')');
    if (close < 0)
        return 0;
    const QList<QByteArray> fields = stat.mid(close + 1).simplified().split(' ');
    return fields.size() >= 2 ? fields.at(1).toLongLong() : 0;
}
} // namespace

bool Supervision::isSuiteProcess(const QByteArray &comm, const QByteArray &cmdline)
{
    const QByteArray name = comm.trimmed();
    QList<QByteArray> args = cmdline.split('\0');
    if (!args.isEmpty() && args.last().isEmpty())
        args.removeLast();
    if (name == "pppd") {
        for (int i = 1; i + 1 < args.size(); ++i) {
            if (args.at(i) == "linkname" && args.at(i + 1) == "korvix")
                return true;
        }
        return false;
    }
    if (name == "br2684ctl" || name == "br2684ctl_i386" || name == "br2684ctl_amd64") {
        // Exactly as the daemon starts it: "-b -c 0 -e 0 -a <vpi.vci>".
        const QList<QByteArray> ours{"-b", "-c", "0", "-e", "0", "-a"};
        return args.size() == 8 && args.mid(1, 6) == ours;
    }
    return false;
}

bool Supervision::isSuiteProcess(qint64 pid)
{
    if (pid <= 1)
        return false;
    return isSuiteProcess(readProc(pid, "comm"), readProc(pid, "cmdline"));
}

QList<qint64> Supervision::linkPppd(const QList<Process> &processes)
{
    QSet<qint64> ours;
    for (const Process &process : processes) {
        if (process.pid > 1 && process.comm.trimmed() == "pppd" &&
            isSuiteProcess(process.comm, process.cmdline))
            ours.insert(process.pid);
    }
    QList<qint64> sessions;
    for (const Process &process : processes) {
        if (ours.contains(process.pid) && !ours.contains(process.parent))
            sessions << process.pid;
    }
    return sessions;
}

QByteArray Supervision::networkNamespace(qint64 pid)
{
    const QByteArray link = pid > 0 ? "/proc/" + QByteArray::number(pid) + "/ns/net"
                                    : QByteArray("/proc/self/ns/net");
    char target[64];
    const ssize_t n = readlink(link.constData(), target, sizeof target);
    return n > 0 ? QByteArray(target, int(n)) : QByteArray();
}

QList<qint64> Supervision::runningLinkPppd(const QByteArray &netns)
{
    QList<Process> processes;
    const QStringList entries =
        QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        Process process;
        process.pid = pid;
        process.comm = readProc(pid, "comm");
        // Only pppd's details are worth reading.
        if (process.comm.trimmed() != "pppd")
            continue;
        if (!netns.isEmpty() && networkNamespace(pid) != netns)
            continue;
        process.cmdline = readProc(pid, "cmdline");
        process.parent = parentOf(readProc(pid, "stat"));
        processes << process;
    }
    return linkPppd(processes);
}
