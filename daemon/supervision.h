// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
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

} // namespace Supervision
