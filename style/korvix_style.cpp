// SPDX-License-Identifier: GPL-2.0-or-later
#include "korvix_style.h"

#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QStyleOptionButton>

void Korvix_Style::drawControl(ControlElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element != CE_PushButton || !button) {
        QCommonStyle::drawControl(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    painter->drawRect(button->rect);

    const State pressed =
        State_Enabled | State_Sunken | State_HasFocus | State_MouseOver | State_Active;
    if ((button->state & pressed) == pressed) {
        const QRectF r = button->rect;
        QRadialGradient glow(r.center(), qMax(r.width(), r.height()) / 2.0);
        glow.setColorAt(0.0, QColor(255, 255, 255, 100));
        glow.setColorAt(0.5, QColor(255, 255, 255, 100));
        glow.setColorAt(1.0, QColor(255, 255, 255, 0));
        painter->setBrush(glow);
        painter->drawRect(r);
    }

    QFont font = painter->font();
    font.setWeight(75);
    font.setPixelSize(13);
    painter->setFont(font);
    const bool enabled = (button->state & State_Enabled) && (!widget || widget->isEnabled());
    painter->setPen(enabled ? Qt::white : Qt::gray);
    painter->drawText(button->rect, Qt::AlignCenter | Qt::TextShowMnemonic, button->text);
    painter->restore();
}

void Korvix_Style::polish(QWidget *widget)
{
    if (qobject_cast<QPushButton *>(widget))
        widget->setAttribute(Qt::WA_Hover);
    QCommonStyle::polish(widget);
}
