// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// A network namespace of the test's own (root only), with a TUN device standing for the PPP
// interface: real counters under /sys/class/net, real addresses and routes, and nothing of it
// visible to the machine. Removed with everything in it when the object goes.
class NetNamespace
{
public:
    NetNamespace();
    ~NetNamespace();
    NetNamespace(const NetNamespace &) = delete;
    NetNamespace &operator=(const NetNamespace &) = delete;

    static bool isAvailable(); // root with the ip tool
    bool isValid() const;
    QString name() const;
    // "ip netns exec <name>": put in front of a program to run it inside.
    QStringList execPrefix() const;
    // Runs "ip" with these arguments inside the namespace; true on exit code 0.
    bool ip(const QStringList &arguments);
    // IPv6 is off in a new namespace (it adds traffic of its own); a link that negotiates it
    // needs it on.
    bool setIpv6(bool enabled);

    // Creates a TUN device (no packet information) inside the namespace and keeps it open, so
    // packets can be fed to it and read from it. Returns false on failure.
    bool createTun(const QString &name);
    // Brings the TUN device up as a point-to-point link with a default route through it.
    bool configurePointToPoint(const QString &name, const QString &local, const QString &remote);
    // Feeds one UDP datagram of payloadSize bytes from remote to local into the TUN device: the
    // interface receives it.
    bool receive(const QString &local, const QString &remote, int payloadSize);
    // Sends one UDP datagram of payloadSize bytes from inside the namespace to remote: the
    // interface transmits it.
    bool transmit(const QString &remote, int payloadSize);
    // A counter of the interface as the kernel has it (-1 when unreadable).
    qint64 counter(const QString &iface, const QString &name);

private:
    bool enter();
    void leave();

    QString m_name;
    bool m_valid = false;
    int m_tun = -1;
    int m_socket = -1;
    int m_home = -1;
};
