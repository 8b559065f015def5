// SPDX-License-Identifier: GPL-2.0-or-later
#include "linestate.h"

#include "modemcatalogue.h"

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

QRegularExpression statePattern(const QString &text)
{
    QRegularExpression pattern(text.isEmpty() ? QLatin1String(none) : text);
    pattern.optimize();
    return pattern;
}

Patterns makePatterns(const ModemCatalogue::LineTexts &texts)
{
    Patterns p;
    p.literals = texts.literals;
    p.anchor = statePattern(texts.anchor);
    // No driver tells a failed synchronization.
    p.states = {{LineState::Synchronized, statePattern(texts.synchronized)},
                {LineState::Synchronizing, statePattern(texts.synchronizing)},
                {LineState::Booting, statePattern(texts.booting)},
                {LineState::SynchronizationFailed, statePattern(QString())},
                {LineState::DriverError, statePattern(texts.error)}};
    return p;
}

const Patterns &patternsFor(int vendorId)
{
    // Compiled once for every driver of the catalogue.
    static const QVector<QPair<const ModemCatalogue::LineTexts *, Patterns>> compiled = [] {
        QVector<QPair<const ModemCatalogue::LineTexts *, Patterns>> all;
        for (const ModemCatalogue::Modem &modem : ModemCatalogue::modems()) {
            bool known = false;
            for (const auto &entry : qAsConst(all))
                known = known || entry.first == modem.lineTexts;
            if (!known)
                all.append({modem.lineTexts, makePatterns(*modem.lineTexts)});
        }
        return all;
    }();
    const ModemCatalogue::LineTexts *texts = ModemCatalogue::forVendor(vendorId).lineTexts;
    for (const auto &entry : compiled)
        if (entry.first == texts)
            return entry.second;
    return compiled.constLast().second;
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
