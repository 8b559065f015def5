// SPDX-License-Identifier: GPL-2.0-or-later
#include "modemwatcher.h"

#include "daemonlog.h"
#include "devicesource.h"
#include "modemtable.h"

#include <QDebug>
#include <QSettings>
#include <QTimer>

ModemWatcher::ModemWatcher(DeviceSource *source, const QString &settingsPath, QObject *parent)
    : QObject(parent), m_source(source),
      m_settings(new QSettings(settingsPath, QSettings::IniFormat, this)),
      m_settle(new QTimer(this))
{
    m_settle->setSingleShot(true);
    m_settle->setInterval(5000);
    connect(m_settle, &QTimer::timeout, this, [this] {
        m_checked.insert(m_lastAddedUdi);
        m_source->requestUsbIds(m_lastAddedUdi);
    });
    connect(m_source, &DeviceSource::deviceAdded, this, [this](const QString &udi) {
        m_added.insert(udi);
        m_source->requestUsbIds(udi);
    });
    connect(m_source, &DeviceSource::deviceRemoved, this, &ModemWatcher::deviceRemoved);
    connect(m_source, &DeviceSource::devicesAnswered, this, &ModemWatcher::devicesAnswered);
    connect(m_source, &DeviceSource::usbIdsAnswered, this, &ModemWatcher::usbIdsAnswered);
}

void ModemWatcher::setSettleMs(int ms)
{
    m_settle->setInterval(ms);
}

void ModemWatcher::start()
{
    m_source->watch();
    checkPresence();
}

void ModemWatcher::checkPresence()
{
    m_source->requestDevices();
}

void ModemWatcher::devicesAnswered(bool ok, const QStringList &udis)
{
    if (!ok) {
        DaemonLog::writeLog(QStringLiteral(
            "Korvix_Daemon::getIsModemPlugged(): invalid dbus reply, returning false!"));
        m_modemPlugged = false;
    } else {
        m_settings->sync();
        m_modemPlugged =
            udis.contains(m_settings->value(QStringLiteral("udi"), QStringLiteral("#")).toString());
    }
    emit presenceChecked(m_modemPlugged);
}

void ModemWatcher::usbIdsAnswered(const QString &udi, bool ok, int vendor, int product)
{
    const bool added = m_added.remove(udi);
    const bool checked = m_checked.remove(udi);
    // Not a USB device: nothing to do with it.
    if (!ok)
        return;
    if (checked)
        verify(vendor, product);
    if (added) {
        qDebug() << "device added:" << udi;
        m_lastAddedUdi = udi;
        // A modem shows up as several devices at once: one check, a while after the last.
        m_settle->start();
    }
}

void ModemWatcher::verify(int vendor, int product)
{
    m_settings->sync();
    DaemonLog::trace(QStringLiteral("Korvix_Daemon::verifyDevice: ") + m_lastAddedUdi);
    if (vendor == m_settings->value(QStringLiteral("vendor_id"), -1).toInt() &&
        product == m_settings->value(QStringLiteral("product_id"), -1).toInt()) {
        m_modemPlugged = true;
        DaemonLog::trace(QStringLiteral("Korvix_Daemon::verifyDevice: modem plugged"));
        emit modemPlugged(m_settings->value(QStringLiteral("modem")).toString());
        const bool connectOnPlug =
            m_settings->value(QStringLiteral("autoconnect"), false).toBool() ||
            m_settings->value(QStringLiteral("connect_at_modem_plug"), false).toBool();
        if (connectOnPlug) {
            DaemonLog::trace(
                QStringLiteral("Korvix_Daemon::verifyDevice: emit establishConnection()"));
            emit connectRequested();
        }
        return;
    }
    if (m_modemPlugged)
        return;
    for (const DaemonModem &modem : daemonModems()) {
        if (modem.contains(vendor, product)) {
            DaemonLog::trace(QStringLiteral("Korvix_Daemon::verifyDevice: new modem plugged."));
            m_newModemName = modem.name;
            m_newModemUdi = m_lastAddedUdi;
            m_newVendorId = vendor;
            m_newProductId = product;
            emit newModemPlugged(modem.name);
            return;
        }
    }
}

void ModemWatcher::deviceRemoved(const QString &udi)
{
    m_settings->sync();
    if (udi == m_settings->value(QStringLiteral("udi"), QStringLiteral("#")).toString()) {
        DaemonLog::trace(QStringLiteral("Korvix_Daemon::deviceRemoved: modem removed"));
        m_modemPlugged = false;
        emit modemUnplugged();
        emit disconnectRequested();
    } else if (udi == m_newModemUdi) {
        DaemonLog::trace(QStringLiteral("Korvix_Daemon::deviceRemoved: new modem removed"));
        emit newModemUnplugged();
        forgetNewModem();
    }
}

void ModemWatcher::useNewModem()
{
    // Without a modem on offer there is nothing to adopt, and the configured one must stay.
    if (m_newModemUdi.isEmpty() || m_newModemUdi == QLatin1String("#") || m_newVendorId < 0) {
        DaemonLog::writeLog(
            QStringLiteral("Korvix_Daemon::useNewModem(): no new modem is plugged in."));
        return;
    }
    emit modemPlugged(m_newModemName);
    m_settings->setValue(QStringLiteral("modem"), m_newModemName);
    m_settings->setValue(QStringLiteral("vendor_id"), m_newVendorId);
    m_settings->setValue(QStringLiteral("product_id"), m_newProductId);
    m_settings->setValue(QStringLiteral("udi"), m_newModemUdi);
    m_settings->sync();
    m_modemPlugged = true;
    forgetNewModem();
    if (m_settings->value(QStringLiteral("connect_at_modem_plug"), false).toBool())
        emit connectRequested();
}

void ModemWatcher::forgetNewModem()
{
    m_newModemName.clear();
    m_newModemUdi = QStringLiteral("#");
    m_newVendorId = -1;
    m_newProductId = -1;
}
