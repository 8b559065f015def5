// SPDX-License-Identifier: GPL-2.0-or-later
#include "modemcatalogue.h"

#include "systeminfo.h"

#include <QPair>
#include <initializer_list>

namespace {

// One USB vendor with its products.
struct Vendor
{
    int id;
    std::initializer_list<int> products;
};

QList<ModemCatalogue::UsbId> usbIds(std::initializer_list<Vendor> vendors)
{
    // Flattens the vendors into one id per product, keeping both orders, so the record's ids are
    // in search order. For example, vendor 1 with products {2, 3} gives (1,2) then (1,3). A vendor
    // with no products adds nothing.
    QList<ModemCatalogue::UsbId> ids;
    for (const Vendor &vendor : vendors)
        for (int product : vendor.products)
            ids.append({vendor.id, product});
    return ids;
}

// The driver families. Several modems may share one.
struct Driver
{
    // Each record copies these pointers rather than the structs, so modems of one driver share one
    // Firmware, Peer and LineTexts object. firmware() relies on that when it removes duplicates by
    // pointer.
    const char *name;
    const char *module;
    const ModemCatalogue::DriverSource *source; // for the version that has one
    const ModemCatalogue::Firmware *firmware;
    const ModemCatalogue::Peer *peer;
    const ModemCatalogue::LineTexts *lineTexts;
};

// The ueagle, speedtch and cxacru drivers use this peer (deviceFromDriver false, so br2684ctl
// makes the device); only unicorn uses driverDevice.
const ModemCatalogue::Peer atm{QStringLiteral("korvix"), QStringLiteral("nas0"), false};
const ModemCatalogue::Peer driverDevice{QStringLiteral("korvix_unicorn"), QStringLiteral("dsl0"),
                                        true};

// The kernel has carried ueagle-atm since 2.6.24; older kernels get the shipped 1.4, which does
// not build for 64-bit systems.
const ModemCatalogue::DriverSource ueagleSource{QStringLiteral("all"), QStringLiteral("install"),
                                                false, QVersionNumber(2, 6, 24)};
// No kernel carries the unicorn driver.
const ModemCatalogue::DriverSource unicornSource{
    QStringLiteral("clean, modules"), QStringLiteral("modules_install"), true, QVersionNumber()};

// Each destination is where the firmware archive's contents go; ueagle has its own subdirectory,
// the other two share /lib/firmware.
const ModemCatalogue::Firmware ueagleFirmware{QStringLiteral("ueagle-firmware"),
                                              QStringLiteral("/lib/firmware/ueagle-atm")};
const ModemCatalogue::Firmware speedtchFirmware{QStringLiteral("speedtch-firmware"),
                                                QStringLiteral("/lib/firmware")};
const ModemCatalogue::Firmware cxacruFirmware{QStringLiteral("cxacru-firmware"),
                                              QStringLiteral("/lib/firmware")};

// The fields in order are literals, anchor, synchronized, synchronizing, booting and error. Here
// synchronizing and error are empty, so this driver reports neither state.
const ModemCatalogue::LineTexts ueagleTexts{
    {"[ueagle-atm]"},
    QStringLiteral(R"(\[ueagle-atm\])"),
    QStringLiteral(R"(\[ueagle-atm\] modem operational)"),
    QString(),
    QStringLiteral(
        R"((\[ueagle-atm\] \(re\)booting started)|(\[ueagle-atm\] Modem started, waiting synchronization))"),
    QString()};
const ModemCatalogue::LineTexts unicornTexts{
    {"unicorn_msw:"},
    QStringLiteral(R"(unicorn_msw:)"),
    QStringLiteral(
        R"((unicorn_msw: Current Modem State \(\d\): SHOWTIME_L\d)|(unicorn_msw: Event Reported \(\d\): Showtime))"),
    QString(),
    QStringLiteral(
        R"((unicorn_msw: Current Modem State \(\d\): ACTIVATING)|(unicorn_msw: Event Reported \(\d\): Initializing)|(unicorn_msw: Current Modem State \(\d\): INITIALIZING)|(unicorn_msw: Current Modem State \(\d\): Ghs_HANDSHAKING))"),
    QString()};
const ModemCatalogue::LineTexts speedtchTexts{
    {"ATM dev ", "speedtch "},
    QStringLiteral(R"((ATM dev \d:)|(speedtch \d-\d:\d.\d:))"),
    QStringLiteral(R"(ATM dev \d: ADSL line is up \(([0-9]{1,5}) kb/s down | ([0-9]{1,5}) kb/s up\))"),
    QStringLiteral(R"(ATM dev \d: ADSL line is synchronising)"),
    QString(),
    QStringLiteral(R"(speedtch \d-\d:\d.\d: speedtch_heavy_init: firmware upload failed)")};
// The generic texts of the ATM layer, which cxacru uses.
const ModemCatalogue::LineTexts atmTexts{{"ATM dev "},
                                         QStringLiteral(R"(ATM dev \d:)"),
                                         QStringLiteral(R"(ATM dev \d: ADSL line: up)"),
                                         QStringLiteral(R"(ATM dev \d: ADSL line: attempting to activate)"),
                                         QStringLiteral(R"(ATM dev \d: ADSL line: initializing)"),
                                         QString()};

// These are the four driver families the records below are built from. Only unicorn has no
// firmware, and only it uses the driverDevice peer.
const Driver ueagle{"ueagle-atm", "ueagle-atm", &ueagleSource, &ueagleFirmware, &atm, &ueagleTexts};
const Driver speedtch{"speedtch", "speedtch", nullptr, &speedtchFirmware, &atm, &speedtchTexts};
const Driver unicorn{"unicorn", "unicorn_usb_eth", &unicornSource, nullptr, &driverDevice,
                     &unicornTexts};
const Driver cxacru{"cxacru", "cxacru", nullptr, &cxacruFirmware, &atm, &atmTexts};

// version: the shipped source is used only for the version named by the driver key the tool
// builds ("1.4", "neo"); "default" is the kernel's own driver.
ModemCatalogue::Modem modem(const char *name, const Driver &driver, const char *version,
                            bool shippedSource, std::initializer_list<Vendor> vendors)
{
    // The source pointer is kept only when shippedSource is true. So the two records on the ueagle
    // driver differ: the "1.4" record points at ueagleSource and the "default" record gets null,
    // meaning kernel driver only.
    return {QLatin1String(name),
            usbIds(vendors),
            QLatin1String(driver.name),
            QLatin1String(version),
            QLatin1String(driver.module),
            shippedSource ? driver.source : nullptr,
            driver.firmware,
            driver.peer,
            driver.lineTexts};
}

} // namespace

bool ModemCatalogue::DriverSource::isNeededFor(const QString &kernelRelease) const
{
    // A null kernelDriverFrom means no kernel carries the driver, so the source is always needed.
    // Otherwise the answer is whatever isKernelOlderThan reports for the release against the three
    // version parts. For ueagleSource those are 2, 6 and 24.
    return kernelDriverFrom.isNull() ||
           Korvix::SystemInfo::isKernelOlderThan(kernelRelease, kernelDriverFrom.majorVersion(),
                                                 kernelDriverFrom.minorVersion(),
                                                 kernelDriverFrom.microVersion());
}

bool ModemCatalogue::Modem::contains(int vendor, int product) const
{
    // This is an exact match on the vendor and product pair, checked linearly in the record's id
    // order.
    for (const UsbId &id : ids)
        if (id.vendor == vendor && id.product == product)
            return true;
    return false;
}

QString ModemCatalogue::Modem::driverKey() const
{
    // For example, driver "ueagle-atm" with version "1.4" gives "ueagle-atm-1.4".
    return driver + QLatin1Char('-') + driverVersion;
}

QString ModemCatalogue::Modem::moduleFile() const
{
    // For example, module "cxacru" gives "cxacru.ko".
    return module + QStringLiteral(".ko");
}

const QList<ModemCatalogue::Modem> &ModemCatalogue::modems()
{
    // This function-local static is built once, on the first call, and never changed afterwards.
    // Pointers and references that find() and forVendor() return therefore stay valid. Its order
    // is the search order: find() takes the first record that lists the id, and forVendor() falls
    // back to the last record.
    static const QList<Modem> list{
        modem("Sagem F@st 800 E4", ueagle, "1.4", true, {{0x1110, {0x9041, 0x9042}}}),
        modem("Sagem F@st 800", ueagle, "default", false,
              {{0x1110, {0x9010, 0x900f, 0x9021, 0x9022, 0x9023, 0x9024, 0x9031, 0x9032}}}),
        modem("Thomson Speedtouch 330", speedtch, "default", false, {{0x06b9, {0x4061}}}),
        modem("ZTE ZXDSL 852", unicorn, "neo", true, {{0x0483, {0x0138}}}),
        modem("CXACRU modem", cxacru, "neo", false,
              {{0x0572, {0xcafe, 0xcb00, 0xcb01, 0xcb02, 0xcb06, 0xcb07}},
               {0x08e3, {0x0100, 0x0102}},
               {0x0eb0, {0x3457}},
               {0x1803, {0x5510}},
               {0x0675, {0x0200}},
               {0x0586, {0x330a, 0x330b}},
               {0x0659, {0x0020}},
               {0x0509, {0x0812}},
               {0x100d, {0xcb01, 0x3342}}}),
    };
    return list;
}

const ModemCatalogue::Modem *ModemCatalogue::find(int vendor, int product)
{
    // The first record that contains the pair wins, and the pointer returned points into the
    // static list.
    for (const Modem &record : modems())
        if (record.contains(vendor, product))
            return &record;
    return nullptr;
}

const ModemCatalogue::Modem &ModemCatalogue::forVendor(int vendor)
{
    // A vendor listed by two records, as vendor 0x1110 is by the first two, returns the earlier
    // record.
    for (const Modem &record : modems())
        for (const UsbId &id : record.ids)
            if (id.vendor == vendor)
                return record;
    // An unknown vendor, with no record listing it, gets the last record.
    return modems().constLast();
}

QList<QPair<QString, const ModemCatalogue::Firmware *>> ModemCatalogue::firmware()
{
    QList<QPair<QString, const Firmware *>> list;
    for (const Modem &record : modems()) {
        // Records without firmware are skipped, so the unicorn record contributes nothing.
        if (!record.firmware)
            continue;
        bool known = false;
        // Duplicates are detected by pointer identity, which works because records of one driver
        // share the same Firmware object. With the current list the result has three entries:
        // ueagle paired with the first ueagle record's module, then speedtch, then cxacru.
        for (const auto &entry : qAsConst(list))
            known = known || entry.second == record.firmware;
        if (!known)
            list.append({record.module, record.firmware});
    }
    return list;
}

const ModemCatalogue::Peer &ModemCatalogue::atmPeer()
{
    return atm;
}

const ModemCatalogue::Peer &ModemCatalogue::driverDevicePeer()
{
    return driverDevice;
}

QString ModemCatalogue::lineDataModule()
{
    // Every record has a non-null peer, since each Driver above supplies one. The first record
    // whose peer takes line data from the driver decides; with the current list that is the
    // unicorn record's module. The result is empty if no record has such a peer.
    for (const Modem &record : modems())
        if (record.peer->deviceFromDriver)
            return record.module;
    return QString();
}
