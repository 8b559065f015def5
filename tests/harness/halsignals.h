// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>

// HAL's DeviceAdded and DeviceRemoved on the system bus as Qt signals, for QSignalSpy.
class HalSignals : public QObject
{
    Q_OBJECT
public:
    HalSignals()
    {
        QDBusConnection bus = QDBusConnection::systemBus();
        m_connected =
            bus.connect(QString(), QStringLiteral("/org/freedesktop/Hal/Manager"),
                        QStringLiteral("org.freedesktop.Hal.Manager"),
                        QStringLiteral("DeviceAdded"), this, SIGNAL(deviceAdded(QString))) &&
            bus.connect(QString(), QStringLiteral("/org/freedesktop/Hal/Manager"),
                        QStringLiteral("org.freedesktop.Hal.Manager"),
                        QStringLiteral("DeviceRemoved"), this, SIGNAL(deviceRemoved(QString)));
    }
    bool isConnected() const { return m_connected; }

signals:
    void deviceAdded(const QString &udi);
    void deviceRemoved(const QString &udi);

private:
    bool m_connected = false;
};
