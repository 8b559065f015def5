// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

// Where the devices come from. The serving code only asks for devices and their properties and
// follows the two signals; it never knows whether udev or a test is behind them.
class HalBackend : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Device identifiers in HAL's object-path form, in a stable order.
    virtual QStringList devices() const = 0;
    virtual bool contains(const QString &udi) const = 0;
    // All properties of the device; empty when it does not exist. Values are int, bool, QString
    // or QStringList ("info.capabilities").
    virtual QVariantMap properties(const QString &udi) const = 0;

signals:
    void deviceAdded(const QString &udi);
    void deviceRemoved(const QString &udi);
};
