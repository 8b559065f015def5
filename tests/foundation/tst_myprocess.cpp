// SPDX-License-Identifier: GPL-2.0-or-later
#include "myprocess.h"

#include <QSignalSpy>
#include <QtTest>

class TestMyProcess : public QObject
{
    Q_OBJECT
private slots:
    void splitsLines_data();
    void splitsLines();
    void nextStartDropsUnfinishedTail();
    void argumentsBuildTheCommand();
    void runsACommandLineByLine();
};

static QList<QByteArray> collect(const QSignalSpy &spy)
{
    QList<QByteArray> lines;
    for (const QList<QVariant> &args : spy)
        lines.append(args.at(0).toByteArray());
    return lines;
}

void TestMyProcess::splitsLines_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QList<QByteArray>>("lines");

    QTest::addRow("CR LF gives an empty line between")
        << QList<QByteArray>{"a\r\nb\n"} << QList<QByteArray>{"a", "", "b"};
    QTest::addRow("line completed by a later chunk, tail kept")
        << QList<QByteArray>{"ab", "c\nd"} << QList<QByteArray>{"abc"};
    QTest::addRow("carriage-return progress") << QList<QByteArray>{"10%\r20%\r100%\n"}
                                              << QList<QByteArray>{"10%", "20%", "100%"};
    QTest::addRow("empty lines") << QList<QByteArray>{"\n\n"} << QList<QByteArray>{"", ""};
    QTest::addRow("no line end") << QList<QByteArray>{"abc"} << QList<QByteArray>{};
    QTest::addRow("LF before CR") << QList<QByteArray>{"x\n\ry\r"}
                                  << QList<QByteArray>{"x", "", "y"};
}

void TestMyProcess::splitsLines()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QList<QByteArray>, lines);
    MyProcess process;
    QSignalSpy spy(&process, &MyProcess::lineAvailable);
    for (const QByteArray &chunk : chunks)
        process.genericRead(chunk);
    QCOMPARE(collect(spy), lines);
}

void TestMyProcess::nextStartDropsUnfinishedTail()
{
    MyProcess process;
    QSignalSpy spy(&process, &MyProcess::lineAvailable);
    process.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("printf 'one\\ntail'")});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(collect(spy), QList<QByteArray>{"one"});

    // The unfinished "tail" of the first command must not stick to the second one's output.
    process.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("printf 'two\\n'")});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(collect(spy), (QList<QByteArray>{"one", "two"}));
}

void TestMyProcess::argumentsBuildTheCommand()
{
    MyProcess process;
    process.addArgument(QStringLiteral("old"));
    process.clearArguments();
    process.addArgument(QStringLiteral("tar"));
    process.addArgument(QStringLiteral("-xf"));
    process.addArgument(QStringLiteral("driver.tar"));
    QCOMPARE(process.arguments(),
             (QStringList{QStringLiteral("tar"), QStringLiteral("-xf"), QStringLiteral("driver.tar")}));
    QVERIFY(!process.isRunning());
}

void TestMyProcess::runsACommandLineByLine()
{
    MyProcess process;
    QSignalSpy spy(&process, &MyProcess::lineAvailable);
    process.clearArguments();
    process.addArgument(QStringLiteral("sh"));
    process.addArgument(QStringLiteral("-c"));
    process.addArgument(QStringLiteral("echo out; echo err >&2; exit 3"));
    process.start();
    QVERIFY(process.waitForStarted(10000));
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 3);
    // Standard error is merged into the same line stream.
    QCOMPARE(collect(spy), (QList<QByteArray>{"out", "err"}));
}

QTEST_GUILESS_MAIN(TestMyProcess)
#include "tst_myprocess.moc"
