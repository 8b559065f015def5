// SPDX-License-Identifier: GPL-2.0-or-later
#include "halservice.h"

#include "halbackend.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <cstdio>

const char *const HalService::serviceName = "org.freedesktop.Hal";
const char *const HalService::managerPath = "/org/freedesktop/Hal/Manager";
const char *const HalService::devicesPath = "/org/freedesktop/Hal/devices";

namespace {
const QString managerInterface = QStringLiteral("org.freedesktop.Hal.Manager");
const QString deviceInterface = QStringLiteral("org.freedesktop.Hal.Device");
const QString introspectableInterface = QStringLiteral("org.freedesktop.DBus.Introspectable");
const QString noSuchDevice = QStringLiteral("org.freedesktop.Hal.NoSuchDevice");
const QString noSuchProperty = QStringLiteral("org.freedesktop.Hal.NoSuchProperty");
} // namespace

HalService::HalService(HalBackend *backend, QObject *parent)
    : QDBusVirtualObject(parent), m_backend(backend),
      m_connection(QStringLiteral("korvix-hald-unconnected"))
{
    connect(m_backend, &HalBackend::deviceAdded, this,
            [this](const QString &udi) { emitManagerSignal("DeviceAdded", udi); });
    connect(m_backend, &HalBackend::deviceRemoved, this,
            [this](const QString &udi) { emitManagerSignal("DeviceRemoved", udi); });
}

bool HalService::registerOn(QDBusConnection connection)
{
    if (!connection.isConnected()) {
        fprintf(stderr, "%s: cannot connect to the bus: %s\n",
                qPrintable(QCoreApplication::applicationName()),
                qPrintable(connection.lastError().message()));
        return false;
    }
    m_connection = connection;
    // One virtual object answers the manager and every device below /org/freedesktop/Hal.
    if (!connection.registerVirtualObject(QStringLiteral("/org/freedesktop/Hal"), this,
                                          QDBusConnection::SubPath)) {
        fprintf(stderr, "%s: cannot register the HAL objects\n",
                qPrintable(QCoreApplication::applicationName()));
        return false;
    }
    if (!connection.registerService(QLatin1String(serviceName))) {
        fprintf(stderr, "%s: cannot own %s: %s\n", qPrintable(QCoreApplication::applicationName()),
                serviceName, qPrintable(connection.lastError().message()));
        return false;
    }
    return true;
}

bool HalService::hasCapability(const QVariantMap &properties, const QString &capability)
{
    return properties.value(QStringLiteral("info.capabilities"))
        .toStringList()
        .contains(capability);
}

void HalService::emitManagerSignal(const char *name, const QString &udi)
{
    if (!m_connection.isConnected())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(managerPath), managerInterface,
                                                     QLatin1String(name));
    signal << udi;
    m_connection.send(signal);
}

QString HalService::introspect(const QString &path) const
{
    if (path == QLatin1String(managerPath)) {
        return QStringLiteral(
            "<interface name=\"org.freedesktop.Hal.Manager\">"
            "<method name=\"GetAllDevices\"><arg direction=\"out\" type=\"as\"/></method>"
            "<method name=\"DeviceExists\"><arg name=\"udi\" direction=\"in\" type=\"s\"/>"
            "<arg direction=\"out\" type=\"b\"/></method>"
            "<method name=\"FindDeviceByCapability\">"
            "<arg name=\"capability\" direction=\"in\" type=\"s\"/>"
            "<arg direction=\"out\" type=\"as\"/></method>"
            "<signal name=\"DeviceAdded\"><arg name=\"udi\" type=\"s\"/></signal>"
            "<signal name=\"DeviceRemoved\"><arg name=\"udi\" type=\"s\"/></signal>"
            "</interface>");
    }
    if (m_backend->contains(path)) {
        return QStringLiteral(
            "<interface name=\"org.freedesktop.Hal.Device\">"
            "<method name=\"GetProperty\"><arg name=\"key\" direction=\"in\" type=\"s\"/>"
            "<arg direction=\"out\" type=\"v\"/></method>"
            "</interface>");
    }
    return QString();
}

bool HalService::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    // Introspection of the tree itself is answered by Qt from introspect().
    if (message.interface() == introspectableInterface)
        return false;

    QDBusMessage reply;
    if (message.path() == QLatin1String(managerPath))
        reply = managerCall(message);
    else
        reply = deviceCall(message);
    connection.send(reply);
    return true;
}

QDBusMessage HalService::managerCall(const QDBusMessage &message) const
{
    const QString member = message.member();
    if (!message.interface().isEmpty() && message.interface() != managerInterface)
        return message.createErrorReply(QDBusError::UnknownInterface, message.interface());

    // Callers have been seen to pass an argument to GetAllDevices; it takes none, so any
    // argument is ignored.
    if (member == QLatin1String("GetAllDevices"))
        return message.createReply(m_backend->devices());

    const QList<QVariant> args = message.arguments();
    const bool oneString = args.size() == 1 && args.first().userType() == QMetaType::QString;
    if (member == QLatin1String("DeviceExists") ||
        member == QLatin1String("FindDeviceByCapability")) {
        if (!oneString)
            return message.createErrorReply(QDBusError::InvalidArgs,
                                            member + QStringLiteral(" takes one string"));
        const QString arg = args.first().toString();
        if (member == QLatin1String("DeviceExists"))
            return message.createReply(m_backend->contains(arg));
        QStringList found;
        for (const QString &udi : m_backend->devices())
            if (hasCapability(m_backend->properties(udi), arg))
                found.append(udi);
        return message.createReply(found);
    }
    return message.createErrorReply(QDBusError::UnknownMethod, member);
}

QDBusMessage HalService::deviceCall(const QDBusMessage &message) const
{
    const QString udi = message.path();
    if (!m_backend->contains(udi))
        return message.createErrorReply(noSuchDevice, QStringLiteral("No device with id ") + udi);
    if (!message.interface().isEmpty() && message.interface() != deviceInterface)
        return message.createErrorReply(QDBusError::UnknownInterface, message.interface());
    if (message.member() != QLatin1String("GetProperty"))
        return message.createErrorReply(QDBusError::UnknownMethod, message.member());

    const QList<QVariant> args = message.arguments();
    if (args.size() != 1 || args.first().userType() != QMetaType::QString)
        return message.createErrorReply(QDBusError::InvalidArgs,
                                        QStringLiteral("GetProperty takes one string"));
    const QString key = args.first().toString();
    const QVariantMap properties = m_backend->properties(udi);
    if (!properties.contains(key))
        return message.createErrorReply(
            noSuchProperty, QStringLiteral("No property %1 on device with id %2").arg(key, udi));
    return message.createReply(properties.value(key));
}
