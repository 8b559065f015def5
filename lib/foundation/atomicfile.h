// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace Korvix {

// Follows a chain of symbolic links starting at a path inside the system root. Absolute link
// targets are taken as system paths and mapped into the root, so a link such as
// /etc/resolv.conf -> /run/resolvconf/resolv.conf never leads out of a test's root.
QString resolveSystemLink(const QString &path);

// Replaces path (after resolveSystemLink) with data: the bytes go to a new file beside the target
// that has the given mode from its creation on, are flushed to disk and renamed into place. On
// any failure the old file is left as it was, the temporary file is removed, false is returned
// and error (when given) says why.
bool writeFileAtomically(const QString &path, const QByteArray &data, mode_t mode,
                         QString *error = nullptr);

} // namespace Korvix
