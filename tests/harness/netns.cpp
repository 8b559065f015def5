// SPDX-License-Identifier: GPL-2.0-or-later
#include "netns.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <arpa/inet.h>
#include <cstring>
#include <fcntl.h>
#include <linux/if.h>
#include <linux/if_tun.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {
int instanceCount = 0;

bool runIp(const QStringList &arguments)
{
    QProcess ip;
    ip.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ip.start(QStringLiteral("ip"), arguments);
    return ip.waitForFinished(10000) && ip.exitStatus() == QProcess::NormalExit &&
           ip.exitCode() == 0;
}

quint16 checksum(const unsigned char *data, int size)
{
    quint32 sum = 0;
    for (int i = 0; i + 1 < size; i += 2)
        sum += quint32(data[i] << 8 | data[i + 1]);
    if (size % 2)
        sum += quint32(data[size - 1] << 8);
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    return quint16(~sum);
}
} // namespace

NetNamespace::NetNamespace()
    : m_name(QStringLiteral("korvix-test-%1-%2").arg(getpid()).arg(++instanceCount))
{
    if (isAvailable())
        m_valid = runIp({QStringLiteral("netns"), QStringLiteral("add"), m_name});
    // No IPv6 inside: router solicitations would add traffic of their own to the counters.
    if (m_valid)
        setIpv6(false);
}

bool NetNamespace::setIpv6(bool enabled)
{
    const QString value = enabled ? QStringLiteral("0") : QStringLiteral("1");
    QProcess sysctl;
    sysctl.start(QStringLiteral("ip"),
                 {QStringLiteral("netns"), QStringLiteral("exec"), m_name,
                  QStringLiteral("sysctl"), QStringLiteral("-q"), QStringLiteral("-w"),
                  QStringLiteral("net.ipv6.conf.all.disable_ipv6=") + value,
                  QStringLiteral("net.ipv6.conf.default.disable_ipv6=") + value});
    return sysctl.waitForFinished(10000) && sysctl.exitStatus() == QProcess::NormalExit &&
           sysctl.exitCode() == 0;
}

NetNamespace::~NetNamespace()
{
    if (m_socket >= 0)
        close(m_socket);
    if (m_tun >= 0)
        close(m_tun);
    if (m_valid)
        runIp({QStringLiteral("netns"), QStringLiteral("delete"), m_name});
}

bool NetNamespace::isAvailable()
{
    return geteuid() == 0 && !QStandardPaths::findExecutable(QStringLiteral("ip")).isEmpty() &&
           access("/dev/net/tun", R_OK | W_OK) == 0;
}

bool NetNamespace::isValid() const
{
    return m_valid;
}

QString NetNamespace::name() const
{
    return m_name;
}

QStringList NetNamespace::execPrefix() const
{
    return {QStringLiteral("ip"), QStringLiteral("netns"), QStringLiteral("exec"), m_name};
}

bool NetNamespace::ip(const QStringList &arguments)
{
    return m_valid && runIp(QStringList{QStringLiteral("netns"), QStringLiteral("exec"), m_name,
                                        QStringLiteral("ip")} +
                            arguments);
}

// Devices and sockets belong to the namespace of the thread that creates them; the thread goes
// back home right after.
bool NetNamespace::enter()
{
    const QByteArray path = "/run/netns/" + QFile::encodeName(m_name);
    const int target = open(path.constData(), O_RDONLY | O_CLOEXEC);
    m_home = open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
    const bool ok = target >= 0 && m_home >= 0 && setns(target, CLONE_NEWNET) == 0;
    if (target >= 0)
        close(target);
    return ok;
}

void NetNamespace::leave()
{
    if (m_home >= 0) {
        setns(m_home, CLONE_NEWNET);
        close(m_home);
        m_home = -1;
    }
}

bool NetNamespace::createTun(const QString &name)
{
    if (!m_valid || !enter()) {
        leave();
        return false;
    }
    m_tun = open("/dev/net/tun", O_RDWR | O_CLOEXEC | O_NONBLOCK);
    struct ifreq request = {};
    request.ifr_flags = IFF_TUN | IFF_NO_PI;
    strncpy(request.ifr_name, name.toLatin1().constData(), IFNAMSIZ - 1);
    bool ok = m_tun >= 0 && ioctl(m_tun, TUNSETIFF, &request) == 0;
    m_socket = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ok = ok && m_socket >= 0;
    leave();
    return ok;
}

bool NetNamespace::configurePointToPoint(const QString &name, const QString &local,
                                         const QString &remote)
{
    return ip({QStringLiteral("addr"), QStringLiteral("add"), local, QStringLiteral("peer"),
               remote + QStringLiteral("/32"), QStringLiteral("dev"), name}) &&
           ip({QStringLiteral("link"), QStringLiteral("set"), name, QStringLiteral("up")}) &&
           ip({QStringLiteral("route"), QStringLiteral("add"), QStringLiteral("default"),
               QStringLiteral("dev"), name});
}

bool NetNamespace::receive(const QString &local, const QString &remote, int payloadSize)
{
    if (m_tun < 0)
        return false;
    std::vector<unsigned char> packet(size_t(20 + 8 + payloadSize), 0);
    unsigned char *p = packet.data();
    p[0] = 0x45;
    p[2] = quint8(packet.size() >> 8);
    p[3] = quint8(packet.size());
    p[8] = 64; // time to live
    p[9] = IPPROTO_UDP;
    inet_pton(AF_INET, remote.toLatin1().constData(), p + 12);
    inet_pton(AF_INET, local.toLatin1().constData(), p + 16);
    const quint16 sum = checksum(p, 20);
    p[10] = quint8(sum >> 8);
    p[11] = quint8(sum);
    p[20] = 0x30; // ports 12345 -> 9 (discard)
    p[21] = 0x39;
    p[23] = 9;
    p[24] = quint8((8 + payloadSize) >> 8);
    p[25] = quint8(8 + payloadSize);
    return ::write(m_tun, packet.data(), packet.size()) == ssize_t(packet.size());
}

bool NetNamespace::transmit(const QString &remote, int payloadSize)
{
    if (m_socket < 0)
        return false;
    struct sockaddr_in to = {};
    to.sin_family = AF_INET;
    to.sin_port = htons(9);
    inet_pton(AF_INET, remote.toLatin1().constData(), &to.sin_addr);
    const QByteArray payload(payloadSize, 'k');
    const bool sent = sendto(m_socket, payload.constData(), size_t(payload.size()), 0,
                             reinterpret_cast<const sockaddr *>(&to), sizeof to) == payloadSize;
    // Drain what the interface handed to the device, so its queue never fills.
    char buffer[65536];
    while (read(m_tun, buffer, sizeof buffer) > 0) {
    }
    return sent;
}

qint64 NetNamespace::counter(const QString &iface, const QString &name)
{
    QProcess cat;
    cat.start(QStringLiteral("ip"),
              execPrefix().mid(1) +
                  QStringList{QStringLiteral("cat"), QStringLiteral("/sys/class/net/") + iface +
                                                         QStringLiteral("/statistics/") + name});
    if (!cat.waitForFinished(10000) || cat.exitCode() != 0)
        return -1;
    bool ok = false;
    const qint64 value = cat.readAllStandardOutput().trimmed().toLongLong(&ok);
    return ok ? value : -1;
}
