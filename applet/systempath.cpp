// SPDX-License-Identifier: GPL-2.0-or-later
#include "systempath.h"

#include <QDir>

namespace AppletPaths {
QString system(const QString &path)
{
    const QString root = qEnvironmentVariable("KORVIX_SYSROOT");
    if (root.isEmpty())
        return path;
    return QDir::cleanPath(root + path);
}
} // namespace AppletPaths
