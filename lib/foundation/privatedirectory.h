// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

namespace Korvix {

// Work directories live in /tmp, where any local user can create a path before we do. What we
// build, mount or install as root must come from a directory that only root controls.
enum class DirectoryState { Absent, Usable, Unsafe };

// Usable only for a real directory (not a link) owned by us that nobody else may write to;
// reason says why not.
DirectoryState inspectPrivateDirectory(const QString &path, QString *reason);

// Creates path 0700 for its owner alone. Someone who creates it between our check and mkdir makes
// mkdir fail, and the path is then judged as found. Absent means it could not be created.
DirectoryState createPrivateDirectory(const QString &path, QString *reason);

// The two together: an existing directory is judged, a missing one created.
DirectoryState ensurePrivateDirectory(const QString &path, QString *reason);

} // namespace Korvix
