// SPDX-License-Identifier: GPL-2.0-or-later
#include "linestate.h"

#include <QRegularExpression>
#include <QVector>
#include <algorithm>
#include <cstring>
#include <sys/klog.h>

namespace {

// Matches nothing a driver prints: a state the driver has no message for.
const char *const none = "#####";

struct Patterns
{
    // Every driver message holds one of these texts: lines without any are passed over cheaply.
    QList<QByteArray> literals;
    QRegularExpression anchor;
    // In the order they are tried at a driver message: synchronized, synchronizing, booting,
    // failed, error.
    QVector<QPair<int, QRegularExpression>> states;
};

Patterns makePatterns(const QList<QByteArray> &literals, const char *anchor,
                      const char *synchronized, const char *synchronizing, const char *booting,
                      const char *error)
{
    Patterns p;
    p.literals = literals;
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
        {"[ueagle-atm]"}, R"(\[ueagle-atm\])", R"(\[ueagle-atm\] modem operational)", none,
        R"((\[ueagle-atm\] \(re\)booting started)|(\[ueagle-atm\] Modem started, waiting synchronization))",
        none);
    static const Patterns unicorn = makePatterns(
        {"unicorn_msw:"}, R"(unicorn_msw:)",
        R"((unicorn_msw: Current Modem State \(\d\): SHOWTIME_L\d)|(unicorn_msw: Event Reported \(\d\): Showtime))",
        none,
        R"((unicorn_msw: Current Modem State \(\d\): ACTIVATING)|(unicorn_msw: Event Reported \(\d\): Initializing)|(unicorn_msw: Current Modem State \(\d\): INITIALIZING)|(unicorn_msw: Current Modem State \(\d\): Ghs_HANDSHAKING))",
        none);
    static const Patterns speedtouch = makePatterns(
        {"ATM dev ", "speedtch "}, R"((ATM dev \d:)|(speedtch \d-\d:\d.\d:))",
        R"(ATM dev \d: ADSL line is up \(([0-9]{1,5}) kb/s down | ([0-9]{1,5}) kb/s up\))",
        R"(ATM dev \d: ADSL line is synchronising)", none,
        R"(speedtch \d-\d:\d.\d: speedtch_heavy_init: firmware upload failed)");
    static const Patterns other =
        makePatterns({"ATM dev "}, R"(ATM dev \d:)", R"(ATM dev \d: ADSL line: up)",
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
    // Where the driver's texts stand, found with one fast forward search each; then from the
    // newest message back, since only the last five count.
    QVector<int> hits;
    for (const QByteArray &literal : p.literals) {
        const char *data = log.constData();
        const char *end = data + log.size();
        for (const char *at = data; at < end;) {
            const void *found =
                memmem(at, size_t(end - at), literal.constData(), size_t(literal.size()));
            if (!found)
                break;
            hits.append(int(static_cast<const char *>(found) - data));
            at = static_cast<const char *>(found) + 1;
        }
    }
    std::sort(hits.begin(), hits.end());
    int seen = 0;
    int before = log.size(); // lines at or after this position are done
    for (int h = hits.size() - 1; h >= 0 && seen < 5; --h) {
        const int hit = hits.at(h);
        if (hit >= before)
            continue;
        const int start = log.lastIndexOf('\n', hit) + 1;
        int stop = log.indexOf('\n', hit);
        if (stop < 0 || stop > before)
            stop = before;
        before = start;
        const QString text = QString::fromLatin1(log.constData() + start, stop - start);
        QVector<int> anchors;
        QRegularExpressionMatchIterator it = p.anchor.globalMatch(text);
        while (it.hasNext())
            anchors.append(it.next().capturedStart());
        for (int i = anchors.size() - 1; i >= 0 && seen < 5; --i, ++seen) {
            for (const auto &state : p.states) {
                if (state.second
                        .match(text, anchors.at(i), QRegularExpression::NormalMatch,
                               QRegularExpression::AnchoredMatchOption)
                        .hasMatch())
                    return state.first;
            }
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
