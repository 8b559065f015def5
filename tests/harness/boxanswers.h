// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Answers the message boxes a window under test opens, in order, by the text of the button to
// press (without the & of its shortcut). For widget tests only: include it where QtWidgets is
// linked.
class BoxAnswers : public QObject
{
public:
    BoxAnswers()
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &BoxAnswers::look);
        m_timer.start();
    }
    void answer(const QString &button) { m_answers << button; }
    bool done() const { return m_answers.isEmpty(); }
    // "title: text" of every box answered so far.
    QStringList seen() const { return m_seen; }

private:
    void look()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || m_answers.isEmpty())
            return;
        for (QAbstractButton *button : box->buttons()) {
            if (button->text().remove(QLatin1Char('&')) == m_answers.first()) {
                m_seen << box->windowTitle() + QStringLiteral(": ") + box->text();
                m_answers.removeFirst();
                button->click();
                return;
            }
        }
    }
    QTimer m_timer;
    QStringList m_answers;
    QStringList m_seen;
};
