// SPDX-License-Identifier: GPL-2.0-or-later
#include "monitorformat.h"

#include <QtTest>

class tst_MonitorFormat : public QObject
{
    Q_OBJECT
private slots:
    void rate_data()
    {
        QTest::addColumn<uint>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing") << 0u << "0 B/s";
        QTest::newRow("last in bytes") << 1023u << "1023 B/s";
        QTest::newRow("first kibibyte") << 1024u << "1 KB/s";
        QTest::newRow("rounded down") << 2047u << "1 KB/s";
        QTest::newRow("largest") << 4294967295u << "4194303 KB/s";
    }
    void rate()
    {
        QFETCH(uint, bytes);
        QFETCH(QString, shown);
        QCOMPARE(MonitorFormat::rate(bytes), shown);
    }

    void megabytes_data()
    {
        QTest::addColumn<double>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << 0.0 << "0.00 MB";
        QTest::newRow("one and a half") << 1.5 * 1048576 << "1.50 MB";
        QTest::newRow("rounded") << 1048576.0 * 2.345 << "2.35 MB";
        QTest::newRow("beyond 32 bits") << 5e12 << "4768371.58 MB";
    }
    void megabytes()
    {
        QFETCH(double, bytes);
        QFETCH(QString, shown);
        QCOMPARE(MonitorFormat::megabytes(bytes), shown);
    }

    void connectionTime_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("s");
        QTest::addColumn<QString>("shown");
        QTest::newRow("start") << 0 << 0 << 0 << "00:00:00";
        QTest::newRow("padded") << 3 << 7 << 9 << "03:07:09";
        QTest::newRow("past a day") << 26 << 0 << 5 << "26:00:05";
        QTest::newRow("minute out of range") << 1 << 60 << 0 << "...";
        QTest::newRow("second out of range") << 1 << 0 << 60 << "...";
        QTest::newRow("negative") << -1 << 0 << 0 << "...";
    }
    void connectionTime()
    {
        QFETCH(int, h);
        QFETCH(int, m);
        QFETCH(int, s);
        QFETCH(QString, shown);
        QCOMPARE(MonitorFormat::connectionTime(h, m, s), shown);
    }
};

QTEST_GUILESS_MAIN(tst_MonitorFormat)
#include "tst_monitorformat.moc"
