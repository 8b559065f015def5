// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "compiler.h"

#include <QList>
#include <QThread>

// Rebuilds the configured modem's driver from the sources shipped in /opt/korvix/drivers when the
// module no longer loads.
class CompilerThread : public QThread
{
    Q_OBJECT
public:
    enum Result { Success = 0, CompilationFailed = 1, InstallationFailed = 2, NothingToBuild = 3 };

    explicit CompilerThread(const QString &driverName, QObject *parent = nullptr);

    void setDriverName(const QString &driverName);
    QString driverName() const;
    // modprobe's exit code for the driver (0: it loads); -1 without a driver name.
    int testDriver();
    int result() const;

protected:
    void run() override;

private:
    QList<Compiler::ModemDriver> m_drivers;
    QString m_driverName;
    int m_result;
};
