// SPDX-License-Identifier: GPL-2.0-or-later
#include "modemmanager.h"

#include "halinterface.h"

#include <QDBusConnection>
#include <QDBusReply>
#include <QDebug>
#include <QTimer>

// m_modem starts as null through its member initializer, so the name and driver getters return
// empty strings until a match.
ModemManager::ModemManager()
    : m_modemFound(false), m_vendorID(0), m_productID(0), m_timer(new QTimer(this))
{
    // Being single-shot, a whole burst of additions ends in a single verifyDevice call.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &ModemManager::verifyDevice);
}

ModemManager::~ModemManager() = default;

void ModemManager::connectToDBus()
{
    qDebug() << "Connecting to DBus...";
    // Empty service and path strings subscribe to DeviceAdded from any sender on the system bus.
    // Only additions are followed: nothing here connects to removals.
    QDBusConnection::systemBus().connect(
        QString(), QString(), QLatin1String(HalInterface::managerInterface),
        QStringLiteral("DeviceAdded"), this, SLOT(deviceAdded(QString)));
}

void ModemManager::deviceAdded(const QString &udi)
{
    qDebug() << "New device:" << udi;
    const QDBusReply<int> productId =
        HalInterface::getProperty(udi, QStringLiteral("usb_device.product_id"));
    const QDBusReply<int> vendorId =
        HalInterface::getProperty(udi, QStringLiteral("usb_device.vendor_id"));
    // Not a USB device (or gone already): nothing to wait for.
    if (!productId.isValid() || !vendorId.isValid())
        return;

    // These values overwrite those of any earlier device in the burst, so verifyDevice checks the
    // last device that arrived.
    m_productID = productId.value();
    m_vendorID = vendorId.value();
    m_udi = udi;
    qDebug() << "p_id:" << m_productID << "v_id:" << m_vendorID;
    // A modem shows up as several devices at once; wait until the burst is over.
    m_timer->stop();
    // Each new device restarts the 5000 ms countdown. For example, devices arriving at 0, 1 and 2
    // seconds lead to one check at 7 seconds, using the third device's ids.
    m_timer->start(5000);
}

void ModemManager::verifyDevice()
{
    qDebug() << "ModemManager::verifyDevice()";
    // The flag is cleared before the checks, so a device that has vanished or matches nothing
    // leaves the flag false.
    m_modemFound = false;

    // This asks HAL whether the stored device still exists. An invalid reply and a "no" both end
    // the check without emitting foundModem.
    const QDBusReply<bool> exists =
        HalInterface::callManager(QStringLiteral("DeviceExists"), {m_udi});
    if (!exists.isValid() || !exists.value())
        return;

    // The catalogue's order is the search order.
    for (const Modem &record : ModemCatalogue::modems()) {
        qDebug() << "iterating through:" << record.name;
        if (record.contains(m_vendorID, m_productID)) {
            qDebug() << "contains";
            takeMatch(record);
            return;
        }
    }
}

// m_modem points into the catalogue's static list, which outlives this object. The fields are set
// before foundModem is emitted, so a receiver can read them through the getters.
void ModemManager::takeMatch(const Modem &record)
{
    m_modemFound = true;
    m_modem = &record;
    emit foundModem();
}

bool ModemManager::findPluggedModem()
{
    // A plug that was verified meanwhile has been announced already.
    if (m_modemFound)
        return true;
    // If the device list cannot be fetched, the method returns false, the same as when no modem is
    // found.
    const QDBusReply<QStringList> devices =
        HalInterface::callManager(QStringLiteral("GetAllDevices"));
    if (!devices.isValid()) {
        qDebug() << "ModemManager::findPluggedModem(): no device list:"
                 << devices.error().message();
        return false;
    }
    for (const QString &udi : devices.value()) {
        const QDBusReply<int> productId =
            HalInterface::getProperty(udi, QStringLiteral("usb_device.product_id"));
        const QDBusReply<int> vendorId =
            HalInterface::getProperty(udi, QStringLiteral("usb_device.vendor_id"));
        if (!productId.isValid() || !vendorId.isValid())
            continue;
        // Devices without USB ids, or with ids the catalogue does not know, are skipped. The first
        // known device in HAL's order is taken.
        const Modem *record = ModemCatalogue::find(vendorId.value(), productId.value());
        if (!record)
            continue;
        qDebug() << "ModemManager::findPluggedModem(): already plugged in:" << record->name << udi;
        // A plug that is still settling would verify the same modem again.
        m_timer->stop();
        m_vendorID = vendorId.value();
        m_productID = productId.value();
        m_udi = udi;
        takeMatch(*record);
        return true;
    }
    return false;
}

bool ModemManager::getIsModemFound()
{
    return m_modemFound;
}

int ModemManager::getVendorID()
{
    return m_vendorID;
}

int ModemManager::getProductID()
{
    return m_productID;
}

QString ModemManager::getUDI()
{
    return m_udi;
}

QString ModemManager::getModemName()
{
    return m_modem ? m_modem->name : QString();
}

QString ModemManager::getDriverName()
{
    return m_modem ? m_modem->driver : QString();
}

QString ModemManager::getDriverVersion()
{
    return m_modem ? m_modem->driverVersion : QString();
}

const ModemManager::Modem *ModemManager::getModem() const
{
    return m_modem;
}
