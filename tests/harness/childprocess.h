// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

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
