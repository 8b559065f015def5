// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QThread>

// Runs the diagnostic log wizard (Korvix Diagnostic Log) and waits for it, away from the tray's
// thread.
class GenerateLog : public QThread
{
    Q_OBJECT
public:
    using QThread::QThread;

    // /opt/korvix/bin/Quillet, under KORVIX_SYSROOT when that is set.
    static QString program();
    // Whether the wizard is installed: without it the menu entry could do nothing.
    static bool isInstalled();
    // How the last run ended: false when the program could not be started at all.
    bool started() const { return m_started; }

protected:
    void run() override;

private:
    bool m_started = true;
};
