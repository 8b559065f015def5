// SPDX-License-Identifier: GPL-2.0-or-later
#include "simulatedbackend.h"

QStringList SimulatedBackend::devices() const
{
    return m_order;
}

bool SimulatedBackend::contains(const QString &udi) const
{
    return m_devices.contains(udi);
}

QVariantMap SimulatedBackend::properties(const QString &udi) const
{
    return m_devices.value(udi);
}

bool SimulatedBackend::addDevice(const QString &udi, const QVariantMap &properties)
{
    if (m_devices.contains(udi))
        return false;
    m_order.append(udi);
    m_devices.insert(udi, properties);
    emit deviceAdded(udi);
    return true;
}

bool SimulatedBackend::setProperty(const QString &udi, const QString &key, const QVariant &value)
{
    auto it = m_devices.find(udi);
    if (it == m_devices.end())
        return false;
    it->insert(key, value);
    return true;
}

bool SimulatedBackend::removeProperty(const QString &udi, const QString &key)
{
    auto it = m_devices.find(udi);
    if (it == m_devices.end())
        return false;
    it->remove(key);
    return true;
}

bool SimulatedBackend::removeDevice(const QString &udi)
{
    if (!m_devices.remove(udi))
        return false;
    m_order.removeAll(udi);
    emit deviceRemoved(udi);
    return true;
}
