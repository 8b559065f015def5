// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QThread>

// Restarts the configured modem by reloading its kernel module. What rmmod and modprobe said is
// reported as log lines: the kernel refuses to unload a driver in use, and modprobe fails for a
// driver the kernel lacks, and the user should be able to read which.
class RestartModem : public QThread
{
    Q_OBJECT
public:
    explicit RestartModem(QObject *parent = nullptr);

signals:
    void threadMessage(const QString &message);

protected:
    void run() override;

private:
    void run(const QString &program, const QString &module);
};
