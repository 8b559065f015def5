// SPDX-License-Identifier: GPL-2.0-or-later
#include "listbar.h"

#include "metrics.h"

#include <QPainter>
#include <QRadialGradient>

// Sized to its own hint at once, so the bar has a usable size before any layout or
// StageColumn::placeForStage resizes it.
ListBar::ListBar(const QString &title, QWidget *parent) : QWidget(parent), m_title(title)
{
    setAccessibleName(title);
    resize(sizeHint());
}

QFont ListBar::titleFont() const
{
    return korvixScaledFont(this, 1.15, true);
}

QSize ListBar::sizeHint() const
{
    const qreal s = korvixFontScale(this);
    const QFontMetrics fm(titleFont());
    // Wide enough for the title after the mark and its 28*s text indent, plus a right margin: with
    // s = 1 and a 150-pixel title, max(200, 194) gives 200.
    return QSize(qMax(qRound(200 * s), fm.horizontalAdvance(m_title) + qRound(44 * s)),
                 qMax(qRound(30 * s), fm.height() + 12));
}

QSize ListBar::minimumSizeHint() const
{
    // Same as the size hint, so a layout never squeezes the bar below its title's width.
    return sizeHint();
}

void ListBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const qreal s = korvixFontScale(this);
    const QRectF r = rect();

    QRadialGradient outer(r.center(), 80 * s);
    outer.setColorAt(0, QColor(194, 189, 179, 80));
    outer.setColorAt(1, QColor(173, 170, 160, 80));
    p.setBrush(outer);
    p.drawRoundedRect(r, 6 * s, 6 * s);

    // The inner face sits 2 pixels in, which leaves the translucent outer gradient showing as a
    // thin rim.
    const QRectF inside = r.adjusted(2, 2, -2, -2);
    QLinearGradient inner(0, 0, 0, r.height());
    inner.setColorAt(0, QColor(254, 253, 251));
    inner.setColorAt(1, QColor(242, 236, 237));
    p.setBrush(inner);
    p.drawRoundedRect(inside, 5 * s, 5 * s);

    // A small round mark before the title, in the bar's own colours.
    const QPointF centre(14 * s, r.height() / 2);
    QRadialGradient mark(centre, 6 * s);
    mark.setColorAt(0, QColor(254, 253, 251));
    mark.setColorAt(1, QColor(173, 170, 160));
    p.setBrush(mark);
    p.drawEllipse(centre, 5 * s, 5 * s);

    p.setFont(titleFont());
    p.setPen(QColor(101, 101, 101));
    p.drawText(QRectF(28 * s, 0, r.width() - 32 * s, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
               m_title);
}
