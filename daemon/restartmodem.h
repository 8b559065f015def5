// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QThread>

// Restarts the configured modem by reloading its kernel module.
class RestartModem : public QThread
{
    Q_OBJECT
public:
    explicit RestartModem(const QString &settingsPath, QObject *parent = nullptr);

    // The module of a modem by its USB vendor id.
    static QString moduleFor(int vendorId);

protected:
    void run() override;

private:
    QString m_settingsPath;
};
