// SPDX-License-Identifier: GPL-2.0-or-later
// Goes through the wizard as a user would, with fixed answers, and waits for the archive. For the
// demo script, which runs it offscreen in a throw-away system root.
#include "generatorthread.h"
#include "questionyesnopage.h"
#include "quillet.h"
#include "summarypage.h"

#include <QApplication>
#include <QRadioButton>
#include <QTextEdit>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Quillet::initResources();
    Quillet wizard;
    wizard.show();
    // The user's answers: the modem synchronizes (question 1: no), the rest as the report says.
    const bool answers[Quillet::questionCount] = {false, true, false, false, true};
    while (wizard.currentId() != Quillet::SummaryId) {
        if (auto *page = qobject_cast<QuestionYesNoPage *>(wizard.currentPage()))
            page->findChild<QRadioButton *>(
                    QLatin1String(answers[wizard.currentId() - Quillet::FirstQuestionId]
                                      ? "radioYes"
                                      : "radioNo"))
                ->setChecked(true);
        wizard.next();
    }
    auto *summary = static_cast<SummaryPage *>(wizard.page(Quillet::SummaryId));
    summary->textEdit()->setPlainText(
        QStringLiteral("The modem synchronizes, but pppd gives up after the CHAP exchange every "
                       "time since the last update.\n\nThe lights look normal."));
    while (wizard.currentId() != Quillet::FinishId)
        wizard.next();
    GeneratorThread *generator = wizard.generator();
    QObject::connect(generator, &QThread::finished, &app, &QCoreApplication::quit);
    if (generator->isRunning())
        app.exec();
    generator->wait();
    if (!generator->succeeded()) {
        fprintf(stderr, "The log could not be generated: %s\n",
                qPrintable(generator->errorString()));
        return 1;
    }
    printf("%s\n", qPrintable(GeneratorThread::archivePath()));
    return 0;
}
