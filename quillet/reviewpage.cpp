// SPDX-License-Identifier: GPL-2.0-or-later
#include "reviewpage.h"

#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

ReviewPage::ReviewPage(QWidget *parent) : QWizardPage(parent)
{
    setTitle(tr("Review"));
    auto *label = new QLabel(tr("Below are your answers to the questions. If you want to change "
                                "any answer, go back."),
                             this);
    label->setWordWrap(true);
    tbReview = new QTextBrowser(this);
    tbReview->setReadOnly(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(tbReview);
}

QStringList ReviewPage::paragraphs(const Answers &answers, const QString &summary)
{
    QStringList result;
    for (const auto &answer : answers) {
        result.append(QStringLiteral("<b>%1:</b> %2").arg(tr("Question"), answer.first));
        result.append(QStringLiteral("<b>%1:</b> %2.")
                          .arg(tr("Answer"), answer.second ? tr("Yes") : tr("No")));
        result.append(QString());
    }
    // The user's own words are text, not markup.
    const QString described =
        summary.trimmed().isEmpty()
            ? QStringLiteral("<i>%1</i>").arg(tr("(none)"))
            : summary.trimmed().toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    result.append(QStringLiteral("<b>%1:</b><br>%2").arg(tr("Description"), described));
    return result;
}

void ReviewPage::setAnswers(const Answers &answers, const QString &summary)
{
    tbReview->clear();
    for (const QString &paragraph : paragraphs(answers, summary))
        tbReview->append(paragraph);
    // append() leaves the view at the end; the first question is what to read first.
    tbReview->moveCursor(QTextCursor::Start);
}
