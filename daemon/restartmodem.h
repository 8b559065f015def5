// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QThread>

// Restarts the configured modem by reloading its kernel module.
class RestartModem : public QThread
{
    Q_OBJECT
public:
    explicit RestartModem(QObject *parent = nullptr);

protected:
    void run() override;
};
