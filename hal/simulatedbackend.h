// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "halbackend.h"

#include <QMap>

// Devices held in memory and changed at run time, for tests and the demo.
class SimulatedBackend : public HalBackend
{
    Q_OBJECT
public:
    using HalBackend::HalBackend;

    QStringList devices() const override;
    bool contains(const QString &udi) const override;
    QVariantMap properties(const QString &udi) const override;

    // False when the device exists already (add) or does not exist (the others).
    bool addDevice(const QString &udi, const QVariantMap &properties);
    bool setProperty(const QString &udi, const QString &key, const QVariant &value);
    bool removeProperty(const QString &udi, const QString &key);
    bool removeDevice(const QString &udi);

private:
    QStringList m_order;
    QMap<QString, QVariantMap> m_devices;
};
