// SPDX-License-Identifier: GPL-2.0-or-later
// What the applet and the daemon cost a desktop, beside the least a Qt program of the same kind
// costs (bench_floor_tray, bench_floor_service), on a virtual display with a small tray host and
// private buses:
//   - wake-ups in a minute: idle and disconnected (applet, daemon, bus daemon), connected with
//     the monitor hidden, connecting (and CPU time while connecting);
//   - start to tray icon, libraries mapped, resident memory after showing the monitor;
//   - daemon start to owning its name, its libraries, the round trip of "reply".
// Every figure is the median of several runs.
//
//   bench_desktop [window seconds, default 60] [runs, default 5]
//
// A wake-up is a voluntary context switch: a thread went to sleep and was woken again, summed
// over all the process's threads (/proc/<pid>/task/*/status). CPU time is the time on a CPU
// summed over the threads (/proc/<pid>/task/*/schedstat).
// KORVIX_BENCH_APPLET and KORVIX_BENCH_DAEMON name other builds of the two programs, to compare.
#include "childprocess.h"
#include "privatebus.h"
#include "reaper.h"
#include "sysroot.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {
// Every helper program is started from this build directory; setUp lets KORVIX_BENCH_APPLET and
// KORVIX_BENCH_DAEMON replace the applet and the daemon only.
const QString bin = QStringLiteral(KORVIX_BUILD_BIN);

// Takes the list by value, so sorting leaves the caller's list alone. An empty list gives 0. An
// odd count takes the middle value: {5,1,3} sorts to {1,3,5} and gives 3. An even count averages
// the two middle values: {4,1,3,2} sorts to {1,2,3,4} and gives (2+3)/2 = 2.5.
double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Returns the thread ids under /proc/<pid>/task. The list is empty when the process is gone, so
// every sum built on it becomes 0.
QStringList tasks(qint64 pid)
{
    return QDir(QStringLiteral("/proc/%1/task").arg(pid))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

// Counts only voluntary switches. "nonvoluntary_ctxt_switches:" does not start with the prefix
// tested below, so preemptions are left out. mid(24) skips exactly the 24 characters of
// "voluntary_ctxt_switches:". A thread that exits between listing and reading is skipped.
qint64 wakeUps(qint64 pid)
{
    qint64 total = 0;
    for (const QString &task : tasks(pid)) {
        QFile status(QStringLiteral("/proc/%1/task/%2/status").arg(pid).arg(task));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                total += line.mid(24).trimmed().toLongLong();
        }
    }
    return total;
}

// The first field of each thread's schedstat is its time on a CPU in nanoseconds. value(0) turns
// an empty file into an empty field, which converts to 0.
qint64 cpuNs(qint64 pid)
{
    qint64 total = 0;
    for (const QString &task : tasks(pid)) {
        QFile stat(QStringLiteral("/proc/%1/task/%2/schedstat").arg(pid).arg(task));
        if (stat.open(QIODevice::ReadOnly))
            total += stat.readAll().split(' ').value(0).toLongLong();
    }
    return total;
}

// VmRSS is given in kB, so dividing by 1024 gives MiB. For example, "VmRSS:   20480 kB" drops
// "VmRSS:", keeps "20480" and returns 20.0. An unreadable file or a missing line gives 0.
double residentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

// Counts distinct mapped files whose path ends in ".so" or contains ".so.", such as a versioned
// "libfoo.so.6". The set counts a library once even when it is mapped in several segments. Lines
// without a slash, such as anonymous or [heap] mappings, are skipped.
int libraries(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return 0;
    QSet<QByteArray> files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QByteArray file = line.mid(slash);
        if (file.endsWith(".so") || file.contains(".so."))
            files.insert(file);
    }
    return files.size();
}

// One printed line of the table. Every column is already formatted text, and an empty string
// prints as a blank column.
struct Row
{
    QString what;
    QString korvix;
    QString floor;
    QString ratio;
    QString goal;
};

// Fixed notation: number(12.46, 1) gives "12.5", and the default of 0 decimals gives "12".
QString number(double value, int decimals = 0)
{
    return QString::number(value, 'f', decimals);
}

// setUp must succeed before run. run fills m_rows stage by stage, and print writes them as a
// table.
class Bench
{
public:
    // Stops the tray host, the session bus and Xvfb, the reverse of the order setUp starts them.
    // Because the stops happen here, an early return from main after a failed setUp still stops
    // whatever did start.
    ~Bench()
    {
        for (QProcess *child : {static_cast<QProcess *>(&m_host), static_cast<QProcess *>(&m_session),
                                static_cast<QProcess *>(&m_xvfb)})
            stopChild(child, 3000);
    }
    bool setUp();
    void run(int window, int runs);
    void print() const;

private:
    QProcessEnvironment desktop() const;
    qint64 startTray(ChildProcess *program, const QString &path, double *ms);
    void activate(const QString &item);
    qint64 startDaemon(double *ms);
    void stopDaemon();
    qint64 busPid();
    QList<double> perMinute(const QList<qint64> &pids, int window, int runs, bool cpu = false,
                            int settle = 5000);
    void startFake(const QStringList &arguments);

    // Created in setUp, after Reaper::become, not when Bench is constructed.
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<SysRoot> m_root;
    // Given to the tray programs as XDG_RUNTIME_DIR.
    QTemporaryDir m_runtime;
    ChildProcess m_xvfb;
    ChildProcess m_session;
    ChildProcess m_host;
    QString m_display;
    QString m_sessionAddress;
    QString m_applet;
    QString m_daemon;
    // Owner of com.korvix.Daemon as read from the bus after startDaemon. 0 when no daemon started
    // by startDaemon is running.
    qint64 m_daemonPid = 0;
    QList<Row> m_rows;
};

// Environment for the tray host and every tray program: the virtual display and the session bus
// that setUp started. Removing XDG_CURRENT_DESKTOP and QT_QPA_PLATFORMTHEME keeps the surrounding
// desktop's settings out of the programs measured.
QProcessEnvironment Bench::desktop() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionAddress);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    env.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    return env;
}

bool Bench::setUp()
{
    m_applet = qEnvironmentVariable("KORVIX_BENCH_APPLET", bin + QStringLiteral("/Korvix_Applet"));
    m_daemon = qEnvironmentVariable("KORVIX_BENCH_DAEMON", bin + QStringLiteral("/korvixd"));
    // Called before the first child of this process is started.
    Reaper::become();
    m_bus.reset(new PrivateBus);
    if (!m_bus->isValid() || !m_bus->startSimulatedHal()) {
        fprintf(stderr, "no private bus: %s\n", qPrintable(m_bus->errorString()));
        return false;
    }
    m_root.reset(new SysRoot);
    m_root->mkdir(QStringLiteral("/opt/korvix"));

    // findExecutable returns an empty path when Xvfb is not installed. The start then fails, and
    // waitForStarted reports it.
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    // With -displayfd 1, Xvfb picks a free display number itself and writes it to its standard
    // output, which waitForLine reads.
    m_xvfb.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1024x768x24"),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    // The display is assigned inside the condition, so an empty first line also counts as failure.
    if (!m_xvfb.waitForStarted() || (m_display = waitForLine(&m_xvfb, QString())).isEmpty()) {
        fprintf(stderr, "Xvfb did not start\n");
        return false;
    }
    // Turns the bare number into a DISPLAY value: "99" becomes ":99".
    m_display.prepend(QLatin1Char(':'));
    // --print-address=1 makes the session bus write its address as its first line of output. That
    // address becomes DBUS_SESSION_BUS_ADDRESS in desktop().
    m_session.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--config-file=" KORVIX_BUS_CONFIG), QStringLiteral("--nofork"),
                     QStringLiteral("--print-address=1")});
    if (!m_session.waitForStarted() ||
        (m_sessionAddress = waitForLine(&m_session, QString())).isEmpty()) {
        fprintf(stderr, "no session bus\n");
        return false;
    }
    m_host.setProcessEnvironment(desktop());
    // The tray host gets the same display and session bus as the programs it hosts. setUp waits
    // until the host prints "ready".
    m_host.start(bin + QStringLiteral("/korvix-fake-trayhost"), QStringList());
    if (waitForLine(&m_host, QStringLiteral("ready")).isNull()) {
        fprintf(stderr, "no tray host\n");
        return false;
    }
    return true;
}

// Starts a tray program; the time until its icon is in the tray.
qint64 Bench::startTray(ChildProcess *program, const QString &path, double *ms)
{
    // The program's own output goes to the null device. Only the host's output is read, to see the
    // icon arrive.
    program->setProcessEnvironment(desktop());
    program->setStandardOutputFile(QProcess::nullDevice());
    program->setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    program->start(path, QStringList());
    // The timed span runs from start() until the host reports an "item " line. *ms is set even
    // when no item comes, and the function then returns 0.
    const QString item = waitForLine(&m_host, QStringLiteral("item "));
    *ms = clock.nsecsElapsed() / 1e6;
    if (item.isEmpty())
        return 0;
    // Kept on the process object so activate can click this icon later.
    program->setProperty("item", item);
    return program->processId();
}

// A click on the tray icon, as the panel sends it.
void Bench::activate(const QString &item)
{
    // QtDBus reuses a named connection, so later clicks share this one connection to the session
    // bus.
    QDBusConnection session =
        QDBusConnection::connectToBus(m_sessionAddress, QStringLiteral("bench-session"));
    // The service is the part of the item before its first '/'.
    QDBusMessage click = QDBusMessage::createMethodCall(
        item.section(QLatin1Char('/'), 0, 0), QStringLiteral("/StatusNotifierItem"),
        QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"));
    // The x and y arguments of Activate.
    click << 10 << 10;
    // Waits at most 5000 ms for the answer.
    session.call(click, QDBus::Block, 5000);
}

qint64 Bench::startDaemon(double *ms)
{
    // The watcher and both ways out of the loop are set up before the daemon starts, so an early
    // registration is not missed. The loop ends on registration or after 20 s, and *ms is taken
    // either way.
    QDBusServiceWatcher watcher(QStringLiteral("com.korvix.Daemon"), QDBusConnection::systemBus(),
                                QDBusServiceWatcher::WatchForRegistration);
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    QProcess start;
    start.setProcessEnvironment(m_root->environment());
    // Both output streams are appended to the root's /.output file.
    start.setStandardOutputFile(m_root->path(QStringLiteral("/.output")), QIODevice::Append);
    start.setStandardErrorFile(m_root->path(QStringLiteral("/.output")), QIODevice::Append);
    QElapsedTimer clock;
    clock.start();
    start.start(m_daemon, QStringList());
    loop.exec();
    *ms = clock.nsecsElapsed() / 1e6;
    // The pid returned is the name's owner on the bus, not the pid of the process started here.
    start.waitForFinished(5000);
    m_daemonPid = m_bus->servicePid(QStringLiteral("com.korvix.Daemon"));
    return m_daemonPid;
}

void Bench::stopDaemon()
{
    // Also resets the pid when nothing was running. The 300 ms pause follows every stop before the
    // next start.
    if (m_daemonPid)
        Reaper::stop(m_daemonPid);
    m_daemonPid = 0;
    QThread::msleep(300);
}

qint64 Bench::busPid()
{
    // The bus daemon's pid, found through the name it owns itself.
    return m_bus->servicePid(QStringLiteral("org.freedesktop.DBus"));
}

// Wake-ups (or CPU milliseconds) a minute, one figure per window, for each pid in turn.
QList<double> Bench::perMinute(const QList<qint64> &pids, int window, int runs, bool cpu,
                               int settle)
{
    // Waits before the first window, 5000 ms by default, so start-up activity is not counted.
    QThread::msleep(static_cast<unsigned long>(settle));
    // One list of figures per pid, in the same order as pids.
    QList<QList<double>> figures;
    for (int i = 0; i < pids.size(); ++i)
        figures.append(QList<double>());
    for (int run = 0; run < runs; ++run) {
        QList<qint64> before;
        for (qint64 pid : pids)
            before << (cpu ? cpuNs(pid) : wakeUps(pid));
        // window is in seconds.
        QThread::msleep(static_cast<unsigned long>(window) * 1000);
        for (int i = 0; i < pids.size(); ++i) {
            const qint64 now = cpu ? cpuNs(pids[i]) : wakeUps(pids[i]);
            // Scaled to a minute. For example, 12 switches in a 30 s window give 12*60/30 = 24 a
            // minute. CPU nanoseconds are first divided by 1e6 to get milliseconds.
            figures[i] << (cpu ? (now - before[i]) / 1e6 : double(now - before[i])) * 60 / window;
        }
    }
    // One median per pid, taken over the runs.
    QList<double> result;
    for (const QList<double> &list : figures)
        result << median(list);
    return result;
}

void Bench::startFake(const QStringList &arguments)
{
    // The private bus starts korvixd-fake under the daemon's name with the given arguments. Every
    // caller stops it with stopService.
    m_bus->startService(bin + QStringLiteral("/korvixd-fake"), arguments,
                        QStringLiteral("com.korvix.Daemon"));
}

void Bench::run(int window, int runs)
{
    // Empty when the floor figure is 0. For example, 13.0 against 10.0 gives "1.30".
    const auto ratio = [](double a, double b) { return b > 0 ? number(a / b, 2) : QString(); };

    // Starts: the applet and the floor tray program, the daemon and the floor service.
    QList<double> appletStart, floorStart, appletLibs, floorLibs, appletRss, floorRss;
    QList<double> daemonStart, serviceStart, daemonLibs, serviceLibs;
    // Each run starts the daemon, then the applet, and stops the daemon before the floor tray
    // program starts. The floor is therefore measured with no daemon on the bus.
    for (int run = 0; run < runs; ++run) {
        double ms = 0;
        startDaemon(&ms);
        daemonStart << ms;
        daemonLibs << libraries(m_daemonPid);
        {
            ChildProcess applet;
            const qint64 pid = startTray(&applet, m_applet, &ms);
            appletStart << ms;
            // Libraries are counted 1.5 s after the icon appears. Resident memory is read 2.5 s
            // after the click that shows the monitor.
            QThread::msleep(1500);
            appletLibs << libraries(pid);
            activate(applet.property("item").toString());
            QThread::msleep(2500);
            appletRss << residentMiB(pid);
            stopChild(&applet, 5000);
        }
        stopDaemon();
        {
            ChildProcess floor;
            const qint64 pid = startTray(&floor, bin + QStringLiteral("/bench_floor_tray"), &ms);
            floorStart << ms;
            QThread::msleep(1500);
            floorLibs << libraries(pid);
            activate(floor.property("item").toString());
            QThread::msleep(2500);
            floorRss << residentMiB(pid);
            stopChild(&floor, 5000);
        }
        {
            // Timed like startDaemon, from start() to registration or 20 s. The libraries are read
            // from the started process's own pid.
            QDBusServiceWatcher watcher(QStringLiteral("com.korvix.BenchFloor"),
                                        QDBusConnection::systemBus(),
                                        QDBusServiceWatcher::WatchForRegistration);
            QEventLoop loop;
            QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop,
                             &QEventLoop::quit);
            QTimer::singleShot(20000, &loop, &QEventLoop::quit);
            ChildProcess service;
            QElapsedTimer clock;
            clock.start();
            service.start(bin + QStringLiteral("/bench_floor_service"), QStringList());
            loop.exec();
            serviceStart << clock.nsecsElapsed() / 1e6;
            serviceLibs << libraries(service.processId());
            stopChild(&service, 5000);
        }
    }
    m_rows << Row{QStringLiteral("applet start to tray icon (ms)"), number(median(appletStart), 1),
                  number(median(floorStart), 1), ratio(median(appletStart), median(floorStart)),
                  QStringLiteral("ratio <= 1.3")};
    m_rows << Row{QStringLiteral("applet libraries mapped"), number(median(appletLibs)),
                  number(median(floorLibs)), ratio(median(appletLibs), median(floorLibs)),
                  QString()};
    m_rows << Row{QStringLiteral("applet resident, monitor shown (MiB)"),
                  number(median(appletRss), 1), number(median(floorRss), 1),
                  ratio(median(appletRss), median(floorRss)), QStringLiteral("<= 40 MiB")};
    m_rows << Row{QStringLiteral("korvixd start to owning its name (ms)"),
                  number(median(daemonStart), 1), number(median(serviceStart), 1),
                  ratio(median(daemonStart), median(serviceStart)), QStringLiteral("ratio <= 1.3")};
    m_rows << Row{QStringLiteral("korvixd libraries mapped"), number(median(daemonLibs)),
                  number(median(serviceLibs)), ratio(median(daemonLibs), median(serviceLibs)),
                  QString()};

    // The round trip of "reply": the daemon against the floor service, both on the same bus.
    double ms = 0;
    // This daemon and the floor service stay up through the round trip and the idle stages, and
    // are stopped only after the idle stage.
    startDaemon(&ms);
    ChildProcess service;
    service.start(bin + QStringLiteral("/bench_floor_service"), QStringList());
    m_bus->waitForService(QStringLiteral("com.korvix.BenchFloor"));
    // Makes 200 untimed warm-up calls, then times 2000 calls. It returns microseconds per call:
    // 2000 calls in 100 ms give 100000000 / 1000 / 2000 = 50 us.
    const auto roundTrip = [](const QString &service, const QString &path,
                              const QString &interface, const QString &method) {
        const QDBusMessage call =
            QDBusMessage::createMethodCall(service, path, interface, method);
        QDBusConnection bus = QDBusConnection::systemBus();
        for (int i = 0; i < 200; ++i)
            bus.call(call);
        QElapsedTimer clock;
        clock.start();
        const int count = 2000;
        for (int i = 0; i < count; ++i)
            bus.call(call);
        return clock.nsecsElapsed() / 1000.0 / count;
    };
    QList<double> daemonTrip, floorTrip, getIdTrip;
    // Each run measures all three in turn, so a drift during the runs reaches every figure.
    for (int run = 0; run < runs; ++run) {
        daemonTrip << roundTrip(QStringLiteral("com.korvix.Daemon"),
                                QStringLiteral("/com/korvix/Daemon"),
                                QStringLiteral("com.korvix.Daemon"), QStringLiteral("reply"));
        floorTrip << roundTrip(QStringLiteral("com.korvix.BenchFloor"),
                               QStringLiteral("/com/korvix/Daemon"),
                               QStringLiteral("com.korvix.Daemon"), QStringLiteral("reply"));
        getIdTrip << roundTrip(QStringLiteral("org.freedesktop.DBus"),
                               QStringLiteral("/org/freedesktop/DBus"),
                               QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"));
    }
    m_rows << Row{QStringLiteral("reply round trip (us)"), number(median(daemonTrip), 1),
                  number(median(floorTrip), 1), ratio(median(daemonTrip), median(floorTrip)),
                  QStringLiteral("ratio <= 1.3 (GetId: %1 us)").arg(number(median(getIdTrip), 1))};

    // Idle and disconnected: the applet with the real daemon, the floors beside them.
    {
        ChildProcess applet;
        ChildProcess floor;
        // Both tray programs run at once. The start times written to ms are not used here.
        const qint64 appletPid = startTray(&applet, m_applet, &ms);
        const qint64 floorPid = startTray(&floor, bin + QStringLiteral("/bench_floor_tray"), &ms);
        // The order fixes the indices: 0 applet, 1 daemon, 2 bus daemon, 3 floor tray, 4 floor
        // service. The rows pair idle[0] with idle[3] and idle[1] with idle[4].
        const QList<double> idle = perMinute(
            {appletPid, m_daemonPid, busPid(), floorPid, service.processId()}, window, runs);
        m_rows << Row{QStringLiteral("idle, disconnected: applet wake-ups/min"), number(idle[0]),
                      number(idle[3]), QString(), QStringLiteral("0")};
        m_rows << Row{QStringLiteral("idle, disconnected: korvixd wake-ups/min"), number(idle[1]),
                      number(idle[4]), QString(), QStringLiteral("0")};
        m_rows << Row{QStringLiteral("idle, disconnected: bus daemon wake-ups/min"),
                      number(idle[2]), QString(), QString(), QStringLiteral("0")};
        stopChild(&applet, 5000);
        stopChild(&floor, 5000);
    }
    stopChild(&service, 5000);
    stopDaemon();

    // Connected, the monitor hidden: four figures a second come from the daemon.
    startFake({QStringLiteral("--demo")});
    {
        ChildProcess applet;
        const qint64 pid = startTray(&applet, m_applet, &ms);
        const QList<double> connected = perMinute({pid}, window, runs);
        m_rows << Row{QStringLiteral("connected, monitor hidden: applet wake-ups/min"),
                      number(connected[0]), QString(), QString(), QStringLiteral("<= 10")};
        stopChild(&applet, 5000);
    }
    // The fake has to be gone before the next startFake takes the same name, hence the 300 ms
    // pause.
    m_bus->stopService(QStringLiteral("com.korvix.Daemon"));
    QThread::msleep(300);

    // Connecting: the icon blinks for a minute; measured while it does.
    startFake({QStringLiteral("--state"), QStringLiteral("1")});
    {
        ChildProcess applet;
        const qint64 pid = startTray(&applet, m_applet, &ms);
        // At most 50 s of the window, shared over the runs, with at least 1 s each. A 60 s window
        // over 5 runs gives 10 s windows. A 3 s window over 5 runs gives 0, which is raised to 1.
        // With the 2 s settle, the windows stay under a minute.
        const int part = qMax(1, qMin(window, 50) / runs);
        const QList<double> wakes = perMinute({pid}, part, runs, false, 2000);
        stopChild(&applet, 5000);
        // A new applet, so the CPU windows also start from a fresh start of the applet instead of
        // following the wake-up windows.
        ChildProcess again;
        const qint64 second = startTray(&again, m_applet, &ms);
        const QList<double> cpu = perMinute({second}, part, runs, true, 2000);
        m_rows << Row{QStringLiteral("connecting (blinking): applet wake-ups/min"),
                      number(wakes[0]), QString(), QString(), QStringLiteral("<= 150")};
        m_rows << Row{QStringLiteral("connecting (blinking): applet CPU ms/min"),
                      number(cpu[0], 1), QString(), QString(), QString()};
        stopChild(&again, 5000);
    }
    m_bus->stopService(QStringLiteral("com.korvix.Daemon"));
}

void Bench::print() const
{
    // The label column is as wide as the longest label. The other columns are right-aligned in
    // fixed widths.
    int width = 0;
    for (const Row &row : m_rows)
        width = qMax(width, row.what.size());
    printf("%-*s  %10s  %10s  %6s  %s\n", width, "figure", "Korvix", "floor", "ratio", "goal");
    for (const Row &row : m_rows)
        printf("%-*s  %10s  %10s  %6s  %s\n", width, qPrintable(row.what),
               qPrintable(row.korvix), qPrintable(row.floor), qPrintable(row.ratio),
               qPrintable(row.goal));
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, and qMax raises it to 1. The same holds for runs
    // below.
    const int window = argc > 1 ? qMax(1, atoi(argv[1])) : 60;
    const int runs = argc > 2 ? qMax(1, atoi(argv[2])) : 5;
    Bench bench;
    if (!bench.setUp())
        return 1;
    bench.run(window, runs);
    // Recomputes the blink window with the same formula as run, so the header matches the figures.
    printf("Medians of %d runs; wake-ups are voluntary context switches summed over a process's "
           "threads, in windows of %d s (the blink in windows of %d s), given per minute.\n",
           runs, window, qMax(1, qMin(window, 50) / runs));
    bench.print();
    return 0;
}
