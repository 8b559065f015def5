// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWizardPage>

class QTextEdit;

// The user's own description of the problem. It is optional: the answers and the gathered
// system state make a useful log on their own.
class SummaryPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit SummaryPage(QWidget *parent = nullptr);

    QString text() const;
    QTextEdit *textEdit() const { return teSummary; }

signals:
    void textChanged();

protected:
    void initializePage() override;

private:
    QTextEdit *teSummary;
};
