// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QProxyStyle>

// The application style of every window of the suite: Cleanlooks (Fusion where that plugin is
// missing) with the suite's own message-box and close pictures.
class CustomStyle : public QProxyStyle
{
    Q_OBJECT
public:
    CustomStyle();

    QPixmap standardPixmap(StandardPixmap sp, const QStyleOption *option = nullptr,
                           const QWidget *widget = nullptr) const override;
    // Message boxes ask for icons, not pixmaps; a desktop icon theme would win there otherwise.
    QIcon standardIcon(StandardPixmap sp, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

    // The built-in picture that stands for a standard pixmap, or empty for the base style's own.
    static QString imageFor(StandardPixmap sp);
};
