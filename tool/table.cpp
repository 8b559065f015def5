// SPDX-License-Identifier: GPL-2.0-or-later
#include "table.h"

#include <QPainter>

namespace {
const QSizeF logical(193, 203);
}

Table::Table(QWidget *parent) : QWidget(parent)
{
    resize(193, 203);
    m_timer.setInterval(30);
    connect(&m_timer, &QTimer::timeout, this, &Table::step);
}

void Table::setShown(bool shown, bool instantly)
{
    m_target = shown ? 1 : 0;
    if (instantly) {
        m_timer.stop();
        m_opacity = m_target;
        update();
        return;
    }
    if (!m_timer.isActive())
        m_timer.start();
}

void Table::setText(const QString &text)
{
    if (!isShown()) {
        m_text = text;
        update();
        return;
    }
    m_pendingText = text;
    m_textPending = true;
    fadeOut();
}

void Table::step()
{
    m_opacity =
        m_target > m_opacity ? qMin(m_target, m_opacity + 0.1) : qMax(m_target, m_opacity - 0.1);
    update();
    if (!qFuzzyCompare(1 + m_opacity, 1 + m_target))
        return;
    m_opacity = m_target;
    m_timer.stop();
    if (m_target > 0) {
        emit shown();
        return;
    }
    emit hidden();
    if (m_textPending) {
        m_textPending = false;
        m_text = m_pendingText;
        fadeIn();
    }
}

void Table::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(width() / logical.width(), height() / logical.height());
    p.setOpacity(m_opacity);
    p.fillRect(QRectF(QPointF(0, 0), logical), Qt::white);
    QFont font(QStringLiteral("Free Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(QColor(101, 101, 101));
    p.drawText(QRectF(7, 10, 182, 193), Qt::AlignLeft | Qt::TextWordWrap, m_text);
}
