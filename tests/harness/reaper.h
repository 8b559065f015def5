// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>

// For programs that fork into the background: the test process becomes their reaper, so it can
// wait for them and see how they ended, and it signals only pids it learnt for sure.
namespace Reaper {

// Orphans below this process are handed to it instead of to init. Idempotent.
bool become();
// The direct children of this process right now.
QList<qint64> children();
// Waits for a child (also an adopted one) to end and reaps it: its exit code, 128 + the signal
// number when a signal ended it, or -1 when it did not end in time.
int waitForExit(qint64 pid, int timeoutMs);
// True while pid runs (a zombie has ended).
bool isAlive(qint64 pid);
// SIGTERM, then SIGKILL after graceMs; reaps it when it is ours.
void stop(qint64 pid, int graceMs = 3000);

} // namespace Reaper
