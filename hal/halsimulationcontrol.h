// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDBusContext>
#include <QDBusVariant>
#include <QObject>
#include <QVariantMap>

class SimulatedBackend;

// The control interface of the simulated HAL: plug and unplug devices at run time. Only the
// simulation program carries it, so it never appears on a real system bus. Identifiers may be
// given in full or as the last path element ("usb_device_1110_9041"); the full form is returned.
class HalSimulationControl : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.korvix.HalSimulation")
public:
    static const char *const objectPath;

    explicit HalSimulationControl(SimulatedBackend *backend, QObject *parent = nullptr);

    static QString fullUdi(const QString &udi);

public slots:
    QString AddDevice(const QString &udi, const QVariantMap &properties);
    QString AddUsbDevice(const QString &udi, int vendorId, int productId);
    QString AddDisc(const QString &udi, const QString &blockDevice, const QString &label);
    void SetProperty(const QString &udi, const QString &key, const QDBusVariant &value);
    void RemoveProperty(const QString &udi, const QString &key);
    void RemoveDevice(const QString &udi);

private:
    QString checkedUdi(const QString &udi);
    SimulatedBackend *m_backend;
};
