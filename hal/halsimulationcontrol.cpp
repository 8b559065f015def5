// SPDX-License-Identifier: GPL-2.0-or-later
#include "halsimulationcontrol.h"

#include "halservice.h"
#include "simulatedbackend.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QRegularExpression>

const char *const HalSimulationControl::objectPath = "/com/korvix/HalSimulation";

namespace {
// Values inside a{sv} arrive as D-Bus arguments when their type is not a basic one; HAL's
// properties are ints, booleans, strings and string lists only.
QVariant plainValue(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<QDBusArgument>()) {
        const QDBusArgument arg = value.value<QDBusArgument>();
        if (arg.currentSignature() == QLatin1String("as"))
            return qdbus_cast<QStringList>(arg);
        return QVariant();
    }
    if (value.userType() == qMetaTypeId<QDBusVariant>())
        return plainValue(value.value<QDBusVariant>().variant());
    return value;
}
} // namespace

HalSimulationControl::HalSimulationControl(SimulatedBackend *backend, QObject *parent)
    : QObject(parent), m_backend(backend)
{
}

QString HalSimulationControl::fullUdi(const QString &udi)
{
    if (udi.startsWith(QLatin1Char('/')))
        return udi;
    return QLatin1String(HalService::devicesPath) + QLatin1Char('/') + udi;
}

QString HalSimulationControl::checkedUdi(const QString &udi)
{
    const QString full = fullUdi(udi);
    static const QRegularExpression objectPathForm(QStringLiteral("^(/[A-Za-z0-9_]+)+$"));
    if (!full.startsWith(QLatin1String(HalService::devicesPath) + QLatin1Char('/')) ||
        !objectPathForm.match(full).hasMatch()) {
        sendErrorReply(QDBusError::InvalidArgs,
                       QStringLiteral("not a device identifier under %1: %2")
                           .arg(QLatin1String(HalService::devicesPath), udi));
        return QString();
    }
    return full;
}

QString HalSimulationControl::AddDevice(const QString &udi, const QVariantMap &properties)
{
    const QString full = checkedUdi(udi);
    if (full.isEmpty())
        return QString();
    QVariantMap plain;
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        const QVariant value = plainValue(it.value());
        if (!value.isValid()) {
            sendErrorReply(QDBusError::InvalidArgs,
                           QStringLiteral("unsupported value type for ") + it.key());
            return QString();
        }
        plain.insert(it.key(), value);
    }
    if (!m_backend->addDevice(full, plain)) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("device exists already: ") + full);
        return QString();
    }
    return full;
}

QString HalSimulationControl::AddUsbDevice(const QString &udi, int vendorId, int productId)
{
    return AddDevice(
        udi, {{QStringLiteral("info.capabilities"), QStringList{QStringLiteral("usb_device")}},
              {QStringLiteral("usb_device.vendor_id"), vendorId},
              {QStringLiteral("usb_device.product_id"), productId}});
}

QString HalSimulationControl::AddDisc(const QString &udi, const QString &blockDevice,
                                      const QString &label)
{
    return AddDevice(udi, {{QStringLiteral("info.capabilities"),
                            QStringList{QStringLiteral("volume.disc"), QStringLiteral("volume"),
                                        QStringLiteral("block")}},
                           {QStringLiteral("block.device"), blockDevice},
                           {QStringLiteral("volume.label"), label},
                           {QStringLiteral("volume.is_disc"), true},
                           {QStringLiteral("volume.is_mounted"), false},
                           {QStringLiteral("volume.mount_point"), QString()}});
}

void HalSimulationControl::SetProperty(const QString &udi, const QString &key,
                                       const QDBusVariant &value)
{
    const QString full = checkedUdi(udi);
    if (full.isEmpty())
        return;
    const QVariant plain = plainValue(value.variant());
    if (!plain.isValid())
        sendErrorReply(QDBusError::InvalidArgs,
                       QStringLiteral("unsupported value type for ") + key);
    else if (!m_backend->setProperty(full, key, plain))
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("no such device: ") + full);
}

void HalSimulationControl::RemoveProperty(const QString &udi, const QString &key)
{
    const QString full = checkedUdi(udi);
    if (!full.isEmpty() && !m_backend->removeProperty(full, key))
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("no such device: ") + full);
}

void HalSimulationControl::RemoveDevice(const QString &udi)
{
    const QString full = checkedUdi(udi);
    if (!full.isEmpty() && !m_backend->removeDevice(full))
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("no such device: ") + full);
}
