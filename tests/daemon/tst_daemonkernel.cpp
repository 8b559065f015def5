// SPDX-License-Identifier: GPL-2.0-or-later
// The daemon against real kernel objects (root only): a TUN device named ppp0 in a network
// namespace of the test's own stands for a running link, and driver messages go through the
// machine's kernel log.
#include "daemonsession.h"
#include "fakecommands.h"
#include "kernellog.h"
#include "linestate.h"
#include "netns.h"
#include "privatebus.h"
#include "sysroot.h"

#include <QDate>
#include <QProcess>
#include <QSettings>
#include <QtTest>

class TestDaemonKernel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lineStateThroughTheKernelLog();
    void monitorsARunningLink();

private:
    QScopedPointer<PrivateBus> m_bus;
};

void TestDaemonKernel::initTestCase()
{
    m_bus.reset(new PrivateBus);
    QVERIFY2(m_bus->isValid(), qPrintable(m_bus->errorString()));
    QVERIFY2(m_bus->startSimulatedHal(), qPrintable(m_bus->errorString()));
}

void TestDaemonKernel::lineStateThroughTheKernelLog()
{
    if (!KernelLog::isWritable())
        QSKIP("needs root and a writable /dev/kmsg");
    const QByteArray marker = KernelLog::writeMarker();
    QVERIFY(!marker.isEmpty());
    QVERIFY(KernelLog::write(
        {"usb 1-2: [ueagle-atm] (re)booting started", "usb 1-2: [ueagle-atm] modem operational"}));
    QVERIFY(KernelLog::readAfter(marker).contains("[ueagle-atm] modem operational"));
    QCOMPARE(LineState::fromKernelLog(LineState::readKernelLog(), 0x1110), 0);

    QVERIFY(KernelLog::write({"usb 1-2: [ueagle-atm] (re)booting started"}));
    QCOMPARE(LineState::fromKernelLog(LineState::readKernelLog(), 0x1110), 3);
}

void TestDaemonKernel::monitorsARunningLink()
{
    if (!NetNamespace::isAvailable())
        QSKIP("needs root, the ip tool and /dev/net/tun");
    NetNamespace ns;
    QVERIFY(ns.isValid());
    const QString local = QStringLiteral("10.64.64.1");
    const QString remote = QStringLiteral("10.64.64.2");
    QVERIFY(ns.createTun(QStringLiteral("ppp0")));
    QVERIFY(ns.configurePointToPoint(QStringLiteral("ppp0"), local, remote));

    SysRoot root;
    FakeCommands fakes(root);
    // pppd's pid file names the process whose age is the connection's.
    QProcess pppd;
    pppd.start(QStringLiteral("sleep"), {QStringLiteral("120")});
    QVERIFY(pppd.waitForStarted());
    QVERIFY(root.write(QStringLiteral("/var/run/ppp-korvix.pid"),
                       QByteArray::number(pppd.processId()) + "\nppp0\n"));

    DaemonSignals daemonSignals;
    QVERIFY(daemonSignals.isConnected());
    QSignalSpy speed(&daemonSignals, &DaemonSignals::transmissionSpeed);
    QSignalSpy bytes(&daemonSignals, &DaemonSignals::transmissionBytes);
    QSignalSpy errors(&daemonSignals, &DaemonSignals::transmissionErrors);
    QSignalSpy time(&daemonSignals, &DaemonSignals::connectionTime);

    // Started under a running link, the daemon picks the monitoring up at once.
    DaemonSession daemon(*m_bus, root);
    QVERIFY2(daemon.start({}, ns.execPrefix()), qPrintable(daemon.error()));
    QCOMPARE(DaemonSession::value(QStringLiteral("getConnectionState")), QVariant(0));
    QCOMPARE(DaemonSession::value(QStringLiteral("getInterface")).toString(),
             QStringLiteral("ppp0"));
    QCOMPARE(DaemonSession::value(QStringLiteral("getIP")).toString(), local);
    QCOMPARE(DaemonSession::value(QStringLiteral("getDefaultRoute")).toString(),
             QStringLiteral("ppp0"));
    QTRY_VERIFY(root.read(QStringLiteral("/var/log/korvix/") +
                          QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) +
                          QStringLiteral(".log"))
                    .contains("Registered IP: 10.64.64.1\n"));

    // Traffic both ways while the daemon counts.
    QTRY_VERIFY(bytes.size() >= 1);
    const double firstRx = bytes.last().at(0).toDouble();
    const double firstTx = bytes.last().at(1).toDouble();
    const int ticksBefore = speed.size();
    for (int i = 0; i < 5; ++i) {
        QVERIFY(ns.receive(local, remote, 1000));
        QVERIFY(ns.transmit(remote, 500));
    }
    const qint64 rx = ns.counter(QStringLiteral("ppp0"), QStringLiteral("rx_bytes"));
    const qint64 tx = ns.counter(QStringLiteral("ppp0"), QStringLiteral("tx_bytes"));
    QVERIFY(rx >= firstRx + 5 * 1028);
    QVERIFY(tx >= firstTx + 5 * 528);
    QTRY_COMPARE_WITH_TIMEOUT(bytes.last().at(0).toDouble(), double(rx), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(bytes.last().at(1).toDouble(), double(tx), 5000);

    // The rates of the ticks since add up to what went through.
    const int ticksAfter = speed.size();
    quint64 rxRates = 0;
    quint64 txRates = 0;
    for (int i = ticksBefore; i < ticksAfter; ++i) {
        rxRates += speed.at(i).at(0).toUInt();
        txRates += speed.at(i).at(1).toUInt();
    }
    QCOMPARE(double(rxRates), double(rx) - firstRx);
    QCOMPARE(double(txRates), double(tx) - firstTx);
    QCOMPARE(errors.last().at(0).toLongLong(),
             ns.counter(QStringLiteral("ppp0"), QStringLiteral("rx_errors")));
    QCOMPARE(errors.last().at(1).toLongLong(),
             ns.counter(QStringLiteral("ppp0"), QStringLiteral("tx_errors")));

    // The connection time comes from pppd's age and goes on second by second.
    QTRY_VERIFY(time.size() >= 2);
    const QList<QVariant> last = time.last();
    const QTime shown(last.at(0).toInt(), last.at(1).toInt(), last.at(2).toInt());
    QVERIFY(shown.isValid());
    QVERIFY2(shown.secsTo(QTime(0, 0)) <= 0 && shown < QTime(0, 1), qPrintable(shown.toString()));

    daemon.stop();
    pppd.kill();
    pppd.waitForFinished();
}

QTEST_GUILESS_MAIN(TestDaemonKernel)
#include "tst_daemonkernel.moc"
