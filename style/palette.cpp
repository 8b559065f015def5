// SPDX-License-Identifier: GPL-2.0-or-later
#include "palette.h"

#include <QSettings>

void korvixInitStyleResources()
{
    // A static library's resources are only linked in when something names them.
    static const bool done = [] {
        Q_INIT_RESOURCE(style);
        return true;
    }();
    Q_UNUSED(done);
}

QPalette korvixPalette()
{
    korvixInitStyleResources();
    QSettings settings(QStringLiteral(":palette.ini"), QSettings::IniFormat);
    return settings.value(QStringLiteral("palette")).value<QPalette>();
}
