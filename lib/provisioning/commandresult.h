// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QProcess;

namespace Korvix {

// The exit code of a command after waiting for it (finished: what the wait returned). A command
// that could not be started reports 127, one still running at its time limit 124 (as the shell
// and timeout(1) say) and one killed by a signal 128, so that none of them passes for success;
// the process object alone would report 0 for all three.
int commandExitCode(const QProcess *process, bool finished);

// The system environment with "LC_ALL=C" appended, for tools whose output is parsed.
QStringList cLocaleEnvironment();

} // namespace Korvix
