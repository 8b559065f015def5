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
    radioYes->setChecked(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(radioYes);
    layout->addWidget(radioNo);
    layout->addStretch();
}

bool QuestionYesNoPage::isYes() const
{
    return radioYes->isChecked();
}
