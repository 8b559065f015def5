// SPDX-License-Identifier: GPL-2.0-or-later
#include "pppd.h"

#include <QRegExp>

Pppd::Device Pppd::deviceFor(const LineSettings &line)
{
    if (line.deviceFromDriver)
        return Device::DriverDevice;
    return line.protocol == QLatin1String("PPPoE") ? Device::Bridge : Device::Atm;
}

QStringList Pppd::arguments(const LineSettings &line, const QString &link)
{
    return QStringList{QStringLiteral("debug"), QStringLiteral("linkname"), link,
                       QStringLiteral("call"), line.peer} +
           line.extraArguments + QStringList{QStringLiteral("nopersist")};
}

QString Pppd::mask(const QString &line, const QString &secret)
{
    if (secret.isEmpty())
        return line;
    QString quoted = secret;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('"'), QLatin1String("\\\""));
    QString masked = line;
    masked.replace(secret, QStringLiteral("****"));
    if (quoted != secret)
        masked.replace(quoted, QStringLiteral("****"));
    return masked;
}

Pppd::Line Pppd::classify(const QString &line, QString *detail)
{
    // The device side is "nas0" for PPPoE, "0.35" for PPPoA.
    // Made per call: a QRegExp keeps its captures in the object. Qt caches the compiled pattern.
    QRegExp connecting(QStringLiteral("^Connect:\\s+([a-z]{2,4}[0-9]{1,3})\\s+<-->\\s+\\S+"));
    QRegExp localAddress(QStringLiteral(
        "^local\\s+IP\\s+address\\s+([0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3})"));
    // pppd's own words for a refusal, whatever the provider said: "CHAP authentication failed",
    // "CHAP authentication failed: <provider's text>", "PAP authentication failed",
    // "MS-CHAP authentication failed: E=691 ...", "Unknown MS-CHAP authentication failure: ...",
    // "EAP: peer reports authentication failure".
    const QRegExp refused(QStringLiteral(
        "^((CHAP|PAP|EAP|MS-CHAP) authentication failed|Unknown MS-CHAP authentication "
        "failure|EAP: peer reports authentication failure)"));
    if (connecting.indexIn(line) == 0) {
        if (detail)
            *detail = connecting.cap(1);
        return Line::Connecting;
    }
    if (localAddress.indexIn(line) == 0) {
        if (detail)
            *detail = localAddress.cap(1);
        return Line::LocalAddress;
    }
    if (refused.indexIn(line) == 0)
        return Line::AuthenticationRefused;
    if (line.startsWith(QLatin1String("Timeout waiting for PADO packets")))
        return Line::DiscoveryTimeout;
    return Line::Other;
}

QString Pppd::exitCodeMeaning(int code)
{
    // pppd's own table of exit statuses.
    static const char *const meanings[] = {
        "detached, or the link ended at the peer's request",
        "a fatal error",
        "an error in the options",
        "not run as root",
        "no PPP support in the kernel",
        "ended by a signal",
        "the device could not be locked",
        "the device could not be opened",
        "the connection could not be made",
        "the pty command could not be run",
        "the PPP negotiation failed",
        "the peer failed to authenticate itself",
        "the link was idle",
        "the connect time limit was reached",
        "callback was negotiated",
        "the peer stopped answering echo requests",
        "the modem hung up",
        "a loopback was detected",
        "the init script failed",
        "authentication to the peer failed",
        "the traffic limit was reached",
        "CNID authentication failed",
    };
    if (code >= 0 && code < int(sizeof meanings / sizeof *meanings))
        return QLatin1String(meanings[code]);
    return QStringLiteral("an unknown exit status");
}
