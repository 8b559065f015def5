// SPDX-License-Identifier: GPL-2.0-or-later
// The simulated pppd and bridge helper that the daemon's tests and the demo run: their output,
// exit codes, pid files, and the interfaces, addresses and routes they leave in a network
// namespace of the test's own (root only; the rest runs anywhere).
#include "netns.h"
#include "reaper.h"
#include "scriptmanager.h"
#include "sysroot.h"

#include <QFile>
#include <QProcess>
#include <QtTest>
#include <csignal>

namespace {

// Directory of the simulated tools, fixed at build time by KORVIX_SIM_BIN; run() puts it first on
// PATH, and initTestCase checks that both tools exist there.
const QString simBin = QStringLiteral(KORVIX_SIM_BIN);
// The quote and the backslash test escaping: the CHAP row expects the name printed with a
// backslash before each of them.
const QString login = QStringLiteral("jan\"kowal\\ski@example.pl");
// The scenarios test asserts that this value appears neither in the pppd log nor in anything the
// tool prints.
const QString password = QStringLiteral("Pa55-never-shown");

// Outcome of one finished run. exitCode stays -1 when the process was left running for the caller,
// timed out, or did not exit normally; out and err then stay empty.
struct Result
{
    int exitCode = -1;
    QStringList out;
    QStringList err;
};

// Decodes as Latin-1 and drops empty lines, so a trailing newline adds no blank entry and blank
// lines never count for inOrder.
QStringList lines(const QByteArray &text)
{
    return QString::fromLatin1(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// True when every expected line appears in order among the lines.
bool inOrder(const QStringList &lines, const QStringList &expected)
{
    // Greedy subsequence match: other lines may come between the expected ones. For lines {a, x,
    // b}, expected {a, b} moves at from 0 to 2 and passes, while {b, a} stops at 1 and fails. An
    // empty expected list always passes, and a repeated expected line needs a repeated line.
    int at = 0;
    for (const QString &line : lines)
        if (at < expected.size() && line == expected.at(at))
            ++at;
    return at == expected.size();
}

// An empty result, for instance when the process has already gone, makes the callers' comparisons
// fail instead of aborting the test.
QByteArray readProc(qint64 pid, const char *name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// QtTest runs the private slots in declaration order: initTestCase once, then each test once per
// data row, with cleanup after every row.
class TestSimPppd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void refusesWithoutSystemRoot_data();
    void refusesWithoutSystemRoot();
    void optionErrors_data();
    void optionErrors();
    void bridgeHelper_data();
    void bridgeHelper();
    void scenarios_data();
    void scenarios();
    void hangsUntilTerminated_data();
    void hangsUntilTerminated();
    void staysInForegroundWithoutUpdetach();
    void persistDialsAgain_data();
    void persistDialsAgain();

private:
    // Runs a simulated tool (through PATH, as the daemon does) inside ns, or here without one.
    Result run(const SysRoot &root, const QStringList &command, NetNamespace *ns = nullptr,
               QProcess *keep = nullptr);
    // Runs ip -n against the namespace's name and returns only its standard output. Whether ip
    // finished within 10 s is not checked, so a failure simply shows up as text that lacks what
    // the caller looks for.
    QString ipOutput(NetNamespace &ns, const QStringList &arguments);
    // The options script is written only when updetach is true. A failed QVERIFY here marks the
    // test failed but returns only from this helper, so the caller carries on.
    void writePeer(SysRoot &root, const QString &protocol, bool updetach = true);
    // Starts the bridge helper in ns, so the PPPoE plug-in finds nas0 there.
    bool startBridge(const SysRoot &root, NetNamespace &ns);
    // Takes the first line of a pid file as a number. Text that does not parse yields 0, which
    // callers reject with their pid > 1 checks.
    qint64 pidFrom(const SysRoot &root, const QString &file);

    QList<qint64> m_started; // processes that outlive a run, stopped after each test
};

// Runs once, before any test.
void TestSimPppd::initTestCase()
{
    // Fails early when the build did not produce the simulated tools, instead of letting each row
    // fail on a missing binary.
    QVERIFY(QFile::exists(simBin + QStringLiteral("/pppd")));
    QVERIFY(QFile::exists(simBin + QStringLiteral("/br2684ctl_amd64")));
    // The detached processes are handed to the test, so it can see how they end.
    QVERIFY(Reaper::become());
}

// Stopping every recorded pid after each row keeps a detached pppd or bridge helper from one row
// from interfering with the next. Clearing the list prevents a second stop of the same pid.
void TestSimPppd::cleanup()
{
    for (const qint64 pid : qAsConst(m_started))
        Reaper::stop(pid);
    m_started.clear();
}

// The caller owns keep when it is given. The call then returns as soon as the start is requested,
// and the caller waits, signals and reads the output.
Result TestSimPppd::run(const SysRoot &root, const QStringList &command, NetNamespace *ns,
                        QProcess *keep)
{
    QProcessEnvironment env = root.environment();
    // Putting the simulated directory first makes a bare tool name, as the namespace prefix passes
    // it on, resolve to the simulated tool before any real one.
    env.insert(QStringLiteral("PATH"),
               simBin + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    QProcess local;
    QProcess &process = keep ? *keep : local;
    process.setProcessEnvironment(env);
    // With a namespace, the command follows the namespace's exec prefix, so the prefix's first
    // element is the program actually started.
    const QStringList full = (ns ? ns->execPrefix() : QStringList()) + command;
    // Without a namespace, the tool is started by absolute path from the simulated directory
    // instead of being looked up on PATH.
    process.start(ns ? full.first() : simBin + QLatin1Char('/') + full.first(), full.mid(1));
    Result result;
    if (keep) // left running for the caller
        return result;
    // Caps a run at 15 s. A tool that hangs is killed and reaped, and the result keeps exitCode -1
    // with no output collected.
    if (!process.waitForFinished(15000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // A crash or a kill gives -1, which no table row expects, so it always fails the comparison.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = lines(process.readAllStandardOutput());
    result.err = lines(process.readAllStandardError());
    return result;
}

QString TestSimPppd::ipOutput(NetNamespace &ns, const QStringList &arguments)
{
    QProcess ip;
    // The -n option makes ip act inside the test's namespace, so the host's links and routes never
    // show up here.
    ip.start(QStringLiteral("ip"), QStringList{QStringLiteral("-n"), ns.name()} + arguments);
    ip.waitForFinished(10000);
    return QString::fromLatin1(ip.readAllStandardOutput());
}

void TestSimPppd::writePeer(SysRoot &root, const QString &protocol, bool updetach)
{
    // Creates the peers directory inside the system root before ScriptManager writes the scripts.
    QVERIFY(root.mkdir(QStringLiteral("/etc/ppp/peers")));
    ScriptManager scripts;
    QVERIFY(!updetach || scripts.writeOptionsScript());
    QVERIFY(scripts.writeSecretScripts(login, password));
    // Any protocol other than PPPoE is written as PPPoA, with the 8 and 35 arguments that match
    // the "Connect: ppp0 <--> 8.35" line expected in the scenarios table.
    if (protocol == QLatin1String("PPPoE"))
        QVERIFY(scripts.writePPPoEScript(login));
    else
        QVERIFY(scripts.writePPPoAScript(8, 35, login));
}

bool TestSimPppd::startBridge(const SysRoot &root, NetNamespace &ns)
{
    // The bridge helper runs inside the namespace, as the daemon would start it, and is expected
    // to exit 0 while leaving its pid file behind.
    const Result bridge = run(root,
                              {QStringLiteral("br2684ctl_amd64"), QStringLiteral("-b"),
                               QStringLiteral("-c"), QStringLiteral("0"), QStringLiteral("-e"),
                               QStringLiteral("0"), QStringLiteral("-a"), QStringLiteral("8.35")},
                              &ns);
    // The pid is recorded for cleanup even when the exit code is wrong, so a helper that is still
    // running is stopped after the test either way.
    const qint64 pid = pidFrom(root, QStringLiteral("/var/run/nas0.pid"));
    // Rejects 0, which comes from a missing or unreadable file, and 1, so that cleanup never
    // signals init.
    if (pid > 1)
        m_started.append(pid);
    return bridge.exitCode == 0 && pid > 1;
}

// pppd as the daemon starts it.
QStringList daemonCommand()
{
    // The scenarios test compares the detached process's /proc cmdline against these same words
    // joined by spaces. nopersist matters for persistDialsAgain, where it is expected to win over
    // persist in the peer file.
    return {QStringLiteral("pppd"),     QStringLiteral("debug"), QStringLiteral("linkname"),
            QStringLiteral("korvix"),   QStringLiteral("call"),  QStringLiteral("korvix"),
            QStringLiteral("nopersist")};
}

qint64 TestSimPppd::pidFrom(const SysRoot &root, const QString &file)
{
    // split always returns at least one element, so first() is defined even for an empty file.
    return root.read(file).split('\n').first().toLongLong();
}

void TestSimPppd::refusesWithoutSystemRoot_data()
{
    // The bridge helper is checked under its plain name here, and under both architecture names in
    // bridgeHelper.
    QTest::addColumn<QString>("tool");
    QTest::newRow("pppd") << QStringLiteral("pppd");
    QTest::newRow("br2684ctl") << QStringLiteral("br2684ctl");
}

// Without a system root the tools would write pid files into the machine's /var/run.
void TestSimPppd::refusesWithoutSystemRoot()
{
    QFETCH(QString, tool);
    QProcess process;
    // Starts from the real environment, not a SysRoot's, because a SysRoot's environment is what
    // would supply the variable this test removes.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("KORVIX_SYSROOT"));
    process.setProcessEnvironment(env);
    // Started by absolute path, bypassing run(), because run() always takes its environment from a
    // SysRoot.
    process.start(simBin + QLatin1Char('/') + tool,
                  {QStringLiteral("debug"), QStringLiteral("call"), QStringLiteral("korvix")});
    QVERIFY(process.waitForFinished(10000));
    // Code 2 is what pppd uses for option errors, so the daemon's exit-code handling sees this
    // refusal in the same way.
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(process.readAllStandardError().contains("KORVIX_SYSROOT is not set"));
}

void TestSimPppd::optionErrors_data()
{
    // Columns: the peer file's contents, the name passed to call, and the line expected on stderr.
    // An empty peer means no file is written.
    QTest::addColumn<QByteArray>("peer");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing peer file")
        << QByteArray() << QStringLiteral("nobody")
        << QStringLiteral(
               "pppd: Can't open options file /etc/ppp/peers/nobody: No such file or directory");
    QTest::newRow("unknown option")
        << QByteArray("noauth\nplugin pppoatm.so 0.35\nbogus\n") << QStringLiteral("korvix")
        << QStringLiteral("pppd: In file /etc/ppp/peers/korvix: unrecognized option 'bogus'");
    // nic-nas0 is rejected here because no bridge interface exists in this run, which has no
    // namespace and no bridge helper.
    QTest::newRow("no bridge interface here")
        << QByteArray("plugin rp-pppoe.so\nnic-nas0\nuser \"x\"\n") << QStringLiteral("korvix")
        << QStringLiteral("pppd: In file /etc/ppp/peers/korvix: unrecognized option 'nic-nas0'");
    QTest::newRow("user without a value")
        << QByteArray("plugin pppoatm.so 0.35\nuser\n") << QStringLiteral("korvix")
        << QStringLiteral(
               "pppd: In file /etc/ppp/peers/korvix: too few parameters for option 'user'");
    QTest::newRow("no device") << QByteArray("noauth\nuser \"x\"\n") << QStringLiteral("korvix")
                               << QStringLiteral(
                                      "pppd: no device specified and stdin is not a tty");
    // A call value with .. must be refused before any path is opened, so the peer file cannot be
    // read from outside the peers directory.
    QTest::newRow("peer outside the peers directory")
        << QByteArray() << QStringLiteral("../options")
        << QStringLiteral("pppd: call option value may not contain .. or start with /");
}

// Option errors end the run with pppd's code 2 before anything is set up.
void TestSimPppd::optionErrors()
{
    QFETCH(QByteArray, peer);
    QFETCH(QString, call);
    QFETCH(QString, message);
    SysRoot root;
    // Leaving the file out produces the missing peer file row. The other empty-peer row is refused
    // before any file is read.
    if (!peer.isEmpty())
        QVERIFY(root.write(QStringLiteral("/etc/ppp/peers/korvix"), peer));
    const Result result =
        run(root, {QStringLiteral("pppd"), QStringLiteral("debug"), QStringLiteral("linkname"),
                   QStringLiteral("korvix"), QStringLiteral("call"), call});
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(message), qPrintable(result.err.join(QLatin1Char('\n'))));
    // No pid file means the refusal came before the unit was set up.
    QVERIFY(!root.exists(QStringLiteral("/var/run/ppp-korvix.pid")));
    // The commands log holds exactly one tab-joined line with the invocation, even for a refused
    // run, so tests can always see how the tool was called.
    QCOMPARE(root.read(QStringLiteral("/.fakes/commands.log")),
             "pppd\tdebug\tlinkname\tkorvix\tcall\t" + call.toLatin1() + '\n');
}

void TestSimPppd::bridgeHelper_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("br2684ctl") << QStringLiteral("br2684ctl");
    QTest::newRow("i386") << QStringLiteral("br2684ctl_i386");
    QTest::newRow("amd64") << QStringLiteral("br2684ctl_amd64");
}

void TestSimPppd::bridgeHelper()
{
    // Needs a network namespace, which requires root, so the row is skipped rather than failed
    // elsewhere.
    if (!NetNamespace::isAvailable())
        QSKIP("needs root, the ip tool and /dev/net/tun");
    QFETCH(QString, name);
    SysRoot root;
    NetNamespace ns;
    QVERIFY(ns.isValid());
    const QStringList arguments = {
        QStringLiteral("-b"), QStringLiteral("-c"), QStringLiteral("0"),   QStringLiteral("-e"),
        QStringLiteral("0"),  QStringLiteral("-a"), QStringLiteral("0.35")};
    // With -b the helper is expected to put itself in the background and return 0, leaving the
    // bridge process behind.
    QCOMPARE(run(root, QStringList{name} + arguments, &ns).exitCode, 0);
    QCOMPARE(root.read(QStringLiteral("/.fakes/commands.log")),
             (QStringList{name} + arguments).join(QLatin1Char('\t')).toLatin1() + '\n');

    const qint64 pid = pidFrom(root, QStringLiteral("/var/run/nas0.pid"));
    QVERIFY(pid > 1);
    m_started.append(pid);
    // The file holds the pid alone, followed by one newline, which is the form pidFrom and the
    // daemon parse.
    QCOMPARE(root.read(QStringLiteral("/var/run/nas0.pid")), QByteArray::number(pid) + '\n');
    QVERIFY(Reaper::isAlive(pid));
    // The daemon ends only processes of these names with its own command line.
    QCOMPARE(readProc(pid, "comm"), name.toLatin1() + '\n');
    // With -d, ip reports the link's kind. "tun type tap" shows that nas0 is a tap device created
    // through /dev/net/tun.
    QVERIFY(ipOutput(ns, {QStringLiteral("-d"), QStringLiteral("link"), QStringLiteral("show"),
                          QStringLiteral("nas0")})
                .contains(QLatin1String("tun type tap")));

    // A SIGTERM is expected to give exit code 0, remove the pid file and take nas0 down with it.
    kill(pid_t(pid), SIGTERM);
    QCOMPARE(Reaper::waitForExit(pid, 5000), 0);
    QVERIFY(!root.exists(QStringLiteral("/var/run/nas0.pid")));
    QVERIFY(ipOutput(ns, {QStringLiteral("link"), QStringLiteral("show")})
                .indexOf(QLatin1String("nas0")) < 0);
}

void TestSimPppd::scenarios_data()
{
    // protocol decides which peer script is written and whether a bridge is started. An empty
    // scenario writes no scenario file.
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("expected"); // in this order among the lines printed
    QTest::addColumn<int>("linkEnd");          // exit code of the process that keeps the link;
                                               // -1: no link stays
    QTest::addColumn<QString>("notShown");     // a line the foreground does not print

    // Lines shared by the PPPoE rows whose link comes up. PPPoA prints "Connect: ppp0 <--> 8.35"
    // instead of nas0.
    const QStringList pppoeUp = {
        QStringLiteral("Plugin rp-pppoe.so loaded."), QStringLiteral("Using interface ppp0"),
        QStringLiteral("Connect: ppp0 <--> nas0"), QStringLiteral("local  IP address 10.64.64.1"),
        QStringLiteral("remote IP address 10.64.64.2")};
    // With no scenario file the tool is expected to succeed. linkEnd 5 means that the test stops
    // the link with SIGTERM and expects code 5.
    QTest::newRow("PPPoE success") << QStringLiteral("PPPoE") << QByteArray() << 0 << pppoeUp << 5
                                   << QString();
    QTest::newRow("PPPoA success") << QStringLiteral("PPPoA") << QByteArray("success\n") << 0
                                   << QStringList{QStringLiteral("Plugin pppoatm.so loaded."),
                                                  QStringLiteral("Using interface ppp0"),
                                                  QStringLiteral("Connect: ppp0 <--> 8.35"),
                                                  QStringLiteral("local  IP address 10.64.64.1"),
                                                  QStringLiteral("remote IP address 10.64.64.2")}
                                   << 5 << QString();
    // drop-after 1 ends the link without a signal, and the link process is expected to exit with
    // 16 after "Modem hangup".
    QTest::newRow("line drops") << QStringLiteral("PPPoE") << QByteArray("drop-after 1") << 0
                                << pppoeUp << 16 << QString();
    // The peer offers IPv6 and IPv4 needs one more round trip: the first protocol up is IPv6CP,
    // and pppd detaches then; the IPv4 address comes from the background.
    QTest::newRow("IPv6 first")
        << QStringLiteral("PPPoE") << QByteArray("success ipv6-first") << 0
        << QStringList{QStringLiteral("Connect: ppp0 <--> nas0"),
                       QStringLiteral("local  LL address fe80::2d3c:4b5a:6978:8796"),
                       QStringLiteral("remote LL address fe80::0290:1aff:fe42:17c3"),
                       QStringLiteral("updetach is set. Now detaching.")}
        << 5 << QStringLiteral("local  IP address 10.64.64.1");
    QTest::newRow("IPv6 after IPv4")
        << QStringLiteral("PPPoA") << QByteArray("success ipv6") << 0
        << QStringList{QStringLiteral("local  IP address 10.64.64.1"),
                       QStringLiteral("updetach is set. Now detaching.")}
        << 5 << QStringLiteral("local  LL address fe80::2d3c:4b5a:6978:8796");
    // Exit code 19 marks the authentication rows. The CHAP name line shows the login's quote and
    // backslash each escaped by a backslash.
    QTest::newRow("account refused")
        << QStringLiteral("PPPoE") << QByteArray("auth-fail") << 19
        << QStringList{QStringLiteral("Connect: ppp0 <--> nas0"),
                       QStringLiteral("sent [CHAP Response id=0x1 "
                                      "<0f1e2d3c4b5a69788796a5b4c3d2e1f0>, name = "
                                      "\"jan\\\"kowal\\\\ski@example.pl\"]"),
                       QStringLiteral("rcvd [CHAP Failure id=0x1 \"Access denied\"]"),
                       QStringLiteral("CHAP authentication failed: Access denied"),
                       QStringLiteral("CHAP authentication failed"),
                       QStringLiteral("Connection terminated.")}
        << -1 << QString();
    QTest::newRow("account refused, PAP")
        << QStringLiteral("PPPoE") << QByteArray("auth-fail pap") << 19
        << QStringList{QStringLiteral("rcvd [PAP AuthNak id=0x1 \"Access denied\"]"),
                       QStringLiteral("Remote message: Access denied"),
                       QStringLiteral("PAP authentication failed"),
                       QStringLiteral("Connection terminated.")}
        << -1 << QString();
    QTest::newRow("account refused, MS-CHAPv2")
        << QStringLiteral("PPPoA") << QByteArray("auth-fail mschap") << 19
        << QStringList{QStringLiteral("MS-CHAP authentication failed: Access denied"),
                       QStringLiteral("CHAP authentication failed"),
                       QStringLiteral("Connection terminated.")}
        << -1 << QString();
    // Exit code 8 when PPPoE discovery gets no offer; no link remains.
    QTest::newRow("no PPPoE offer")
        << QStringLiteral("PPPoE") << QByteArray("no-pado") << 8
        << QStringList{QStringLiteral("Plugin rp-pppoe.so loaded."),
                       QStringLiteral("Timeout waiting for PADO packets"),
                       QStringLiteral("Unable to complete PPPoE Discovery")}
        << -1 << QString();
    // Exit code 4 when the /dev/ppp device is missing.
    QTest::newRow("no kernel support")
        << QStringLiteral("PPPoA") << QByteArray("no-kernel") << 4
        << QStringList{QStringLiteral("Couldn't open the /dev/ppp device: No such file or "
                                      "directory"),
                       QStringLiteral("pppd: You need to create the /dev/ppp device node by")}
        << -1 << QString();
    // An unrecognised scenario word is a failure of the simulator itself, with code 1, not a pppd
    // error.
    QTest::newRow("unknown scenario")
        << QStringLiteral("PPPoA") << QByteArray("sometimes") << 1
        << QStringList{QStringLiteral(
               "pppd (simulated): unknown scenario \"sometimes\" in .fakes/pppd.scenario")}
        << -1 << QString();
}

void TestSimPppd::scenarios()
{
    if (!NetNamespace::isAvailable())
        QSKIP("needs root, the ip tool and /dev/net/tun");
    QFETCH(QString, protocol);
    QFETCH(QByteArray, scenario);
    QFETCH(int, exitCode);
    QFETCH(QStringList, expected);
    QFETCH(int, linkEnd);
    QFETCH(QString, notShown);

    SysRoot root;
    NetNamespace ns;
    QVERIFY(ns.isValid());
    // The IPv6 scenarios need IPv6 turned on in the namespace before pppd starts.
    if (scenario.contains("ipv6"))
        QVERIFY(ns.setIpv6(true));
    writePeer(root, protocol);
    if (!scenario.isEmpty())
        QVERIFY(root.write(QStringLiteral("/.fakes/pppd.scenario"), scenario));
    // PPPoE needs nas0 in the namespace before pppd starts, otherwise the plug-in option fails as
    // in the optionErrors row.
    if (protocol == QLatin1String("PPPoE"))
        QVERIFY(startBridge(root, ns));

    // With updetach the foreground process returns once a protocol is up, and the link stays in a
    // detached process whose pid goes into the pid files.
    const Result result = run(root, daemonCommand(), &ns);
    // stdout comes before stderr here, so an expected list passes only when its lines keep that
    // order, not the order they were printed in.
    const QStringList all = result.out + result.err;
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(inOrder(all, expected), qPrintable(all.join(QLatin1Char('\n'))));
    // notShown checks that the foreground process detached before printing that line. In the IPv6
    // rows it is the address of the protocol that came up second.
    QVERIFY2(notShown.isEmpty() || !all.contains(notShown),
             qPrintable(all.join(QLatin1Char('\n'))));
    // The sim never reads the secrets, so the password cannot show anywhere.
    QVERIFY(!root.read(QStringLiteral("/.fakes/pppd.log")).contains(password.toLatin1()));
    QVERIFY(!all.join(QLatin1Char('\n')).contains(password));

    QString routes = ipOutput(ns, {QStringLiteral("route"), QStringLiteral("show")});
    // Rows with linkEnd -1 must leave neither pid file nor a ppp0 route behind.
    if (linkEnd < 0) {
        QVERIFY(!root.exists(QStringLiteral("/var/run/ppp0.pid")));
        QVERIFY(!root.exists(QStringLiteral("/var/run/ppp-korvix.pid")));
        QVERIFY2(!routes.contains(QLatin1String("ppp0")), qPrintable(routes));
        return;
    }

    // The link's process stays, named pppd with the same command line, and the pid files name it.
    const qint64 pid = pidFrom(root, QStringLiteral("/var/run/ppp-korvix.pid"));
    QVERIFY(pid > 1);
    m_started.append(pid);
    // The linkname pid file holds the pid, then the interface name on a second line; the ppp0 file
    // holds the pid alone.
    QCOMPARE(root.read(QStringLiteral("/var/run/ppp-korvix.pid")),
             QByteArray::number(pid) + "\nppp0\n");
    QCOMPARE(root.read(QStringLiteral("/var/run/ppp0.pid")), QByteArray::number(pid) + '\n');
    QCOMPARE(readProc(pid, "comm"), QByteArray("pppd\n"));
    // cmdline separates its arguments with NULs, so replacing them leaves a trailing space.
    // endsWith allows anything in front of "pppd", such as a directory in argv[0].
    QVERIFY(readProc(pid, "cmdline")
                .replace('\0', ' ')
                .endsWith("pppd debug linkname korvix call korvix nopersist "));
    const QStringList show = {QStringLiteral("-4"), QStringLiteral("addr"), QStringLiteral("show"),
                              QStringLiteral("dev"), QStringLiteral("ppp0")};
    // Retries for up to QtTest's default 5 s, because in the IPv6-first row the IPv4 address is
    // set later by the detached process.
    QTRY_VERIFY2(
        ipOutput(ns, show).contains(QLatin1String("inet 10.64.64.1 peer 10.64.64.2/32")),
        qPrintable(ipOutput(ns, show)));
    const QString address = ipOutput(ns, show);
    // Checks that the unit is up with the PPPoE-sized MTU of 1492 on both protocols.
    QVERIFY2(address.contains(QLatin1String("mtu 1492")) && address.contains(QLatin1String(",UP")),
             qPrintable(address));
    routes = ipOutput(ns, {QStringLiteral("route"), QStringLiteral("show")});
    // The default route must point at ppp0 while the link is up.
    QVERIFY2(routes.contains(QLatin1String("default dev ppp0")), qPrintable(routes));

    // Only the rows with linkEnd 5 need a signal. The drop-after row ends by itself with 16.
    if (linkEnd == 5)
        kill(pid_t(pid), SIGTERM);
    // Waits at most 5 s and compares the link process's exit code, as reported through the Reaper
    // the test became in initTestCase.
    QCOMPARE(Reaper::waitForExit(pid, 5000), linkEnd);
    const QStringList after = lines(root.read(QStringLiteral("/.fakes/pppd.log")));
    // The reason logged first depends on how the link ended: signal 15 for SIGTERM, or a hangup
    // for the dropped line.
    QVERIFY2(inOrder(after, {linkEnd == 5 ? QStringLiteral("Terminating on signal 15")
                                          : QStringLiteral("Modem hangup"),
                             QStringLiteral("Connection terminated.")}),
             qPrintable(after.join(QLatin1Char('\n'))));
    // The link's scripts ran in children of its own, reported with debug.
    const QString log = after.join(QLatin1Char('\n'));
    QVERIFY2(log.contains(QLatin1String("Script /etc/ppp/ip-up started (pid ")) &&
                 log.contains(QLatin1String("Script /etc/ppp/ip-up finished (pid ")),
             qPrintable(log));
    // When the link ends, the detached process must remove both pid files and the ppp0 interface.
    QVERIFY(!root.exists(QStringLiteral("/var/run/ppp0.pid")));
    QVERIFY(!root.exists(QStringLiteral("/var/run/ppp-korvix.pid")));
    QVERIFY(!ipOutput(ns, {QStringLiteral("link"), QStringLiteral("show")})
                 .contains(QLatin1String("ppp0")));
}

void TestSimPppd::hangsUntilTerminated_data()
{
    // sent is the last packet the log shows while the tool waits.
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("PPPoE, no offer") << QStringLiteral("PPPoE") << QByteArray("PADI");
    QTest::newRow("PPPoA, no LCP answer") << QStringLiteral("PPPoA") << QByteArray("LCP ConfReq");
}

// A peer that never answers: pppd waits in the foreground until it is told to stop. The pid
// files exist as soon as the PPP unit does, long before the link is up.
void TestSimPppd::hangsUntilTerminated()
{
    if (!NetNamespace::isAvailable())
        QSKIP("needs root, the ip tool and /dev/net/tun");
    QFETCH(QString, protocol);
    QFETCH(QByteArray, sent);
    SysRoot root;
    NetNamespace ns;
    QVERIFY(ns.isValid());
    writePeer(root, protocol);
    // The hang scenario keeps pppd waiting for an answer that never comes.
    QVERIFY(root.write(QStringLiteral("/.fakes/pppd.scenario"), "hang\n"));
    if (protocol == QLatin1String("PPPoE"))
        QVERIFY(startBridge(root, ns));
    QProcess pppd;
    // Passing pppd leaves it running in the foreground, and the returned Result is not used.
    run(root, daemonCommand(), &ns, &pppd);
    QVERIFY(pppd.waitForStarted());
    // Waits until the packet is logged before checking that the process has not finished.
    QTRY_VERIFY(root.read(QStringLiteral("/.fakes/pppd.log")).contains(sent));
    QVERIFY(!pppd.waitForFinished(500));
    // PPPoA creates its unit before LCP, so both pid files name the foreground process. PPPoE is
    // still in discovery with no unit, so there is no linkname file yet.
    if (protocol == QLatin1String("PPPoA")) {
        QCOMPARE(root.read(QStringLiteral("/var/run/ppp-korvix.pid")),
                 QByteArray::number(pppd.processId()) + "\nppp0\n");
        QCOMPARE(root.read(QStringLiteral("/var/run/ppp0.pid")),
                 QByteArray::number(pppd.processId()) + '\n');
    } else {
        QVERIFY(!root.exists(QStringLiteral("/var/run/ppp-korvix.pid")));
    }
    kill(pid_t(pppd.processId()), SIGTERM);
    QVERIFY(pppd.waitForFinished(5000));
    // Exit code 5 for a SIGTERM, as for a link ended by a signal in scenarios; the message goes to
    // stdout.
    QCOMPARE(pppd.exitCode(), 5);
    QVERIFY(pppd.readAllStandardOutput().contains("Terminating on signal 15\n"));
}

// Without updetach the link is kept by the process the caller started.
void TestSimPppd::staysInForegroundWithoutUpdetach()
{
    if (!NetNamespace::isAvailable())
        QSKIP("needs root, the ip tool and /dev/net/tun");
    SysRoot root;
    NetNamespace ns;
    QVERIFY(ns.isValid());
    // Without the options script the run has no updetach, so pppd stays the process the test
    // started.
    writePeer(root, QStringLiteral("PPPoA"), false);
    QProcess pppd;
    // No debug here, which the check for "sent [" lines below relies on.
    run(root,
        {QStringLiteral("pppd"), QStringLiteral("linkname"), QStringLiteral("korvix"),
         QStringLiteral("call"), QStringLiteral("korvix")},
        &ns, &pppd);
    QVERIFY(pppd.waitForStarted());
    QTRY_VERIFY(root.read(QStringLiteral("/.fakes/pppd.log")).contains("local  IP address"));
    // The pid file names the very process the test started; no detached child is involved.
    QCOMPARE(pidFrom(root, QStringLiteral("/var/run/ppp-korvix.pid")), pppd.processId());
    QVERIFY(pppd.state() == QProcess::Running);
    // SIGHUP is signal 1 and, like SIGTERM, is expected to end the run with code 5.
    kill(pid_t(pppd.processId()), SIGHUP);
    QVERIFY(pppd.waitForFinished(5000));
    QCOMPARE(pppd.exitCode(), 5);
    const QByteArray out = pppd.readAllStandardOutput();
    QVERIFY2(out.contains("local  IP address 10.64.64.1\n"), out.constData());
    // Without debug, no packets are shown.
    QVERIFY(!out.contains("sent ["));
    QVERIFY(out.contains("Terminating on signal 1\n"));
    QVERIFY(!root.exists(QStringLiteral("/var/run/ppp-korvix.pid")));
}

void TestSimPppd::persistDialsAgain_data()
{
    // command is the full pppd invocation; again tells whether a second dial is expected.
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<bool>("again");
    const QString call = QStringLiteral("call");
    const QString korvix = QStringLiteral("korvix");
    // The peer file says persist; holdoff 1 after it, so the test waits 1 s rather than 4.
    QTest::newRow("persist from the peer file")
        << QStringList{QStringLiteral("pppd"), QStringLiteral("linkname"), korvix, call, korvix,
                       QStringLiteral("holdoff"), QStringLiteral("1")}
        << true;
    // The command line outranks the peer file even when the file comes after it.
    QTest::newRow("nopersist on the command line")
        << QStringList{QStringLiteral("pppd"), QStringLiteral("nopersist"),
                       QStringLiteral("linkname"), korvix, call, korvix,
                       QStringLiteral("holdoff"), QStringLiteral("1")}
        << false;
}

// With persist the detached pppd dials again by itself when the line drops: the same process,
// a new unit, the pid files written anew.
void TestSimPppd::persistDialsAgain()
{
    if (!NetNamespace::isAvailable())
        QSKIP("needs root, the ip tool and /dev/net/tun");
    QFETCH(QStringList, command);
    QFETCH(bool, again);
    SysRoot root;
    NetNamespace ns;
    QVERIFY(ns.isValid());
    writePeer(root, QStringLiteral("PPPoE"));
    QVERIFY(startBridge(root, ns));
    // The first link drops after half a second, long enough for the foreground run to detach with
    // exit code 0.
    QVERIFY(root.write(QStringLiteral("/.fakes/pppd.scenario"), "drop-after 0.5\n"));
    QCOMPARE(run(root, command, &ns).exitCode, 0);
    const qint64 pid = pidFrom(root, QStringLiteral("/var/run/ppp-korvix.pid"));
    QVERIFY(pid > 1);
    m_started.append(pid);
    // The next dial keeps its link.
    QVERIFY(root.write(QStringLiteral("/.fakes/pppd.scenario"), "success\n"));
    // With nopersist the detached process exits 16 on the drop and never dials again, so one
    // address line is logged.
    if (!again) {
        QCOMPARE(Reaper::waitForExit(pid, 5000), 16);
        QCOMPARE(root.read(QStringLiteral("/.fakes/pppd.log")).count("local  IP address"), 1);
        return;
    }
    // Waits up to 10 s, which covers the drop, the holdoff of 1 s and the second connect.
    QTRY_COMPARE_WITH_TIMEOUT(
        root.read(QStringLiteral("/.fakes/pppd.log")).count("local  IP address"), 2, 10000);
    const QStringList log = lines(root.read(QStringLiteral("/.fakes/pppd.log")));
    // "PPP session is 2" comes after the hangup, showing that the second dial got a new session.
    QVERIFY2(inOrder(log, {QStringLiteral("Modem hangup"), QStringLiteral("Connection terminated."),
                           QStringLiteral("PPP session is 2"),
                           QStringLiteral("Connect: ppp0 <--> nas0"),
                           QStringLiteral("local  IP address 10.64.64.1")}),
             qPrintable(log.join(QLatin1Char('\n'))));
    // The same pid still holds the link and has rewritten its pid file for the new unit.
    QVERIFY(Reaper::isAlive(pid));
    QCOMPARE(root.read(QStringLiteral("/var/run/ppp-korvix.pid")),
             QByteArray::number(pid) + "\nppp0\n");
    // The calls log holds the one start.
    QCOMPARE(root.read(QStringLiteral("/.fakes/commands.log")).count("pppd\t"), 1);
}

// Builds a main without a GUI that runs every slot of the class.
QTEST_GUILESS_MAIN(TestSimPppd)
#include "tst_simpppd.moc"
