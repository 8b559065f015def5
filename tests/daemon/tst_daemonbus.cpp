// SPDX-License-Identifier: GPL-2.0-or-later
// korvixd from outside: started as the init script starts it, in a system root, on a private bus
// with the simulated HAL. Its interface, settings, start-up and ending.
#include "daemonsession.h"
#include "fakecommands.h"
#include "privatebus.h"
#include "reaper.h"
#include "scriptmanager.h"
#include "sysroot.h"

#include <QDBusConnection>
#include <QDomDocument>
#include <QProcess>
#include <QSettings>
#include <QtTest>
#include <csignal>
#include <unistd.h>

class TestDaemonBus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void interfaceAsSeenFromOutside();
    void defaultsWithoutSettings();
    void settingsRoundTrip_data();
    void settingsRoundTrip();
    void readsWhatTheToolWrote();
    void addressesAndInterface();
    void accountFromTheSecrets();
    void refusesOtherUsersChanges_data();
    void refusesOtherUsersChanges();
    void secondInstance();
    void lockPlaceOthersCannotTake_data();
    void lockPlaceOthersCannotTake();
    void endingSignals_data();
    void endingSignals();
    void leavesTheTerminal();
    void busPolicyFile();
    void logsStartAnew();
    void rebuildsABrokenDriverFirst();
    void startsFromTheInitScript();
    void changesTheAccount_data();
    void changesTheAccount();
    void refusesUnwritableAccounts_data();
    void refusesUnwritableAccounts();
    void rebuildsTheDriverFromTheShippedSource();

private:
    QScopedPointer<PrivateBus> m_bus;
    QScopedPointer<SysRoot> m_root;
    QScopedPointer<FakeCommands> m_fakes;
    QScopedPointer<DaemonSession> m_daemon;
};

void TestDaemonBus::initTestCase()
{
    m_bus.reset(new PrivateBus);
    QVERIFY2(m_bus->isValid(), qPrintable(m_bus->errorString()));
    QVERIFY2(m_bus->startSimulatedHal(), qPrintable(m_bus->errorString()));
}

void TestDaemonBus::init()
{
    m_root.reset(new SysRoot);
    m_fakes.reset(new FakeCommands(*m_root));
    m_daemon.reset(new DaemonSession(*m_bus, *m_root));
}

void TestDaemonBus::cleanup()
{
    m_daemon.reset();
    m_fakes.reset();
    m_root.reset();
}

void TestDaemonBus::interfaceAsSeenFromOutside()
{
    QVERIFY2(m_daemon->start(), qPrintable(m_daemon->error()));
    QDBusMessage introspect = QDBusMessage::createMethodCall(
        QStringLiteral("com.korvix.Daemon"), QStringLiteral("/com/korvix/Daemon"),
        QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
    const QDBusMessage answer = QDBusConnection::systemBus().call(introspect);
    QCOMPARE(answer.type(), QDBusMessage::ReplyMessage);
    QDomDocument xml;
    QVERIFY(xml.setContent(answer.arguments().constFirst().toString()));

    QStringList members;
    const QDomNodeList interfaces = xml.elementsByTagName(QStringLiteral("interface"));
    for (int i = 0; i < interfaces.size(); ++i) {
        const QDomElement iface = interfaces.at(i).toElement();
        if (iface.attribute(QStringLiteral("name")) != QLatin1String("com.korvix.Daemon"))
            continue;
        for (QDomElement member = iface.firstChildElement(); !member.isNull();
             member = member.nextSiblingElement()) {
            QStringList args;
            for (QDomElement arg = member.firstChildElement(QStringLiteral("arg")); !arg.isNull();
                 arg = arg.nextSiblingElement(QStringLiteral("arg"))) {
                args << (arg.attribute(QStringLiteral("direction")) == QLatin1String("in")
                             ? QStringLiteral("in ")
                             : QString()) +
                            arg.attribute(QStringLiteral("type"));
            }
            members << member.tagName() + QLatin1Char(' ') +
                           member.attribute(QStringLiteral("name")) + QLatin1Char('(') +
                           args.join(QLatin1Char(',')) + QLatin1Char(')');
        }
    }
    const QStringList expected = {"signal transmissionSpeed(u,u)",
                                  "signal transmissionErrors(u,u)",
                                  "signal transmissionBytes(d,d)",
                                  "signal IP(s)",
                                  "signal defaultRoute(s)",
                                  "signal connectionTime(i,i,i)",
                                  "signal modemPlugged(s)",
                                  "signal newModemPlugged(s)",
                                  "signal modemUnplugged()",
                                  "signal newModemUnplugged()",
                                  "signal incorrectDNS()",
                                  "signal settingOpenDNS(b)",
                                  "signal connectionEstablished()",
                                  "signal connectionTerminated()",
                                  "signal establishingConnection()",
                                  "signal setEnabledConnect(b)",
                                  "signal connectionState(i)",
                                  "signal connectionTimeout()",
                                  "signal restartModemStarted()",
                                  "signal restartModemFinished()",
                                  "signal accountDataChanged(b)",
                                  "signal compilingDriver()",
                                  "signal compilationFinished(b)",
                                  "signal synchronizing()",
                                  "signal synchronizationFailed()",
                                  "signal invalidAccountData()",
                                  "method getIP(s,in s)",
                                  "method getIP(s)",
                                  "method getDefaultRoute(s)",
                                  "method setConnectAtBoot(in b)",
                                  "method setConnectAtModemPlug(in b)",
                                  "method establishConnection()",
                                  "method terminateConnection()",
                                  "method restartModem()",
                                  "method setIdlenessTime(in i)",
                                  "method useNewModem()",
                                  "method setAccountData(in s,in s)",
                                  "method getIsModemPlugged(b)",
                                  "method getIsCompiling(b)",
                                  "method getConnectAtBoot(b)",
                                  "method getConnectAtModemPlug(b)",
                                  "method reply(b)",
                                  "method getVPI(s)",
                                  "method getVCI(s)",
                                  "method getProtocol(s)",
                                  "method getService(s)",
                                  "method getInterface(s)",
                                  "method getConnectionState(i)",
                                  "method getIdlenessTime(i)",
                                  "method getLoginAndPassword(as)"};
    QCOMPARE(members, expected);
}

void TestDaemonBus::defaultsWithoutSettings()
{
    QVERIFY2(m_daemon->start(), qPrintable(m_daemon->error()));
    for (const char *getter : {"getVPI", "getVCI", "getProtocol", "getService"})
        QCOMPARE(DaemonSession::value(QLatin1String(getter)).toString(), QStringLiteral("error"));
    QCOMPARE(DaemonSession::value(QStringLiteral("getConnectAtBoot")), QVariant(false));
    QCOMPARE(DaemonSession::value(QStringLiteral("getConnectAtModemPlug")), QVariant(false));
    QCOMPARE(DaemonSession::value(QStringLiteral("getIdlenessTime")), QVariant(0));
    QCOMPARE(DaemonSession::value(QStringLiteral("reply")), QVariant(true));
    QCOMPARE(DaemonSession::value(QStringLiteral("getIsCompiling")), QVariant(false));
    QCOMPARE(DaemonSession::value(QStringLiteral("getIsModemPlugged")), QVariant(false));
    QCOMPARE(DaemonSession::value(QStringLiteral("getConnectionState")), QVariant(2));
    QVERIFY(!m_daemon->daemonLog().contains("daemon.ini"));
}

void TestDaemonBus::settingsRoundTrip_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QString>("key");
    QTest::newRow("connect at boot on")
        << "setConnectAtBoot" << QVariant(true) << "getConnectAtBoot"
        << "connect_at_boot";
    QTest::newRow("connect at plug on")
        << "setConnectAtModemPlug" << QVariant(true) << "getConnectAtModemPlug"
        << "connect_at_modem_plug";
    QTest::newRow("idle time") << "setIdlenessTime" << QVariant(15) << "getIdlenessTime"
                               << "idleness";
}

void TestDaemonBus::settingsRoundTrip()
{
    if (geteuid() != 0)
        QSKIP("only root and the group netdev may change settings");
    QFETCH(QString, setter);
    QFETCH(QVariant, value);
    QFETCH(QString, getter);
    QFETCH(QString, key);
    QVERIFY2(m_daemon->start(), qPrintable(m_daemon->error()));
    QCOMPARE(DaemonSession::call(setter, {value}).type(), QDBusMessage::ReplyMessage);
    QCOMPARE(DaemonSession::value(getter), value);
    // Written at once, where the tool and the next start read it.
    QSettings file(m_root->path(QStringLiteral("/opt/korvix/.daemon_ng.ini")),
                   QSettings::IniFormat);
    QCOMPARE(file.value(key).toString(), value.toString());
}

void TestDaemonBus::readsWhatTheToolWrote()
{
    QVERIFY2(m_daemon->start(), qPrintable(m_daemon->error()));
    // The tool writes the file while the daemon runs: the getters read it each time.
    {
        QSettings file(m_root->path(QStringLiteral("/opt/korvix/.daemon_ng.ini")),
                       QSettings::IniFormat);
        file.setValue(QStringLiteral("vpi"), QStringLiteral("1"));
        file.setValue(QStringLiteral("vci"), QStringLiteral("32"));
        file.setValue(QStringLiteral("protocol"), QStringLiteral("PPPoE"));
        file.setValue(QStringLiteral("service"), QStringLiteral("Neostrada"));
        file.setValue(QStringLiteral("idleness"), 30);
    }
    QCOMPARE(DaemonSession::value(QStringLiteral("getVPI")).toString(), QStringLiteral("1"));
    QCOMPARE(DaemonSession::value(QStringLiteral("getVCI")).toString(), QStringLiteral("32"));
    QCOMPARE(DaemonSession::value(QStringLiteral("getProtocol")).toString(),
             QStringLiteral("PPPoE"));
    QCOMPARE(DaemonSession::value(QStringLiteral("getService")).toString(),
             QStringLiteral("Neostrada"));
    QCOMPARE(DaemonSession::value(QStringLiteral("getIdlenessTime")), QVariant(30));

    // Each start lists the settings it found.
    m_daemon->stop();
    QVERIFY2(m_daemon->start(), qPrintable(m_daemon->error()));
    QVERIFY(m_daemon->daemonLog().contains("daemon.ini: service = Neostrada"));
}

void TestDaemonBus::addressesAndInterface()
{
    QVERIFY2(m_daemon->start(), qPrintable(m_daemon->error()));
    QCOMPARE(DaemonSession::value(QStringLiteral("getIP"), {QString()}),
             DaemonSession::value(QStringLiteral("getIP")));
    QCOMPARE(DaemonSession::value(QStringLiteral("getIP"), {QStringLiteral("lo")}).toString(),
             QStringLiteral("127.0.0.1"));
    QCOMPARE(DaemonSession::value(QStringLiteral("getIP"), {QStringLiteral("nosuch7")}).toString(),
             QStringLiteral("..."));
    QVERIFY(m_daemon->daemonLog().contains("getIP(): interface nosuch7 is invalid!"));

    QCOMPARE(DaemonSession::value(QStringLiteral("getInterface")).toString(),
             QStringLiteral("ppp0"));
    m_root->write(QStringLiteral("/var/run/ppp2.pid"), "4321\n");
    QCOMPARE(DaemonSession::value(QStringLiteral("getInterface")).toString(),
             QStringLiteral("ppp2"));
    // pppd's own pid file for the link names the interface on its second line.
    m_root->write(QStringLiteral("/var/run/ppp-korvix.pid"), "1234\nppp3\n");
    QCOMPARE(DaemonSession::value(QStringLiteral("getInterface")).toString(),
             QStringLiteral("ppp3"));
}

void TestDaemonBus::accountFromTheSecrets()
{
    if (geteuid() != 0)
        QSKIP("only root and the group netdev may read the account");
    m_root->write(QStringLiteral("/etc/ppp/pap-secrets"),
                  "# Secrets for authentication using PAP\n" +
                      ScriptManager::secretsLine(QStringLiteral("jan@neostrada.pl"),
                                                 QStringLiteral("pa\"ss word")),
                  0600);
    QVERIFY2(m_daemon->start(), qPrintable(m_daemon->error()));
    QCOMPARE(DaemonSession::value(QStringLiteral("getLoginAndPassword")).toStringList(),
             (QStringList{QStringLiteral("jan@neostrada.pl"), QStringLiteral("pa\"ss word")}));
    QVERIFY(!m_daemon->daemonLog().contains("pa\"ss"));
}

void TestDaemonBus::refusesOtherUsersChanges_data()
{
    QTest::addColumn<QStringList>("call");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("reply") << DaemonSession::dbusSend(QStringLiteral("reply")) << true;
    QTest::newRow("getVPI") << DaemonSession::dbusSend(QStringLiteral("getVPI")) << true;
    QTest::newRow("setConnectAtBoot") << DaemonSession::dbusSend(QStringLiteral("setConnectAtBoot"),
                                                                 {QStringLiteral("boolean:true")})
                                      << false;
    QTest::newRow("setIdlenessTime")
        << DaemonSession::dbusSend(QStringLiteral("setIdlenessTime"), {QStringLiteral("int32:99")})
        << false;
    QTest::newRow("getLoginAndPassword")
        << DaemonSession::dbusSend(QStringLiteral("getLoginAndPassword")) << false;
}

// The open test bus lets everyone call: the daemon's own check must hold by itself.
void TestDaemonBus::refusesOtherUsersChanges()
{
    if (geteuid() != 0)
        QSKIP("needs root to call as another user");
    QFETCH(QStringList, call);
    QFETCH(bool, allowed);
    m_root->write(QStringLiteral("/etc/ppp/pap-secrets"),
                  ScriptManager::secretsLine(QStringLiteral("jan"), QStringLiteral("sekret")),
                  0600);
    QVERIFY2(m_daemon->start(), qPrintable(m_daemon->error()));
    QByteArray output;
    QCOMPARE(DaemonSession::run(DaemonSession::asNobody(call), &output), 0);
    QVERIFY2(!output.contains("sekret"), output.constData());
    QCOMPARE(m_daemon->daemonLog().contains("refused for uid 65534"), !allowed);
    QCOMPARE(DaemonSession::value(QStringLiteral("getConnectAtBoot")), QVariant(false));
    QCOMPARE(DaemonSession::value(QStringLiteral("getIdlenessTime")), QVariant(0));
}

void TestDaemonBus::secondInstance()
{
    const qint64 first = m_daemon->start();
    QVERIFY2(first, qPrintable(m_daemon->error()));
    QCOMPARE(m_root->mode(QStringLiteral("/run/korvixd")), 0755);
    // A mark far past what the running daemon has written so far: only a truncation removes it.
    const QString verbose = m_root->path(QStringLiteral("/opt/korvix/daemon_verbose.log"));
    const qint64 markAt = 1 << 20;
    {
        QFile log(verbose);
        QVERIFY(log.open(QIODevice::ReadWrite) && log.seek(markAt) && log.write("mark") == 4);
    }
    const QString output = m_root->path(QStringLiteral("/.second-output"));
    QList<qint64> adopted;
    // The lock is taken before the fork: the second start fails in its exit code and leaves
    // nothing behind, and the running daemon's logs as they were.
    QCOMPARE(m_bus->runForking({QStringLiteral(KORVIX_BUILD_BIN "/korvixd")}, m_root->environment(),
                               output, &adopted),
             254);
    QVERIFY(adopted.isEmpty());
    QVERIFY(m_root->read(QStringLiteral("/.second-output"))
                .contains("Korvix Daemon: It seems that the daemon is already running.\n"));
    QCOMPARE(QFileInfo(verbose).size(), markAt + 4);
    QVERIFY(Reaper::isAlive(first));
    QCOMPARE(m_bus->servicePid(QStringLiteral("com.korvix.Daemon")), first);
    QCOMPARE(DaemonSession::value(QStringLiteral("reply")), QVariant(true));
}

// The lock lives in root's own runtime directory: what a user may make in /var/lock no longer
// matters, and a runtime directory that is not root's own is refused before the fork.
void TestDaemonBus::lockPlaceOthersCannotTake_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("why");
    QTest::newRow("another user's file in /var/lock") << "old-lock" << 0 << QByteArray();
    QTest::newRow("runtime directory is a link") << "link" << 254 << QByteArray("symbolic link");
    QTest::newRow("runtime directory of another user")
        << "foreign" << 254 << QByteArray("owned by user 65534");
}

void TestDaemonBus::lockPlaceOthersCannotTake()
{
    QFETCH(QString, kind);
    QFETCH(int, status);
    QFETCH(QByteArray, why);
    if (kind != QLatin1String("link") && geteuid() != 0)
        QSKIP("needs root to give a file to another user");
    const QString runtime = QStringLiteral("/run/korvixd");
    if (kind == QLatin1String("old-lock")) {
        QVERIFY(m_root->write(QStringLiteral("/var/lock/korvixdaemon"), ""));
        QCOMPARE(chown(QFile::encodeName(m_root->path(QStringLiteral("/var/lock/korvixdaemon")))
                           .constData(),
                       65534, 65534),
                 0);
    } else if (kind == QLatin1String("link")) {
        QVERIFY(m_root->mkdir(QStringLiteral("/home/eve/run")));
        QVERIFY(m_root->symlink(m_root->path(QStringLiteral("/home/eve/run")), runtime));
    } else {
        QVERIFY(m_root->mkdir(runtime));
        QCOMPARE(chown(QFile::encodeName(m_root->path(runtime)).constData(), 65534, 65534), 0);
    }
    QList<qint64> adopted;
    QCOMPARE(m_bus->runForking({QStringLiteral(KORVIX_BUILD_BIN "/korvixd")}, m_root->environment(),
                               m_daemon->outputPath(), &adopted),
             status);
    if (status == 0) {
        QCOMPARE(adopted.size(), 1);
        QVERIFY(m_bus->waitForService(QStringLiteral("com.korvix.Daemon")));
        QCOMPARE(m_bus->servicePid(QStringLiteral("com.korvix.Daemon")), adopted.first());
        Reaper::stop(adopted.first());
        return;
    }
    QVERIFY(adopted.isEmpty());
    QVERIFY2(m_daemon->output().contains(why), m_daemon->output().constData());
    QVERIFY(QDir(m_root->path(QStringLiteral("/home/eve/run"))).isEmpty());
}

void TestDaemonBus::endingSignals_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestDaemonBus::endingSignals()
{
    QFETCH(int, number);
    // A running link's pppd is left alone when the daemon ends.
    QProcess pppd;
    pppd.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(pppd.waitForStarted());
    m_root->write(QStringLiteral("/var/run/ppp-korvix.pid"),
                  QByteArray::number(pppd.processId()) + "\nppp0\n");

    const qint64 pid = m_daemon->start();
    QVERIFY2(pid, qPrintable(m_daemon->error()));
    QCOMPARE(kill(pid_t(pid), number), 0);
    QCOMPARE(Reaper::waitForExit(pid, 10000), 255);
    QVERIFY(m_daemon->output().contains(
        QStringLiteral("Korvix Daemon: Signal %1 handled\n").arg(number).toLatin1()));
    QCOMPARE(pppd.state(), QProcess::Running);
    pppd.kill();
    pppd.waitForFinished();
}

void TestDaemonBus::leavesTheTerminal()
{
    const qint64 pid = m_daemon->start();
    QVERIFY2(pid, qPrintable(m_daemon->error()));
    QCOMPARE(qint64(getsid(pid_t(pid))), pid);
    // A closed pipe on its output must not end it.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    QVERIFY(status.open(QIODevice::ReadOnly));
    const QByteArray text = status.readAll();
    const int at = text.indexOf("SigIgn:");
    QVERIFY(at >= 0);
    const quint64 ignored =
        text.mid(at + 7, text.indexOf('\n', at) - at - 7).trimmed().toULongLong(nullptr, 16);
    QVERIFY(ignored & (Q_UINT64_C(1) << (SIGPIPE - 1)));
}

void TestDaemonBus::busPolicyFile()
{
    const QString policy = QStringLiteral("/etc/dbus-1/system.d/korvix.conf");
    QVERIFY2(m_daemon->start(), qPrintable(m_daemon->error()));
    QFile packaged(QStringLiteral(KORVIX_SOURCE_DIR "/packaging/korvix.conf"));
    QVERIFY(packaged.open(QIODevice::ReadOnly));
    QCOMPARE(m_root->read(policy), packaged.readAll());
    QCOMPARE(m_root->mode(policy), 0644);
    QVERIFY(m_daemon->daemonLog().contains("korvix.conf does not exist! Creating a new one..."));

    // One that is there is the administrator's: left as it is.
    m_daemon->stop();
    QVERIFY(m_root->write(policy, "<busconfig/>\n"));
    QVERIFY2(m_daemon->start(), qPrintable(m_daemon->error()));
    QCOMPARE(m_root->read(policy), QByteArray("<busconfig/>\n"));
    QVERIFY(m_daemon->daemonLog().contains("korvix.conf exists."));
}

void TestDaemonBus::logsStartAnew()
{
    m_root->write(QStringLiteral("/opt/korvix/daemon.log"), "old daemon line\n");
    m_root->write(QStringLiteral("/opt/korvix/daemon_verbose.log"), "old verbose line\n");
    m_root->write(QStringLiteral("/var/log/korvix/01-01-2020.log"), "old connection line\n");
    QVERIFY2(m_daemon->start({QStringLiteral("--debug")}), qPrintable(m_daemon->error()));
    const QByteArray log = m_daemon->daemonLog();
    QVERIFY(!log.contains("old daemon line"));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d "
                                              "KorvixDaemon::KorvixDaemon\\(\\): ctor invoked.\n"))
                .match(QString::fromUtf8(log))
                .hasMatch());
    QVERIFY(!m_root->read(QStringLiteral("/opt/korvix/daemon_verbose.log")).contains("old"));
    // The connection logs are history and stay.
    QCOMPARE(m_root->read(QStringLiteral("/var/log/korvix/01-01-2020.log")),
             QByteArray("old connection line\n"));
    QTRY_VERIFY(m_daemon->output().contains("Korvix Daemon: started.\n"));
}

void TestDaemonBus::rebuildsABrokenDriverFirst()
{
    // A Sagem modem is configured, its module no longer loads, and no source is shipped here.
    {
        QSettings file(m_root->path(QStringLiteral("/opt/korvix/.daemon_ng.ini")),
                       QSettings::IniFormat);
        file.setValue(QStringLiteral("vendor_id"), 0x1110);
        file.setValue(QStringLiteral("product_id"), 0x9031);
    }
    m_fakes->setAnswer(QStringLiteral("modprobe"), "FATAL: Module ueagle-atm not found.\n", 1);
    DaemonSignals daemonSignals;
    QVERIFY(daemonSignals.isConnected());
    QSignalSpy compiling(&daemonSignals, &DaemonSignals::compilingDriver);
    QSignalSpy finished(&daemonSignals, &DaemonSignals::compilationFinished);
    QVERIFY2(m_daemon->start(), qPrintable(m_daemon->error()));
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(compiling.size(), 1);
    QCOMPARE(finished.first().first(), QVariant(false));
    QVERIFY(m_fakes->callLines().contains(QStringLiteral("modprobe ueagle-atm")));
    QVERIFY(m_daemon->daemonLog().contains("modem's driver test failed with code: 1"));
    QCOMPARE(DaemonSession::value(QStringLiteral("getIsCompiling")), QVariant(false));

    // A driver that loads is left alone.
    m_daemon->stop();
    m_fakes->setAnswer(QStringLiteral("modprobe"), "", 0);
    QVERIFY2(m_daemon->start(), qPrintable(m_daemon->error()));
    QCOMPARE(DaemonSession::value(QStringLiteral("reply")), QVariant(true));
    QCOMPARE(compiling.size(), 1);
}

void TestDaemonBus::startsFromTheInitScript()
{
    // Installed where the init script looks for it inside the root.
    const QString installed = m_root->path(QStringLiteral("/opt/korvix/bin/korvixd"));
    QVERIFY(QDir().mkpath(QFileInfo(installed).path()));
    QVERIFY(QFile::copy(QStringLiteral(KORVIX_BUILD_BIN "/korvixd"), installed));
    // The script never follows KORVIX_SYSROOT itself: its copy in the root passes the root on.
    const QString script =
        m_root->installInitScript(QStringLiteral(KORVIX_SOURCE_DIR "/packaging/korvixd"), true);
    QVERIFY(!script.isEmpty());
    QCOMPARE(m_bus->runForking({QStringLiteral("sh"), script, QStringLiteral("start")},
                               m_root->environment(), m_daemon->outputPath()),
             0);
    QVERIFY(m_bus->waitForService(QStringLiteral("com.korvix.Daemon")));
    const qint64 pid = m_bus->servicePid(QStringLiteral("com.korvix.Daemon"));
    QVERIFY(pid > 0);
    QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath(),
             QFileInfo(installed).canonicalFilePath());
    QCOMPARE(DaemonSession::value(QStringLiteral("reply")), QVariant(true));
    QCOMPARE(m_bus->runForking({QStringLiteral("sh"), script, QStringLiteral("status")},
                               m_root->environment(), m_daemon->outputPath()),
             0);

    QCOMPARE(m_bus->runForking({QStringLiteral("sh"), script, QStringLiteral("stop")},
                               m_root->environment(), m_daemon->outputPath()),
             0);
    QCOMPARE(Reaper::waitForExit(pid, 10000), 255);
    // The daemon's own lines may come between the script's words.
    QVERIFY(m_daemon->output().contains("Starting Korvix daemon: korvixd"));
}

namespace {
// The PPP files of a configured PPPoE connection, as the tool writes them, with a hand-made
// extra line in each secrets file.
void writeAccountFiles(SysRoot &root)
{
    root.mkdir(QStringLiteral("/etc/ppp/peers"));
    ScriptManager scripts;
    QVERIFY(scripts.writePPPoEScript(QStringLiteral("jan")));
    QVERIFY(scripts.writeSecretScripts(QStringLiteral("jan"), QStringLiteral("old")));
    for (const char *file : {"/etc/ppp/pap-secrets", "/etc/ppp/chap-secrets"})
        QVERIFY(root.write(QLatin1String(file),
                           root.read(QLatin1String(file)) + "other * secret 10.0.0.1\n", 0600));
}
} // namespace

void TestDaemonBus::changesTheAccount_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::newRow("quotes, blank and backslash") << "jan \"nowak\"@neostrada.pl"
                                                 << "new pass\\word";
    // As long as pppd keeps a name and a secret.
    QTest::newRow("longest") << QString(254, QLatin1Char('j')) + QLatin1Char('"')
                             << QStringLiteral("new pass") + QString(247, QLatin1Char('w'));
}

void TestDaemonBus::changesTheAccount()
{
    if (geteuid() != 0)
        QSKIP("only root and the group netdev may change the account");
    QFETCH(QString, login);
    QFETCH(QString, password);
    writeAccountFiles(*m_root);
    const QByteArray peerBefore = m_root->read(QStringLiteral("/etc/ppp/peers/korvix"));
    QVERIFY2(m_daemon->start(), qPrintable(m_daemon->error()));
    DaemonSignals daemonSignals;
    QSignalSpy changed(&daemonSignals, &DaemonSignals::accountDataChanged);
    DaemonSession::call(QStringLiteral("setAccountData"), {login, password});
    QTRY_COMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first(), QVariant(true));

    const QByteArray line = ScriptManager::secretsLine(login, password);
    for (const char *file : {"/etc/ppp/pap-secrets", "/etc/ppp/chap-secrets"}) {
        QCOMPARE(m_root->read(QLatin1String(file)), line + "other * secret 10.0.0.1\n");
        QCOMPARE(m_root->mode(QLatin1String(file)), 0600);
    }
    QByteArray peerAfter = peerBefore;
    peerAfter.replace("user \"jan\"", "user " + ScriptManager::quoteWord(login));
    QCOMPARE(m_root->read(QStringLiteral("/etc/ppp/peers/korvix")), peerAfter);
    QCOMPARE(DaemonSession::value(QStringLiteral("getLoginAndPassword")).toStringList(),
             (QStringList{login, password}));
    QVERIFY(!m_daemon->daemonLog().contains("new pass"));
}

void TestDaemonBus::refusesUnwritableAccounts_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::newRow("line break in the login") << "x\"\nplugin /tmp/evil.so\nuser \"y"
                                             << "pw";
    QTest::newRow("line break in the password") << "jan"
                                                << "pw\nnoauth";
    QTest::newRow("password naming a file") << "jan"
                                            << "@/etc/shadow";
    QTest::newRow("empty login") << ""
                                 << "pw";
    QTest::newRow("empty password") << "jan"
                                    << "";
    QTest::newRow("beyond Latin-1")
        << QString::fromUtf8("\xd0\xb8\xd0\xb2\xd0\xb0\xd0\xbd") << "pw";
    QTest::newRow("C1 control character") << QString::fromUtf8("jan\u0085") << "pw";
    QTest::newRow("longer than pppd keeps") << "jan"
                                            << QString(256, QLatin1Char('p'));
}

void TestDaemonBus::refusesUnwritableAccounts()
{
    if (geteuid() != 0)
        QSKIP("only root and the group netdev may change the account");
    QFETCH(QString, login);
    QFETCH(QString, password);
    writeAccountFiles(*m_root);
    const QByteArray pap = m_root->read(QStringLiteral("/etc/ppp/pap-secrets"));
    const QByteArray peer = m_root->read(QStringLiteral("/etc/ppp/peers/korvix"));
    QVERIFY2(m_daemon->start(), qPrintable(m_daemon->error()));
    DaemonSignals daemonSignals;
    QSignalSpy changed(&daemonSignals, &DaemonSignals::accountDataChanged);
    DaemonSession::call(QStringLiteral("setAccountData"), {login, password});
    QTRY_COMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first(), QVariant(false));
    QCOMPARE(m_root->read(QStringLiteral("/etc/ppp/pap-secrets")), pap);
    QCOMPARE(m_root->read(QStringLiteral("/etc/ppp/peers/korvix")), peer);
}

void TestDaemonBus::rebuildsTheDriverFromTheShippedSource()
{
    if (geteuid() != 0)
        QSKIP("the build directories must belong to root");
    const QString release = QStringLiteral("2.6.22-14-generic");
    m_root->setKernel(release, QStringLiteral("i686"));
    m_root->mkdir(QStringLiteral("/tmp"));
    m_root->mkdir(QStringLiteral("/opt/korvix/drivers"));
    QVERIFY(QFile::copy(QStringLiteral(KORVIX_TEST_DRIVERS "/ueagle-atm-1.4.tar"),
                        m_root->path(QStringLiteral("/opt/korvix/drivers/ueagle-atm-1.4.tar"))));
    {
        QSettings file(m_root->path(QStringLiteral("/opt/korvix/.daemon_ng.ini")),
                       QSettings::IniFormat);
        file.setValue(QStringLiteral("vendor_id"), 0x1110);
        file.setValue(QStringLiteral("product_id"), 0x9042);
    }
    m_fakes->setAnswer(QStringLiteral("modprobe"), "FATAL: Module ueagle-atm not found.\n", 1);
    DaemonSignals daemonSignals;
    QSignalSpy compiling(&daemonSignals, &DaemonSignals::compilingDriver);
    QSignalSpy finished(&daemonSignals, &DaemonSignals::compilationFinished);
    QVERIFY2(m_daemon->start(), qPrintable(m_daemon->error()));
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(compiling.size(), 1);
    QCOMPARE(finished.first().first(), QVariant(true));
    QVERIFY(m_root->exists(QStringLiteral("/lib/modules/") + release +
                           QStringLiteral("/kernel/drivers/usb/atm/ueagle-atm.ko")));
    QVERIFY(m_root->exists(QStringLiteral("/opt/korvix/logs/ueagle-atm-1.4_compiler.log")));
}

QTEST_GUILESS_MAIN(TestDaemonBus)
#include "tst_daemonbus.moc"
