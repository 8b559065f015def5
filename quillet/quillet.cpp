// SPDX-License-Identifier: GPL-2.0-or-later
#include "quillet.h"

#include "finishpage.h"
#include "generatorthread.h"
#include "intropage.h"
#include "questionyesnopage.h"
#include "reportformat.h"
#include "reviewpage.h"
#include "summarypage.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>

static void registerResources()
{
    Q_INIT_RESOURCE(quillet);
    Q_INIT_RESOURCE(Quillet_translations);
}

void Quillet::initResources()
{
    // The pictures and translations live in the static library; pull them in once.
    static const bool done = [] {
        registerResources();
        return true;
    }();
    Q_UNUSED(done)
}

Quillet::Quillet(QWidget *parent) : QWizard(parent)
{
    initResources();
    m_questions << tr("Your modem does <b>not</b> synchronize at all and you cannot connect. True?")
                << tr("Your system has been updated and the connection stopped working. True?")
                << tr("You cannot connect, but on another system on the same computer the "
                      "connection works properly. True?")
                << tr("You can connect and browse web pages but it (browsing) is very slow. True?")
                << tr("You can connect but you can <b>not</b> browse web pages at all. True?");
    m_generator = new GeneratorThread;
    for (int i = 0; i < questionCount; ++i)
        m_questionPages.append(new QuestionYesNoPage(m_questions.at(i), i + 1, questionCount));
    m_summaryPage = new SummaryPage;
    m_reviewPage = new ReviewPage;
    m_finishPage = new FinishPage(m_generator);

    setWindowTitle(tr("Korvix Diagnostic Log"));
    setPage(IntroId, new IntroPage);
    for (int i = 0; i < questionCount; ++i)
        setPage(FirstQuestionId + i, m_questionPages.at(i));
    setPage(SummaryId, m_summaryPage);
    setPage(ReviewId, m_reviewPage);
    setPage(FinishId, m_finishPage);

    setWizardStyle(QWizard::MacStyle);
    // Through an icon: it hands out the @2x picture on a screen scaled by two.
    setPixmap(QWizard::BackgroundPixmap,
              QIcon(QStringLiteral(":images/semitransparent_logo.png")).pixmap(QSize(164, 300)));
    setOptions(QWizard::NoBackButtonOnStartPage | QWizard::CancelButtonOnLeft);
    setButtonText(QWizard::BackButton, tr("&Back"));
    setButtonText(QWizard::NextButton, tr("&Next"));
    setButtonText(QWizard::CancelButton, tr("&Cancel"));
    setButtonText(QWizard::FinishButton, tr("&Finish"));

    // Room for the longest question and the review; the user may make it larger still.
    resize(sizeHint().expandedTo(QSize(640, 440)));

    connect(this, &QWizard::currentIdChanged, this, &Quillet::currentIdChanged);
    connect(m_summaryPage, &SummaryPage::textChanged, this, &Quillet::summaryChanged);
}

Quillet::~Quillet()
{
    // The thread may still be running when the program is told to quit: let it end first.
    m_generator->wait();
    delete m_generator;
}

void Quillet::done(int result)
{
    if (m_generator->isRunning())
        return;
    QWizard::done(result);
}

void Quillet::currentIdChanged(int id)
{
    if (id == SummaryId) {
        summaryChanged();
    } else if (id == ReviewId) {
        ReviewPage::Answers answers;
        for (const QuestionYesNoPage *page : qAsConst(m_questionPages))
            answers.append({page->question(), page->isYes()});
        m_reviewPage->setAnswers(answers, m_summaryPage->text());
    } else if (id == FinishId && !m_started) {
        setOptions(QWizard::NoBackButtonOnLastPage | QWizard::NoCancelButton);
        m_generator->setGatheredInfo(getGatheredInfo());
        m_started = true;
        m_generator->start(QThread::InheritPriority);
    }
}

void Quillet::summaryChanged()
{
    // The description is optional: Next stays usable whatever is written.
    if (currentId() == SummaryId)
        button(QWizard::NextButton)->setEnabled(true);
}

QString Quillet::getGatheredInfo()
{
    QList<bool> answers;
    for (const QuestionYesNoPage *page : qAsConst(m_questionPages))
        answers.append(page->isYes());
    return ReportFormat::questionnaireText(answers, m_summaryPage->text());
}
