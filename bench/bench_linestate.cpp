// SPDX-License-Identifier: GPL-2.0-or-later
// The line-state scan over a full 100 KB kernel log, as the connect thread runs it every 5 s.
#include "linestate.h"

#include <QtTest>

class BenchLineState : public QObject
{
    Q_OBJECT
private slots:
    void scan_data();
    void scan();
};

void BenchLineState::scan_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<int>("vendor");
    // A busy machine's log with a driver message every few lines, the state near the end.
    QByteArray busy;
    int line = 0;
    while (busy.size() < LineState::kernelLogSize - 200) {
        const QByteArray stamp = "<6>[" + QByteArray::number(100.0 + line * 0.01, 'f', 6) + "] ";
        busy += stamp + (line % 7 == 0 ? "usb 1-2: [ueagle-atm] ADSL device founded vid (0X1110) "
                                         "pid (0X9031) Rev (0X0000): Eagle IV\n"
                                       : "EXT4-fs (sda1): re-mounted. Quota mode: none.\n");
        ++line;
    }
    busy += "<6>[999.000000] usb 1-2: [ueagle-atm] modem operational\n";
    QTest::newRow("ueagle, busy log") << busy.right(LineState::kernelLogSize) << 0x1110;
    // No driver message at all: the whole buffer is searched in vain.
    QByteArray quiet;
    while (quiet.size() < LineState::kernelLogSize)
        quiet += "<6>[  12.000000] EXT4-fs (sda1): re-mounted. Quota mode: none.\n";
    QTest::newRow("no driver message") << quiet.left(LineState::kernelLogSize) << 0x06b9;
}

void BenchLineState::scan()
{
    QFETCH(QByteArray, log);
    QFETCH(int, vendor);
    int state = -1;
    QBENCHMARK
    {
        state = LineState::fromKernelLog(log, vendor);
    }
    QVERIFY(state >= 0);
}

QTEST_GUILESS_MAIN(BenchLineState)
#include "bench_linestate.moc"
