// SPDX-License-Identifier: GPL-2.0-or-later
// Figures of the running daemon on a private bus: the round trip of "reply" against the bus
// daemon's own GetId on the same bus, its resident memory after start-up, and how often it wakes
// up while idle (disconnected, no modem).
//   bench_daemon [idle seconds, default 60]
#include "privatebus.h"
#include "reaper.h"
#include "sysroot.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cstdio>

namespace {
qint64 roundTrips(const QDBusMessage &call, int count)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i)
        bus.call(call);
    return clock.nsecsElapsed();
}

// A field of /proc/<pid>/status summed over all the process's threads.
qint64 statusField(qint64 pid, const QByteArray &field, bool allThreads)
{
    QStringList files;
    if (allThreads) {
        const QStringList tasks = QDir(QStringLiteral("/proc/%1/task").arg(pid))
                                      .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &task : tasks)
            files << QStringLiteral("/proc/%1/task/%2/status").arg(pid).arg(task);
    } else {
        files << QStringLiteral("/proc/%1/status").arg(pid);
    }
    qint64 total = 0;
    for (const QString &name : qAsConst(files)) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.startsWith(field))
                total += line.mid(field.size()).trimmed().split(' ').first().toLongLong();
        }
    }
    return total;
}

qint64 wakeUps(qint64 pid)
{
    return statusField(pid, "voluntary_ctxt_switches:", true) +
           statusField(pid, "nonvoluntary_ctxt_switches:", true);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int idleSeconds = argc > 1 ? atoi(argv[1]) : 60;
    PrivateBus bus;
    if (!bus.isValid() || !bus.startSimulatedHal()) {
        fprintf(stderr, "no private bus: %s\n", qPrintable(bus.errorString()));
        return 1;
    }
    SysRoot root;
    root.mkdir(QStringLiteral("/opt/korvix"));
    const qint64 pid = bus.startForkingService({QStringLiteral(KORVIX_BUILD_BIN "/korvixd")},
                                               QStringLiteral("com.korvix.Daemon"),
                                               root.environment(), root.path("/.output"));
    if (!pid) {
        fprintf(stderr, "korvixd did not start: %s\n", qPrintable(bus.errorString()));
        return 1;
    }

    const QDBusMessage reply = QDBusMessage::createMethodCall(
        QStringLiteral("com.korvix.Daemon"), QStringLiteral("/com/korvix/Daemon"),
        QStringLiteral("com.korvix.Daemon"), QStringLiteral("reply"));
    const QDBusMessage getId = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"));
    // Any call to a service costs more than the bus's own GetId (two hops, not one): the daemon
    // is measured against the least a QtDBus service answering the same call costs.
    if (!bus.startService(QStringLiteral(KORVIX_BUILD_BIN "/bench_floor_service"), {},
                          QStringLiteral("com.korvix.BenchFloor"))) {
        fprintf(stderr, "no floor service: %s\n", qPrintable(bus.errorString()));
        return 1;
    }
    const QDBusMessage floor = QDBusMessage::createMethodCall(
        QStringLiteral("com.korvix.BenchFloor"), QStringLiteral("/com/korvix/Daemon"),
        QStringLiteral("com.korvix.Daemon"), QStringLiteral("reply"));
    const int count = 5000;
    roundTrips(reply, 200); // warm all up
    roundTrips(floor, 200);
    roundTrips(getId, 200);
    const qint64 replyNs = roundTrips(reply, count);
    const qint64 floorNs = roundTrips(floor, count);
    const qint64 getIdNs = roundTrips(getId, count);
    printf("reply round trip: %.1f us, minimal QtDBus service: %.1f us, ratio %.2f (goal <= 1.3); "
           "bus's GetId: %.1f us\n",
           replyNs / 1000.0 / count, floorNs / 1000.0 / count, double(replyNs) / floorNs,
           getIdNs / 1000.0 / count);

    printf("resident memory after start-up: %.1f MB (goal <= 8 MB)\n",
           statusField(pid, "VmRSS:", false) / 1024.0);

    const qint64 before = wakeUps(pid);
    QThread::sleep(static_cast<unsigned long>(idleSeconds));
    const qint64 after = wakeUps(pid);
    printf("wake-ups while idle: %lld in %d s (goal: nothing periodic)\n", after - before,
           idleSeconds);
    Reaper::stop(pid);
    return 0;
}
