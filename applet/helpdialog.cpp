// SPDX-License-Identifier: GPL-2.0-or-later
#include "helpdialog.h"

#include "appletresources.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTextEdit>
#include <QVBoxLayout>

HelpDialog::HelpDialog(const QString &helpFile, QWidget *parent)
    : QDialog(parent), m_help(new QSettings(helpFile, QSettings::IniFormat, this))
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Korvix Help"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *picture = new QLabel(this);
    picture->setPixmap(appletPicture(QStringLiteral(":/images/connected.png")));
    top->addWidget(picture);
    top->addWidget(new QLabel(tr("Problem:"), this));
    top->addStretch();
    layout->addLayout(top);
    m_problems = new QListWidget(this);
    m_problems->setObjectName(QStringLiteral("listProblems"));
    layout->addWidget(m_problems);
    layout->addWidget(new QLabel(tr("Solution:"), this));
    m_solution = new QTextEdit(this);
    m_solution->setObjectName(QStringLiteral("textSolution"));
    m_solution->setReadOnly(true);
    layout->addWidget(m_solution);
    auto *close = new QPushButton(tr("&Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(m_problems, &QListWidget::currentItemChanged, this, &HelpDialog::currentItemChanged);

    if (!m_help->value(QStringLiteral("file_ok"), false).toBool()) {
        m_solution->setHtml(tr("<center>Failed to load help file!"));
        return;
    }
    const QRegularExpression item(QStringLiteral("^Item_[0-9]{1,3}$"));
    for (const QString &group : m_help->childGroups()) {
        if (!item.match(group).hasMatch())
            continue;
        m_help->beginGroup(group);
        auto *entry = new QListWidgetItem(m_help->value(QStringLiteral("problem")).toString());
        entry->setData(Qt::UserRole, m_help->value(QStringLiteral("solution")).toString());
        m_help->endGroup();
        m_problems->addItem(entry);
    }
}

void HelpDialog::currentItemChanged(QListWidgetItem *current, QListWidgetItem *)
{
    m_solution->setPlainText(current ? current->data(Qt::UserRole).toString() : QString());
}
