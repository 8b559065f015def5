// SPDX-License-Identifier: GPL-2.0-or-later
#include "supervision.h"

#include "daemonlog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTimer>
#include <csignal>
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

bool Supervision::isSuiteProcess(const QByteArray &comm, const QByteArray &cmdline,
                                 const QString &linkName)
{
    const QByteArray name = comm.trimmed();
    QList<QByteArray> args = cmdline.split('\0');
    if (!args.isEmpty() && args.last().isEmpty())
        args.removeLast();
    if (name == "pppd") {
        for (int i = 1; i + 1 < args.size(); ++i) {
            if (args.at(i) == "linkname" && args.at(i + 1) == linkName.toLocal8Bit())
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

bool Supervision::isSuiteProcess(qint64 pid, const QString &linkName)
{
    if (pid <= 1)
        return false;
    // A pppd in another network namespace (a container's, another test's) runs a link of its
    // own, whatever its name.
    const QByteArray ours = networkNamespace();
    return isSuiteProcess(readProc(pid, "comm"), readProc(pid, "cmdline"), linkName) &&
           !ours.isEmpty() && networkNamespace(pid) == ours;
}

QList<qint64> Supervision::linkPppd(const QList<Process> &processes, const QString &linkName)
{
    QSet<qint64> ours;
    for (const Process &process : processes) {
        if (process.pid > 1 && process.comm.trimmed() == "pppd" &&
            isSuiteProcess(process.comm, process.cmdline, linkName))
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
    const QByteArray link =
        pid > 0 ? "/proc/" + QByteArray::number(pid) + "/ns/net" : QByteArray("/proc/self/ns/net");
    char target[64];
    const ssize_t n = readlink(link.constData(), target, sizeof target);
    return n > 0 ? QByteArray(target, int(n)) : QByteArray();
}

QList<qint64> Supervision::runningLinkPppd(const QString &linkName, const QByteArray &netns)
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
        if (process.comm.trimmed() != "pppd" || networkNamespace(pid) != netns)
            continue;
        process.cmdline = readProc(pid, "cmdline");
        process.parent = parentOf(readProc(pid, "stat"));
        processes << process;
    }
    return linkPppd(processes, linkName);
}

Supervision::Stopper::Stopper(QObject *parent) : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &Stopper::killStragglers);
}

void Supervision::Stopper::stop(const QList<qint64> &candidates)
{
    for (qint64 pid : candidates) {
        if (pid <= 1)
            continue;
        bool known = false;
        for (const Stopping &entry : qAsConst(m_stopping))
            known = known || entry.pid == pid;
        if (known)
            continue;
        if (!isSuiteProcess(pid, m_linkName)) {
            DaemonLog::writeLog(QStringLiteral("Korvix_Daemon::stopSuiteProcesses(): pid %1 is not "
                                               "the suite's pppd or bridge helper; left alone.")
                                    .arg(pid));
            continue;
        }
        qDebug() << "pid:" << pid;
        kill(pid_t(pid), SIGTERM);
        Stopping entry{pid, QElapsedTimer()};
        entry.since.start();
        m_stopping << entry;
    }
    if (!m_stopping.isEmpty() && !m_timer->isActive())
        m_timer->start(m_graceMs);
}

void Supervision::Stopper::killStragglers()
{
    QList<Stopping> waiting;
    for (const Stopping &entry : qAsConst(m_stopping)) {
        if (!isSuiteProcess(entry.pid, m_linkName))
            continue;
        if (entry.since.elapsed() < m_graceMs) {
            waiting << entry;
            continue;
        }
        DaemonLog::writeLog(
            QStringLiteral("Korvix_Daemon::killStragglers(): pid %1 ignored SIGTERM.")
                .arg(entry.pid));
        kill(pid_t(entry.pid), SIGKILL);
    }
    m_stopping = waiting;
    if (!m_stopping.isEmpty()) {
        m_timer->start(int(qMax<qint64>(0, m_graceMs - m_stopping.first().since.elapsed())));
        return;
    }
    emit done();
}
