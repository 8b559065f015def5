// SPDX-License-Identifier: GPL-2.0-or-later
// The init script /etc/init.d/korvixd, run against a system root whose korvixd is a stand-in
// that goes into the background like the real one.
#include "sysroot.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {

struct Result {
    int exitCode;
    QString output;
};

} // namespace

class tst_InitScript : public QObject {
    Q_OBJECT
private slots:
    void syntax();
    void startStatusStop();
    void missingDaemon();
    void usage();

private:
    Result run(const SysRoot &root, const QStringList &arguments);
};

Result tst_InitScript::run(const SysRoot &root, const QStringList &arguments) {
    QProcess process;
    process.setProcessEnvironment(root.environment());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("sh"),
                  QStringList{QStringLiteral(KORVIX_INIT_SCRIPT)} + arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("timed out")};
    }
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

void tst_InitScript::syntax() {
    QProcess process;
    process.start(QStringLiteral("sh"), {QStringLiteral("-n"), QStringLiteral(KORVIX_INIT_SCRIPT)});
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);

    QFile script(QStringLiteral(KORVIX_INIT_SCRIPT));
    QVERIFY(script.open(QIODevice::ReadOnly));
    const QByteArray text = script.readAll();
    QVERIFY(text.startsWith("#!/bin/sh\n### BEGIN INIT INFO\n"));
    QVERIFY(text.contains("\n# Provides:          korvixd\n"));
    QVERIFY(text.contains("\n# Default-Start:     2 3 4 5\n"));
    QVERIFY(text.contains("\n# Default-Stop:      0 1 6\n"));
    QVERIFY(text.contains("\n### END INIT INFO\n"));
}

void tst_InitScript::startStatusStop() {
    SysRoot root;
    QVERIFY(root.mkdir(QStringLiteral("/opt/korvix/bin")));
    const QString daemon = root.path(QStringLiteral("/opt/korvix/bin/korvixd"));
    QVERIFY(QFile::copy(QStringLiteral(KORVIX_FAKE_DAEMON), daemon));
    QVERIFY(QFile::setPermissions(daemon, QFile::permissions(daemon) | QFile::ExeOwner));
    const QString pidFile = QStringLiteral("/var/run/korvixd.pid");

    Result result = run(root, {QStringLiteral("status")});
    QCOMPARE(result.exitCode, 3);
    QVERIFY2(result.output.contains(QStringLiteral("not running")), qPrintable(result.output));

    result = run(root, {QStringLiteral("start")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    const QByteArray pid = root.read(pidFile).trimmed();
    QVERIFY(!pid.isEmpty());
    QVERIFY(QFile::exists(QStringLiteral("/proc/") + QString::fromLatin1(pid)));

    result = run(root, {QStringLiteral("status")});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(
        result.output.contains(QStringLiteral("running (pid %1)").arg(QString::fromLatin1(pid))),
        qPrintable(result.output));

    // A second start leaves the one daemon alone.
    result = run(root, {QStringLiteral("start")});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.output.contains(QStringLiteral("already running")), qPrintable(result.output));
    QCOMPARE(root.read(pidFile).trimmed(), pid);

    result = run(root, {QStringLiteral("restart")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    const QByteArray restarted = root.read(pidFile).trimmed();
    QVERIFY(!restarted.isEmpty());
    QVERIFY(restarted != pid);

    result = run(root, {QStringLiteral("stop")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QVERIFY(!root.exists(pidFile));
    result = run(root, {QStringLiteral("status")});
    QCOMPARE(result.exitCode, 3);

    // Stopping a stopped daemon is not an error.
    result = run(root, {QStringLiteral("stop")});
    QCOMPARE(result.exitCode, 0);

    // A pid file left behind by a daemon that died.
    QVERIFY(root.write(pidFile, restarted + '\n'));
    result = run(root, {QStringLiteral("status")});
    QCOMPARE(result.exitCode, 1);
}

void tst_InitScript::missingDaemon() {
    SysRoot root;
    const Result result = run(root, {QStringLiteral("start")});
    QCOMPARE(result.exitCode, 5);
    QVERIFY2(result.output.contains(QStringLiteral("missing")), qPrintable(result.output));
}

void tst_InitScript::usage() {
    SysRoot root;
    const Result result = run(root, {QStringLiteral("bogus")});
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.output.startsWith(QStringLiteral("Usage: /etc/init.d/korvixd")));
}

QTEST_GUILESS_MAIN(tst_InitScript)
#include "tst_initscript.moc"
