// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

// The busy indicator shown while the configuration runs: a caption and four pulsing blocks.
class ProgressBar : public QWidget
{
    Q_OBJECT
public:
    ProgressBar(const QString &caption, QWidget *parent);
    bool isRunning() const { return m_timer.isActive(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void start();
    void stop();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    QTimer m_timer;
    int m_frame = 0;
};
