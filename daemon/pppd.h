// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// pppd as pure functions: its command line from the line's settings, and what its output lines
// and exit codes mean. Only pppd's own texts count: a provider's message (in
// "rcvd [CHAP Failure ...]" or "Remote message: ...") can say anything.
namespace Pppd {

// The link's name: pppd's pid file is /var/run/ppp-<name>.pid, and the daemon's own pppd
// processes are those started with it.
constexpr const char *linkName = "korvix";

// What the modem and the daemon's settings say about the line.
struct LineSettings
{
    // The peer file pppd calls (the modem catalogue's peer of the configured modem).
    QString peer = QStringLiteral("korvix");
    // The modem's driver makes the network device itself (and takes the line data as module
    // options), whatever the encapsulation.
    bool deviceFromDriver = false;
    QString protocol = QStringLiteral("PPPoA");
    QString vpi = QStringLiteral("0");
    QString vci = QStringLiteral("0");
    // pppd_arguments: appended as they are.
    QStringList extraArguments;
};

// The network device pppd runs over, which the connection prepares first.
enum class Device {
    Atm,          // PPPoA: the plug-in opens the ATM channel itself
    Bridge,       // PPPoE over the RFC 2684 bridge that br2684ctl makes
    DriverDevice, // the Ethernet device the modem's own driver makes
};
Device deviceFor(const LineSettings &line);

// "debug linkname <link> call <peer> [extra arguments] nopersist". The daemon alone dials again
// when a link drops (with its backoff, never after a refused account): nopersist comes last, and
// pppd ranks the command line above the peer file, so a "persist" there has no say.
QStringList arguments(const LineSettings &line, const QString &link = QLatin1String(linkName));

// A line of pppd's output fit for the log: the password never shows, neither as it is nor as
// pppd quotes it (a backslash before " and \).
QString mask(const QString &line, const QString &secret);

enum class Line {
    Other,
    // "Connect: ppp0 <--> nas0": the PPP unit exists and LCP starts.
    Connecting,
    // "local  IP address 10.0.0.1": IPCP is up (only while pppd still prints to the daemon).
    LocalAddress,
    // pppd failed to authenticate itself to the provider: the account was refused.
    AuthenticationRefused,
    // The PPPoE discovery found no access concentrator.
    DiscoveryTimeout,
};

// The kind of one output line; *detail gets the interface (Connecting) or the address
// (LocalAddress).
Line classify(const QString &line, QString *detail = nullptr);

// pppd's exit codes that the daemon acts on.
constexpr int exitOk = 0;
constexpr int exitUserRequest = 5;
constexpr int exitAuthenticationFailed = 19;

// The meaning of an exit code in words, for the log.
QString exitCodeMeaning(int code);

} // namespace Pppd
