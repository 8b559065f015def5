// SPDX-License-Identifier: GPL-2.0-or-later
// Interfaces as the kernel lists them: the loopback is there, up, with its IPv4 address first;
// a name the kernel does not know is not there and has nothing.
#include "networkinterface.h"

#include <QtTest>

class tst_NetworkInterface : public QObject
{
    Q_OBJECT
private slots:
    void loopback()
    {
        const Korvix::NetworkInterfaceState lo = Korvix::networkInterface(QStringLiteral("lo"));
        QVERIFY(lo.exists);
        QVERIFY(lo.up);
        QVERIFY(!lo.addresses.isEmpty());
        QCOMPARE(lo.addresses.first(), QStringLiteral("127.0.0.1"));
    }

    void unknown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("no such interface") << "korvix-none0";
        QTest::newRow("empty") << "";
        QTest::newRow("longer than the kernel allows") << "lo-and-far-too-long-a-name";
    }
    void unknown()
    {
        QFETCH(QString, name);
        const Korvix::NetworkInterfaceState state = Korvix::networkInterface(name);
        QVERIFY(!state.exists);
        QVERIFY(!state.up);
        QVERIFY(state.addresses.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_NetworkInterface)
#include "tst_networkinterface.moc"
