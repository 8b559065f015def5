// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWizardPage>

class QRadioButton;

// One of the five questions, answered "Yes." (the default) or "No.".
class QuestionYesNoPage : public QWizardPage
{
    Q_OBJECT
public:
    QuestionYesNoPage(const QString &question, int number, int total, QWidget *parent = nullptr);

    QString question() const { return m_question; }
    bool isYes() const;

private:
    QString m_question;
    QRadioButton *radioYes;
    QRadioButton *radioNo;
};
