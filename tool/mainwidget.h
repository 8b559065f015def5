// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

// The logo area of the wizard; the logo fades in and out between stages.
class MainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MainWidget(QWidget *parent);

    // Fades from 0 up to level, or from level down to 0. Ignored while another fade runs.
    void fadeIn(qreal level = 1.0);
    void fadeOut(qreal level = 1.0);
    qreal opacity() const { return m_opacity; }
    // Never smaller than the design's 340 pixels square, larger where a page needs it.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

signals:
    void drawingFinished();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fade(qreal from, qreal to);
    void step();

    qreal m_opacity = 0;
    qreal m_target = 0;
    QTimer m_timer;
};
