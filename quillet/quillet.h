// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QWizard>

class FinishPage;
class GeneratorThread;
class QuestionYesNoPage;
class ReviewPage;
class SummaryPage;

// The diagnostic log wizard: five yes/no questions, a description, a review of the answers, then
// the generator gathers everything into the archive.
class Quillet : public QWizard
{
    Q_OBJECT
public:
    enum PageId { IntroId = 0, FirstQuestionId = 1, SummaryId = 6, ReviewId = 7, FinishId = 8 };
    static const int questionCount = 5;

    explicit Quillet(QWidget *parent = nullptr);
    ~Quillet() override;

    // Registers the built-in pictures and translations; main() needs them before the wizard.
    static void initResources();

    GeneratorThread *generator() const { return m_generator; }
    // While the generator runs the wizard stays open: it must not end under the thread.
    void done(int result) override;

public slots:
    void currentIdChanged(int id);
    void summaryChanged();
    QString getGatheredInfo();

private:
    QStringList m_questions;
    QList<QuestionYesNoPage *> m_questionPages;
    SummaryPage *m_summaryPage;
    ReviewPage *m_reviewPage;
    FinishPage *m_finishPage;
    GeneratorThread *m_generator;
    bool m_started = false;
};
