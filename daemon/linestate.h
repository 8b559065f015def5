// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>

// The modem line's state as the drivers report it in the kernel log.
namespace LineState {

enum State {
    Synchronized = 0,
    Synchronizing = 1,
    SynchronizationFailed = 2,
    Booting = 3,
    DriverError = 4,
    Unknown = 5
};

// Bytes the scan reads from the kernel ring buffer at most.
constexpr int kernelLogSize = 100000;

// The state told by the newest of the last five driver messages that tells one, for the modem of
// this USB vendor; Unknown when none does.
int fromKernelLog(const QByteArray &log, int vendorId);

// The whole kernel ring buffer, or an empty array when it cannot be read (no privilege).
QByteArray readKernelLog();

} // namespace LineState
