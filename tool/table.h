// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

// The text panel that explains each stage; it fades in and out.
class Table : public QWidget
{
    Q_OBJECT
public:
    explicit Table(QWidget *parent);

    // Instantly sets the opacity to 1 or 0; otherwise fades.
    void setShown(bool shown, bool instantly = false);
    void fadeIn() { setShown(true); }
    void fadeOut() { setShown(false); }
    // True when it is shown or fading in.
    bool isShown() const { return m_target > 0; }
    qreal opacity() const { return m_opacity; }
    QString text() const { return m_text; }
    // A new text on a shown panel fades out, changes and fades in again.
    void setText(const QString &text);
    // The height the panel needs to show text whole at the given width.
    int heightForText(const QString &text, int width) const;

signals:
    void shown();
    void hidden();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void step();
    QFont textFont() const;
    QRect textArea(const QRect &panel) const;

    QString m_text;
    QString m_pendingText;
    bool m_textPending = false;
    qreal m_opacity = 0;
    qreal m_target = 0;
    QTimer m_timer;
};
