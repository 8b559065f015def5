// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

namespace Korvix {

// The directory that stands for "/" for every system file the suite reads or writes: the value of
// KORVIX_SYSROOT, or empty for the real root. Read here and nowhere else.
QString systemRoot();

// Maps an absolute system path ("/etc/resolv.conf") into the system root. Relative paths are
// returned unchanged, so data found beside the program is never redirected.
QString systemPath(const QString &absolutePath);

} // namespace Korvix
