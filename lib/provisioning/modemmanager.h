// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "modemcatalogue.h"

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
    // The supported modems are the catalogue's, in its order.
    using Modem = ModemCatalogue::Modem;

    ModemManager();
    ~ModemManager() override;

    bool getIsModemFound();
    int getVendorID();
    int getProductID();
    QString getUDI();
    QString getModemName();
    QString getDriverName();
    QString getDriverVersion();
    // The catalogue's record of the matched modem; null before a match.
    const Modem *getModem() const;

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
    void takeMatch(const Modem &record);

    bool m_modemFound;
    int m_vendorID;
    int m_productID;
    const Modem *m_modem = nullptr;
    QTimer *m_timer;
    QString m_udi;
};
