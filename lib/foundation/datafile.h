// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

namespace Korvix {

// Where the configuration tool's data file relativePath ("configs/system.ini") is read from:
// beside the program, else in the directory above it, else the copy built into the program
// (":configs/system.ini"). A file installed or edited by the user thus wins over the built-in one.
QString findDataFile(const QString &programDir, const QString &relativePath);

} // namespace Korvix
