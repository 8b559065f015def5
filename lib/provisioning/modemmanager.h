// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QMultiMap>
#include <QObject>
#include <QString>

class QTimer;

// Recognises a supported USB ADSL modem when HAL reports it plugged in: each USB device that
// appears arms a 5-second settle timer, and only the last device of a burst is checked against
// the table of supported modems.
class ModemManager : public QObject
{
    Q_OBJECT
public:
    struct Modem
    {
        QString name;
        QString driver;
        QString driverVersion;
        QMultiMap<int, int> ids; // USB vendor id -> product id, one entry per supported pair
    };

    ModemManager();
    ~ModemManager() override;

    bool getIsModemFound();
    int getVendorID();
    int getProductID();
    QString getUDI();
    QString getModemName();
    QString getDriverName();
    QString getDriverVersion();

public slots:
    void connectToDBus();
    void deviceAdded(const QString &udi);
    void verifyDevice();
    // Takes a supported modem that was plugged in before anyone listened: asks HAL for every
    // device and, on the first one that matches the table, behaves as a verified plug does.
    // Returns whether a modem was found.
    bool findPluggedModem();

signals:
    void foundModem();
    void message(const QString &msg);

private:
    // The record that names vendor:product, or null.
    const Modem *modemFor(int vendor, int product) const;

    bool m_modemFound;
    int m_vendorID;
    int m_productID;
    QList<Modem> m_modems;
    QString m_driverName;
    QString m_driverVersion;
    QString m_modemName;
    QTimer *m_timer;
    QString m_udi;
};
