// SPDX-License-Identifier: GPL-2.0-or-later
#include "mainwidget.h"

#include "pictures.h"

#include <QPainter>
#include <QRadialGradient>

MainWidget::MainWidget(QWidget *parent) : QWidget(parent)
{
    // 10-millisecond ticks with a change of 0.05 each: a full fade from 0 to 1 takes 20 ticks,
    // about 200 ms.
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &MainWidget::step);
}

QSize MainWidget::minimumSizeHint() const
{
    return QWidget::minimumSizeHint().expandedTo(QSize(340, 340));
}

QSize MainWidget::sizeHint() const
{
    return QWidget::sizeHint().expandedTo(minimumSizeHint());
}

void MainWidget::fadeIn(qreal level)
{
    fade(0, level);
}

void MainWidget::fadeOut(qreal level)
{
    fade(level, 0);
}

void MainWidget::fade(qreal from, qreal to)
{
    // A running fade is neither restarted nor redirected; the new request is dropped.
    if (m_timer.isActive())
        return;
    // Starts from the given level, not from the current opacity, so a fadeOut jumps to level
    // first.
    m_opacity = from;
    m_target = to;
    m_timer.start();
}

void MainWidget::step()
{
    // Moves toward the target and clamps there, so the last step lands exactly on it.
    m_opacity =
        m_target > m_opacity ? qMin(m_target, m_opacity + 0.05) : qMax(m_target, m_opacity - 0.05);
    update();
    // Adding 1 to both sides keeps the comparison meaningful at a target of 0, where qFuzzyCompare
    // of zero against a tiny value fails.
    if (!qFuzzyCompare(1 + m_opacity, 1 + m_target))
        return;
    m_timer.stop();
    emit drawingFinished();
}

void MainWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(Qt::NoPen);
    const QRectF r = rect();
    // The frame's corners and the logo follow the shorter side: the area need not be square.
    const qreal unit = qMin(r.width(), r.height()) / 99.0;

    p.setOpacity(0.8);
    QRadialGradient outer(r.center(), 30 * unit);
    outer.setColorAt(0, QColor(194, 189, 179, 80));
    outer.setColorAt(1, QColor(173, 170, 160, 80));
    p.setBrush(outer);
    p.drawRoundedRect(r, 7 * unit, 7 * unit);

    p.setOpacity(1);
    const QRectF inside = r.adjusted(unit, unit, -unit, -unit);
    QLinearGradient inner(0, inside.top(), 0, inside.bottom());
    inner.setColorAt(0, QColor(254, 253, 251));
    inner.setColorAt(1, QColor(242, 236, 237));
    p.setBrush(inner);
    p.drawRoundedRect(inside, 5 * unit, 5 * unit);

    // At zero opacity only the frame is drawn.
    if (m_opacity <= 0)
        return;
    p.setOpacity(m_opacity);
    // Half the shorter side: about 172 pixels square at the 340-pixel minimum, where a unit is
    // about 3.4 pixels.
    const qreal side = 50 * unit;
    const QRectF target(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    // The logo's own drawing (the one :images/logo.png is made from): sharp at any size and
    // pixel ratio, where a picture would be scaled up.
    KorvixPictures::draw(QStringLiteral("logo"), p, target);
}
