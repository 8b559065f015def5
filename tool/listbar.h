// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

// One of the wizard's stage title bars; the window slides them into place.
class ListBar : public QWidget
{
    Q_OBJECT
public:
    ListBar(const QString &title, QWidget *parent);
    QString title() const { return m_title; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont titleFont() const;

    QString m_title;
};
