// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWizardPage>

class GeneratorThread;
class QLabel;
class QProgressBar;

// Waits for the generator and shows where the archive went or that it could not be made. The page
// is complete, and Finish enabled, only once the generator has ended.
class FinishPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit FinishPage(GeneratorThread *generator, QWidget *parent = nullptr);

    bool isComplete() const override;
    QLabel *resultLabel() const { return lResult; }
    QLabel *failureLabel() const { return lFailure; }

public slots:
    void generatingFinished();
    void generatingFailed();

private:
    GeneratorThread *m_generator;
    QLabel *lInfo;
    QLabel *lResult;
    QLabel *lFailure;
    QProgressBar *progress;
    bool m_done = false;
    bool m_failed = false;
};
