// SPDX-License-Identifier: GPL-2.0-or-later
#include "modemwatcher.h"

#include "daemonlog.h"
#include "daemonsettings.h"
#include "devicesource.h"
#include "modemcatalogue.h"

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
        m_modemPlugged = udis.contains(DaemonSettings::udi.value(*m_settings, QStringLiteral("#")));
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
    if (vendor == DaemonSettings::vendorId.value(*m_settings, -1) &&
        product == DaemonSettings::productId.value(*m_settings, -1)) {
        m_modemPlugged = true;
        DaemonLog::trace(QStringLiteral("Korvix_Daemon::verifyDevice: modem plugged"));
        emit modemPlugged(DaemonSettings::modem.value(*m_settings, QString()));
        const bool connectOnPlug = DaemonSettings::autoconnect.value(*m_settings, false) ||
                                   DaemonSettings::connectAtModemPlug.value(*m_settings, false);
        if (connectOnPlug) {
            DaemonLog::trace(
                QStringLiteral("Korvix_Daemon::verifyDevice: emit establishConnection()"));
            emit connectRequested();
        }
        return;
    }
    if (m_modemPlugged)
        return;
    if (const ModemCatalogue::Modem *modem = ModemCatalogue::find(vendor, product)) {
        DaemonLog::trace(QStringLiteral("Korvix_Daemon::verifyDevice: new modem plugged."));
        m_newModemName = modem->name;
        m_newModemUdi = m_lastAddedUdi;
        m_newVendorId = vendor;
        m_newProductId = product;
        emit newModemPlugged(modem->name);
    }
}

void ModemWatcher::deviceRemoved(const QString &udi)
{
    m_settings->sync();
    if (udi == DaemonSettings::udi.value(*m_settings, QStringLiteral("#"))) {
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
    DaemonSettings::modem.setValue(*m_settings, m_newModemName);
    DaemonSettings::vendorId.setValue(*m_settings, m_newVendorId);
    DaemonSettings::productId.setValue(*m_settings, m_newProductId);
    DaemonSettings::udi.setValue(*m_settings, m_newModemUdi);
    m_settings->sync();
    m_modemPlugged = true;
    forgetNewModem();
    if (DaemonSettings::connectAtModemPlug.value(*m_settings, false))
        emit connectRequested();
}

void ModemWatcher::forgetNewModem()
{
    m_newModemName.clear();
    m_newModemUdi = QStringLiteral("#");
    m_newVendorId = -1;
    m_newProductId = -1;
}
