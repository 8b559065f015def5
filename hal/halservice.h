// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>

class HalBackend;

// Serves org.freedesktop.Hal from a back end: the manager object and one object per device.
// Replies carry each property with its own D-Bus type (int32, string, boolean), as HAL did, so
// callers read them with plain typed replies.
class HalService : public QDBusVirtualObject
{
    Q_OBJECT
public:
    static const char *const serviceName;
    static const char *const managerPath;
    static const char *const devicesPath;

    HalService(HalBackend *backend, QObject *parent = nullptr);

    // Registers the objects and then takes the name, so no call can arrive before the objects
    // exist. False with a message on standard error when the bus refuses.
    bool registerOn(QDBusConnection connection);

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

    // The pure part of FindDeviceByCapability, shared with tests.
    static bool hasCapability(const QVariantMap &properties, const QString &capability);

private:
    void emitManagerSignal(const char *name, const QString &udi);
    QDBusMessage managerCall(const QDBusMessage &message) const;
    QDBusMessage deviceCall(const QDBusMessage &message) const;

    HalBackend *m_backend;
    QDBusConnection m_connection;
};
