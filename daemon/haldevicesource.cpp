// SPDX-License-Identifier: GPL-2.0-or-later
#include "haldevicesource.h"

#include "halinterface.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <memory>

namespace {
// HAL answers within moments; one that does not counts as absent.
constexpr int halTimeoutMs = 5000;

bool isAnswer(const QDBusPendingCall &call)
{
    const QDBusMessage reply = call.reply();
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
}
} // namespace

HalDeviceSource::HalDeviceSource(const QDBusConnection &bus, QObject *parent)
    : DeviceSource(parent), m_bus(bus)
{}

void HalDeviceSource::watch()
{
    // Only HAL's own signals: anyone else on the bus could otherwise make the daemon drop the
    // line with a forged DeviceRemoved.
    const QString service = QLatin1String(HalInterface::service);
    const QString manager = QLatin1String(HalInterface::managerPath);
    const QString iface = QLatin1String(HalInterface::managerInterface);
    m_bus.connect(service, manager, iface, QStringLiteral("DeviceAdded"), this,
                  SLOT(halDeviceAdded(QString)));
    m_bus.connect(service, manager, iface, QStringLiteral("DeviceRemoved"), this,
                  SLOT(halDeviceRemoved(QString)));
}

void HalDeviceSource::halDeviceAdded(const QString &udi)
{
    emit deviceAdded(udi);
}

void HalDeviceSource::halDeviceRemoved(const QString &udi)
{
    emit deviceRemoved(udi);
}

void HalDeviceSource::requestDevices()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(HalInterface::service), QLatin1String(HalInterface::managerPath),
        QLatin1String(HalInterface::managerInterface), QStringLiteral("GetAllDevices"));
    call << QStringLiteral("udi");
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, halTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const bool ok = isAnswer(*w);
        emit devicesAnswered(ok, ok ? w->reply().arguments().constFirst().toStringList()
                                    : QStringList());
    });
}

void HalDeviceSource::requestUsbIds(const QString &udi)
{
    // Both properties, asked at once; the answer goes out when the second one is in.
    struct Pending
    {
        int answers = 0;
        bool ok = true;
        int vendor = 0;
        int product = 0;
    };
    auto pending = std::make_shared<Pending>();
    for (const char *key : {"usb_device.vendor_id", "usb_device.product_id"}) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QLatin1String(HalInterface::service), udi, QLatin1String(HalInterface::deviceInterface),
            QStringLiteral("GetProperty"));
        call << QLatin1String(key);
        const bool vendor = qstrcmp(key, "usb_device.vendor_id") == 0;
        auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, halTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, udi, pending, vendor](QDBusPendingCallWatcher *w) {
                    w->deleteLater();
                    const bool ok = isAnswer(*w);
                    // HAL answers with the property's own type, int32 for the ids.
                    const int value = ok ? w->reply().arguments().constFirst().toInt() : 0;
                    pending->ok = pending->ok && ok;
                    (vendor ? pending->vendor : pending->product) = value;
                    if (++pending->answers == 2)
                        emit usbIdsAnswered(udi, pending->ok, pending->vendor, pending->product);
                });
    }
}
