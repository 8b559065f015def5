// SPDX-License-Identifier: GPL-2.0-or-later
#include "korvix_style.h"

#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QStyleOptionButton>

QFont Korvix_Style::buttonFont(const QWidget *widget)
{
    QFont font = widget ? widget->font() : QFont();
    font.setWeight(75);
    const qreal dpi = widget ? widget->logicalDpiY() : 96;
    font.setPixelSize(qMax(13, qRound(13 * dpi / 96.0)));
    return font;
}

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

    const bool enabled = (button->state & State_Enabled) && (!widget || widget->isEnabled());
    if (enabled && (button->state & State_HasFocus)) {
        // The keyboard's place, in the palette's highlight orange, inside the black.
        QPen frame(QColor(204, 134, 62));
        frame.setWidthF(2);
        painter->setPen(frame);
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(button->rect).adjusted(3, 3, -3, -3), 2, 2);
    }

    painter->setFont(buttonFont(widget));
    painter->setPen(enabled ? Qt::white : Qt::gray);
    painter->drawText(button->rect, Qt::AlignCenter | Qt::TextShowMnemonic, button->text);
    painter->restore();
}

QSize Korvix_Style::sizeFromContents(ContentsType type, const QStyleOption *option,
                                     const QSize &size, const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (type != CT_PushButton || !button)
        return QCommonStyle::sizeFromContents(type, option, size, widget);
    // Measured in the font the text is drawn in, with room for the focus frame; never smaller
    // than the wizard's 80 by 30.
    const QFontMetrics fm(buttonFont(widget));
    QString text = button->text;
    text.remove(QLatin1Char('&'));
    return QSize(qMax(80, fm.horizontalAdvance(text) + 2 * fm.height()),
                 qMax(30, fm.height() + 14));
}

void Korvix_Style::polish(QWidget *widget)
{
    if (qobject_cast<QPushButton *>(widget))
        widget->setAttribute(Qt::WA_Hover);
    QCommonStyle::polish(widget);
}
