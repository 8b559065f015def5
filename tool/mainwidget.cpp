// SPDX-License-Identifier: GPL-2.0-or-later
#include "mainwidget.h"

#include <QPainter>
#include <QRadialGradient>

namespace {
const QSizeF logical(99, 99);
}

MainWidget::MainWidget(QWidget *parent)
    : QWidget(parent), m_logo(QStringLiteral(":images/logo.png"))
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &MainWidget::step);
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
    if (m_timer.isActive())
        return;
    m_opacity = from;
    m_target = to;
    m_timer.start();
}

void MainWidget::step()
{
    m_opacity =
        m_target > m_opacity ? qMin(m_target, m_opacity + 0.05) : qMax(m_target, m_opacity - 0.05);
    update();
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
    p.scale(width() / logical.width(), height() / logical.height());
    p.setPen(Qt::NoPen);

    p.setOpacity(0.8);
    QRadialGradient outer(logical.width() / 2, logical.height() / 2, 30);
    outer.setColorAt(0, QColor(194, 189, 179, 80));
    outer.setColorAt(1, QColor(173, 170, 160, 80));
    p.setBrush(outer);
    p.drawRoundedRect(QRectF(QPointF(0, 0), logical), 7, 7);

    p.setOpacity(1);
    QLinearGradient inner(0, 1, 0, logical.height() - 1);
    inner.setColorAt(0, QColor(254, 253, 251));
    inner.setColorAt(1, QColor(242, 236, 237));
    p.setBrush(inner);
    p.drawRoundedRect(QRectF(1, 1, logical.width() - 2, logical.height() - 2), 5, 5);

    p.setOpacity(m_opacity);
    const QRectF target(24.5, 24.5, 50, 50);
    p.drawPixmap(target, m_logo, m_logo.rect());
}
