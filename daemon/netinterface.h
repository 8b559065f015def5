// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// What the kernel says about a network interface, read without blocking (getifaddrs, ioctl).
// A PPP link counts as up when its interface has its IPv4 address: pppd gives it that address
// only once IPCP is up, whatever came first (IPv6CP gives a link-local IPv6 address earlier).
namespace NetInterface {

bool exists(const QString &name);
bool isUp(const QString &name);
// The interface's first IPv4 address as text; empty when it has none (or does not exist).
QString ipv4Address(const QString &name);
// Its IPv4 address, or else its first IPv6 address; empty when it has neither.
QString firstAddress(const QString &name);

} // namespace NetInterface
