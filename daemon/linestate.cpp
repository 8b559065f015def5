// SPDX-License-Identifier: GPL-2.0-or-later
#include "linestate.h"

#include <QRegularExpression>
#include <QVector>
#include <sys/klog.h>

namespace {

// Matches nothing a driver prints: a state the driver has no message for.
const char *const none = "#####";

struct Patterns
{
    QRegularExpression anchor;
    // In the order they are tried at a driver message: synchronized, synchronizing, booting,
    // failed, error.
    QVector<QPair<int, QRegularExpression>> states;
};

Patterns makePatterns(const char *anchor, const char *synchronized, const char *synchronizing,
                      const char *booting, const char *error)
{
    Patterns p;
    p.anchor.setPattern(QLatin1String(anchor));
    p.states = {{LineState::Synchronized, QRegularExpression(QLatin1String(synchronized))},
                {LineState::Synchronizing, QRegularExpression(QLatin1String(synchronizing))},
                {LineState::Booting, QRegularExpression(QLatin1String(booting))},
                {LineState::SynchronizationFailed, QRegularExpression(QLatin1String(none))},
                {LineState::DriverError, QRegularExpression(QLatin1String(error))}};
    p.anchor.optimize();
    for (auto &state : p.states)
        state.second.optimize();
    return p;
}

const Patterns &patternsFor(int vendorId)
{
    static const Patterns ueagle = makePatterns(
        R"(\[ueagle-atm\])", R"(\[ueagle-atm\] modem operational)", none,
        R"((\[ueagle-atm\] \(re\)booting started)|(\[ueagle-atm\] Modem started, waiting synchronization))",
        none);
    static const Patterns unicorn = makePatterns(
        R"(unicorn_msw:)",
        R"((unicorn_msw: Current Modem State \(\d\): SHOWTIME_L\d)|(unicorn_msw: Event Reported \(\d\): Showtime))",
        none,
        R"((unicorn_msw: Current Modem State \(\d\): ACTIVATING)|(unicorn_msw: Event Reported \(\d\): Initializing)|(unicorn_msw: Current Modem State \(\d\): INITIALIZING)|(unicorn_msw: Current Modem State \(\d\): Ghs_HANDSHAKING))",
        none);
    static const Patterns speedtouch = makePatterns(
        R"((ATM dev \d:)|(speedtch \d-\d:\d.\d:))",
        R"(ATM dev \d: ADSL line is up \(([0-9]{1,5}) kb/s down | ([0-9]{1,5}) kb/s up\))",
        R"(ATM dev \d: ADSL line is synchronising)", none,
        R"(speedtch \d-\d:\d.\d: speedtch_heavy_init: firmware upload failed)");
    static const Patterns other = makePatterns(R"(ATM dev \d:)", R"(ATM dev \d: ADSL line: up)",
                                               R"(ATM dev \d: ADSL line: attempting to activate)",
                                               R"(ATM dev \d: ADSL line: initializing)", none);
    switch (vendorId) {
    case 0x1110:
        return ueagle;
    case 0x0483:
        return unicorn;
    case 0x06b9:
        return speedtouch;
    default:
        return other;
    }
}

} // namespace

int LineState::fromKernelLog(const QByteArray &log, int vendorId)
{
    const Patterns &p = patternsFor(vendorId);
    const QString text = QString::fromLatin1(log);
    // One forward scan finds every driver message; the newest five are then looked at from the
    // end, so a long log costs one pass instead of a backward search per message.
    QVector<int> anchors;
    QRegularExpressionMatchIterator it = p.anchor.globalMatch(text);
    while (it.hasNext())
        anchors.append(it.next().capturedStart());
    for (int pass = 0; pass < 5 && pass < anchors.size(); ++pass) {
        const int at = anchors.at(anchors.size() - 1 - pass);
        for (const auto &state : p.states) {
            if (state.second
                    .match(text, at, QRegularExpression::NormalMatch,
                           QRegularExpression::AnchoredMatchOption)
                    .hasMatch())
                return state.first;
        }
    }
    return Unknown;
}

QByteArray LineState::readKernelLog()
{
    QByteArray buffer(kernelLogSize, '\0');
    const int read = klogctl(3, buffer.data(), buffer.size());
    if (read <= 0)
        return QByteArray();
    buffer.truncate(read);
    return buffer;
}
