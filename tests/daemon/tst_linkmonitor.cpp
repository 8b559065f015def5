// SPDX-License-Identifier: GPL-2.0-or-later
// The link's figures in process, without root: the loopback interface stands for the link, the
// test process for its pppd.
#include "linkmonitor.h"
#include "pppsession.h"
#include "sysroot.h"

#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>
#include <unistd.h>

class TestLinkMonitor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void addresses();
    void countsWhatGoesThrough();
    void connectionTimeFromPppdsAge();
    void fallsBackToPublicNameServers();

private:
    QString m_link;
    QScopedPointer<SysRoot> m_root;
    QScopedPointer<LinkMonitor> m_monitor;
};

void TestLinkMonitor::init()
{
    m_link = QStringLiteral("korvix-test-%1").arg(getpid());
    m_root.reset(new SysRoot);
    QVERIFY(m_root->mkdir(QStringLiteral("/opt/korvix")));
    QVERIFY(m_root->mkdir(QStringLiteral("/var/run")));
    m_monitor.reset(new LinkMonitor(m_link));
}

void TestLinkMonitor::cleanup()
{
    m_monitor.reset();
    m_root.reset();
}

void TestLinkMonitor::addresses()
{
    QCOMPARE(m_monitor->ip(QStringLiteral("lo")), QStringLiteral("127.0.0.1"));
    QCOMPARE(m_monitor->ip(QStringLiteral("nosuch7")), QStringLiteral("..."));
    QVERIFY(m_root->read(QStringLiteral("/opt/korvix/daemon.log"))
                .contains("Korvix_Daemon::getIP(): interface nosuch7 is invalid!"));
    // Without pid files the link's interface is ppp0, which does not exist here.
    QCOMPARE(m_monitor->interfaceName(), QStringLiteral("ppp0"));
    QCOMPARE(m_monitor->ip(QString()), QStringLiteral("..."));
}

// Each tick's rates add up to what crossed the interface between the ticks.
void TestLinkMonitor::countsWhatGoesThrough()
{
    QSignalSpy speed(m_monitor.data(), &LinkMonitor::transmissionSpeed);
    QSignalSpy bytes(m_monitor.data(), &LinkMonitor::transmissionBytes);
    QSignalSpy errors(m_monitor.data(), &LinkMonitor::transmissionErrors);
    m_monitor->sample(QStringLiteral("lo"));
    QCOMPARE(speed.size(), 1);
    QCOMPARE(speed.last().at(0).toUInt(), 0u); // the first sample starts the series
    const double before = bytes.last().at(0).toDouble();
    QUdpSocket socket;
    for (int i = 0; i < 5; ++i)
        QCOMPARE(socket.writeDatagram(QByteArray(1000, 'x'), QHostAddress::LocalHost, 9), 1000);
    m_monitor->sample(QStringLiteral("lo"));
    const double after = bytes.last().at(0).toDouble();
    QVERIFY(after - before >= 5 * 1028);
    QCOMPARE(double(speed.last().at(0).toUInt()), after - before);
    QCOMPARE(errors.size(), 2);
}

// The connection time is pppd's age, read from the kernel, and counts on with every tick; while
// no pid file names pppd it is tried again every second.
void TestLinkMonitor::connectionTimeFromPppdsAge()
{
    QSignalSpy time(m_monitor.data(), &LinkMonitor::connectionTime);
    m_monitor->start();
    QVERIFY(!m_monitor->refreshConnectionTime().isValid());
    QVERIFY(m_root->write(PppSession::linkPidFile(m_link),
                          QByteArray::number(getpid()) + "\nppp0\n"));
    QTRY_VERIFY_WITH_TIMEOUT(time.size() >= 2, 3000);
    const QList<QVariant> last = time.last();
    const QTime shown(last.at(0).toInt(), last.at(1).toInt(), last.at(2).toInt());
    QVERIFY(shown.isValid());
    QVERIFY2(shown < QTime(0, 5), qPrintable(shown.toString()));
    m_monitor->stop();
    const int seen = time.size();
    QTest::qWait(1200);
    QCOMPARE(time.size(), seen);
}

void TestLinkMonitor::fallsBackToPublicNameServers()
{
    // A machine without name servers.
    QVERIFY(m_root->mkdir(QStringLiteral("/etc")));
    QSignalSpy incorrect(m_monitor.data(), &LinkMonitor::incorrectDNS);
    QSignalSpy switched(m_monitor.data(), &LinkMonitor::settingOpenDNS);
    m_monitor->verifyDNS();
    QCOMPARE(incorrect.size(), 1);
    QCOMPARE(switched.size(), 1);
    QCOMPARE(switched.first().first(), QVariant(true));
    QVERIFY(m_root->read(QStringLiteral("/etc/resolv.conf")).contains("208.67.222.222"));
    m_monitor->verifyDNS();
    QCOMPARE(incorrect.size(), 1);
}

QTEST_GUILESS_MAIN(TestLinkMonitor)
#include "tst_linkmonitor.moc"
