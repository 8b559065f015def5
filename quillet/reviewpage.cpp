// SPDX-License-Identifier: GPL-2.0-or-later
#include "reviewpage.h"

#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

ReviewPage::ReviewPage(QWidget *parent) : QWizardPage(parent)
{
    setTitle(tr("Review"));
    auto *label = new QLabel(tr("Below are placed your answers to the questions. If you want to "
                                "change any answer, go back."),
                             this);
    label->setWordWrap(true);
    tbReview = new QTextBrowser(this);
    tbReview->setReadOnly(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(tbReview);
}

QStringList ReviewPage::paragraphs(const QMap<QString, bool> &answers)
{
    QStringList result;
    for (auto it = answers.cbegin(); it != answers.cend(); ++it) {
        result.append(QStringLiteral("<b>%1:</b> %2").arg(tr("Question"), it.key()));
        result.append(
            QStringLiteral("<b>%1:</b> %2.").arg(tr("Answer"), it.value() ? tr("Yes") : tr("No")));
        result.append(QString());
    }
    return result;
}

void ReviewPage::setAnswers(const QMap<QString, bool> &answers)
{
    tbReview->clear();
    for (const QString &paragraph : paragraphs(answers))
        tbReview->append(paragraph);
    // append() leaves the view at the end; the first question is what to read first.
    tbReview->moveCursor(QTextCursor::Start);
}
