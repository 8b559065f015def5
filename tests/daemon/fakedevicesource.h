// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "devicesource.h"

#include <QMap>
#include <QPair>
#include <QTimer>

// Devices plugged in by the test. Answers come later, from the event loop, as a bus source's do;
// plug() and unplug() send the signals a real source sends.
class FakeDeviceSource : public DeviceSource
{
public:
    using DeviceSource::DeviceSource;

    void watch() override { m_watching = true; }
    void requestDevices() override
    {
        QTimer::singleShot(0, this, [this] { emit devicesAnswered(m_answers, m_devices.keys()); });
    }
    void requestUsbIds(const QString &udi) override
    {
        QTimer::singleShot(0, this, [this, udi] {
            const bool usb = m_devices.contains(udi) && m_devices.value(udi).first >= 0;
            emit usbIdsAnswered(udi, usb, m_devices.value(udi).first,
                                m_devices.value(udi).second);
        });
    }

    // A device with USB ids; vendor -1 for one without (an interface of a USB device).
    void plug(const QString &udi, int vendor, int product)
    {
        m_devices.insert(udi, qMakePair(vendor, product));
        if (m_watching)
            emit deviceAdded(udi);
    }
    void unplug(const QString &udi)
    {
        m_devices.remove(udi);
        if (m_watching)
            emit deviceRemoved(udi);
    }
    // HAL not there: every question fails.
    void setAnswers(bool answers) { m_answers = answers; }

private:
    QMap<QString, QPair<int, int>> m_devices;
    bool m_watching = false;
    bool m_answers = true;
};
