// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <cstdio>

// Process-wide diagnostic switch and stream shared by the library and the programs. Lines are
// written as "Class::method(): text\n" with fprintf, only while `debug` is set.
extern bool debug;
extern bool debugToFile;
extern FILE *pFile;

// Sends diagnostics to fileName (created or truncated) or, when it is empty or cannot be opened,
// to standard error; then switches them on or off.
void setDebug(bool debug, QString fileName);
