// SPDX-License-Identifier: GPL-2.0-or-later
#include "summarypage.h"

#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

SummaryPage::SummaryPage(QWidget *parent) : QWizardPage(parent)
{
    setTitle(tr("Summary"));
    auto *label = new QLabel(tr("Here you can describe your problem in detail or, if you want "
                                "to, express an opinion about Korvix."),
                             this);
    label->setWordWrap(true);
    teSummary = new QTextEdit(this);
    teSummary->setAcceptRichText(false);
    teSummary->setLineWrapMode(QTextEdit::WidgetWidth);
    // Tab leaves the field, as everywhere else in the wizard; Enter still starts a new line.
    teSummary->setTabChangesFocus(true);
    teSummary->setPlaceholderText(tr("Optional"));
    label->setBuddy(teSummary);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(teSummary);
    connect(teSummary, &QTextEdit::textChanged, this, &SummaryPage::textChanged);
}

void SummaryPage::initializePage()
{
    teSummary->setFocus();
}

QString SummaryPage::text() const
{
    return teSummary->toPlainText();
}
