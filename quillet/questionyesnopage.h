// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWizardPage>

class QRadioButton;

// One of the five questions, answered "Yes." or "No.". Nothing is chosen at first: an answer
// nobody gave must not reach the report, so Next waits for a choice.
class QuestionYesNoPage : public QWizardPage
{
    Q_OBJECT
public:
    QuestionYesNoPage(const QString &question, int number, int total, QWidget *parent = nullptr);

    QString question() const { return m_question; }
    bool isAnswered() const;
    bool isYes() const;
    bool isComplete() const override;
    // Also refuses next() called directly while nothing is chosen.
    bool validatePage() override;

protected:
    void initializePage() override;

private:
    QString m_question;
    QRadioButton *radioYes;
    QRadioButton *radioNo;
};
