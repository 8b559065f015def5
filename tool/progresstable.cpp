// SPDX-License-Identifier: GPL-2.0-or-later
#include "progresstable.h"

#include <QPainter>

namespace {
const QSizeF logical(339, 229);
const int maxLines = 16;
} // namespace

ProgressTable::ProgressTable(QWidget *parent) : QWidget(parent)
{
    resize(339, 229);
}

void ProgressTable::addMessage(const QString &msg)
{
    if (m_lines.size() >= maxLines)
        m_lines.removeFirst();
    m_lines.append(QChar(0x26ab) + QLatin1Char(' ') + msg);
    update();
}

void ProgressTable::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(width() / logical.width(), height() / logical.height());
    QFont font = p.font();
    font.setItalic(true);
    font.setPointSizeF(7.5);
    p.setFont(font);
    p.setPen(QColor(101, 101, 101));
    const QRectF area(QPointF(0, 10), QPointF(324, 229));
    p.drawText(area, Qt::AlignLeft | Qt::AlignBottom, m_lines.join(QLatin1Char('\n')));

    QLinearGradient veil(0, 0, 0, logical.height());
    veil.setColorAt(0, QColor(250, 248, 247, 255));
    veil.setColorAt(1, QColor(250, 248, 247, 0));
    p.fillRect(QRectF(QPointF(0, 0), logical), veil);
}
