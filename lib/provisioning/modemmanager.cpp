// SPDX-License-Identifier: GPL-2.0-or-later
#include "modemmanager.h"

#include "halinterface.h"

#include <QDBusConnection>
#include <QDBusReply>
#include <QDebug>
#include <QTimer>

namespace {
ModemManager::Modem modem(const char *name, const char *driver, const char *version,
                          std::initializer_list<std::pair<int, int>> ids)
{
    ModemManager::Modem m{QLatin1String(name), QLatin1String(driver), QLatin1String(version), {}};
    for (const auto &id : ids)
        m.ids.insert(id.first, id.second);
    return m;
}
} // namespace

ModemManager::ModemManager()
    : m_modemFound(false), m_vendorID(0), m_productID(0), m_timer(new QTimer(this))
{
    // The order is the search order.
    m_modems << modem("Sagem F@st 800 E4", "ueagle-atm", "1.4",
                      {{0x1110, 0x9041}, {0x1110, 0x9042}})
             << modem("Sagem F@st 800", "ueagle-atm", "default",
                      {{0x1110, 0x9010},
                       {0x1110, 0x900F},
                       {0x1110, 0x9021},
                       {0x1110, 0x9022},
                       {0x1110, 0x9023},
                       {0x1110, 0x9024},
                       {0x1110, 0x9031},
                       {0x1110, 0x9032}})
             << modem("Thomson Speedtouch 330", "speedtch", "default", {{0x06B9, 0x4061}})
             << modem("ZTE ZXDSL 852", "unicorn", "neo", {{0x0483, 0x0138}})
             << modem("CXACRU modem", "cxacru", "neo",
                      {{0x0572, 0xCAFE},
                       {0x0572, 0xCB00},
                       {0x0572, 0xCB01},
                       {0x0572, 0xCB02},
                       {0x0572, 0xCB06},
                       {0x0572, 0xCB07},
                       {0x08E3, 0x0100},
                       {0x08E3, 0x0102},
                       {0x0EB0, 0x3457},
                       {0x1803, 0x5510},
                       {0x0675, 0x0200},
                       {0x0586, 0x330A},
                       {0x0586, 0x330B},
                       {0x0659, 0x0020},
                       {0x0509, 0x0812},
                       {0x100D, 0xCB01},
                       {0x100D, 0x3342}});
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &ModemManager::verifyDevice);
}

ModemManager::~ModemManager() = default;

void ModemManager::connectToDBus()
{
    qDebug() << "Connecting to DBus...";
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

    m_productID = productId.value();
    m_vendorID = vendorId.value();
    m_udi = udi;
    qDebug() << "p_id:" << m_productID << "v_id:" << m_vendorID;
    // A modem shows up as several devices at once; wait until the burst is over.
    m_timer->stop();
    m_timer->start(5000);
}

void ModemManager::verifyDevice()
{
    qDebug() << "ModemManager::verifyDevice()";
    m_modemFound = false;

    const QDBusReply<bool> exists =
        HalInterface::callManager(QStringLiteral("DeviceExists"), {m_udi});
    if (!exists.isValid() || !exists.value())
        return;

    for (const Modem &record : qAsConst(m_modems)) {
        qDebug() << "iterating through:" << record.name;
        const QList<int> products = record.ids.values(m_vendorID);
        if (products.contains(m_productID)) {
            qDebug() << "contains";
            m_modemFound = true;
            m_modemName = record.name;
            m_driverName = record.driver;
            m_driverVersion = record.driverVersion;
            emit foundModem();
            return;
        }
    }
}

const ModemManager::Modem *ModemManager::modemFor(int vendor, int product) const
{
    for (const Modem &record : m_modems)
        if (record.ids.values(vendor).contains(product))
            return &record;
    return nullptr;
}

bool ModemManager::findPluggedModem()
{
    // A plug that was verified meanwhile has been announced already.
    if (m_modemFound)
        return true;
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
        const Modem *record = modemFor(vendorId.value(), productId.value());
        if (!record)
            continue;
        qDebug() << "ModemManager::findPluggedModem(): already plugged in:" << record->name << udi;
        // A plug that is still settling would verify the same modem again.
        m_timer->stop();
        m_vendorID = vendorId.value();
        m_productID = productId.value();
        m_udi = udi;
        m_modemFound = true;
        m_modemName = record->name;
        m_driverName = record->driver;
        m_driverVersion = record->driverVersion;
        emit foundModem();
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
    return m_modemName;
}

QString ModemManager::getDriverName()
{
    return m_driverName;
}

QString ModemManager::getDriverVersion()
{
    return m_driverVersion;
}
