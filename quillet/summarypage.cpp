// SPDX-License-Identifier: GPL-2.0-or-later
#include "summarypage.h"

#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

SummaryPage::SummaryPage(QWidget *parent) : QWizardPage(parent)
{
    setTitle(tr("Summary"));
    auto *label = new QLabel(tr("Here you can describe your problem in details or, if you want "
                                "to, express an opinion about Korvix."),
                             this);
    label->setWordWrap(true);
    auto *language = new QLabel(
        QStringLiteral("<i><b>%1</b></i>").arg(tr("Please write in English or in Polish.")), this);
    language->setWordWrap(true);
    language->setTextFormat(Qt::RichText);
    teSummary = new QTextEdit(this);
    teSummary->setAcceptRichText(false);
    teSummary->setLineWrapMode(QTextEdit::WidgetWidth);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(language);
    layout->addWidget(teSummary);
    connect(teSummary, &QTextEdit::textChanged, this, &SummaryPage::textChanged);
    // The wizard asks isComplete() again, so Next follows the text whichever way it changes.
    connect(teSummary, &QTextEdit::textChanged, this, &SummaryPage::completeChanged);
}

QString SummaryPage::text() const
{
    return teSummary->toPlainText();
}

bool SummaryPage::isComplete() const
{
    return !text().isEmpty();
}

bool SummaryPage::validatePage()
{
    return isComplete();
}
