// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWizardPage>

class QTextEdit;

// The user's own description of the problem; the wizard goes on only once something is written.
class SummaryPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit SummaryPage(QWidget *parent = nullptr);

    QString text() const;
    QTextEdit *textEdit() const { return teSummary; }
    bool isComplete() const override;
    // Also refuses next() called directly while nothing is written.
    bool validatePage() override;

signals:
    void textChanged();

private:
    QTextEdit *teSummary;
};
