// SPDX-License-Identifier: GPL-2.0-or-later
#include "logviewer.h"

LogViewer::LogViewer(QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Log viewer"));
}
