// SPDX-License-Identifier: GPL-2.0-or-later
#include "restartmodem.h"

#include "daemonsettings.h"
#include "modemcatalogue.h"

#include <QProcess>
#include <QSettings>

RestartModem::RestartModem(QObject *parent) : QThread(parent) {}

void RestartModem::run()
{
    // Its own settings object: the main thread reads the same file through another.
    QSettings settings(DaemonSettings::path(), QSettings::IniFormat);
    const int vendor = DaemonSettings::vendorId.value(settings, 0);
    if (vendor == 0)
        return;
    const QString module = ModemCatalogue::forVendor(vendor).module;
    run(QStringLiteral("rmmod"), module);
    run(QStringLiteral("modprobe"), module);
}

void RestartModem::run(const QString &program, const QString &module)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {module});
    const bool finished = process.waitForFinished(30000);
    const QString said = QString::fromLocal8Bit(process.readAll()).simplified().left(300);
    const QString prefix = QStringLiteral("RestartModem::run(): %1 %2: ").arg(program, module);
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) {
        emit threadMessage(prefix + QStringLiteral("success."));
        return;
    }
    const QString status = !finished || process.exitStatus() != QProcess::NormalExit
                               ? process.errorString()
                               : QStringLiteral("status %1").arg(process.exitCode());
    emit threadMessage(prefix +
                       QStringLiteral("failed (%1)%2")
                           .arg(status, said.isEmpty() ? QString() : QStringLiteral(": ") + said));
}
