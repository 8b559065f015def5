// SPDX-License-Identifier: GPL-2.0-or-later
#include "appletresources.h"

#include "palette.h"

#include <QImageReader>
#include <QPixmap>

void initAppletResources()
{
    Q_INIT_RESOURCE(applet);
    Q_INIT_RESOURCE(applet_translations);
    korvixInitStyleResources();
}

QPixmap appletPicture(const QString &path)
{
    QImageReader reader(path, "PNG");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
