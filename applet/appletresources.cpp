// SPDX-License-Identifier: GPL-2.0-or-later
#include "appletresources.h"

#include "palette.h"

#include <QtGlobal>

void initAppletResources()
{
    Q_INIT_RESOURCE(applet);
    Q_INIT_RESOURCE(applet_translations);
    korvixInitStyleResources();
}
