// SPDX-License-Identifier: GPL-2.0-or-later
#include "table.h"

#include "metrics.h"

#include <QPainter>

Table::Table(QWidget *parent) : QWidget(parent)
{
    resize(193, 203);
    // Each 30 ms tick moves the opacity by 0.1 in step(), so a full fade from 0 to 1 takes ten
    // ticks, about 300 ms.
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
    // A running timer is left alone: the new target only turns the fade around from the current
    // opacity, with no restart from 0 or 1.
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
    // Only the latest text is kept, so several calls during one fade-out show just the last;
    // step() installs it once the panel reaches 0 and then fades in.
    m_pendingText = text;
    m_textPending = true;
    fadeOut();
}

void Table::step()
{
    // Clamped to the target so the last step lands on it exactly; from 0.95 toward 1 the result is
    // 1, not 1.05.
    m_opacity =
        m_target > m_opacity ? qMin(m_target, m_opacity + 0.1) : qMax(m_target, m_opacity - 0.1);
    update();
    // Adding 1 to both sides lets the comparison work when the target is 0, which qFuzzyCompare
    // cannot compare against directly.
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

QFont Table::textFont() const
{
    return korvixScaledFont(this, 0.95, false);
}

QRect Table::textArea(const QRect &panel) const
{
    const qreal s = korvixFontScale(this);
    return panel.adjusted(qRound(7 * s), qRound(10 * s), -qRound(4 * s), -qRound(4 * s));
}

int Table::heightForText(const QString &text, int width) const
{
    // 100000 stands in for an unbounded height; the returned height is the wrapped text height
    // plus the top and bottom margins, so at scale 1 that is text height + 14.
    const QRect area = textArea(QRect(0, 0, width, 100000));
    const QRect needed = QFontMetrics(textFont())
                             .boundingRect(QRect(0, 0, area.width(), 100000),
                                           Qt::AlignLeft | Qt::TextWordWrap, text);
    return needed.height() + (100000 - area.height());
}

void Table::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(m_opacity);
    p.fillRect(rect(), Qt::white);
    p.setFont(textFont());
    p.setPen(QColor(101, 101, 101));
    p.drawText(textArea(rect()), Qt::AlignLeft | Qt::TextWordWrap, m_text);
}
