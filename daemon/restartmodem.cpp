// SPDX-License-Identifier: GPL-2.0-or-later
#include "restartmodem.h"

#include <QProcess>
#include <QSettings>

RestartModem::RestartModem(const QString &settingsPath, QObject *parent)
    : QThread(parent), m_settingsPath(settingsPath)
{
}

QString RestartModem::moduleFor(int vendorId)
{
    switch (vendorId) {
    case 4368:
        return QStringLiteral("ueagle-atm");
    case 1721:
        return QStringLiteral("speedtch");
    case 1155:
        return QStringLiteral("unicorn_usb_eth");
    default:
        return QStringLiteral("cxacru");
    }
}

void RestartModem::run()
{
    // Its own settings object: the main thread reads the same file through another.
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    const int vendor = settings.value(QStringLiteral("vendor_id"), 0).toInt();
    if (vendor == 0)
        return;
    const QString module = moduleFor(vendor);
    QProcess::execute(QStringLiteral("rmmod"), {module});
    QProcess::execute(QStringLiteral("modprobe"), {module});
}
