// SPDX-License-Identifier: GPL-2.0-or-later
#include "modemtable.h"

#include <initializer_list>

namespace {
DaemonModem modem(const char *name, const char *driver, int vendor,
                  std::initializer_list<int> products)
{
    DaemonModem m{QLatin1String(name), QLatin1String(driver), {}};
    for (int product : products)
        m.ids.insert(vendor, product);
    return m;
}
} // namespace

bool DaemonModem::contains(int vendorId, int productId) const
{
    return ids.contains(vendorId, productId);
}

const QList<DaemonModem> &daemonModems()
{
    static const QList<DaemonModem> modems = [] {
        QList<DaemonModem> list;
        list << modem("Sagem F@st 800 E4", "ueagle-atm", 0x1110, {0x9041, 0x9042})
             << modem("Sagem F@st 800", "ueagle-atm", 0x1110,
                      {0x9010, 0x900f, 0x9021, 0x9022, 0x9023, 0x9024, 0x9031, 0x9032})
             << modem("Thomson Speedtouch 330", "speedtch", 0x06b9, {0x4061})
             << modem("ZTE ZXDSL 852", "unicorn_usb_eth", 0x0483, {0x0138});
        DaemonModem cxacru = modem("CXACRU modem", "cxacru", 0x0572,
                                   {0xcafe, 0xcb00, 0xcb01, 0xcb02, 0xcb06, 0xcb07});
        const std::pair<int, int> others[] = {{0x08e3, 0x0100}, {0x08e3, 0x0102}, {0x0eb0, 0x3457},
                                              {0x1803, 0x5510}, {0x0675, 0x0200}, {0x0586, 0x330a},
                                              {0x0586, 0x330b}, {0x0659, 0x0020}, {0x0509, 0x0812},
                                              {0x100d, 0xcb01}, {0x100d, 0x3342}};
        for (const auto &id : others)
            cxacru.ids.insert(id.first, id.second);
        list << cxacru;
        return list;
    }();
    return modems;
}
