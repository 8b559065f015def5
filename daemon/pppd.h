// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// What pppd's words mean, as pure functions over its output lines and exit codes. Only pppd's
// own texts count: a provider's message (in "rcvd [CHAP Failure ...]" or "Remote message: ...")
// can say anything.
namespace Pppd {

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
