// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDialog>

// A window for log texts; nothing fills it yet.
class LogViewer : public QDialog
{
    Q_OBJECT
public:
    explicit LogViewer(QWidget *parent = nullptr);
};
