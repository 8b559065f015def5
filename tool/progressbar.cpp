// SPDX-License-Identifier: GPL-2.0-or-later
#include "progressbar.h"

#include <QPainter>
#include <cmath>

namespace {
const QSizeF logical(199, 99);
}

ProgressBar::ProgressBar(const QString &caption, QWidget *parent)
    : QWidget(parent), m_caption(caption)
{
    resize(199, 99);
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        ++m_frame;
        update();
    });
}

void ProgressBar::start()
{
    m_timer.start();
}

void ProgressBar::stop()
{
    m_timer.stop();
}

void ProgressBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(width() / logical.width(), height() / logical.height());
    QFont font(QStringLiteral("Free Sans"));
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(QColor(101, 101, 101));
    p.drawText(QRectF(0, 0, logical.width(), 30), Qt::AlignHCenter | Qt::AlignTop, m_caption);

    // A wave runs through the four blocks.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        const qreal phase = (m_frame - i * 3) * 0.3;
        p.setOpacity(0.25 + 0.75 * (0.5 + 0.5 * std::sin(phase)));
        p.setBrush(QColor(204, 134, 62));
        p.drawRoundedRect(QRectF(35 + i * 34, 45, 26, 26), 5, 5);
    }
}
