// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QVersionNumber>

// Every USB ADSL modem the suite supports, and all that the configuration tool, the daemon and
// the log generator need to know about it. A modem added here is supported everywhere: nothing
// else in the suite spells a USB id, a module name or a driver's kernel-log text.
class ModemCatalogue
{
public:
    struct UsbId
    {
        int vendor;
        int product;
    };

    // The texts a driver writes to the kernel log, as patterns (regular expressions that match
    // the same under QRegExp and QRegularExpression). An empty pattern: the driver has no
    // message for that state.
    struct LineTexts
    {
        // Every message of the driver holds one of these plain texts.
        QList<QByteArray> literals;
        // Finds a message of the driver; the state patterns are tried where it matched.
        QString anchor;
        QString synchronized;
        QString synchronizing;
        QString booting;
        QString error;
    };

    // A driver source shipped with the suite (drivers/<driver>-<version>.tar), built where the
    // kernel has no usable driver of its own.
    struct DriverSource
    {
        QString makeArguments; // separated by ", "
        QString installArguments;
        bool buildsOn64Bit;
        // Kernels from this release on carry a usable driver; null: the source is always built.
        QVersionNumber kernelDriverFrom;

        bool isNeededFor(const QString &kernelRelease) const;
    };

    // The firmware the driver loads, shipped as firmware/<archive>.tar.
    struct Firmware
    {
        QString archive;
        QString destination; // a system path, e.g. /lib/firmware
    };

    // The pppd peer a modem is dialled through, and the network device PPPoE runs over.
    struct Peer
    {
        QString name;   // /etc/ppp/peers/<name>
        QString device; // "nic-<device>" in the peer file
        // The driver ends the ATM line itself: it takes the line data (VPI, VCI, encapsulation)
        // as module options and makes the device, whatever the encapsulation. Otherwise
        // br2684ctl makes the device on the ATM device, for PPPoE only.
        bool deviceFromDriver;
    };

    struct Modem
    {
        QString name;           // shown to the user
        QList<UsbId> ids;       // in search order
        QString driver;         // as the configuration tool and the driver compiler know it
        QString driverVersion;  // driver and version form the driver key, e.g. ueagle-atm-1.4
        QString module;         // the kernel module
        const DriverSource *source; // null: the kernel's own driver only
        const Firmware *firmware;   // null: the driver needs none
        const Peer *peer;
        const LineTexts *lineTexts;

        bool contains(int vendor, int product) const;
        QString driverKey() const;
        // The file name of the built module.
        QString moduleFile() const;
    };

    // In search order.
    static const QList<Modem> &modems();
    // The record naming this USB device, or null when the suite does not support it.
    static const Modem *find(int vendor, int product);
    // The first record of this USB vendor. A vendor the catalogue does not know is taken for a
    // modem of the last record's driver, which serves the modems of many makers.
    static const Modem &forVendor(int vendor);
    // Each firmware once, in catalogue order, with the module it belongs to.
    static QList<QPair<QString, const Firmware *>> firmware();
    // The two peers: the ATM one and the one over the driver's own device.
    static const Peer &atmPeer();
    static const Peer &driverDevicePeer();
    // The module that is given the line data as options (the driver of driverDevicePeer()).
    static QString lineDataModule();
};
