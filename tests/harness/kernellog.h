// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

// Lines written into the machine's kernel log through /dev/kmsg and read back with klogctl. The
// buffer is the whole machine's: tests using it hold the CTest resource lock "kernel" and look
// only at what follows a marker of their own.
namespace KernelLog {

// Root with a writable /dev/kmsg.
bool isWritable();
// Writes a unique marker line and returns it.
QByteArray writeMarker();
// Writes each line as one kernel message at info level.
bool write(const QList<QByteArray> &lines);
// What klogctl gives after the marker's line (empty when the marker is not found).
QByteArray readAfter(const QByteArray &marker);

} // namespace KernelLog
