// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "devicesource.h"

#include <QDBusConnection>

// The devices as HAL tells them on the system bus, asked without blocking.
class HalDeviceSource : public DeviceSource
{
    Q_OBJECT
public:
    explicit HalDeviceSource(const QDBusConnection &bus, QObject *parent = nullptr);

    void watch() override;
    void requestDevices() override;
    void requestUsbIds(const QString &udi) override;

private slots:
    void halDeviceAdded(const QString &udi);
    void halDeviceRemoved(const QString &udi);

private:
    QDBusConnection m_bus;
};
