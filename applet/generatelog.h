// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QThread>

// Runs the diagnostic log wizard and waits for it, away from the tray's thread.
class GenerateLog : public QThread
{
    Q_OBJECT
public:
    using QThread::QThread;

    // /opt/korvix/bin/Quillet, under KORVIX_SYSROOT when that is set.
    static QString program();

protected:
    void run() override;
};
