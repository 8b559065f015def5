// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

namespace Korvix {

// The directory that stands for "/" for every system file the suite reads or writes: the value of
// KORVIX_SYSROOT, or empty for the real root. Read here and nowhere else. The value is followed
// only when the directory is owned by the effective user and nobody else may write to it or
// replace it on the way there (for root: owned by root); otherwise a warning goes to standard
// error and the real root is used.
QString systemRoot();

// Why root may not stand for the system root, or empty when it may.
QString systemRootProblem(const QString &root);

// Maps an absolute system path ("/etc/resolv.conf") into the system root. Relative paths are
// returned unchanged, so data found beside the program is never redirected. Inside a system root
// every directory on the way is resolved within the root, whatever links it crosses; the last
// component is left as it is, so a caller can still see and refuse a link there. With the real
// root the path is returned as given.
QString systemPath(const QString &absolutePath);

// For a path inside the system root: the same path with every link on it, the last component
// included, followed within the root. Empty for the real root or a path outside the root.
QString confineToSystemRoot(const QString &path);

} // namespace Korvix
