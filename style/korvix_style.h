// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QCommonStyle>

// The wizard's back and next buttons: black, with white bold text (gray while disabled), a soft
// glow while pressed and an orange frame while they have the keyboard focus. The text grows
// with the screen's font resolution and the button with its text.
class Korvix_Style : public QCommonStyle
{
    Q_OBJECT
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget = nullptr) const override;
    // Buttons must report the mouse over them for the pressed look.
    void polish(QWidget *widget) override;
    using QCommonStyle::polish;

    // The buttons' text font: bold, 13 pixels on a 96 dpi screen, more on a denser one.
    static QFont buttonFont(const QWidget *widget);
};
