// SPDX-License-Identifier: GPL-2.0-or-later
#include "progressbar.h"

#include "metrics.h"

#include <QPainter>
#include <cmath>

ProgressBar::ProgressBar(const QString &caption, QWidget *parent)
    : QWidget(parent), m_caption(caption)
{
    resize(199, 99);
    // Each 50 ms tick advances the wave by one frame and repaints.
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        ++m_frame;
        update();
    });
}

QSize ProgressBar::sizeHint() const
{
    const qreal s = korvixFontScale(this);
    const QFontMetrics fm(korvixScaledFont(this, 1.0, false));
    // At least 199*s wide, wider for a long caption; the height holds the caption, the 12*s gap,
    // the 26*s blocks and a margin.
    return QSize(qMax(qRound(199 * s), fm.horizontalAdvance(m_caption) + 20),
                 fm.height() + qRound(50 * s));
}

QSize ProgressBar::minimumSizeHint() const
{
    return sizeHint();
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
    const qreal s = korvixFontScale(this);
    const QFont font = korvixScaledFont(this, 1.0, false);
    p.setFont(font);
    p.setPen(QColor(101, 101, 101));
    const int caption = QFontMetrics(font).height();
    p.drawText(QRectF(0, 0, width(), caption), Qt::AlignHCenter | Qt::AlignTop, m_caption);

    // A wave runs through the four blocks, centred under the caption.
    p.setPen(Qt::NoPen);
    const qreal block = 26 * s;
    const qreal pitch = 34 * s;
    // The four blocks span three pitches plus one block, 128 pixels at s = 1, centred in the
    // width.
    const qreal left = (width() - (3 * pitch + block)) / 2;
    const qreal top = caption + 12 * s;
    for (int i = 0; i < 4; ++i) {
        // Each block lags three frames (150 ms) behind the one before; opacity swings between 0.25
        // and 1, with a full cycle every 2π/0.3 frames, about 21 frames or one second.
        const qreal phase = (m_frame - i * 3) * 0.3;
        p.setOpacity(0.25 + 0.75 * (0.5 + 0.5 * std::sin(phase)));
        p.setBrush(QColor(204, 134, 62));
        p.drawRoundedRect(QRectF(left + i * pitch, top, block, block), 5 * s, 5 * s);
    }
}
