// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QCommonStyle>

// The wizard's back and next buttons: black, with white bold text (gray while disabled) and a
// soft glow while pressed.
class Korvix_Style : public QCommonStyle
{
    Q_OBJECT
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    // Buttons must report the mouse over them for the pressed look.
    void polish(QWidget *widget) override;
    using QCommonStyle::polish;
};
