// SPDX-License-Identifier: GPL-2.0-or-later
#include "halinterface.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QRegularExpression>

const char *const HalInterface::service = "org.freedesktop.Hal";
const char *const HalInterface::managerPath = "/org/freedesktop/Hal/Manager";
const char *const HalInterface::managerInterface = "org.freedesktop.Hal.Manager";
const char *const HalInterface::deviceInterface = "org.freedesktop.Hal.Device";

// A blocking call on the system bus; when the service is missing or the call fails, the answer is
// an error message, which a QDBusReply built from it reports as invalid.
QDBusMessage HalInterface::callManager(const QString &method, const QVariantList &arguments)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(service), QLatin1String(managerPath),
                                       QLatin1String(managerInterface), method);
    call.setArguments(arguments);
    return QDBusConnection::systemBus().call(call);
}

QDBusMessage HalInterface::getProperty(const QString &udi, const QString &key)
{
    // An identifier that is no object path would make Qt refuse to build the call with a
    // warning; answer it as HAL answers an unknown device.
    static const QRegularExpression objectPath(QStringLiteral("^(/[A-Za-z0-9_]+)+$|^/$"));
    if (!objectPath.match(udi).hasMatch())
        return QDBusMessage::createError(QStringLiteral("org.freedesktop.Hal.NoSuchDevice"),
                                         QStringLiteral("No device with id ") + udi);
    // The device identifier serves directly as the object path, with the key as the call's only
    // argument.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(service), udi, QLatin1String(deviceInterface), QStringLiteral("GetProperty"));
    call << key;
    return QDBusConnection::systemBus().call(call);
}
