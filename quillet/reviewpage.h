// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QMap>
#include <QStringList>
#include <QWizardPage>

class QTextBrowser;

// The answers as the user gave them, to check before the log is made.
class ReviewPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit ReviewPage(QWidget *parent = nullptr);

    // Question text to "yes", in the map's order (sorted by the question's text).
    void setAnswers(const QMap<QString, bool> &answers);
    static QStringList paragraphs(const QMap<QString, bool> &answers);
    QTextBrowser *browser() const { return tbReview; }

private:
    QTextBrowser *tbReview;
};
