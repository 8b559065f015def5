// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QStringList>
#include <QWizardPage>

class QTextBrowser;

// The answers as the user gave them, in the order they were asked, and the description, to check
// before the log is made.
class ReviewPage : public QWizardPage
{
    Q_OBJECT
public:
    using Answers = QList<QPair<QString, bool>>; // question text, answered "Yes."

    explicit ReviewPage(QWidget *parent = nullptr);

    void setAnswers(const Answers &answers, const QString &summary);
    static QStringList paragraphs(const Answers &answers, const QString &summary);
    QTextBrowser *browser() const { return tbReview; }

private:
    QTextBrowser *tbReview;
};
