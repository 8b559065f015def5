// SPDX-License-Identifier: GPL-2.0-or-later
#include "questionyesnopage.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

QuestionYesNoPage::QuestionYesNoPage(const QString &question, int number, int total,
                                     QWidget *parent)
    : QWizardPage(parent), m_question(question)
{
    setTitle(tr("Question %1 of %2").arg(number).arg(total));
    auto *label = new QLabel(question, this);
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    radioYes = new QRadioButton(tr("Yes."), this);
    radioYes->setObjectName(QStringLiteral("radioYes"));
    radioNo = new QRadioButton(tr("No."), this);
    radioNo->setObjectName(QStringLiteral("radioNo"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(radioYes);
    layout->addWidget(radioNo);
    layout->addStretch();
    for (QRadioButton *radio : {radioYes, radioNo})
        connect(radio, &QRadioButton::toggled, this, &QWizardPage::completeChanged);
}

void QuestionYesNoPage::initializePage()
{
    // The keyboard starts on the answers; Space or an arrow key chooses one.
    radioYes->setFocus();
}

bool QuestionYesNoPage::isAnswered() const
{
    return radioYes->isChecked() || radioNo->isChecked();
}

bool QuestionYesNoPage::isYes() const
{
    return radioYes->isChecked();
}

bool QuestionYesNoPage::isComplete() const
{
    return isAnswered();
}

bool QuestionYesNoPage::validatePage()
{
    return isAnswered();
}
