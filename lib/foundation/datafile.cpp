// SPDX-License-Identifier: GPL-2.0-or-later
#include "datafile.h"

#include <QFileInfo>
#include <QStringList>

namespace Korvix {

QString findDataFile(const QString &programDir, const QString &relativePath)
{
    const QStringList candidates = {programDir + QLatin1Char('/') + relativePath,
                                    programDir + QStringLiteral("/../") + relativePath};
    for (const QString &candidate : candidates)
        if (QFileInfo(candidate).isFile())
            return candidate;
    return QLatin1Char(':') + relativePath;
}

} // namespace Korvix
