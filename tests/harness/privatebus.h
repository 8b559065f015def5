// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QScopedPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QProcess;

// A private dbus-daemon standing in for the system bus, and the HAL service on it.
//
// QDBusConnection::systemBus() is opened once per process and keeps the address it found, so
// make one PrivateBus before anything in the test process touches the system bus (initTestCase)
// and keep it for the whole test executable. Its children die with the test process even when
// it crashes; the destructor stops them in an orderly way.
class PrivateBus
{
public:
    // Starts the bus and exports DBUS_SYSTEM_BUS_ADDRESS for the process and its children.
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    bool isValid() const;
    QString errorString() const;
    QString address() const;

    // Starts the simulated HAL and returns once it owns org.freedesktop.Hal.
    bool startSimulatedHal(int timeoutMs = 10000);
    // Starts any service program with this bus in its environment and returns once it owns
    // serviceName; false (see errorString) when it exits or does not appear in time.
    bool
    startService(const QString &program, const QStringList &arguments, const QString &serviceName,
                 const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                 int timeoutMs = 10000);
    void stopService();
    // What the service wrote on standard output and error so far.
    QByteArray serviceOutput() const;

    // Simulated HAL: plug and unplug devices. Identifiers may be given as the last path element;
    // the full identifier is returned (empty on failure, see errorString).
    QString plugUsbDevice(const QString &udi, int vendorId, int productId);
    QString insertDisc(const QString &udi, const QString &blockDevice, const QString &label);
    QString addDevice(const QString &udi, const QVariantMap &properties);
    bool setProperty(const QString &udi, const QString &key, const QVariant &value);
    bool removeProperty(const QString &udi, const QString &key);
    bool unplug(const QString &udi);

private:
    QVariant control(const QString &method, const QVariantList &arguments);

    QScopedPointer<QProcess> m_daemon;
    QScopedPointer<QProcess> m_service;
    QString m_address;
    QString m_error;
    QByteArray m_previousAddress;
    bool m_hadPreviousAddress = false;
};
