// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class DeviceSource;
class QSettings;
class QTimer;

// Follows USB modems coming and going: whether the configured modem is there, a check 5 s after
// the last device of a burst (a modem shows up as several devices at once), the offer of another
// supported modem and its adoption. Its device source answers later, so nothing here waits.
class ModemWatcher : public QObject
{
    Q_OBJECT
public:
    ModemWatcher(DeviceSource *source, const QString &settingsPath, QObject *parent = nullptr);

    // 5 s in the daemon.
    void setSettleMs(int ms);
    // Follows the devices and asks whether the configured modem is there (presenceChecked).
    void start();
    // As last heard from the source.
    bool isModemPlugged() const { return m_modemPlugged; }
    // Asks again; answered by presenceChecked.
    void checkPresence();
    // The user took the offered modem for the configured one.
    void useNewModem();

signals:
    void presenceChecked(bool plugged);
    void modemPlugged(const QString &name);
    void newModemPlugged(const QString &name);
    void modemUnplugged();
    void newModemUnplugged();
    // The configured modem came (with autoconnect or connect_at_modem_plug set) or was adopted
    // (with connect_at_modem_plug set): the link should come up.
    void connectRequested();
    // The configured modem went: so does the link.
    void disconnectRequested();

private:
    void devicesAnswered(bool ok, const QStringList &udis);
    void usbIdsAnswered(const QString &udi, bool ok, int vendor, int product);
    void deviceRemoved(const QString &udi);
    void verify(int vendor, int product);
    void forgetNewModem();

    DeviceSource *m_source;
    QSettings *m_settings;
    QTimer *m_settle;
    bool m_modemPlugged = false;
    // Devices whose ids are asked for, because they were added or are to be checked.
    QSet<QString> m_added;
    QSet<QString> m_checked;
    QString m_lastAddedUdi = QStringLiteral("#");
    QString m_newModemName;
    QString m_newModemUdi = QStringLiteral("#");
    int m_newVendorId = -1;
    int m_newProductId = -1;
};
