// SPDX-License-Identifier: GPL-2.0-or-later
#include "finishpage.h"

#include "generatorthread.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

FinishPage::FinishPage(GeneratorThread *generator, QWidget *parent)
    : QWizardPage(parent), m_generator(generator)
{
    setTitle(tr("Finish"));
    lInfo = new QLabel(tr("When the log has been generated, a message will be shown below."), this);
    lResult = new QLabel(this);
    lFailure = new QLabel(this);
    for (QLabel *label : {lInfo, lResult, lFailure})
        label->setWordWrap(true);
    lResult->setTextFormat(Qt::RichText);
    lFailure->setTextFormat(Qt::RichText);
    // Gathering may take a while (lsusb and route are given half a minute each).
    progress = new QProgressBar(this);
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lInfo);
    layout->addWidget(progress);
    layout->addWidget(lResult);
    layout->addWidget(lFailure);
    layout->addStretch();
    connect(generator, &QThread::finished, this, &FinishPage::generatingFinished);
    connect(generator, &GeneratorThread::writingFailed, this, &FinishPage::generatingFailed);
}

bool FinishPage::isComplete() const
{
    return m_done;
}

void FinishPage::generatingFinished()
{
    progress->hide();
    // The thread's own verdict counts, whatever order its signals arrived in.
    if (m_generator->succeeded() && !m_failed) {
        const QString text = tr("Log has been successfully generated in <u>%2</u>.")
                                 .arg(GeneratorThread::archivePath().toHtmlEscaped());
        lResult->setText(QStringLiteral("<b><i>%1</b></i>").arg(text));
    } else {
        generatingFailed();
    }
    m_done = true;
    emit completeChanged();
}

void FinishPage::generatingFailed()
{
    m_failed = true;
    lResult->hide();
    const QString failed = tr("Failed to generate log in <u>%2</u>.")
                               .arg(GeneratorThread::archivePath().toHtmlEscaped());
    lFailure->setText(QStringLiteral("<b><i><font color=\"red\">%1</font>\n%3</b></i>")
                          .arg(failed, tr("Press <i>Finish</i> to quit.")));
}
