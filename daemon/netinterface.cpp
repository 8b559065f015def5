// SPDX-License-Identifier: GPL-2.0-or-later
#include "netinterface.h"

#include <arpa/inet.h>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The first address of the family on the interface, as text.
QString addressOf(const QString &name, int family)
{
    const QByteArray wanted = name.toLocal8Bit();
    struct ifaddrs *list = nullptr;
    if (wanted.isEmpty() || getifaddrs(&list) != 0)
        return QString();
    QString result;
    for (struct ifaddrs *entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != family || !entry->ifa_name ||
            wanted != entry->ifa_name)
            continue;
        char text[INET6_ADDRSTRLEN] = {};
        const void *address =
            family == AF_INET
                ? static_cast<const void *>(
                      &reinterpret_cast<const sockaddr_in *>(entry->ifa_addr)->sin_addr)
                : static_cast<const void *>(
                      &reinterpret_cast<const sockaddr_in6 *>(entry->ifa_addr)->sin6_addr);
        if (inet_ntop(family, address, text, sizeof text)) {
            result = QString::fromLatin1(text);
            break;
        }
    }
    freeifaddrs(list);
    return result;
}
} // namespace

bool NetInterface::exists(const QString &name)
{
    const QByteArray bytes = name.toLocal8Bit();
    return !bytes.isEmpty() && bytes.size() < IFNAMSIZ && if_nametoindex(bytes.constData()) != 0;
}

bool NetInterface::isUp(const QString &name)
{
    const QByteArray bytes = name.toLocal8Bit();
    if (bytes.isEmpty() || bytes.size() >= IFNAMSIZ)
        return false;
    const int sock = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (sock < 0)
        return false;
    struct ifreq request = {};
    memcpy(request.ifr_name, bytes.constData(), size_t(bytes.size()));
    const bool up = ioctl(sock, SIOCGIFFLAGS, &request) == 0 && (request.ifr_flags & IFF_UP);
    close(sock);
    return up;
}

QString NetInterface::ipv4Address(const QString &name)
{
    return addressOf(name, AF_INET);
}

QString NetInterface::firstAddress(const QString &name)
{
    const QString v4 = addressOf(name, AF_INET);
    return v4.isEmpty() ? addressOf(name, AF_INET6) : v4;
}
