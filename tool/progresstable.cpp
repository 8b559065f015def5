// SPDX-License-Identifier: GPL-2.0-or-later
#include "progresstable.h"

#include "metrics.h"

#include <QPainter>

namespace {
const int maxLines = 16;
} // namespace

ProgressTable::ProgressTable(QWidget *parent) : QWidget(parent)
{
    resize(339, 229);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QFont ProgressTable::linesFont() const
{
    QFont font = korvixScaledFont(this, 0.85, false);
    font.setItalic(true);
    return font;
}

QSize ProgressTable::minimumSizeHint() const
{
    // Room for a few lines; the oldest fade out at the top anyway.
    const QFontMetrics fm(linesFont());
    return QSize(fm.averageCharWidth() * 40, fm.lineSpacing() * 6);
}

QSize ProgressTable::sizeHint() const
{
    const QFontMetrics fm(linesFont());
    return QSize(fm.averageCharWidth() * 56, fm.lineSpacing() * 14);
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
    p.setFont(linesFont());
    // The oldest lines fade out at the top: the text itself fades, so whatever lies behind the
    // list shows through.
    QLinearGradient fade(0, 0, 0, height());
    fade.setColorAt(0, QColor(101, 101, 101, 0));
    fade.setColorAt(1, QColor(101, 101, 101, 255));
    p.setPen(QPen(QBrush(fade), 1));
    // Long lines wrap; the newest line is always at the bottom.
    const QRectF area = QRectF(rect()).adjusted(0, 10, -15, 0);
    p.drawText(area, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
               m_lines.join(QLatin1Char('\n')));
}
