// SPDX-License-Identifier: GPL-2.0-or-later
// The link's pppd in process, without root: a shell script named pppd stands for it, under a link
// name of the test's own, so nothing of the machine's is touched or mistaken for it.
#include "pppsession.h"
#include "sysroot.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

// Each test writes its own pppd script into m_bin before start(). cleanup() stops the session and
// waits until no link runs, so no script outlives its test.
class TestPppSession : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void reportsWhatPppdSays_data();
    void reportsWhatPppdSays();
    void stopsWithTermThenKill_data();
    void stopsWithTermThenKill();
    void followsTheDetachedProcess();
    void oneProcessAtATime();

private:
    // Writes the script pppd runs as; body is shell after the shebang.
    void writePppd(const QByteArray &body);
    QStringList arguments() const;

    QScopedPointer<SysRoot> m_root;
    // The session is built with the path of a pppd that does not exist yet; writePppd() creates it
    // there.
    QScopedPointer<QTemporaryDir> m_bin;
    QScopedPointer<PppSession> m_session;
    // The session's signals, recorded as strings in the order they came, so a whole run can be
    // compared at once.
    QStringList m_events;
};

namespace {
// Sleeps in short steps, so a killed script leaves no long sleeper behind.
const QByteArray idle = "while :; do sleep 0.1; done\n";
} // namespace

void TestPppSession::init()
{
    m_root.reset(new SysRoot);
    QVERIFY(m_root->mkdir(QStringLiteral("/opt/korvix")));
    QVERIFY(m_root->mkdir(QStringLiteral("/var/run")));
    m_bin.reset(new QTemporaryDir);
    m_session.reset(new PppSession(m_bin->filePath(QStringLiteral("pppd"))));
    // Carrying the test's pid, the link name differs between runs that go on at the same time.
    m_session->setLinkName(QStringLiteral("korvix-test-%1").arg(getpid()));
    m_events.clear();
    PppSession *session = m_session.data();
    connect(session, &PppSession::connecting, this,
            [this](const QString &iface) { m_events << QStringLiteral("connecting ") + iface; });
    connect(session, &PppSession::localAddress, this,
            [this](const QString &address) { m_events << QStringLiteral("address ") + address; });
    connect(session, &PppSession::authenticationRefused, this,
            [this] { m_events << QStringLiteral("refused"); });
    connect(session, &PppSession::discoveryTimedOut, this,
            [this] { m_events << QStringLiteral("no offer"); });
    connect(session, &PppSession::finished, this,
            [this](int code) { m_events << QStringLiteral("finished %1").arg(code); });
}

void TestPppSession::cleanup()
{
    if (m_session) {
        m_session->stop();
        // Up to five seconds for SIGTERM, the grace time and the kill, including any detached
        // process.
        QTRY_VERIFY_WITH_TIMEOUT(!m_session->linkRuns(), 5000);
    }
    m_session.reset();
    m_bin.reset();
    m_root.reset();
}

void TestPppSession::writePppd(const QByteArray &body)
{
    QFile script(m_bin->filePath(QStringLiteral("pppd")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The body is appended after the shebang, so the script runs under /bin/sh.
    script.write("#!/bin/sh\n" + body);
    script.close();
    // Only the owner may read, write or run the script.
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner));
}

QStringList TestPppSession::arguments() const
{
    // The log must show these words after the dial prefix, starting with "pppd debug linkname
    // korvix-test-".
    return {QStringLiteral("debug"), QStringLiteral("linkname"), m_session->linkName(),
            QStringLiteral("call"),  QStringLiteral("korvix"),   QStringLiteral("nopersist")};
}

void TestPppSession::reportsWhatPppdSays_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("events");
    // The interface line and the local address each give one event. The remote address gives none,
    // and exit 0 gives only "finished 0".
    QTest::newRow("up") << QByteArray("Using interface ppp0\nConnect: ppp0 <--> nas0\n"
                                      "local  IP address 10.64.64.1\n"
                                      "remote IP address 10.64.64.2\n")
                        << 0 << QStringList{"connecting ppp0", "address 10.64.64.1", "finished 0"};
    // One refusal in two lines and the exit code: news once.
    QTest::newRow("refused, in pppd's words")
        << QByteArray("rcvd [CHAP Failure id=0x1 \"Access denied\"]\n"
                      "CHAP authentication failed: Access denied\nCHAP authentication failed\n")
        << 19 << QStringList{"refused", "finished 19"};
    // No refusal appears in the output, yet exit code 19 alone gives "refused" before "finished".
    QTest::newRow("refused, by the exit code alone")
        << QByteArray("Connect: ppp1 <--> 0.35\n") << 19
        << QStringList{"connecting ppp1", "refused", "finished 19"};
    // Two lines about PPPoE discovery and exit code 8 give a single "no offer".
    QTest::newRow("no offer") << QByteArray("Timeout waiting for PADO packets\n"
                                            "Unable to complete PPPoE Discovery\n")
                              << 8 << QStringList{"no offer", "finished 8"};
}

// pppd's lines are logged with the password masked, and reported by what they mean.
void TestPppSession::reportsWhatPppdSays()
{
    QFETCH(QByteArray, output);
    QFETCH(int, exitCode);
    QFETCH(QStringList, events);
    // printf '%s' prints each row's output without reading escapes, so no row may contain a single
    // quote. The echoed PAP line carries the password tajne, which must never reach the log.
    writePppd("printf '%s' '" + output + "'\necho 'sent [PAP AuthReq id=0x1 password=tajne]'\n" +
              "exit " + QByteArray::number(exitCode) + "\n");
    QVERIFY(m_session->start(arguments(), {}, QStringLiteral("tajne")));
    QTRY_VERIFY(m_events.contains(QStringLiteral("finished %1").arg(exitCode)));
    QCOMPARE(m_events, events);
    const QByteArray log = m_root->read(QStringLiteral("/opt/korvix/daemon.log"));
    QVERIFY(log.contains("Korvix_Daemon::dial(): pppd debug linkname korvix-test-"));
    // The first line the script prints must be logged under the debugConnecting prefix.
    QVERIFY(log.contains("Korvix_Daemon::debugConnecting(): " + output.split('\n').first()));
    QVERIFY(log.contains(QStringLiteral("pppd returned %1 (%2).")
                             .arg(exitCode)
                             .arg(Pppd::exitCodeMeaning(exitCode))
                             .toUtf8()));
    QVERIFY(!log.contains("tajne"));
}

void TestPppSession::stopsWithTermThenKill_data()
{
    QTest::addColumn<QByteArray>("onTerm");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("killed");
    QTest::newRow("ends on SIGTERM") << QByteArray("trap 'exit 5' TERM\n") << 5 << false;
    // An ignored SIGTERM runs out the grace time; the session then kills the script, reports -1
    // and logs "ignored SIGTERM".
    QTest::newRow("ignores SIGTERM") << QByteArray("trap '' TERM\n") << -1 << true;
}

void TestPppSession::stopsWithTermThenKill()
{
    QFETCH(QByteArray, onTerm);
    QFETCH(int, exitCode);
    QFETCH(bool, killed);
    writePppd(onTerm + "echo 'Using interface ppp0'\n" + idle);
    // A grace time of 300 ms leaves the kill well inside the 3000 ms wait below.
    m_session->setGraceMs(300);
    QVERIFY(m_session->start(arguments(), {}, QString()));
    // The trap is set before the echo, so once the line is in the log the script's reaction to
    // SIGTERM is in place.
    QTRY_VERIFY(m_root->read(QStringLiteral("/opt/korvix/daemon.log")).contains("Using interface"));
    m_session->stop();
    QTRY_VERIFY_WITH_TIMEOUT(m_events.contains(QStringLiteral("finished %1").arg(exitCode)), 3000);
    QVERIFY(!m_session->isRunning());
    QCOMPARE(m_root->read(QStringLiteral("/opt/korvix/daemon.log")).contains("ignored SIGTERM"),
             killed);
}

// With updetach the foreground ends with 0 and a process of its own keeps the link: the session
// still knows the link's pppd runs, and stop() ends it and removes the pid files it leaves.
void TestPppSession::followsTheDetachedProcess()
{
    // The pid file pppd keeps for this link name. The script writes it under $KORVIX_SYSROOT, and
    // the test reads it through m_root.
    const QByteArray pidFile = PppSession::linkPidFile(m_session->linkName()).toLatin1();
    // Run with "background" as its first argument, the script writes its pid and ppp0 into the
    // link's pid file and its pid into ppp0.pid, then idles. Otherwise it starts that background
    // copy, waits until the link's pid file is non-empty, prints the updetach line and exits 0.
    writePppd("if [ \"$1\" = background ]; then\n"
              "  trap 'exit 5' TERM\n"
              "  printf '%s\\nppp0\\n' $$ > \"$KORVIX_SYSROOT" +
              pidFile + "\"\n" + "  printf '%s\\n' $$ > \"$KORVIX_SYSROOT/var/run/ppp0.pid\"\n" +
              idle +
              "fi\n"
              "\"$0\" background \"$@\" > /dev/null &\n"
              "while [ ! -s \"$KORVIX_SYSROOT" +
              pidFile +
              "\" ]; do sleep 0.05; done\n"
              "echo 'updetach is set. Now detaching.'\n");
    QVERIFY(m_session->start(arguments(), {}, QString()));
    // "finished 0" is the foreground script's exit; the background copy keeps running.
    QTRY_VERIFY(m_events.contains(QStringLiteral("finished 0")));
    // The link is known to run through the pid file, not through the foreground process that has
    // ended.
    QVERIFY(m_session->linkRuns());
    QCOMPARE(PppSession::interfaceName(m_session->linkName()), QStringLiteral("ppp0"));
    const qint64 background = PppSession::readPid(QLatin1String(pidFile));
    QVERIFY(background > 1);

    m_session->setGraceMs(300);
    m_session->stop();
    QTRY_VERIFY_WITH_TIMEOUT(!m_session->linkRuns(), 3000);
    // Polled, because the pid files are removed only after the background process has ended.
    QTRY_VERIFY(!m_root->exists(QLatin1String(pidFile)));
    QVERIFY(!m_root->exists(QStringLiteral("/var/run/ppp0.pid")));
}

void TestPppSession::oneProcessAtATime()
{
    writePppd("trap 'exit 5' TERM\n" + idle);
    QVERIFY(m_session->start(arguments(), {}, QString()));
    QTRY_VERIFY(m_session->isRunning());
    // While the first script still runs, a second start() is refused.
    QVERIFY(!m_session->start(arguments(), {}, QString()));
}

QTEST_GUILESS_MAIN(TestPppSession)
#include "tst_pppsession.moc"
