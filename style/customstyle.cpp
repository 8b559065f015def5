// SPDX-License-Identifier: GPL-2.0-or-later
#include "customstyle.h"
#include "palette.h"

#include <QIcon>
#include <QPixmap>
#include <QStyleFactory>

namespace {

QStyle *createBaseStyle()
{
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Cleanlooks")))
        return style;
    return QStyleFactory::create(QStringLiteral("Fusion"));
}

} // namespace

CustomStyle::CustomStyle() : QProxyStyle(createBaseStyle())
{
    korvixInitStyleResources();
}

QString CustomStyle::imageFor(StandardPixmap sp)
{
    switch (sp) {
    case SP_TitleBarCloseButton:
        return QStringLiteral(":/images/close.png");
    case SP_MessageBoxInformation:
        return QStringLiteral(":/images/information.png");
    case SP_MessageBoxWarning:
        return QStringLiteral(":/images/warning.png");
    case SP_MessageBoxCritical:
        return QStringLiteral(":/images/critical.png");
    case SP_MessageBoxQuestion:
        return QStringLiteral(":/images/question.png");
    default:
        return QString();
    }
}

QPixmap CustomStyle::standardPixmap(StandardPixmap sp, const QStyleOption *option,
                                    const QWidget *widget) const
{
    const QString image = imageFor(sp);
    if (!image.isEmpty())
        return QPixmap(image);
    return QProxyStyle::standardPixmap(sp, option, widget);
}

QIcon CustomStyle::standardIcon(StandardPixmap sp, const QStyleOption *option,
                                const QWidget *widget) const
{
    const QString image = imageFor(sp);
    if (!image.isEmpty())
        return QIcon(image);
    return QProxyStyle::standardIcon(sp, option, widget);
}
