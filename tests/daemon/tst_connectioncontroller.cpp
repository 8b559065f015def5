// SPDX-License-Identifier: GPL-2.0-or-later
// The connection's state, attempts and reconnection in process, without root: a shell script
// named pppd stands for pppd (under a link name of the test's own), a file in the system root for
// the link's address, and the delays are short.
#include "connectioncontroller.h"
#include "sysroot.h"

#include <QAtomicInt>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using State = ConnectionController::State;
using Reason = ConnectionController::Reason;

class TestConnectionController : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void connects_data();
    void connects();
    void reconnectsWithBackoff();
    void refusedAccountIsNotAskedAgain_data();
    void refusedAccountIsNotAskedAgain();
    void terminateWhileSynchronizing();
    void lineNeverSynchronizes();
    void attemptTimesOutButItsLinkCounts();
    void oneAttemptAtATime();

private:
    // What the next pppd does: shell run by the script.
    void nextPppd(const QByteArray &shell);
    int pppdRuns() const;
    void linkUp(bool up);
    bool waitFor(const QString &event, int timeoutMs = 5000);
    // Connects and checks the link came up.
    void connectFirst();

    QScopedPointer<SysRoot> m_root;
    QScopedPointer<QTemporaryDir> m_bin;
    QScopedPointer<ConnectionController> m_controller;
    QStringList m_events;
    QAtomicInt m_lineState;
};

namespace {
const QByteArray comesUp = "echo 'Connect: ppp0 <--> 0.35'\n"
                           "touch \"$KORVIX_SYSROOT/.link-up\"\n"
                           "echo 'local  IP address 10.64.64.1'\n"
                           "echo 'updetach is set. Now detaching.'\n";
const QByteArray fails = "echo 'Connect: ppp0 <--> 0.35'\nexit 16\n";

QString eventName(State state, Reason reason)
{
    return QStringLiteral("state %1/%2")
        .arg(QLatin1String(QMetaEnum::fromType<State>().valueToKey(int(state))),
             QLatin1String(QMetaEnum::fromType<Reason>().valueToKey(int(reason))));
}
} // namespace

void TestConnectionController::init()
{
    m_root.reset(new SysRoot);
    QVERIFY(m_root->mkdir(QStringLiteral("/opt/korvix")));
    QVERIFY(m_root->mkdir(QStringLiteral("/var/run")));
    QVERIFY(m_root->mkdir(QStringLiteral("/.fakes")));
    QVERIFY(m_root->write(QStringLiteral("/etc/ppp/pap-secrets"),
                          "\"jan@neostrada.pl\" * \"tajne\" *\n", 0600));
    const QString settingsPath = m_root->path(QStringLiteral("/opt/korvix/.daemon_ng.ini"));
    {
        QSettings settings(settingsPath, QSettings::IniFormat);
        settings.setValue(QStringLiteral("protocol"), QStringLiteral("PPPoA"));
        settings.setValue(QStringLiteral("vendor_id"), 0x1110);
    }
    m_bin.reset(new QTemporaryDir);
    QFile script(m_bin->filePath(QStringLiteral("pppd")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n"
                 "echo \"$*\" >> \"$KORVIX_SYSROOT/.fakes/pppd.calls\"\n"
                 ". \"$KORVIX_SYSROOT/.fakes/next\"\n");
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner));
    nextPppd(comesUp);
    m_lineState.storeRelaxed(0);

    ConnectionController::Options options;
    options.settingsPath = settingsPath;
    options.linkName = QStringLiteral("korvix-test-%1").arg(getpid());
    options.pppdProgram = m_bin->filePath(QStringLiteral("pppd"));
    options.modemState = [this] { return m_lineState.loadRelaxed(); };
    const QString flag = m_root->path(QStringLiteral("/.link-up"));
    options.linkUp = [flag] { return QFile::exists(flag); };
    options.attemptMs = 1500;
    options.firstReconnectMs = 100;
    options.lastReconnectMs = 400;
    options.synchronizationPollMs = 50;
    options.watchMs = 50;
    options.graceMs = 300;
    m_controller.reset(new ConnectionController(options));
    m_events.clear();
    ConnectionController *c = m_controller.data();
    auto record = [this](const QString &event) { m_events << event; };
    connect(c, &ConnectionController::establishingConnection, this,
            [record] { record(QStringLiteral("establishingConnection")); });
    connect(c, &ConnectionController::setEnabledConnect, this, [record](bool enable) {
        record(QStringLiteral("setEnabledConnect(%1)").arg(enable ? "true" : "false"));
    });
    connect(c, &ConnectionController::synchronizing, this,
            [record] { record(QStringLiteral("synchronizing")); });
    connect(c, &ConnectionController::synchronizationFailed, this,
            [record] { record(QStringLiteral("synchronizationFailed")); });
    connect(c, &ConnectionController::connectionEstablished, this,
            [record] { record(QStringLiteral("connectionEstablished")); });
    connect(c, &ConnectionController::connectionTerminated, this,
            [record] { record(QStringLiteral("connectionTerminated")); });
    connect(c, &ConnectionController::connectionState, this,
            [record](int state) { record(QStringLiteral("connectionState(%1)").arg(state)); });
    connect(c, &ConnectionController::connectionTimeout, this,
            [record] { record(QStringLiteral("connectionTimeout")); });
    connect(c, &ConnectionController::invalidAccountData, this,
            [record] { record(QStringLiteral("invalidAccountData")); });
}

void TestConnectionController::cleanup()
{
    if (m_controller) {
        m_controller->terminate();
        QTest::qWait(400);
    }
    m_controller.reset();
    m_bin.reset();
    m_root.reset();
}

void TestConnectionController::nextPppd(const QByteArray &shell)
{
    QVERIFY(m_root->write(QStringLiteral("/.fakes/next"), shell));
}

int TestConnectionController::pppdRuns() const
{
    return m_root->read(QStringLiteral("/.fakes/pppd.calls")).count('\n');
}

void TestConnectionController::linkUp(bool up)
{
    if (up)
        QVERIFY(m_root->write(QStringLiteral("/.link-up"), ""));
    else
        QVERIFY(QFile::remove(m_root->path(QStringLiteral("/.link-up"))));
}

bool TestConnectionController::waitFor(const QString &event, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!m_events.contains(event) && clock.elapsed() < timeoutMs)
        QTest::qWait(10);
    return m_events.contains(event);
}

void TestConnectionController::connectFirst()
{
    m_controller->establish();
    QVERIFY2(waitFor(QStringLiteral("connectionState(0)")),
             qPrintable(m_events.join(QLatin1Char(' '))));
    QCOMPARE(m_controller->state(), State::Connected);
    QCOMPARE(m_controller->reason(), Reason::LinkUp);
    m_events.clear();
}

void TestConnectionController::connects_data()
{
    QTest::addColumn<QByteArray>("pppd");
    QTest::newRow("pppd tells its address") << comesUp;
    // IPv6CP first: the foreground detaches and ends before IPCP is up; its continuation
    // brings the address later, and says nothing to the daemon.
    QTest::newRow("pppd detaches before the address")
        << QByteArray("echo 'Connect: ppp0 <--> 0.35'\n"
                      "( sleep 0.4; touch \"$KORVIX_SYSROOT/.link-up\"; sleep 1 ) > /dev/null &\n"
                      "echo 'local  LL address fe80::2d3c:4b5a:6978:8796'\n"
                      "echo 'updetach is set. Now detaching.'\n");
}

void TestConnectionController::connects()
{
    QFETCH(QByteArray, pppd);
    nextPppd(pppd);
    QSignalSpy states(m_controller.data(), &ConnectionController::stateChanged);
    QCOMPARE(m_controller->busState(), 2);
    m_controller->establish();
    QCOMPARE(m_controller->state(), State::Preparing);
    QCOMPARE(m_controller->busState(), 1);
    QVERIFY2(waitFor(QStringLiteral("connectionState(0)")),
             qPrintable(m_events.join(QLatin1Char(' '))));
    QCOMPARE(m_events, (QStringList{"setEnabledConnect(false)", "establishingConnection",
                                    "connectionEstablished", "setEnabledConnect(true)",
                                    "connectionState(0)"}));
    QStringList seen;
    for (const QList<QVariant> &change : qAsConst(states))
        seen << eventName(change.at(0).value<State>(), change.at(1).value<Reason>());
    QCOMPARE(seen, (QStringList{"state Preparing/Requested", "state Dialling/Requested",
                                "state Connected/LinkUp"}));
    QCOMPARE(m_controller->busState(), 0);
    const QByteArray calls = m_root->read(QStringLiteral("/.fakes/pppd.calls"));
    QVERIFY(calls.startsWith("debug linkname korvix-test-"));
    QVERIFY(calls.trimmed().endsWith(" call korvix nopersist"));
    // The password never reaches the log.
    QVERIFY(!m_root->read(QStringLiteral("/opt/korvix/daemon.log")).contains("tajne"));
}

// A link that came up is brought back when it drops: after 0.1 s, then 0.2, 0.4, and at most
// every 0.4 s here (5 s ... 5 min in the daemon), until it is up or the user says stop.
void TestConnectionController::reconnectsWithBackoff()
{
    connectFirst();
    nextPppd(fails);
    linkUp(false);
    QVERIFY(waitFor(QStringLiteral("connectionTerminated")));
    QCOMPARE(m_events.mid(0, 2), (QStringList{"connectionTerminated", "connectionState(2)"}));
    QCOMPARE(m_controller->state(), State::WaitingToReconnect);
    QCOMPARE(m_controller->reason(), Reason::LinkDropped);
    QTRY_VERIFY_WITH_TIMEOUT(pppdRuns() >= 5, 5000);
    const QByteArray log = m_root->read(QStringLiteral("/opt/korvix/daemon.log"));
    for (const char *delay : {"in 0.1 s", "in 0.2 s", "in 0.4 s"})
        QVERIFY2(log.contains(delay), delay);
    QCOMPARE(log.count("connecting again in 0.4 s"), log.count("connecting again in") - 2);

    // Up again: the next drop starts from the first delay.
    nextPppd(comesUp);
    QTRY_COMPARE_WITH_TIMEOUT(m_controller->state(), State::Connected, 5000);
    m_events.clear();
    nextPppd(fails);
    linkUp(false);
    QVERIFY(waitFor(QStringLiteral("connectionState(2)")));
    QTRY_COMPARE(m_root->read(QStringLiteral("/opt/korvix/daemon.log"))
                     .count("connecting again in 0.1 s"),
                 2);

    // Told to stop, it stays down.
    m_controller->terminate();
    QTRY_COMPARE(m_controller->state(), State::Idle);
    QCOMPARE(m_controller->reason(), Reason::Terminated);
    const int runs = pppdRuns();
    QTest::qWait(600);
    QCOMPARE(pppdRuns(), runs);
}

void TestConnectionController::refusedAccountIsNotAskedAgain_data()
{
    QTest::addColumn<QByteArray>("pppd");
    QTest::newRow("in pppd's words")
        << QByteArray("echo 'rcvd [CHAP Failure id=0x1 \"Access denied\"]'\n"
                      "echo 'CHAP authentication failed: Access denied'\n"
                      "echo 'CHAP authentication failed'\nexit 19\n");
    QTest::newRow("by its exit code") << QByteArray("exit 19\n");
}

// Even while it brings a dropped link back, a refused account ends the matter: the user hears
// of it once and nothing is dialled again.
void TestConnectionController::refusedAccountIsNotAskedAgain()
{
    QFETCH(QByteArray, pppd);
    connectFirst();
    nextPppd(pppd);
    linkUp(false);
    QVERIFY2(waitFor(QStringLiteral("invalidAccountData")),
             qPrintable(m_events.join(QLatin1Char(' '))));
    QTRY_COMPARE(m_controller->state(), State::Idle);
    QCOMPARE(m_controller->reason(), Reason::AccountRefused);
    QTest::qWait(800);
    QCOMPARE(pppdRuns(), 2);
    QCOMPARE(m_events.count(QStringLiteral("invalidAccountData")), 1);
    QCOMPARE(m_events.mid(m_events.indexOf(QStringLiteral("invalidAccountData"))),
             (QStringList{"invalidAccountData", "setEnabledConnect(true)", "connectionState(2)"}));
}

void TestConnectionController::terminateWhileSynchronizing()
{
    m_lineState.storeRelaxed(1);
    m_controller->establish();
    QVERIFY(waitFor(QStringLiteral("synchronizing")));
    m_controller->terminate();
    QVERIFY(waitFor(QStringLiteral("connectionState(2)")));
    // The line comes up later: nothing is dialled any more.
    m_lineState.storeRelaxed(0);
    QTest::qWait(300);
    QCOMPARE(pppdRuns(), 0);
    QCOMPARE(m_events, (QStringList{"setEnabledConnect(false)", "establishingConnection",
                                    "synchronizing", "connectionTerminated",
                                    "setEnabledConnect(true)", "connectionState(2)"}));
    QCOMPARE(m_controller->state(), State::Idle);
    QCOMPARE(m_controller->reason(), Reason::Terminated);
}

void TestConnectionController::lineNeverSynchronizes()
{
    m_lineState.storeRelaxed(1);
    m_controller->establish();
    QVERIFY(waitFor(QStringLiteral("connectionState(2)")));
    QCOMPARE(m_events, (QStringList{"setEnabledConnect(false)", "establishingConnection",
                                    "synchronizing", "setEnabledConnect(true)",
                                    "synchronizationFailed", "connectionState(2)"}));
    QCOMPARE(m_controller->reason(), Reason::NotSynchronized);
    QCOMPARE(pppdRuns(), 0);
}

// pppd gives no answer in time: the attempt ends, pppd goes on, and should its link come up
// after all, it is the daemon's.
void TestConnectionController::attemptTimesOutButItsLinkCounts()
{
    nextPppd("trap 'exit 5' TERM\necho 'Connect: ppp0 <--> 0.35'\n"
             "until [ -f \"$KORVIX_SYSROOT/.fakes/answer\" ]; do sleep 0.05; done\n" +
             comesUp + "while :; do sleep 0.05; done\n");
    m_controller->establish();
    QVERIFY(waitFor(QStringLiteral("connectionState(2)"), 4000));
    QCOMPARE(m_controller->reason(), Reason::AttemptTimedOut);
    QVERIFY(m_root->write(QStringLiteral("/.fakes/answer"), ""));
    QVERIFY(waitFor(QStringLiteral("connectionEstablished")));
    QCOMPARE(m_controller->state(), State::Connected);
    QCOMPARE(m_controller->busState(), 0);
}

void TestConnectionController::oneAttemptAtATime()
{
    m_lineState.storeRelaxed(1);
    m_controller->establish();
    m_controller->establish();
    QVERIFY(m_root->read(QStringLiteral("/opt/korvix/daemon.log"))
                .contains("Can not establish connection, thread is still running!"));
    m_controller->terminate();
    QVERIFY(waitFor(QStringLiteral("connectionState(2)")));
    QCOMPARE(m_events.count(QStringLiteral("establishingConnection")), 1);
}

QTEST_GUILESS_MAIN(TestConnectionController)
#include "tst_connectioncontroller.moc"
