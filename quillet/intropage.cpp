// SPDX-License-Identifier: GPL-2.0-or-later
#include "intropage.h"

#include <QLabel>
#include <QVBoxLayout>

IntroPage::IntroPage(QWidget *parent) : QWizardPage(parent)
{
    setTitle(tr("Introduction"));
    auto *label = new QLabel(tr("This wizard will help you generate a log. All you have to do is "
                                "answer a few questions."),
                             this);
    label->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
}
