// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace Korvix {

// One network interface as the kernel lists it (getifaddrs): whether it exists, whether it is
// up, and its addresses, the IPv4 ones first, each in the kernel's order.
struct NetworkInterfaceState
{
    bool exists = false;
    bool up = false;
    QStringList addresses;
};

NetworkInterfaceState networkInterface(const QString &name);

} // namespace Korvix
