// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

// The last progress lines of the configuration, the oldest fading out at the top.
class ProgressTable : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressTable(QWidget *parent);
    QStringList lines() const { return m_lines; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void addMessage(const QString &msg);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont linesFont() const;

    QStringList m_lines;
};
