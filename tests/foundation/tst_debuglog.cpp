// SPDX-License-Identifier: GPL-2.0-or-later
#include "debuglog.h"

#include <QTemporaryDir>
#include <QtTest>

// All tests share the log's global state (pFile, debug, debugToFile). QtTest runs the slots in
// declaration order, so startsOnStandardError sees the state before any setDebug() call.
class TestDebugLog : public QObject
{
    Q_OBJECT
private slots:
    void startsOnStandardError();
    void emptyNameMeansStandardError();
    void fileIsTruncatedEvenWhenSwitchedOff();
    void unopenableFileFallsBackSilently();
};

void TestDebugLog::startsOnStandardError()
{
    QCOMPARE(pFile, stderr);
    QVERIFY(!debug);
    QVERIFY(!debugToFile);
}

void TestDebugLog::emptyNameMeansStandardError()
{
    setDebug(true, QString());
    QVERIFY(debug);
    QVERIFY(!debugToFile);
    QCOMPARE(pFile, stderr);
}

void TestDebugLog::fileIsTruncatedEvenWhenSwitchedOff()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("debug.txt"));
    {
        QFile old(name);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old run\n");
    }
    // With debugging off, naming a file still opens it and truncates it: the old run's line is
    // gone.
    setDebug(false, name);
    QVERIFY(!debug);
    QVERIFY(debugToFile);
    QVERIFY(pFile != stderr);
    QCOMPARE(QFileInfo(name).size(), 0);

    setDebug(true, name);
    // Writers check debug before printing to pFile.
    if (debug)
        fprintf(pFile, "Apt::~Apt(): dtor called.\n");
    fflush(pFile);
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("Apt::~Apt(): dtor called.\n"));
}

void TestDebugLog::unopenableFileFallsBackSilently()
{
    setDebug(true, QStringLiteral("/nonexistent-korvix-dir/debug.txt"));
    QVERIFY(debug);
    QVERIFY(!debugToFile);
    QCOMPARE(pFile, stderr);
    // Puts the log back on standard error with debugging off for the tests that follow.
    setDebug(false, QString());
}

QTEST_GUILESS_MAIN(TestDebugLog)
#include "tst_debuglog.moc"
