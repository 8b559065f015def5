// SPDX-License-Identifier: GPL-2.0-or-later
// The wizard offscreen: its pages, the summary's Next, the review, and the finish page while the
// generator runs in a system root with fake commands.
#include "fakecommands.h"
#include "finishpage.h"
#include "generatorthread.h"
#include "questionyesnopage.h"
#include "quillet.h"
#include "reviewpage.h"
#include "summarypage.h"
#include "sysroot.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

class TestQuillet : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pages();
    void questionsStartUnanswered();
    void keyboardOnly();
    void summaryIsOptional();
    void reviewInPageOrder();
    void gatheredInfo();
    void finishOnlyAtTheEnd();
    void failureShown_data();
    void failureShown();
    void destroyedWhileRunning();
    void translations_data();
    void translations();

private:
    // Under KORVIX_SCREENSHOTS, a picture of the wizard as it is now.
    void screenshot(Quillet &wizard, const QString &name);
    // Steps forward with next() until page id, answering unanswered questions Yes and filling in
    // the summary on the way.
    void goTo(Quillet &wizard, int id, const QString &summary = QStringLiteral("No sync."));

    SysRoot *m_root = nullptr;
    FakeCommands *m_fakes = nullptr;
    // HOME as it was before the tests, put back after each test.
    QByteArray m_oldHome;
};

void TestQuillet::initTestCase()
{
    // HOME is saved once here, so that each cleanup() can restore it.
    Quillet::initResources();
    m_oldHome = qgetenv("HOME");
}

void TestQuillet::init()
{
    m_root = new SysRoot;
    m_fakes = new FakeCommands(*m_root);
    QVERIFY(m_root->mkdir(QStringLiteral("/tmp")));
    // Markup in the home directory's name must be shown as text.
    QVERIFY(m_root->mkdir(QStringLiteral("/home/a<b>&c")));
    // Each test's archive path then lies in this oddly named directory inside the root.
    qputenv("HOME", QFile::encodeName(m_root->path(QStringLiteral("/home/a<b>&c"))));
}

void TestQuillet::cleanup()
{
    qputenv("HOME", m_oldHome);
    delete m_fakes;
    delete m_root;
    m_fakes = nullptr;
    m_root = nullptr;
}

void TestQuillet::screenshot(Quillet &wizard, const QString &name)
{
    const QString dir = qEnvironmentVariable("KORVIX_SCREENSHOTS");
    if (dir.isEmpty())
        return;
    // Events are processed for 200 ms first, so the window is painted before it is grabbed.
    QTest::qWait(200);
    QDir().mkpath(dir);
    wizard.grab().save(dir + QStringLiteral("/quillet-") + name + QStringLiteral(".png"));
}

void TestQuillet::goTo(Quillet &wizard, int id, const QString &summary)
{
    // A wizard that has not started yet reports id -1, and restart() brings it to the first page.
    if (wizard.currentId() < 0)
        wizard.restart();
    while (wizard.currentId() < id) {
        // Passing the summary page replaces whatever text it held.
        if (wizard.currentId() == Quillet::SummaryId)
            static_cast<SummaryPage *>(wizard.currentPage())->textEdit()->setPlainText(summary);
        // A question nobody has answered yet is answered "Yes." here.
        auto *question = qobject_cast<QuestionYesNoPage *>(wizard.currentPage());
        if (question && !question->isAnswered())
            question->findChild<QRadioButton *>(QStringLiteral("radioYes"))->setChecked(true);
        wizard.next();
    }
    // Stepping must end exactly on id.
    QCOMPARE(wizard.currentId(), id);
}

void TestQuillet::pages()
{
    Quillet wizard;
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Korvix Diagnostic Log"));
    // Nine pages with ids 0 to 8 in order: the introduction, five questions, the summary, the
    // review and the finish page.
    QCOMPARE(wizard.pageIds(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8}));
    const QStringList titles{"Introduction",    "Question 1 of 5", "Question 2 of 5",
                             "Question 3 of 5", "Question 4 of 5", "Question 5 of 5",
                             "Summary",         "Review",          "Finish"};
    for (int id = 0; id < titles.size(); ++id)
        QCOMPARE(wizard.page(id)->title(), titles.at(id));
    QCOMPARE(wizard.buttonText(QWizard::FinishButton), QStringLiteral("&Finish"));
    // The first page shows no Back button.
    QVERIFY(wizard.testOption(QWizard::NoBackButtonOnStartPage));
}

// Five clicks on Next must not record five symptoms: nothing is chosen until the user chooses.
void TestQuillet::questionsStartUnanswered()
{
    Quillet wizard;
    wizard.show();
    QAbstractButton *next = wizard.button(QWizard::NextButton);
    // All five question pages start with no radio button checked.
    for (int id = 1; id <= 5; ++id) {
        auto *page = static_cast<QuestionYesNoPage *>(wizard.page(id));
        QVERIFY(!page->isAnswered());
        for (auto *radio : page->findChildren<QRadioButton *>())
            QVERIFY2(!radio->isChecked(), qPrintable(radio->objectName()));
    }
    screenshot(wizard, QStringLiteral("1-introduction"));
    wizard.next();
    QCOMPARE(wizard.currentId(), 1);
    // Next stays disabled until the question is answered, and next() is refused while it is.
    QVERIFY(!next->isEnabled());
    screenshot(wizard, QStringLiteral("2-question-unanswered"));
    wizard.next(); // refused: no answer yet
    QCOMPARE(wizard.currentId(), 1);
    wizard.currentPage()->findChild<QRadioButton *>(QStringLiteral("radioNo"))->setChecked(true);
    QVERIFY(next->isEnabled());
    wizard.next();
    QCOMPARE(wizard.currentId(), 2);
    QVERIFY(!next->isEnabled());
    // Back keeps the answer given.
    wizard.back();
    // Back on page 1, the No given there is still selected, so Next is enabled at once.
    QVERIFY(next->isEnabled());
    QVERIFY(!static_cast<QuestionYesNoPage *>(wizard.currentPage())->isYes());
}

// Space chooses the answer that has the focus, Enter goes on, Escape leaves.
void TestQuillet::keyboardOnly()
{
    Quillet wizard;
    wizard.show();
    QVERIFY(QTest::qWaitForWindowActive(&wizard));
    // Return moves from the introduction to question 1, where the Yes button gets the focus.
    QTest::keyClick(&wizard, Qt::Key_Return);
    QCOMPARE(wizard.currentId(), 1);
    QTRY_VERIFY(
        wizard.currentPage()->findChild<QRadioButton *>(QStringLiteral("radioYes"))->hasFocus());
    // With nothing chosen, Return does not advance.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // no answer: stays
    QCOMPARE(wizard.currentId(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // to "No."
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(wizard.currentId(), 2);
    QVERIFY(!static_cast<QuestionYesNoPage *>(wizard.page(1))->isYes());
    QTRY_VERIFY(QApplication::focusWidget());
    // On question 2, Space checks the focused button, which is Yes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(static_cast<QuestionYesNoPage *>(wizard.page(2))->isYes());
    // Escape rejects the dialog and hides it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!wizard.isVisible());
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
}

void TestQuillet::summaryIsOptional()
{
    Quillet wizard;
    wizard.show();
    // Arriving with an empty summary still leaves Next enabled.
    goTo(wizard, Quillet::SummaryId, QString());
    QAbstractButton *next = wizard.button(QWizard::NextButton);
    QTextEdit *edit = static_cast<SummaryPage *>(wizard.currentPage())->textEdit();
    QVERIFY(next->isEnabled());
    screenshot(wizard, QStringLiteral("3-summary"));
    QTest::keyClicks(edit, QStringLiteral("x"));
    // Typing text and clearing it never change Next's state.
    QVERIFY(next->isEnabled());
    edit->clear();
    QVERIFY(next->isEnabled());
    // No page asks for a language either.
    for (QLabel *label : wizard.currentPage()->findChildren<QLabel *>())
        QVERIFY2(!label->text().contains(QStringLiteral("English")), qPrintable(label->text()));
    wizard.next();
    QCOMPARE(wizard.currentId(), int(Quillet::ReviewId));
    // With no description, the summary section is just its heading followed by the two blank
    // lines.
    QVERIFY(wizard.getGatheredInfo().endsWith(QStringLiteral("Summary:\n\n\n")));
}

void TestQuillet::reviewInPageOrder()
{
    Quillet wizard;
    wizard.show();
    goTo(wizard, 2);
    // Question 2 is answered No here, and goTo answers all the others Yes.
    wizard.currentPage()->findChild<QRadioButton *>(QStringLiteral("radioNo"))->setChecked(true);
    goTo(wizard, Quillet::ReviewId, QStringLiteral("No sync <since> Monday.\nLights off."));
    screenshot(wizard, QStringLiteral("4-review"));

    QTextBrowser *browser = static_cast<ReviewPage *>(wizard.currentPage())->browser();
    const QString text = browser->toPlainText();
    // In the order asked, whatever the questions' texts.
    int at = 0;
    for (int id = 1; id <= 5; ++id) {
        auto *page = static_cast<QuestionYesNoPage *>(wizard.page(id));
        // The question's markup is turned into plain text so it can be found in the browser's
        // text.
        const QString question = QTextDocumentFragment::fromHtml(page->question()).toPlainText();
        const int found = text.indexOf("Question: " + question);
        QVERIFY2(found >= at, qPrintable(question));
        // The line right after each question must be its answer.
        QCOMPARE(text.mid(found).section('\n', 1, 1),
                 QStringLiteral("Answer: %1.").arg(id != 2 ? "Yes" : "No"));
        // at moves to each match, so the questions must appear in page order.
        at = found;
    }
    // The description follows, as written (markup shown as text).
    QVERIFY2(text.indexOf(QStringLiteral("Description:\nNo sync <since> Monday.\nLights off.")) >
                 at,
             qPrintable(text));
    // Going back and returning shows the list once, not twice.
    wizard.back();
    wizard.next();
    // Showing the page again rebuilds the text instead of appending to it.
    QCOMPARE(browser->toPlainText(), text);
}

void TestQuillet::gatheredInfo()
{
    Quillet wizard;
    wizard.show();
    goTo(wizard, 4);
    wizard.currentPage()->findChild<QRadioButton *>(QStringLiteral("radioNo"))->setChecked(true);
    goTo(wizard, Quillet::ReviewId, QStringLiteral("Line one.\n\nLine two."));
    // Each answer gets its own line, followed by two blank lines. The summary's lines are indented
    // by two spaces and its empty line is dropped, so Line one. and Line two. become two indented
    // lines, again followed by two blank lines.
    QCOMPARE(wizard.getGatheredInfo(),
             QStringLiteral("Answer 1: Yes.\nAnswer 2: Yes.\nAnswer 3: Yes.\nAnswer 4: No.\n"
                            "Answer 5: Yes.\n\n\nSummary:\n  Line one.\n  Line two.\n\n\n"));
}

void TestQuillet::finishOnlyAtTheEnd()
{
    // lsusb answers late, so the finish page is seen while the generator runs.
    m_fakes->setScript(QStringLiteral("lsusb"), "sleep 1\n");
    Quillet wizard;
    wizard.show();
    goTo(wizard, Quillet::FinishId);
    // On reaching the finish page the generator is already running, held up by lsusb's one-second
    // sleep.
    QVERIFY(wizard.generator()->isRunning());
    // While it runs, Finish is disabled and Back and Cancel are hidden.
    QVERIFY(!wizard.button(QWizard::FinishButton)->isEnabled());
    QVERIFY(!wizard.button(QWizard::BackButton)->isVisible());
    QVERIFY(!wizard.button(QWizard::CancelButton)->isVisible());

    // Closing is refused while the thread runs; Finish clicked by code too.
    QVERIFY(!wizard.close());
    wizard.accept();
    QVERIFY(wizard.isVisible());

    // Waits up to 30 seconds for the run to end and Finish to become enabled.
    QTRY_VERIFY_WITH_TIMEOUT(wizard.button(QWizard::FinishButton)->isEnabled(), 30000);
    QVERIFY(wizard.generator()->succeeded());
    auto *finish = static_cast<FinishPage *>(wizard.currentPage());
    const QString shown = finish->resultLabel()->text();
    // The archive path is shown with its markup escaped, so <, > and & appear as entities.
    QVERIFY2(shown.contains(QStringLiteral("/home/a&lt;b&gt;&amp;c/korvix_log.tbz2")),
             qPrintable(shown));
    QVERIFY(finish->failureLabel()->text().isEmpty());
    QVERIFY(QFileInfo::exists(GeneratorThread::archivePath()));
    screenshot(wizard, QStringLiteral("5-finish"));

    // Only now does Finish accept the wizard and close it.
    wizard.button(QWizard::FinishButton)->click();
    QVERIFY(!wizard.isVisible());
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
}

void TestQuillet::failureShown_data()
{
    QTest::addColumn<QString>("what");
    QTest::addRow("report cannot be written") << "report";
    QTest::addRow("home directory gone") << "home";
    QTest::addRow("tar fails") << "tar";
}

void TestQuillet::failureShown()
{
    QFETCH(QString, what);
    // PATH is saved before the tar row puts the fake directory in front.
    const QByteArray path = qgetenv("PATH"); // FakeCommands puts it back in cleanup()
    // Three ways to fail: /tmp made into a file, a home that does not exist, or a tar that exits
    // with 2.
    if (what == "report") {
        QVERIFY(QDir(m_root->path(QStringLiteral("/tmp"))).removeRecursively());
        QVERIFY(m_root->write(QStringLiteral("/tmp"), "not a directory"));
    } else if (what == "home") {
        qputenv("HOME", QFile::encodeName(m_root->path(QStringLiteral("/home/gone"))));
    } else {
        QVERIFY(m_root->write(QStringLiteral("/faketar/tar"), "#!/bin/sh\nexit 2\n", 0755));
        qputenv("PATH", QFile::encodeName(m_root->path(QStringLiteral("/faketar"))) + ':' + path);
    }
    Quillet wizard;
    wizard.show();
    goTo(wizard, Quillet::FinishId);
    QTRY_VERIFY_WITH_TIMEOUT(wizard.button(QWizard::FinishButton)->isEnabled(), 30000);
    auto *finish = static_cast<FinishPage *>(wizard.currentPage());
    // On failure the result label is hidden, and the failure label explains what went wrong and
    // how to quit.
    QVERIFY(finish->resultLabel()->isHidden());
    QVERIFY(finish->failureLabel()->text().contains(QStringLiteral("Failed to generate log in")));
    QVERIFY(
        finish->failureLabel()->text().contains(QStringLiteral("Press <i>Finish</i> to quit.")));
    QVERIFY(!QFileInfo::exists(GeneratorThread::archivePath()));
}

void TestQuillet::destroyedWhileRunning()
{
    m_fakes->setScript(QStringLiteral("lsusb"), "sleep 1\n");
    auto *wizard = new Quillet;
    wizard->show();
    goTo(*wizard, Quillet::FinishId);
    GeneratorThread *generator = wizard->generator();
    QVERIFY(generator->isRunning());
    delete wizard; // waits for the thread instead of destroying it under its feet
    // An empty /tmp shows the run finished and removed its work directory before the wizard went
    // away.
    QCOMPARE(QDir(m_root->path(QStringLiteral("/tmp")))
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
}

void TestQuillet::translations_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("introduction");
    // Each locale's translation of the introduction title; the French one happens to equal the
    // English one.
    QTest::addRow("el") << "el_GR" << QStringLiteral("Εισαγωγή");
    QTest::addRow("es") << "es_ES" << QStringLiteral("Introducción");
    QTest::addRow("fr") << "fr_FR" << QStringLiteral("Introduction");
    QTest::addRow("pl") << "pl_PL" << QStringLiteral("Wprowadzenie");
    QTest::addRow("ro") << "ro_RO" << QStringLiteral("Introducere");
    QTest::addRow("ru") << "ru_RU" << QStringLiteral("Введение");
}

void TestQuillet::translations()
{
    QFETCH(QString, locale);
    QFETCH(QString, introduction);
    QTranslator translator;
    // The program asks for the full locale name; the lookup falls back to the language.
    QVERIFY(translator.load(QStringLiteral("Quillet_") + locale, QStringLiteral(":translations/")));
    // The translator itself is checked before it is installed.
    QCOMPARE(translator.translate("IntroPage", "Introduction"), introduction);
    // It is installed before the wizard is built, so the pages take their texts from it.
    QCoreApplication::installTranslator(&translator);
    Quillet wizard;
    QCOMPARE(wizard.page(Quillet::IntroId)->title(), introduction);
    // A text of each page, the questions and the buttons are all in the language.
    QVERIFY(wizard.page(3)->title() != QStringLiteral("Question 3 of 5"));
    QVERIFY(wizard.page(3)->title().contains(QLatin1Char('3')));
    for (int id : {int(Quillet::SummaryId), int(Quillet::ReviewId), int(Quillet::FinishId)})
        QVERIFY(!QStringList({"Summary", "Review", "Finish"}).contains(wizard.page(id)->title()));
    const QString question = static_cast<QuestionYesNoPage *>(wizard.page(1))->question();
    QVERIFY(!question.contains(QStringLiteral("synchronize")));
    // The translated question keeps its bold markup.
    QVERIFY(question.contains(QStringLiteral("<b>")));
    QVERIFY(wizard.buttonText(QWizard::FinishButton) != QStringLiteral("&Finish"));
    const QString failed =
        translator.translate("FinishPage", "Failed to generate log in <u>%2</u>.");
    QVERIFY(!failed.contains(QStringLiteral("Failed")));
    // The placeholder and its markup survive translation, so the path can still be inserted.
    QVERIFY(failed.contains(QStringLiteral("<u>%2</u>")));
    // Removed so that the next row starts from English again.
    QCoreApplication::removeTranslator(&translator);
}

// main is written out by hand: the runtime directory must be set before the application object
// exists, and the widgets need a QApplication.
int main(int argc, char *argv[])
{
    // Qt would otherwise make /tmp/runtime-<user> for the offscreen platform and leave it there.
    QTemporaryDir runtime;
    // Without a temporary directory no test runs at all, and the process exits with 1.
    if (!runtime.isValid())
        return 1;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication app(argc, argv);
    TestQuillet test;
    // runtime is removed when main returns, after all the tests are done.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_quillet.moc"
