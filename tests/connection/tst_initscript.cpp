// SPDX-License-Identifier: GPL-2.0-or-later
// The init scripts /etc/init.d/korvixd and /etc/init.d/korvix-hald, installed into a system root
// with their fixed paths moved there, run against a stand-in that goes into the background like
// korvixd (or stays in the foreground like korvix-hald).
#include "sysroot.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>
#include <csignal>
#include <unistd.h>

namespace {

struct Result {
    int exitCode;
    QString output;
};

const QString daemonPath = QStringLiteral("/opt/korvix/bin/korvixd");
const QString haldPath = QStringLiteral("/opt/korvix/bin/korvix-hald");

bool isAlive(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = status.readAll();
    return !text.contains("\nState:\tZ") && !text.contains("\nState:\tX");
}

// Processes running the given file as the given user.
QList<qint64> processesOf(const QString &executable, uint uid)
{
    QList<qint64> found;
    const QString wanted = QFileInfo(executable).canonicalFilePath();
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number || QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() != wanted)
            continue;
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (status.open(QIODevice::ReadOnly) &&
            status.readAll().contains(QByteArray("\nUid:\t") + QByteArray::number(uid) + '\t'))
            found << pid;
    }
    return found;
}

} // namespace

class tst_InitScript : public QObject {
    Q_OBJECT
private slots:
    void syntax_data();
    void syntax();
    void startStatusStop();
    void otherUsersCopiesAreNotTheDaemon();
    void callersSystemRootIsNotFollowed();
    void missingDaemon();
    void usage();
    void haldStopsOnlyItsOwnProcess();

private:
    Result run(const SysRoot &root, const QString &script, const QStringList &arguments,
               const QProcessEnvironment &environment = QProcessEnvironment());
    // The stand-in at path in the root, executable by everyone.
    bool installStandIn(SysRoot &root, const QString &path);
    // Starts the stand-in as "nobody"; its pids (korvixd's goes into the background).
    QList<qint64> runAsNobody(const SysRoot &root, const QString &path);
};

Result tst_InitScript::run(const SysRoot &root, const QString &script, const QStringList &arguments,
                           const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment.isEmpty() ? root.environment() : environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("sh"), QStringList{script} + arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("timed out")};
    }
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

bool tst_InitScript::installStandIn(SysRoot &root, const QString &path)
{
    const QString target = root.path(path);
    return root.mkdir(QFileInfo(path).path()) &&
           QFile::copy(QStringLiteral(KORVIX_FAKE_DAEMON), target) &&
           QFile::setPermissions(target, QFileDevice::Permissions(0x7755));
}

QList<qint64> tst_InitScript::runAsNobody(const SysRoot &root, const QString &path)
{
    // Detached: the copy outlives this call, as a user's would.
    if (!QProcess::startDetached(QStringLiteral("setpriv"),
                                 {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                  QStringLiteral("--clear-groups"), QStringLiteral("--"),
                                  root.path(path)}))
        return {};
    QList<qint64> pids;
    for (int tries = 0; tries < 100 && pids.isEmpty(); ++tries) {
        QTest::qWait(50);
        pids = processesOf(root.path(path), 65534);
    }
    // korvixd's stand-in forks: once its parent is gone only the copy in the background is left.
    QTest::qWait(100);
    return processesOf(root.path(path), 65534);
}

void tst_InitScript::syntax_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("name");
    QTest::addRow("korvixd") << QStringLiteral(KORVIX_INIT_SCRIPT) << QByteArray("korvixd");
    QTest::addRow("korvix-hald") << QStringLiteral(KORVIX_HALD_INIT_SCRIPT)
                                 << QByteArray("korvix-hald");
}

void tst_InitScript::syntax() {
    QFETCH(QString, script);
    QFETCH(QByteArray, name);
    QProcess process;
    process.start(QStringLiteral("sh"), {QStringLiteral("-n"), script});
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);

    QFile file(script);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.startsWith("#!/bin/sh\n### BEGIN INIT INFO\n"));
    QVERIFY(text.contains("\n# Provides:          " + name + "\n"));
    QVERIFY(text.contains("\n# Default-Start:     2 3 4 5\n"));
    QVERIFY(text.contains("\n# Default-Stop:      0 1 6\n"));
    QVERIFY(text.contains("\n### END INIT INFO\n"));
}

void tst_InitScript::startStatusStop() {
    SysRoot root;
    QVERIFY(installStandIn(root, daemonPath));
    const QString script = root.installInitScript(QStringLiteral(KORVIX_INIT_SCRIPT));
    QVERIFY(!script.isEmpty());
    const QString pidFile = QStringLiteral("/var/run/korvixd.pid");

    Result result = run(root, script, {QStringLiteral("status")});
    QCOMPARE(result.exitCode, 3);
    QVERIFY2(result.output.contains(QStringLiteral("not running")), qPrintable(result.output));

    result = run(root, script, {QStringLiteral("start")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    const QByteArray pid = root.read(pidFile).trimmed();
    QVERIFY(!pid.isEmpty());
    QVERIFY(QFile::exists(QStringLiteral("/proc/") + QString::fromLatin1(pid)));

    result = run(root, script, {QStringLiteral("status")});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(
        result.output.contains(QStringLiteral("running (pid %1)").arg(QString::fromLatin1(pid))),
        qPrintable(result.output));

    // A second start leaves the one daemon alone.
    result = run(root, script, {QStringLiteral("start")});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.output.contains(QStringLiteral("already running")), qPrintable(result.output));
    QCOMPARE(root.read(pidFile).trimmed(), pid);

    result = run(root, script, {QStringLiteral("restart")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    const QByteArray restarted = root.read(pidFile).trimmed();
    QVERIFY(!restarted.isEmpty());
    QVERIFY(restarted != pid);

    result = run(root, script, {QStringLiteral("stop")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QVERIFY(!root.exists(pidFile));
    result = run(root, script, {QStringLiteral("status")});
    QCOMPARE(result.exitCode, 3);

    // Stopping a stopped daemon is not an error.
    result = run(root, script, {QStringLiteral("stop")});
    QCOMPARE(result.exitCode, 0);

    // A pid file left behind by a daemon that died.
    QVERIFY(root.write(pidFile, restarted + '\n'));
    result = run(root, script, {QStringLiteral("status")});
    QCOMPARE(result.exitCode, 1);
}

// Any user may run the daemon's binary and keep the process stopped: that copy is neither
// reported as the daemon nor signalled, and a real start still happens.
void tst_InitScript::otherUsersCopiesAreNotTheDaemon()
{
    if (geteuid() != 0)
        QSKIP("needs root to run a copy as another user");
    SysRoot root;
    QVERIFY(installStandIn(root, daemonPath));
    const QString script = root.installInitScript(QStringLiteral(KORVIX_INIT_SCRIPT));
    QVERIFY(!script.isEmpty());
    const QList<qint64> copies = runAsNobody(root, daemonPath);
    QCOMPARE(copies.size(), 1);
    const qint64 copy = copies.first();
    const auto endCopy = qScopeGuard([copy] { kill(pid_t(copy), SIGKILL); });
    kill(pid_t(copy), SIGSTOP);

    Result result = run(root, script, {QStringLiteral("status")});
    QCOMPARE(result.exitCode, 3);
    result = run(root, script, {QStringLiteral("start")});
    QVERIFY2(result.exitCode == 0 && !result.output.contains(QStringLiteral("already running")),
             qPrintable(result.output));
    const QList<qint64> daemons = processesOf(root.path(daemonPath), 0);
    QCOMPARE(daemons.size(), 1);
    QCOMPARE(root.read(QStringLiteral("/var/run/korvixd.pid")).trimmed(),
             QByteArray::number(daemons.first()));

    result = run(root, script, {QStringLiteral("stop")});
    QCOMPARE(result.exitCode, 0);
    QTRY_VERIFY(!isAlive(daemons.first()));
    QVERIFY(isAlive(copy));
}

// The script acts on the real system whatever the caller's environment says: a root given to it
// (sudo -E) does not move the daemon it looks for.
void tst_InitScript::callersSystemRootIsNotFollowed()
{
    SysRoot root;
    QVERIFY(installStandIn(root, daemonPath));
    const QString copy = root.installInitScript(QStringLiteral(KORVIX_INIT_SCRIPT));
    QVERIFY(run(root, copy, {QStringLiteral("start")}).exitCode == 0);
    const auto stop = qScopeGuard([&] { run(root, copy, {QStringLiteral("stop")}); });
    const QByteArray pid = root.read(QStringLiteral("/var/run/korvixd.pid")).trimmed();
    QVERIFY(!pid.isEmpty());

    // Only asked for the status: the real system is looked at, never changed.
    const Result result = run(root, QStringLiteral(KORVIX_INIT_SCRIPT), {QStringLiteral("status")});
    QVERIFY2(!result.output.contains(QString::fromLatin1(pid)), qPrintable(result.output));
}

void tst_InitScript::missingDaemon() {
    SysRoot root;
    const Result result =
        run(root, root.installInitScript(QStringLiteral(KORVIX_INIT_SCRIPT)), {"start"});
    QCOMPARE(result.exitCode, 5);
    QVERIFY2(result.output.contains(QStringLiteral("missing")), qPrintable(result.output));
}

void tst_InitScript::usage() {
    SysRoot root;
    const Result result =
        run(root, root.installInitScript(QStringLiteral(KORVIX_INIT_SCRIPT)), {"bogus"});
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.output.startsWith(QStringLiteral("Usage: /etc/init.d/korvixd")));
}

// korvix-hald's pid file may be stale, its number reused by any process: stop signals only the
// service itself, its own binary run by root.
void tst_InitScript::haldStopsOnlyItsOwnProcess()
{
    SysRoot root;
    QVERIFY(installStandIn(root, haldPath));
    const QString script = root.installInitScript(QStringLiteral(KORVIX_HALD_INIT_SCRIPT));
    QVERIFY(!script.isEmpty());
    const QString pidFile = QStringLiteral("/var/run/korvix-hald.pid");
    QVERIFY(root.mkdir(QStringLiteral("/var/run")));

    QProcess other;
    other.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(other.waitForStarted());
    const auto endOther = qScopeGuard([&] {
        other.kill();
        other.waitForFinished();
    });
    QVERIFY(root.write(pidFile, QByteArray::number(other.processId()) + '\n'));
    Result result = run(root, script, {QStringLiteral("status")});
    QCOMPARE(result.exitCode, 3);
    result = run(root, script, {QStringLiteral("stop")});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(!other.waitForFinished(300));
    QCOMPARE(other.state(), QProcess::Running);

    if (geteuid() == 0) {
        const QList<qint64> copies = runAsNobody(root, haldPath);
        QCOMPARE(copies.size(), 1);
        const auto endCopy = qScopeGuard([&] { kill(pid_t(copies.first()), SIGKILL); });
        QVERIFY(root.write(pidFile, QByteArray::number(copies.first()) + '\n'));
        QCOMPARE(run(root, script, {QStringLiteral("stop")}).exitCode, 0);
        QTest::qWait(300);
        QVERIFY(isAlive(copies.first()));
    }

    // The service itself is started and stopped.
    result = run(root, script, {QStringLiteral("start")});
    QCOMPARE(result.exitCode, 0);
    const qint64 service = root.read(pidFile).trimmed().toLongLong();
    QVERIFY(service > 0);
    QTRY_VERIFY(processesOf(root.path(haldPath), geteuid()).contains(service));
    QCOMPARE(run(root, script, {QStringLiteral("status")}).exitCode, 0);
    QCOMPARE(run(root, script, {QStringLiteral("stop")}).exitCode, 0);
    QTRY_VERIFY(!isAlive(service));
}

QTEST_GUILESS_MAIN(tst_InitScript)
#include "tst_initscript.moc"
