// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// Which processes the daemon may end: only its own pppd (named pppd, started with
// "linkname korvix") and the bridge helper it started. Pid files can be stale and point at
// anything, and other PPP links on the machine are not the daemon's.
namespace Supervision {

// comm as in /proc/<pid>/comm, cmdline as in /proc/<pid>/cmdline (NUL-separated).
bool isSuiteProcess(const QByteArray &comm, const QByteArray &cmdline);
// The same for a running process; false for pid 1 and below and for processes that are gone.
bool isSuiteProcess(qint64 pid);

// One process as /proc shows it.
struct Process
{
    qint64 pid = 0;
    qint64 parent = 0;
    QByteArray comm;
    QByteArray cmdline;
};

// The pppd processes of the suite's link among these: one per session. pppd runs its ip-up and
// ipv6-up scripts in short-lived children that carry its own name and command line; a child
// whose parent is one of ours belongs to that session and is left out.
QList<qint64> linkPppd(const QList<Process> &processes);
// The network namespace a process lives in as /proc/<pid>/ns/net names it ("net:[<inode>]"); 0 is
// this process. Empty when it cannot be read.
QByteArray networkNamespace(qint64 pid = 0);
// The same over the processes that run now in the given network namespace (this process's by
// default): a pppd in another namespace (a container, another test) is another machine's link.
QList<qint64> runningLinkPppd(const QByteArray &netns = networkNamespace());

} // namespace Supervision
