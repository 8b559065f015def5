// SPDX-License-Identifier: GPL-2.0-or-later
#include "listbar.h"

#include <QPainter>
#include <QRadialGradient>

namespace {
const QSizeF logical(199, 34);
}

ListBar::ListBar(const QString &title, QWidget *parent) : QWidget(parent), m_title(title)
{
    resize(200, 30);
    setAccessibleName(title);
}

void ListBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(width() / logical.width(), height() / logical.height());
    p.setPen(Qt::NoPen);

    QRadialGradient outer(logical.width() / 2, logical.height() / 2, 80);
    outer.setColorAt(0, QColor(194, 189, 179, 80));
    outer.setColorAt(1, QColor(173, 170, 160, 80));
    p.setBrush(outer);
    p.drawRoundedRect(QRectF(QPointF(0, 0), logical), 7, 7, Qt::RelativeSize);

    QLinearGradient inner(0, 0, 0, 34);
    inner.setColorAt(0, QColor(254, 253, 251));
    inner.setColorAt(1, QColor(242, 236, 237));
    p.setBrush(inner);
    p.drawRoundedRect(QRectF(2, 2, logical.width() - 4, logical.height() - 4), 5, 5,
                      Qt::RelativeSize);

    // A small round mark before the title, in the bar's own colours.
    QRadialGradient mark(14, logical.height() / 2, 6);
    mark.setColorAt(0, QColor(254, 253, 251));
    mark.setColorAt(1, QColor(173, 170, 160));
    p.setBrush(mark);
    p.drawEllipse(QPointF(14, logical.height() / 2), 5, 5);

    QFont font(QStringLiteral("Free Sans"));
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(101, 101, 101));
    p.drawText(QRectF(28, 0, logical.width() - 32, logical.height()),
               Qt::AlignVCenter | Qt::AlignLeft, m_title);
}
