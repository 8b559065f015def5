// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QFontInfo>
#include <QWidget>

// How much larger than the wizard's design size (a 12-pixel font) the widget's font is: every
// painted size of the wizard grows with it, so a larger font (QT_FONT_DPI, a desktop setting)
// never cuts a text. Never below 1: the design size is the smallest.
inline qreal korvixFontScale(const QWidget *widget)
{
    return qMax<qreal>(1.0, QFontInfo(widget->font()).pixelSize() / 12.0);
}

// The widget's font, bold and scaled by factor: the painted titles and captions.
inline QFont korvixScaledFont(const QWidget *widget, qreal factor, bool bold)
{
    QFont font = widget->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(qRound(font.pixelSize() * factor));
    font.setBold(bold);
    return font;
}
