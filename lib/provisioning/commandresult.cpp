// SPDX-License-Identifier: GPL-2.0-or-later
#include "commandresult.h"

#include <QProcess>

namespace Korvix {

int commandExitCode(const QProcess *process, bool finished)
{
    // A failed wait is told apart by the state: a process no longer running then never started,
    // while one still running went past its time limit.
    if (!finished)
        return process->state() == QProcess::NotRunning ? 127 : 124;
    if (process->exitStatus() == QProcess::CrashExit)
        return 128;
    return process->exitCode();
}

QStringList cLocaleEnvironment()
{
    QStringList env = QProcess::systemEnvironment();
    env << QStringLiteral("LC_ALL=C");
    return env;
}

} // namespace Korvix
