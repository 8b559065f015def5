// SPDX-License-Identifier: GPL-2.0-or-later
// Connecting for real (root only): korvixd in a network namespace of the test's own, the modem's
// line state in the kernel log, the simulated pppd and bridge helper making real interfaces.
#include "daemonsession.h"
#include "fakecommands.h"
#include "kernellog.h"
#include "netns.h"
#include "privatebus.h"
#include "reaper.h"
#include "scriptmanager.h"
#include "supervision.h"
#include "sysroot.h"

#include <QDBusConnection>
#include <QProcess>
#include <QSettings>
#include <QtTest>
#include <csignal>
#include <sys/stat.h>

// Each test gets a new network namespace, system root, fake commands, daemon session and signal
// recorder from init(), and cleanup() takes them down again. The private bus and its simulated HAL
// are made once in initTestCase() and are shared by every test. Tests configure the daemon, start
// it inside the namespace, drive it over D-Bus and then compare the recorded signals, the fake
// command calls and the daemon's log.
class TestDaemonConnect : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void connectsAndTerminates_data();
    void connectsAndTerminates();
    void connectsWhenIPv6ComesFirst();
    void failedAttempts_data();
    void failedAttempts();
    void bringsADroppedLinkBack();
    void endsAnEarlierPppdFirst();
    void terminateWhileSynchronizing();
    void terminateWhileConnecting();
    void leavesUnrelatedProcessesAlone();
    void hotPlug();
    void newModem();
    void restartsTheModem_data();
    void restartsTheModem();

private:
    // The default ids are the ones in modemUdi, so the stored udi and the stored ids name the same
    // device unless a test passes other ids.
    void configure(const QString &protocol, int vendor = 0x1110, int product = 0x9031);
    // The scenario file is overwritten between dials, so the next pppd run gets a different
    // course. bringsADroppedLinkBack relies on this.
    void setScenario(const QByteArray &scenario);
    qint64 startDaemon();
    qint64 pidFromFile(const QString &systemPath);
    QStringList pppdCalls();
    QString links();
    QByteArray namespaceId() const;

    // Made once per run. The members after it are remade for each test.
    QScopedPointer<PrivateBus> m_bus;
    QScopedPointer<NetNamespace> m_ns;
    QScopedPointer<SysRoot> m_root;
    QScopedPointer<FakeCommands> m_fakes;
    QScopedPointer<DaemonSession> m_daemon;
    QScopedPointer<SignalRecorder> m_signals;
};

namespace {
// The HAL path of the USB device with ids 1110:9031. configure() stores it as the udi, and hotPlug
// plugs and unplugs it.
const QString modemUdi = QStringLiteral("/org/freedesktop/Hal/devices/usb_device_1110_9031");
}

// The test's namespace as /proc/<pid>/ns/net names it: the daemon counts only its own pppd there.
QByteArray TestDaemonConnect::namespaceId() const
{
    // The bind mount under /run/netns shares its inode with the namespace, and /proc/<pid>/ns/net
    // links read "net:[<inode>]". Rebuilding that form lets pppd processes be matched to this
    // namespace. If stat fails, "none" is returned, which is not in that form and so matches no
    // link.
    struct stat info;
    if (stat(QFile::encodeName(QStringLiteral("/run/netns/") + m_ns->name()).constData(), &info) !=
        0)
        return QByteArray("none");
    return "net:[" + QByteArray::number(qulonglong(info.st_ino)) + ']';
}

void TestDaemonConnect::initTestCase()
{
    // A skip in initTestCase skips every test in the class.
    if (!NetNamespace::isAvailable() || !KernelLog::isWritable())
        QSKIP("needs root, the ip tool, /dev/net/tun and a writable /dev/kmsg");
    m_bus.reset(new PrivateBus);
    QVERIFY2(m_bus->isValid(), qPrintable(m_bus->errorString()));
    QVERIFY2(m_bus->startSimulatedHal(), qPrintable(m_bus->errorString()));
}

void TestDaemonConnect::init()
{
    // The namespace comes first. FakeCommands and DaemonSession both work on the root made just
    // before them, and the session also needs the shared bus.
    m_ns.reset(new NetNamespace);
    QVERIFY(m_ns->isValid());
    m_root.reset(new SysRoot);
    m_fakes.reset(new FakeCommands(*m_root));
    m_daemon.reset(new DaemonSession(*m_bus, *m_root));
    m_signals.reset(new SignalRecorder);
    // The line is up: the daemon dials at once.
    QVERIFY(KernelLog::write({"usb 1-2: [ueagle-atm] modem operational"}));
}

void TestDaemonConnect::cleanup()
{
    // The daemon goes first, so the tools it started can be reaped or stopped below without it
    // starting them again.
    m_daemon.reset();
    // The simulated tools that ended were adopted by this process: reap them.
    for (qint64 pid : Reaper::children()) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        // peek does not consume the file, so the second prefix check still reads from the start. A
        // readable comm with no live process is a finished child still waiting to be reaped.
        if (comm.open(QIODevice::ReadOnly) &&
            (comm.peek(64).startsWith("pppd") || comm.peek(64).startsWith("br2684ctl")) &&
            !Reaper::isAlive(pid))
            Reaper::waitForExit(pid, 0);
    }
    // Whatever the simulated tools left running in the namespace goes with it.
    for (const char *file : {"/var/run/ppp-korvix.pid", "/var/run/nas0.pid"}) {
        // A missing or empty pid file gives 0. The "> 1" check skips that case and never stops
        // init.
        const qint64 pid = pidFromFile(QLatin1String(file));
        if (pid > 1 && Reaper::isAlive(pid))
            Reaper::stop(pid);
    }
    // This is the reverse of the order in init(). The namespace goes last, after the processes
    // left in it have been stopped.
    m_signals.reset();
    m_fakes.reset();
    m_root.reset();
    m_ns.reset();
}

void TestDaemonConnect::configure(const QString &protocol, int vendor, int product)
{
    // The peers directory has to exist before the scripts below are written.
    m_root->mkdir(QStringLiteral("/etc/ppp/peers"));
    ScriptManager scripts;
    const QString login = QStringLiteral("jan@neostrada.pl");
    // PPPoA gets VPI 0 and VCI 35, the same values stored in the settings below and passed to the
    // bridge helper as "-a 0.35".
    QVERIFY(protocol == QLatin1String("PPPoE") ? scripts.writePPPoEScript(login)
                                               : scripts.writePPPoAScript(0, 35, login));
    QVERIFY(scripts.writeSecretScripts(login, QStringLiteral("tajne haslo")));
    QVERIFY(scripts.writeOptionsScript());
    // Name servers as the tool leaves them: nothing for the daemon to correct.
    QVERIFY(m_root->write(QStringLiteral("/etc/resolv.conf"), "nameserver 194.204.159.1\n"));
    // QSettings writes its values when it is destroyed at the end of this function. A later
    // QSettings, as in hotPlug, therefore reads them from the file.
    QSettings settings(m_root->path(QStringLiteral("/opt/korvix/.daemon_ng.ini")),
                       QSettings::IniFormat);
    settings.setValue(QStringLiteral("protocol"), protocol);
    settings.setValue(QStringLiteral("vpi"), QStringLiteral("0"));
    settings.setValue(QStringLiteral("vci"), QStringLiteral("35"));
    settings.setValue(QStringLiteral("modem"), QStringLiteral("Sagem F@st 800"));
    settings.setValue(QStringLiteral("vendor_id"), vendor);
    settings.setValue(QStringLiteral("product_id"), product);
    settings.setValue(QStringLiteral("udi"), modemUdi);
}

void TestDaemonConnect::setScenario(const QByteArray &scenario)
{
    QVERIFY(m_root->write(QStringLiteral("/.fakes/pppd.scenario"), scenario + '\n'));
}

qint64 TestDaemonConnect::startDaemon()
{
    // KORVIX_SIM_BIN goes at the front of PATH, so pppd and the bridge helper are the simulated
    // ones that make real interfaces.
    QProcessEnvironment env = m_root->environment();
    // The simulated pppd and bridge helper come before the fake commands.
    env.insert(QStringLiteral("PATH"),
               QStringLiteral(KORVIX_SIM_BIN ":") + env.value(QStringLiteral("PATH")));
    // The exec prefix runs the daemon inside the namespace. A pid of 0 means the start failed; the
    // reason is printed, and callers fail with QVERIFY.
    const qint64 pid = m_daemon->start({}, m_ns->execPrefix(), env);
    if (!pid)
        qWarning("%s", qPrintable(m_daemon->error()));
    return pid;
}

qint64 TestDaemonConnect::pidFromFile(const QString &systemPath)
{
    if (!m_root)
        return 0;
    // Only the first line holds the pid; pppd's pid file names the interface on its second line. A
    // missing file or a value that is not a number gives 0. With no root, as after an init() that
    // failed before making one, it also gives 0.
    return m_root->read(systemPath).split('\n').first().trimmed().toLongLong();
}

// The interfaces in the namespace, as "ip link" lists them.
QString TestDaemonConnect::links()
{
    // "-o" puts each interface on one line. The output is read even if ip has not finished within
    // 10 s.
    QProcess ip;
    ip.start(QStringLiteral("ip"), {QStringLiteral("-n"), m_ns->name(), QStringLiteral("-o"),
                                    QStringLiteral("link"), QStringLiteral("show")});
    ip.waitForFinished(10000);
    return QString::fromLatin1(ip.readAllStandardOutput());
}

QStringList TestDaemonConnect::pppdCalls()
{
    // Each recorded argument list is joined with spaces, so a whole call can be compared as one
    // string.
    QStringList calls;
    for (const QStringList &call : m_fakes->callsOf(QStringLiteral("pppd")))
        calls << call.join(QLatin1Char(' '));
    return calls;
}

void TestDaemonConnect::connectsAndTerminates_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::newRow("PPPoA") << "PPPoA";
    QTest::newRow("PPPoE") << "PPPoE";
}

void TestDaemonConnect::connectsAndTerminates()
{
    QFETCH(QString, protocol);
    configure(protocol);
    QVERIFY(startDaemon());
    // Going by these tests, state 2 means no link (it is also the state after
    // terminateConnection), 1 means dialling and 0 means connected.
    QCOMPARE(DaemonSession::value(QStringLiteral("getConnectionState")), QVariant(2));

    DaemonSession::call(QStringLiteral("establishConnection"));
    // The "connectionState(" prefix matches any state, and one such signal ends every attempt. On
    // failure the message lists what was recorded.
    QVERIFY2(m_signals->waitFor(QStringLiteral("connectionState(")),
             qPrintable(m_signals->events().join(QLatin1Char(' '))));
    // This is the exact order: dialling disables the connect action, success re-enables it, and
    // the state comes last.
    QCOMPARE(m_signals->events(),
             (QStringList{"setEnabledConnect(false)", "establishingConnection()",
                          "connectionEstablished()", "IP(10.64.64.1)", "defaultRoute(ppp0)",
                          "setEnabledConnect(true)", "connectionState(0)"}));
    // nopersist: the daemon alone dials again, whatever the peer file says.
    QCOMPARE(pppdCalls(), QStringList{"pppd debug linkname korvix call korvix nopersist"});
    QCOMPARE(DaemonSession::value(QStringLiteral("getConnectionState")), QVariant(0));
    QCOMPARE(DaemonSession::value(QStringLiteral("getIP")).toString(),
             QStringLiteral("10.64.64.1"));
    QCOMPARE(DaemonSession::value(QStringLiteral("getDefaultRoute")).toString(),
             QStringLiteral("ppp0"));
    if (protocol == QLatin1String("PPPoE")) {
        QVERIFY(m_fakes->callLines().contains(QStringLiteral("modprobe br2684")));
        QVERIFY(
            m_fakes->callLines().contains(QStringLiteral("br2684ctl_amd64 -b -c 0 -e 0 -a 0.35")));
        // For PPPoE the bridge helper keeps running while connected, and its pid file names it.
        QVERIFY(Reaper::isAlive(pidFromFile(QStringLiteral("/var/run/nas0.pid"))));
    }

    // Connected: a second request starts no second pppd.
    DaemonSession::call(QStringLiteral("establishConnection"));
    // "reply" reports the answer to the last call. True here means the second request was
    // accepted, yet the count below shows no new pppd started.
    QCOMPARE(DaemonSession::value(QStringLiteral("reply")), QVariant(true));
    QCOMPARE(pppdCalls().size(), 1);

    // The pids are read before terminating because the daemon removes the pppd pid file, as
    // checked below. Under PPPoA there is no nas0.pid, so bridge is 0 and is not used.
    const qint64 pppd = pidFromFile(QStringLiteral("/var/run/ppp-korvix.pid"));
    const qint64 bridge = pidFromFile(QStringLiteral("/var/run/nas0.pid"));
    QVERIFY(Reaper::isAlive(pppd));
    // Clearing the recorder leaves only the signals caused by the termination.
    m_signals->clear();
    DaemonSession::call(QStringLiteral("terminateConnection"));
    QVERIFY(m_signals->waitFor(QStringLiteral("connectionTerminated()")));
    // The processes end some time after the signal, so this check keeps retrying until they are
    // gone.
    QTRY_VERIFY(!Reaper::isAlive(pppd));
    if (protocol == QLatin1String("PPPoE"))
        QTRY_VERIFY(!Reaper::isAlive(bridge));
    QTRY_COMPARE(DaemonSession::value(QStringLiteral("getConnectionState")), QVariant(2));
    QVERIFY(!m_root->exists(QStringLiteral("/var/run/ppp-korvix.pid")));
    // The password never reaches the log, not even through pppd's lines.
    QVERIFY(!m_daemon->daemonLog().contains("tajne"));
    QVERIFY(m_daemon->daemonLog().contains("local  IP address 10.64.64.1"));
}

// With a provider that offers IPv6, IPv6CP can come up before IPCP: pppd detaches then (its
// foreground ends with 0) and says "local  IP address" only to the system log. The link is up
// when ppp0 has its IPv4 address, and from then on it is watched as any other.
void TestDaemonConnect::connectsWhenIPv6ComesFirst()
{
    configure(QStringLiteral("PPPoE"));
    // With IPv6 enabled in the namespace, the simulated pppd can bring IPv6CP up before IPCP,
    // following the scenario's "ipv6-first".
    QVERIFY(m_ns->setIpv6(true));
    setScenario("drop-after 4 ipv6-first");
    // A second listener for the daemon's byte counts. Counts arriving after the detach show that
    // the link is watched even without pppd's foreground.
    DaemonSignals figures;
    QVERIFY(figures.isConnected());
    QSignalSpy bytes(&figures, &DaemonSignals::transmissionBytes);
    QVERIFY(startDaemon());
    DaemonSession::call(QStringLiteral("establishConnection"));
    QVERIFY2(m_signals->waitFor(QStringLiteral("connectionState(")),
             qPrintable(m_daemon->daemonLog()));
    QCOMPARE(m_signals->events(),
             (QStringList{"setEnabledConnect(false)", "establishingConnection()",
                          "connectionEstablished()", "IP(10.64.64.1)", "defaultRoute(ppp0)",
                          "setEnabledConnect(true)", "connectionState(0)"}));
    const QByteArray log = m_daemon->daemonLog();
    QVERIFY(log.contains("updetach is set. Now detaching."));
    QVERIFY(log.contains("pppd returned 0"));
    // The address must not come from pppd's output while connecting, since pppd had already
    // detached. The daemon has to find it on ppp0.
    QVERIFY(!log.contains("debugConnecting(): local  IP address"));
    QCOMPARE(DaemonSession::value(QStringLiteral("getConnectionState")), QVariant(0));
    QCOMPARE(DaemonSession::value(QStringLiteral("getIP")).toString(),
             QStringLiteral("10.64.64.1"));
    QTRY_VERIFY(bytes.size() >= 2);

    // The line drops: the daemon sees it without a word from pppd, and dials again.
    setScenario("success ipv6-first");
    m_signals->clear();
    QVERIFY2(m_signals->waitFor(QStringLiteral("connectionTerminated()"), 10000),
             qPrintable(m_daemon->daemonLog()));
    QVERIFY(m_signals->waitFor(QStringLiteral("connectionState(2)")));
    QVERIFY2(m_signals->waitFor(QStringLiteral("connectionEstablished()"), 15000),
             qPrintable(m_daemon->daemonLog()));
    // The first pppd plus exactly one redial.
    QCOMPARE(pppdCalls().size(), 2);
}

void TestDaemonConnect::failedAttempts_data()
{
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<QString>("signal");
    QTest::newRow("account refused") << QByteArray("auth-fail") << "invalidAccountData()";
    QTest::newRow("no PPPoE offer") << QByteArray("no-pado") << "connectionTimeout()";
    // With no kernel support, no specific signal comes between "establishingConnection()" and the
    // connect action being re-enabled.
    QTest::newRow("no kernel support") << QByteArray("no-kernel") << QString();
}

void TestDaemonConnect::failedAttempts()
{
    QFETCH(QByteArray, scenario);
    QFETCH(QString, signal);
    configure(QStringLiteral("PPPoE"));
    setScenario(scenario);
    QVERIFY(startDaemon());
    DaemonSession::call(QStringLiteral("establishConnection"));
    QVERIFY2(m_signals->waitFor(QStringLiteral("connectionState(")),
             qPrintable(m_signals->events().join(QLatin1Char(' '))));
    QStringList expected{"setEnabledConnect(false)", "establishingConnection()"};
    if (!signal.isEmpty())
        expected << signal;
    expected << "setEnabledConnect(true)"
             << "connectionState(2)";
    QVERIFY2(m_signals->events() == expected,
             qPrintable(m_signals->events().join(QLatin1Char(' ')) + m_daemon->daemonLog()));
    QCOMPARE(m_signals->count(QStringLiteral("connectionEstablished")), 0);
    // A failed first attempt is the user's to repeat.
    QTest::qWait(6000);
    QCOMPARE(pppdCalls().size(), 1);
}

void TestDaemonConnect::bringsADroppedLinkBack()
{
    configure(QStringLiteral("PPPoA"));
    setScenario("drop-after 2");
    QVERIFY(startDaemon());
    DaemonSession::call(QStringLiteral("establishConnection"));
    QVERIFY(m_signals->waitFor(QStringLiteral("connectionEstablished()")));
    // The next pppd keeps its link.
    setScenario("success");
    QVERIFY2(m_signals->waitFor(QStringLiteral("connectionTerminated()"), 10000),
             qPrintable(m_signals->events().join(QLatin1Char(' '))));
    // The state follows the end; it may arrive a moment after it.
    const int at = m_signals->events().indexOf(QStringLiteral("connectionTerminated()"));
    QTRY_COMPARE(m_signals->events().value(at + 1), QStringLiteral("connectionState(2)"));
    m_signals->clear();
    // Back after 5 s, without anyone asking.
    QVERIFY2(m_signals->waitFor(QStringLiteral("connectionEstablished()"), 15000),
             qPrintable(m_daemon->daemonLog()));
    QCOMPARE(pppdCalls().size(), 2);
    QVERIFY(m_daemon->daemonLog().contains("connecting again in 5 s"));
    QTRY_COMPARE(DaemonSession::value(QStringLiteral("getConnectionState")), QVariant(0));
    // The peer file says persist, but pppd was told nopersist: the pppd whose line dropped
    // ended, and did not dial beside the daemon's. One pppd, one interface.
    QVERIFY(pppdCalls().at(1).endsWith(QLatin1String(" nopersist")));
    // This gives a stray second pppd time to dial before the count is taken. The namespace id
    // limits the count to this test's namespace.
    QTest::qWait(2000);
    QCOMPARE(Supervision::runningLinkPppd(QStringLiteral("korvix"), namespaceId()).size(), 1);
    QVERIFY2(!links().contains(QLatin1String("ppp1")), qPrintable(links()));

    // Told to stop, it stays down.
    DaemonSession::call(QStringLiteral("terminateConnection"));
    QTRY_COMPARE(DaemonSession::value(QStringLiteral("getConnectionState")), QVariant(2));
    // The wait again passes the 5 s redial delay, so a redial after terminateConnection would have
    // been counted.
    QTest::qWait(6000);
    QCOMPARE(pppdCalls().size(), 2);
}

// A pppd of the link that the daemon did not start (left from before, or started by hand) is
// ended before the daemon dials: two would dial the same account and share the pid files.
void TestDaemonConnect::endsAnEarlierPppdFirst()
{
    configure(QStringLiteral("PPPoA"));
    // The earlier pppd reads "hang", so it is still running when the daemon starts. The scenario
    // is switched to "success" only after its pid file exists, and the daemon's own pppd then
    // connects.
    setScenario("hang");
    QProcess earlier;
    QProcessEnvironment env = m_root->environment();
    env.insert(QStringLiteral("PATH"),
               QStringLiteral(KORVIX_SIM_BIN ":") + env.value(QStringLiteral("PATH")));
    earlier.setProcessEnvironment(env);
    // This is the same link name and peer as the daemon's own call, run inside the namespace with
    // the same PATH. Only the nopersist and debug options are left out.
    const QStringList command =
        m_ns->execPrefix() + QStringList{QStringLiteral("pppd"), QStringLiteral("linkname"),
                                         QStringLiteral("korvix"), QStringLiteral("call"),
                                         QStringLiteral("korvix")};
    earlier.start(command.first(), command.mid(1));
    QVERIFY(earlier.waitForStarted());
    QTRY_VERIFY(m_root->exists(QStringLiteral("/var/run/ppp-korvix.pid")));

    setScenario("success");
    QVERIFY(startDaemon());
    DaemonSession::call(QStringLiteral("establishConnection"));
    QVERIFY2(m_signals->waitFor(QStringLiteral("connectionState(")),
             qPrintable(m_daemon->daemonLog()));
    QCOMPARE(m_signals->events().last(), QStringLiteral("connectionState(0)"));
    QTRY_COMPARE(earlier.state(), QProcess::NotRunning);
    // pppd documents 5 as the status for ending on SIGINT, SIGTERM or SIGHUP. It shows the earlier
    // pppd was ended, not left to fail.
    QCOMPARE(earlier.exitCode(), 5);
    QVERIFY(m_daemon->daemonLog().contains("still runs for the link; ending it first"));
    QCOMPARE(Supervision::runningLinkPppd(QStringLiteral("korvix"), namespaceId()).size(), 1);
    // The second line of the pid file names the interface. ppp0 means the daemon's pppd took the
    // first interface, so no second one exists beside it.
    QCOMPARE(m_root->read(QStringLiteral("/var/run/ppp-korvix.pid")).split('\n').value(1),
             QByteArray("ppp0"));
    QVERIFY2(!links().contains(QLatin1String("ppp1")), qPrintable(links()));
}

void TestDaemonConnect::terminateWhileSynchronizing()
{
    configure(QStringLiteral("PPPoA"));
    // This log line comes after the "operational" line written in init(), so the daemon finds the
    // line not up yet and reports synchronizing instead of dialling.
    QVERIFY(KernelLog::write({"usb 1-2: [ueagle-atm] (re)booting started"}));
    QVERIFY(startDaemon());
    DaemonSession::call(QStringLiteral("establishConnection"));
    QVERIFY(m_signals->waitFor(QStringLiteral("synchronizing()")));
    DaemonSession::call(QStringLiteral("terminateConnection"));
    QVERIFY(m_signals->waitFor(QStringLiteral("connectionState(2)")));
    // The line comes up later: nothing is dialled any more.
    QVERIFY(KernelLog::write({"usb 1-2: [ueagle-atm] modem operational"}));
    QTest::qWait(6000);
    QVERIFY(pppdCalls().isEmpty());
    // The single re-enable comes from the termination. The line coming up afterwards triggers
    // neither a dial nor a second one.
    QCOMPARE(m_signals->count(QStringLiteral("setEnabledConnect(true)")), 1);
}

void TestDaemonConnect::terminateWhileConnecting()
{
    configure(QStringLiteral("PPPoA"));
    // A hanging pppd keeps the daemon in state 1 until it is told to stop.
    setScenario("hang");
    QVERIFY(startDaemon());
    DaemonSession::call(QStringLiteral("establishConnection"));
    QTRY_COMPARE(pppdCalls().size(), 1);
    // Either sign shows that pppd has got far enough for terminateConnection to have a process to
    // end.
    QTRY_VERIFY(m_root->exists(QStringLiteral("/var/run/ppp-korvix.pid")) ||
                m_daemon->daemonLog().contains("Using interface"));
    QCOMPARE(DaemonSession::value(QStringLiteral("getConnectionState")), QVariant(1));
    DaemonSession::call(QStringLiteral("terminateConnection"));
    QVERIFY(m_signals->waitFor(QStringLiteral("connectionState(2)")));
    QVERIFY(m_daemon->daemonLog().contains("pppd returned 5"));
    QCOMPARE(m_signals->count(QStringLiteral("connectionEstablished")), 0);
}

void TestDaemonConnect::leavesUnrelatedProcessesAlone()
{
    configure(QStringLiteral("PPPoA"));
    QProcess unrelated;
    // sleep 60 stands in for a process that is alive but is neither pppd nor the bridge helper.
    unrelated.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(unrelated.waitForStarted());
    // A stale pid file names a process that has nothing to do with the link.
    m_root->write(QStringLiteral("/var/run/ppp-korvix.pid"),
                  QByteArray::number(unrelated.processId()) + "\nppp0\n");
    m_root->write(QStringLiteral("/var/run/nas0.pid"),
                  QByteArray::number(unrelated.processId()) + "\n");
    QVERIFY(startDaemon());
    DaemonSession::call(QStringLiteral("terminateConnection"));
    QVERIFY(m_signals->waitFor(QStringLiteral("connectionTerminated()")));
    // This gives the daemon time to act on the pid files before the process is checked. The
    // killall check shows it did not fall back to ending processes by name.
    QTest::qWait(3500);
    QCOMPARE(unrelated.state(), QProcess::Running);
    QVERIFY(m_daemon->daemonLog().contains("is not the suite's pppd or bridge helper"));
    QVERIFY(m_fakes->callsOf(QStringLiteral("killall")).isEmpty());
    unrelated.kill();
    unrelated.waitForFinished();
}

void TestDaemonConnect::hotPlug()
{
    configure(QStringLiteral("PPPoA"));
    {
        QSettings settings(m_root->path(QStringLiteral("/opt/korvix/.daemon_ng.ini")),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("connect_at_modem_plug"), true);
    }
    QVERIFY(startDaemon());
    // The simulated HAL has no such device yet, so the configured modem counts as unplugged at
    // start.
    QCOMPARE(DaemonSession::value(QStringLiteral("getIsModemPlugged")), QVariant(false));

    // A forged removal from anyone but HAL changes nothing.
    QDBusMessage forged = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Hal/Manager"),
                                                     QStringLiteral("org.freedesktop.Hal.Manager"),
                                                     QStringLiteral("DeviceRemoved"));
    forged << modemUdi;

    QCOMPARE(m_bus->plugUsbDevice(modemUdi, 0x1110, 0x9031), modemUdi);
    // With connect_at_modem_plug set, plugging the configured modem is enough to dial; no
    // establishConnection call is made.
    QVERIFY(m_signals->waitFor(QStringLiteral("modemPlugged(Sagem F@st 800)"), 10000));
    QVERIFY2(m_signals->waitFor(QStringLiteral("connectionEstablished()")),
             qPrintable(m_signals->events().join(QLatin1Char(' '))));
    QCOMPARE(DaemonSession::value(QStringLiteral("getIsModemPlugged")), QVariant(true));

    QVERIFY(QDBusConnection::systemBus().send(forged));
    // The call is a round trip to the daemon, made before counting the unplug signals.
    QCOMPARE(DaemonSession::value(QStringLiteral("reply")), QVariant(true));
    QCOMPARE(m_signals->count(QStringLiteral("modemUnplugged")), 0);

    QVERIFY(m_bus->unplug(modemUdi));
    QVERIFY(m_signals->waitFor(QStringLiteral("modemUnplugged()")));
    QVERIFY(m_signals->waitFor(QStringLiteral("connectionTerminated()")));
    QTRY_COMPARE(DaemonSession::value(QStringLiteral("getConnectionState")), QVariant(2));
    QCOMPARE(DaemonSession::value(QStringLiteral("getIsModemPlugged")), QVariant(false));
}

void TestDaemonConnect::newModem()
{
    configure(QStringLiteral("PPPoA"));
    QVERIFY(startDaemon());
    // Nothing on offer: the configured modem stays.
    DaemonSession::call(QStringLiteral("useNewModem"));
    QVERIFY(m_daemon->daemonLog().contains("no new modem is plugged in"));

    // A second modem with ids other than the configured ones. It is offered as new but not used
    // until useNewModem.
    const QString speedtouch = QStringLiteral("/org/freedesktop/Hal/devices/usb_device_6b9_4061");
    QCOMPARE(m_bus->plugUsbDevice(speedtouch, 0x06b9, 0x4061), speedtouch);
    QVERIFY(m_signals->waitFor(QStringLiteral("newModemPlugged(Thomson Speedtouch 330)"), 10000));
    DaemonSession::call(QStringLiteral("useNewModem"));
    QVERIFY(m_signals->waitFor(QStringLiteral("modemPlugged(Thomson Speedtouch 330)")));
    QSettings settings(m_root->path(QStringLiteral("/opt/korvix/.daemon_ng.ini")),
                       QSettings::IniFormat);
    // The ids are stored in decimal: 0x06b9 is 6*256 + 185 = 1721, and 0x4061 is 64*256 + 97 =
    // 16481.
    QCOMPARE(settings.value(QStringLiteral("vendor_id")).toInt(), 1721);
    QCOMPARE(settings.value(QStringLiteral("product_id")).toInt(), 16481);
    QCOMPARE(settings.value(QStringLiteral("udi")).toString(), speedtouch);
    QCOMPARE(settings.value(QStringLiteral("modem")).toString(),
             QStringLiteral("Thomson Speedtouch 330"));
    QVERIFY(m_bus->unplug(speedtouch));
}

void TestDaemonConnect::restartsTheModem_data()
{
    QTest::addColumn<QByteArray>("rmmod");
    QTest::addColumn<QByteArray>("modprobe");
    QTest::addColumn<QStringList>("logged");
    // Each row gives what rmmod and modprobe print. An empty value leaves that fake with its
    // default answer. The expected log lines show that the daemon reports each tool's exit status
    // and its trimmed output.
    const QByteArray inUse = "rmmod: ERROR: Module unicorn_usb_eth is in use\n";
    const QByteArray missing = "modprobe: FATAL: Module unicorn_usb_eth not found in directory "
                               "/lib/modules/6.1.0-18-amd64\n";
    QTest::addRow("reloaded") << QByteArray() << QByteArray()
                              << QStringList{"rmmod unicorn_usb_eth: success.",
                                             "modprobe unicorn_usb_eth: success."};
    QTest::addRow("in use") << inUse << QByteArray()
                            << QStringList{"rmmod unicorn_usb_eth: failed (status 1): " +
                                           QString::fromLatin1(inUse).trimmed()};
    QTest::addRow("missing") << QByteArray() << missing
                             << QStringList{"modprobe unicorn_usb_eth: failed (status 1): " +
                                            QString::fromLatin1(missing).trimmed()};
}

void TestDaemonConnect::restartsTheModem()
{
    QFETCH(QByteArray, rmmod);
    QFETCH(QByteArray, modprobe);
    QFETCH(QStringList, logged);
    // These ids configure a modem for which the daemon uses unicorn_usb_eth, the module the rows
    // name.
    configure(QStringLiteral("PPPoA"), 0x0483, 0x0138);
    QVERIFY(startDaemon());
    // Only after the start-up's own driver test, which runs modprobe too.
    QTRY_VERIFY(
        !m_fakes->callLines().filter(QRegularExpression(QStringLiteral("^modprobe "))).isEmpty());
    if (!rmmod.isEmpty())
        m_fakes->setAnswer(QStringLiteral("rmmod"), rmmod, 1);
    if (!modprobe.isEmpty())
        m_fakes->setAnswer(QStringLiteral("modprobe"), modprobe, 1);
    DaemonSession::call(QStringLiteral("restartModem"));
    QVERIFY(m_signals->waitFor(QStringLiteral("restartModemFinished()")));
    // The started and finished signals must be the first two events, with nothing between them.
    QVERIFY2(m_signals->events().mid(0, 2) ==
                 (QStringList{"restartModemStarted()", "restartModemFinished()"}),
             qPrintable(m_signals->events().join(QLatin1Char(' '))));
    const QStringList lines = m_fakes->callLines();
    const int rmmodAt = lines.indexOf(QStringLiteral("rmmod unicorn_usb_eth"));
    QVERIFY(rmmodAt >= 0);
    // Searching from rmmodAt skips the startup modprobe. In every row, including "in use",
    // modprobe has to follow rmmod.
    QCOMPARE(lines.indexOf(QStringLiteral("modprobe unicorn_usb_eth"), rmmodAt) > rmmodAt, true);
    // What the kernel's tools said reaches the log, so a driver in use or missing is told.
    for (const QString &line : logged)
        QTRY_VERIFY2(m_daemon->daemonLog().contains(line.toLocal8Bit()),
                     qPrintable(m_daemon->daemonLog()));
}

// There is no GUI; the core application's event loop carries the D-Bus traffic and the process
// signals.
QTEST_GUILESS_MAIN(TestDaemonConnect)
#include "tst_daemonconnect.moc"
