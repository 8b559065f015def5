// SPDX-License-Identifier: GPL-2.0-or-later
#include "networkinterface.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace Korvix {

NetworkInterfaceState networkInterface(const QString &name)
{
    NetworkInterfaceState state;
    const QByteArray wanted = name.toLocal8Bit();
    if (wanted.isEmpty())
        return state;
    // The interface exists also without any address (a link being set up has none yet).
    state.exists = if_nametoindex(wanted.constData()) != 0;
    ifaddrs *all = nullptr;
    if (!state.exists || getifaddrs(&all) != 0)
        return state;
    QStringList v4;
    QStringList v6;
    for (const ifaddrs *entry = all; entry; entry = entry->ifa_next) {
        if (!entry->ifa_name || wanted != entry->ifa_name)
            continue;
        state.up = state.up || (entry->ifa_flags & IFF_UP);
        if (!entry->ifa_addr)
            continue;
        char text[INET6_ADDRSTRLEN] = {};
        if (entry->ifa_addr->sa_family == AF_INET) {
            const auto *address = reinterpret_cast<const sockaddr_in *>(entry->ifa_addr);
            if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text))
                v4 << QString::fromLatin1(text);
        } else if (entry->ifa_addr->sa_family == AF_INET6) {
            const auto *address = reinterpret_cast<const sockaddr_in6 *>(entry->ifa_addr);
            if (inet_ntop(AF_INET6, &address->sin6_addr, text, sizeof text))
                v6 << QString::fromLatin1(text);
        }
    }
    freeifaddrs(all);
    state.addresses = v4 + v6;
    return state;
}

} // namespace Korvix
