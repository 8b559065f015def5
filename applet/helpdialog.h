// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QSettings;
class QTextEdit;

// Problems and their solutions, read from an INI help file.
class HelpDialog : public QDialog
{
    Q_OBJECT
public:
    explicit HelpDialog(const QString &helpFile, QWidget *parent = nullptr);

private slots:
    void currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);

private:
    QSettings *m_help;
    QListWidget *m_problems;
    QTextEdit *m_solution;
};
