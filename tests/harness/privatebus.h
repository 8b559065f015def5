// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QScopedPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QProcess;
class QDBusMessage;

// A private dbus-daemon standing in for the system bus, and the HAL service on it.
//
// QDBusConnection::systemBus() is opened once per process and keeps the address it found, so
// make one PrivateBus before anything in the test process touches the system bus (initTestCase)
// and keep it for the whole test executable. Its children die with the test process even when
// it crashes; the destructor stops them in an orderly way.
class PrivateBus
{
public:
    // Open: anyone may own any name and call anyone. Strict: denies by default as a system bus
    // does and takes the suite's packaged policy files (daemon and HAL) as they are installed,
    // plus root's control of the simulated HAL.
    enum class Policy { Open, Strict };

    // Starts the bus and exports DBUS_SYSTEM_BUS_ADDRESS for the process and its children.
    explicit PrivateBus(Policy policy = Policy::Open);
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    bool isValid() const;
    QString errorString() const;
    QString address() const;

    // Starts the simulated HAL and returns once it owns org.freedesktop.Hal.
    bool startSimulatedHal(int timeoutMs = 10000);
    // Starts any service program with this bus in its environment and returns once it owns
    // serviceName; false (see errorString) when it exits or does not appear in time. Several
    // services may run at once; starting one under a name already served replaces it.
    bool
    startService(const QString &program, const QStringList &arguments, const QString &serviceName,
                 const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                 int timeoutMs = 10000);
    // Stops every service this object started (an empty name) or the one serving serviceName.
    void stopService(const QString &serviceName = QString());
    // What the service wrote on standard output and error so far (the last one started when no
    // name is given).
    QByteArray serviceOutput(const QString &serviceName = QString()) const;

    // Runs a program that forks into the background and returns at once, as a daemon does.
    // Its output and its background child's go to outputFile. Returns the exit code of the
    // program itself (-1 when it did not run or end in time); adopted receives the children
    // this process adopted from it (the test process becomes their reaper).
    int runForking(const QStringList &command, const QProcessEnvironment &environment,
                   const QString &outputFile, QList<qint64> *adopted = nullptr,
                   int timeoutMs = 10000);
    // runForking, then waits until serviceName has an owner and returns the owner's pid as the
    // bus knows it (0 on failure, see errorString). The pid is stopped with this object.
    qint64 startForkingService(const QStringList &command, const QString &serviceName,
                               const QProcessEnvironment &environment, const QString &outputFile,
                               int timeoutMs = 10000);
    // The pid of serviceName's owner (GetConnectionUnixProcessID), 0 when it has none.
    qint64 servicePid(const QString &serviceName);
    // Waits until serviceName has an owner (true) or timeoutMs passed.
    bool waitForService(const QString &serviceName, int timeoutMs = 10000);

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
    QList<QPair<QString, QProcess *>> m_services;
    QList<qint64> m_forked;
    QString m_address;
    QString m_error;
    QByteArray m_previousAddress;
    bool m_hadPreviousAddress = false;
};
