// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTime>
#include <QtGlobal>

// What the daemon reads about a running link, as pure functions over the kernel's texts.
namespace Monitoring {

// The interface of the default route in the text of /proc/net/route; without a default route,
// the last interface named in the table; "..." when the table names none.
QString defaultRouteInterface(const QByteArray &routeTable);

// The elapsed time "ps -o etime=" prints ("[[dd-]hh:]mm:ss"). Days are dropped, so the time wraps
// after 24 hours as the applet expects; an invalid time when the text holds none.
QTime parseElapsedTime(const QByteArray &line);

// Seconds since a process started, from its /proc/<pid>/stat (start time in clock ticks since
// boot, the 22nd field) and /proc/uptime; -1 when either text holds no such figure.
qint64 secondsSinceStart(const QByteArray &stat, const QByteArray &uptime, long ticksPerSecond);
// Hours, minutes and seconds of an elapsed time; days are dropped, so it wraps after 24 hours as
// the applet expects.
QTime clockTime(qint64 seconds);

// The first unsigned decimal number of a pid file; 0 when there is none.
qint64 pidFromText(const QByteArray &text);

// Turns the interface's byte counters, read once a second, into rates. The counters are 64-bit
// (they pass 4 GiB on a long connection); after a restart or a reset the first rate is 0 rather
// than the difference of two unrelated numbers.
class RateMeter
{
public:
    struct Rates
    {
        quint64 rx = 0;
        quint64 tx = 0;
    };
    Rates sample(quint64 rx, quint64 tx);
    // The next sample starts a new series (a new connection).
    void restart() { m_started = false; }

private:
    bool m_started = false;
    quint64 m_lastRx = 0;
    quint64 m_lastTx = 0;
};

} // namespace Monitoring
