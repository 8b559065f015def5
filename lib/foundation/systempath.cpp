// SPDX-License-Identifier: GPL-2.0-or-later
#include "systempath.h"

#include <QDir>

namespace Korvix {

QString systemRoot()
{
    // Read on every call: tests switch roots between cases.
    QString root = QString::fromLocal8Bit(qgetenv("KORVIX_SYSROOT"));
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return root;
}

QString systemPath(const QString &absolutePath)
{
    if (!absolutePath.startsWith(QLatin1Char('/')))
        return absolutePath;
    return systemRoot() + absolutePath;
}

} // namespace Korvix
