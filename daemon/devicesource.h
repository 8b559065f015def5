// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Where the daemon learns about USB devices: the devices there are, the ones that come and go,
// and their USB ids. Every question is answered later, by signal, so nothing waits for it. HAL on
// the system bus is the one on a real machine; a test gives a fake that plugs devices in process.
class DeviceSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // From now on deviceAdded and deviceRemoved follow the devices.
    virtual void watch() = 0;
    // Answered by devicesAnswered.
    virtual void requestDevices() = 0;
    // Answered by usbIdsAnswered; not ok for a device without USB ids (not a USB device).
    virtual void requestUsbIds(const QString &udi) = 0;

signals:
    void deviceAdded(const QString &udi);
    void deviceRemoved(const QString &udi);
    // ok is false when the source could not answer.
    void devicesAnswered(bool ok, const QStringList &udis);
    void usbIdsAnswered(const QString &udi, bool ok, int vendorId, int productId);
};
