// SPDX-License-Identifier: GPL-2.0-or-later
// Whole runs of the generator in a system root with fake lsusb and route and the real tar.
#include "fakecommands.h"
#include "generatorthread.h"
#include "sysroot.h"

#include <QtTest>
#include <cstdio>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Secret values planted in the account files and the daemon log. The tests check that none of them
// reaches the packed daemon.log.
const QByteArray password = "Tajne-Haslo1";
const QByteArray challenge = "3f8a1c5e9b2d4f60";
const QByteArray response = "9c1e7a44d05b3e21aa";

// Sets an environment variable for one test and puts the old value back.
class EnvGuard
{
public:
    // m_had is read before the new value is set, because qgetenv alone cannot tell an unset
    // variable from an empty one. It decides whether the destructor restores the old value or
    // unsets the variable.
    EnvGuard(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvGuard()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; every use here passes a string
    // literal.
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

struct Outcome
{
    bool succeeded = false;
    int failures = 0; // writingFailed() signals
    QString error;
};

// Starts one generator and waits for it, so the outcome describes a finished run. The default info
// is a single answer line.
Outcome runGenerator(const QString &info = QStringLiteral("Answer 1: Yes.\n"))
{
    GeneratorThread generator;
    // QSignalSpy connects directly, so signals emitted from the worker thread are counted without
    // an event loop running here.
    QSignalSpy failed(&generator, &GeneratorThread::writingFailed);
    generator.setGatheredInfo(info);
    generator.start();
    generator.wait();
    return {generator.succeeded(), int(failed.count()), generator.errorString()};
}

QStringList members(const QString &archive)
{
    QProcess tar;
    // -t lists, -j reads bzip2 and -f names the archive. A missing or unreadable archive leaves
    // stdout empty and so gives an empty list.
    tar.start(QStringLiteral("tar"), {QStringLiteral("-tjf"), archive});
    tar.waitForFinished();
    return QString::fromLocal8Bit(tar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QByteArray member(const QString &archive, const QString &name)
{
    QProcess tar;
    // -O writes the named member to stdout instead of to disk, so nothing is extracted into the
    // tree.
    tar.start(QStringLiteral("tar"), {QStringLiteral("-xOjf"), archive, name});
    tar.waitForFinished();
    return tar.readAllStandardOutput();
}

QStringList entries(const QString &dir)
{
    // Hidden and system entries are included, so a leftover dot file, socket or link still shows
    // up in the listing.
    return QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                               QDir::NoDotAndDotDot);
}

} // namespace

class TestGeneratorThread : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wholeRun();
    void concurrentRunsKeepApart();
    void linkAtArchiveRefused();
    void failures_data();
    void failures();
    void givenToTheUser_data();
    void givenToTheUser();
    void sudoWithRootsHomeGoesToTheUsersHome();
    void placementRaceLandsNowhereElse();
    void unprivilegedRunHasEmptyKernelLog();

private:
    // Both paths lie inside the per-test system root, so each test starts with an empty home.
    QString home() const { return m_root->path(QStringLiteral("/home/user")); }
    QString archive() const { return home() + QStringLiteral("/korvix_log.tbz2"); }

    // Created in init() and deleted in cleanup(), so each test function and data row gets a fresh
    // set.
    SysRoot *m_root = nullptr;
    FakeCommands *m_fakes = nullptr;
    EnvGuard *m_home = nullptr;
};

void TestGeneratorThread::initTestCase()
{
    // Whoever runs the tests through sudo is not the user these tests act for.
    for (const char *name : {"SUDO_UID", "SUDO_GID", "PKEXEC_UID"})
        qunsetenv(name);
}

void TestGeneratorThread::init()
{
    m_root = new SysRoot;
    QVERIFY(m_root->isValid());
    m_fakes = new FakeCommands(*m_root);
    // The generator's work directory is made under this /tmp, and the tests count its entries
    // afterwards.
    QVERIFY(m_root->mkdir(QStringLiteral("/tmp")));
    QVERIFY(m_root->mkdir(QStringLiteral("/home/user")));
    // HOME points into the root so the archive lands there. The guard puts the real HOME back in
    // cleanup().
    m_home = new EnvGuard("HOME", QFile::encodeName(home()));

    m_root->setKernel(QStringLiteral("2.6.24-19-generic"), QStringLiteral("i686"));
    m_root->write(QStringLiteral("/etc/lsb-release"), "DISTRIB_ID=Ubuntu\nDISTRIB_RELEASE=8.04\n");
    m_root->write(QStringLiteral("/etc/resolv.conf"), "nameserver 192.168.1.1\n");
    // Both secrets files hold the password and are readable by their owner only, with mode 0400.
    m_root->write(QStringLiteral("/etc/ppp/pap-secrets"), "\"jan@tp\" * \"" + password + "\" *\n",
                  0400);
    m_root->write(QStringLiteral("/etc/ppp/chap-secrets"), "\"jan@tp\" * \"" + password + "\" *\n",
                  0400);
    m_root->write(QStringLiteral("/etc/ppp/peers/korvix"), "user \"jan@tp\"\n", 0444);
    m_root->write(QStringLiteral("/lib/firmware/speedtch-1.bin"), "");
    // The daemon log mixes harmless lines with the CHAP challenge, the CHAP response and a
    // password line. Only the harmless parts may survive packing.
    m_root->write(QStringLiteral("/opt/korvix/daemon.log"),
                  "18:00:01 daemon.ini: protocol = PPPoA\n"
                  "18:00:05 debugConnecting(): rcvd [CHAP Challenge id=0x1 <" +
                      challenge +
                      ">, name = \"bras1\"]\n"
                      "18:00:05 debugConnecting(): sent [CHAP Response id=0x1 <" +
                      response +
                      ">, name = \"jan@tp\"]\n"
                      "18:00:06 setAccountData(): new password " +
                      password + "\n");
    m_root->write(QStringLiteral("/opt/korvix/debug.txt"), "Compiler::compile(): done\n");
    m_root->write(QStringLiteral("/opt/korvix/logs/ueagle-atm-1.4_compiler.log"), "make: ok\n");
    // Fixed outputs for lsusb and route feed the USB and routing sections of the report.
    m_fakes->setAnswer(QStringLiteral("lsusb"),
                       "Bus 002 Device 003: ID 1110:9031 Sagem F@st 800 E4\n");
    m_fakes->setAnswer(QStringLiteral("route"),
                       "Kernel IP routing table\n"
                       "0.0.0.0         0.0.0.0         0.0.0.0         U     0      0        0 "
                       "ppp0\n");
}

void TestGeneratorThread::cleanup()
{
    // Deletion runs in the reverse order of init(), so HOME goes back before the root that held it
    // is removed.
    delete m_home;
    delete m_fakes;
    delete m_root;
    m_home = nullptr;
    m_fakes = nullptr;
    m_root = nullptr;
}

void TestGeneratorThread::wholeRun()
{
    // What must stay out: a link planted at the old fixed work directory, an option-like name, a
    // link and a hard link to the account files among the suite's logs.
    QVERIFY(m_root->write(QStringLiteral("/victim/keep.txt"), "keep"));
    QVERIFY(m_root->symlink(m_root->path(QStringLiteral("/victim")),
                            QStringLiteral("/tmp/korvix_log")));
    QVERIFY(m_root->write(QStringLiteral("/opt/korvix/logs/-rf"), "option"));
    QVERIFY(m_root->symlink(m_root->path(QStringLiteral("/etc/ppp/chap-secrets")),
                            QStringLiteral("/opt/korvix/logs/linked.log")));
    // link() makes a second hard name for the pap secrets file rather than a symlink, and that
    // name must still be kept out of the archive.
    QCOMPARE(
        link(QFile::encodeName(m_root->path(QStringLiteral("/etc/ppp/pap-secrets"))).constData(),
             QFile::encodeName(m_root->path(QStringLiteral("/opt/korvix/logs/hard.log")))
                 .constData()),
        0);

    // The report must begin with exactly this info, followed by the sections the generator adds.
    const Outcome outcome =
        runGenerator(QStringLiteral("Answer 1: Yes.\n\n\nSummary:\n  No sync.\n\n\n"));
    QVERIFY2(outcome.succeeded, qPrintable(outcome.error));
    QCOMPARE(outcome.failures, 0);

    // The archive is readable and writable by its owner only.
    QCOMPARE(m_root->mode(QStringLiteral("/home/user/korvix_log.tbz2")), 0600);
    // The archive holds exactly five members: the report, the kernel log and three suite files.
    // -rf, linked.log and hard.log are all absent.
    QCOMPARE(members(archive()), QStringList({"korvix-ng.log", "kernel.log", "daemon.log",
                                              "debug.txt", "ueagle-atm-1.4_compiler.log"}));

    const QString report = QString::fromLocal8Bit(member(archive(), "korvix-ng.log"));
    QVERIFY(report.startsWith(
        QLatin1String("Answer 1: Yes.\n\n\nSummary:\n  No sync.\n\n\nSystem:\n")));
    // Each heading must be found at or after the previous match, so the sections appear in this
    // order. A missing heading gives -1 and fails the check.
    int at = 0;
    for (const char *heading :
         {"System:\n", "  Distribution name:          Ubuntu\n", "USB devices:\n",
          "  Bus 002 Device 003:         ID 1110:9031 Sagem F@st 800 E4\n", "Interface ",
          "DNS servers:\n", "  DNS server 1:               192.168.1.1\n", "Firmware:\n",
          "  Found speedtch firmware:    speedtch-1.bin\n", "Routing table:\n", "ppp0\n",
          "Permissions:\n", "  /etc/ppp/pap-secrets:\n"}) {
        const int next = report.indexOf(QLatin1String(heading), at);
        QVERIFY2(next >= at, heading);
        at = next;
    }

    // The protocol and the user name stay, but the password and both CHAP values must be gone.
    const QByteArray daemonLog = member(archive(), "daemon.log");
    QVERIFY(daemonLog.contains("protocol = PPPoA"));
    QVERIFY(daemonLog.contains("name = \"jan@tp\""));
    for (const QByteArray &secret : {password, challenge, response})
        QVERIFY2(!daemonLog.contains(secret), secret.constData());

    // Nothing left behind, and nothing outside touched.
    QCOMPARE(entries(m_root->path(QStringLiteral("/tmp"))), QStringList{"korvix_log"});
    // The planted link is still a link, so the generator neither replaced it nor worked through
    // it.
    QVERIFY(QFileInfo(m_root->path(QStringLiteral("/tmp/korvix_log"))).isSymLink());
    QCOMPARE(entries(m_root->path(QStringLiteral("/victim"))), QStringList{"keep.txt"});
    QCOMPARE(m_root->read(QStringLiteral("/victim/keep.txt")), QByteArray("keep"));
    // Home holds only the archive, with no temporary or partial files beside it.
    QCOMPARE(entries(home()), QStringList{"korvix_log.tbz2"});

    // A second run replaces the archive.
    QVERIFY(m_root->write(QStringLiteral("/opt/korvix/logs/later.log"), "later\n"));
    // This run uses the default info, and the new later.log must appear in the replacement
    // archive.
    QVERIFY(runGenerator().succeeded);
    QVERIFY(members(archive()).contains("later.log"));
    QCOMPARE(entries(home()), QStringList{"korvix_log.tbz2"});
}

void TestGeneratorThread::concurrentRunsKeepApart()
{
    // Two runs start at once with no info set, write to the same archive path, and must both
    // succeed.
    GeneratorThread first;
    GeneratorThread second;
    first.start();
    second.start();
    first.wait();
    second.wait();
    QVERIFY2(first.succeeded(), qPrintable(first.errorString()));
    QVERIFY2(second.succeeded(), qPrintable(second.errorString()));
    // Whichever run placed its archive last, the archive is whole with five members.
    QCOMPARE(members(archive()).size(), 5);
    // Both work directories are gone afterwards.
    QCOMPARE(entries(m_root->path(QStringLiteral("/tmp"))), QStringList());
}

void TestGeneratorThread::linkAtArchiveRefused()
{
    // A symlink at the archive path points to a file outside home.
    QVERIFY(m_root->write(QStringLiteral("/elsewhere/target"), "untouched"));
    QVERIFY(m_root->symlink(m_root->path(QStringLiteral("/elsewhere/target")),
                            QStringLiteral("/home/user/korvix_log.tbz2")));
    const Outcome outcome = runGenerator();
    // The run fails with exactly one writingFailed signal. The link stays a link and its target
    // keeps its content.
    QVERIFY(!outcome.succeeded);
    QCOMPARE(outcome.failures, 1);
    QVERIFY(QFileInfo(archive()).isSymLink());
    QCOMPARE(m_root->read(QStringLiteral("/elsewhere/target")), QByteArray("untouched"));
    QCOMPARE(entries(home()), QStringList{"korvix_log.tbz2"});
    QCOMPARE(entries(m_root->path(QStringLiteral("/tmp"))), QStringList());
}

void TestGeneratorThread::failures_data()
{
    QTest::addColumn<QByteArray>("tmpdir");  // TMPDIR; empty: unchanged; "file": /tmp is a file
    QTest::addColumn<QByteArray>("homeDir"); // HOME, system path; empty: unchanged
    QTest::addColumn<QByteArray>("tar");     // a tar that stands in for the real one
    // With /tmp replaced by a plain file, the report has nowhere to be written.
    QTest::addRow("report cannot be written") << QByteArray("file") << QByteArray() << QByteArray();
    // Qt gives no temporary directory for a TMPDIR that is none; /tmp stands in, never "/".
    QTest::addRow("TMPDIR not a directory")
        << QByteArray("/nonexistent") << QByteArray() << QByteArray("exit 2\n");
    // HOME points at a missing directory in one row and at a regular file in the next.
    QTest::addRow("home missing") << QByteArray() << QByteArray("/home/nobody-here")
                                  << QByteArray();
    QTest::addRow("home is a file")
        << QByteArray() << QByteArray("/etc/lsb-release") << QByteArray();
    // The fake tar exits with 2, kills itself with SIGSEGV, exits 0 without writing, or truncates
    // its fourth argument to an empty file. Each of these must count as a failure.
    QTest::addRow("tar fails") << QByteArray() << QByteArray() << QByteArray("exit 2\n");
    QTest::addRow("tar crashes") << QByteArray() << QByteArray() << QByteArray("kill -SEGV $$\n");
    QTest::addRow("tar leaves no archive")
        << QByteArray() << QByteArray() << QByteArray("exit 0\n");
    QTest::addRow("tar leaves an empty archive")
        << QByteArray() << QByteArray() << QByteArray(": > \"$4\"\nexit 0\n");
}

void TestGeneratorThread::failures()
{
    QFETCH(QByteArray, tmpdir);
    QFETCH(QByteArray, homeDir);
    QFETCH(QByteArray, tar);
    // Scoped guards restore each variable when the function returns.
    QScopedPointer<EnvGuard> tmpGuard;
    QScopedPointer<EnvGuard> homeGuard;
    QScopedPointer<EnvGuard> pathGuard;
    if (tmpdir == "file") {
        // The directory is removed first so that a plain file can take its name.
        QVERIFY(QDir(m_root->path(QStringLiteral("/tmp"))).removeRecursively());
        QVERIFY(m_root->write(QStringLiteral("/tmp"), "not a directory"));
    } else if (!tmpdir.isEmpty()) {
        tmpGuard.reset(new EnvGuard("TMPDIR", tmpdir));
    }
    // The replacement home path is resolved inside the root.
    if (!homeDir.isEmpty())
        homeGuard.reset(new EnvGuard("HOME", QFile::encodeName(m_root->path(homeDir))));
    // The fake's record lands in /tar-dir at the root's top level and is read back after the run.
    if (!tar.isEmpty()) {
        // It notes where it was asked to pack from, and that directory's mode.
        QVERIFY(m_root->write(
            QStringLiteral("/faketar/tar"),
            "#!/bin/sh\nstat -c '%n %a' \"$2\" > \"$KORVIX_SYSROOT/tar-dir\"\n" + tar, 0755));
        // Prepending puts the fake ahead of the real tar on PATH.
        pathGuard.reset(
            new EnvGuard("PATH", QFile::encodeName(m_root->path(QStringLiteral("/faketar"))) + ':' +
                                     qgetenv("PATH")));
    }
    // Every row expects failure, a single writingFailed signal, a non-empty error and no archive.
    const Outcome outcome = runGenerator();
    QVERIFY(!outcome.succeeded);
    QCOMPARE(outcome.failures, 1);
    QVERIFY(!outcome.error.isEmpty());
    QVERIFY(!QFileInfo::exists(archive()));
    // When /tmp is a file its entries cannot be listed, so the clean-up check is skipped.
    if (tmpdir != "file")
        QCOMPARE(entries(m_root->path(QStringLiteral("/tmp"))), QStringList());
    if (!tar.isEmpty()) {
        // The recorded work directory must be a fresh korvix_log- directory under /tmp with mode
        // 700, even in the TMPDIR row, and not the fixed name planted in wholeRun.
        const QByteArray workDir = m_root->read(QStringLiteral("/tar-dir"));
        QVERIFY2(
            workDir.startsWith(QFile::encodeName(m_root->path(QStringLiteral("/tmp/korvix_log-")))),
            workDir.constData());
        QVERIFY2(workDir.endsWith(" 700\n"), workDir.constData());
    }
    // Home stays empty, so no partial archive is left behind.
    QCOMPARE(entries(home()), QStringList());
}

void TestGeneratorThread::givenToTheUser_data()
{
    QTest::addColumn<bool>("sudo");
    QTest::addRow("run through sudo") << true;
    // su without a login shell keeps the user's HOME: root writes there as that user too.
    QTest::addRow("root in another user's home") << false;
}

// Root acting for a user places the archive as that user, in the user's home: it belongs to them
// and goes only where they may write.
void TestGeneratorThread::givenToTheUser()
{
    QFETCH(bool, sudo);
    // Changing a file's owner to another user needs root, so the test is skipped otherwise.
    if (geteuid() != 0)
        QSKIP("only root can act for another user");
    QScopedPointer<EnvGuard> uid;
    QScopedPointer<EnvGuard> gid;
    if (sudo) {
        // The sudo row names uid and gid 65534 through SUDO_UID and SUDO_GID. The other row sets
        // neither, and only the home directory's owner is 65534.
        uid.reset(new EnvGuard("SUDO_UID", "65534"));
        gid.reset(new EnvGuard("SUDO_GID", "65534"));
    }
    QVERIFY(chown(QFile::encodeName(home()).constData(), 65534, 65534) == 0);
    // In both rows the path is still the one under HOME.
    QCOMPARE(GeneratorThread::archivePath(), archive());
    const Outcome outcome = runGenerator();
    QVERIFY2(outcome.succeeded, qPrintable(outcome.error));
    struct stat st;
    QCOMPARE(stat(QFile::encodeName(archive()).constData(), &st), 0);
    // Owner, group and mode show the archive was handed to 65534 and kept private.
    QCOMPARE(st.st_uid, uid_t(65534));
    QCOMPARE(st.st_gid, gid_t(65534));
    QCOMPARE(st.st_mode & 07777, mode_t(0600));
    QCOMPARE(members(archive()).size(), 5);
    QCOMPARE(entries(home()), QStringList{"korvix_log.tbz2"});
}

// sudo may leave HOME at root's own home, where the user could never fetch the archive.
void TestGeneratorThread::sudoWithRootsHomeGoesToTheUsersHome()
{
    // Skipped when the user database has no entry that would give a home directory.
    struct passwd *nobody = getpwuid(65534);
    if (!nobody)
        QSKIP("no user 65534 in the user database");
    const QString nobodysHome = QFile::decodeName(nobody->pw_dir);
    GeneratorThread::Owner owner;
    owner.valid = true;
    owner.uid = 65534;
    owner.gid = 65534;
    // With a valid owner, the path comes from that user's entry in the user database, not from
    // HOME.
    QCOMPARE(GeneratorThread::archivePathFor(owner), nobodysHome + "/korvix_log.tbz2");
    owner.valid = false;
    // An invalid owner falls back to the HOME-based path.
    QCOMPARE(GeneratorThread::archivePathFor(owner), archive());
}

// The user swaps their home for a link to a directory only root may enter, again and again,
// while root places the archive for them: nothing ever lands in root's directory.
void TestGeneratorThread::placementRaceLandsNowhereElse()
{
    if (geteuid() != 0)
        QSKIP("only root can act for another user");
    // parent and its home subdirectory belong to 65534, while swap is a link to a 0700 directory
    // that only root may enter.
    const QString parent = m_root->path(QStringLiteral("/home/eve"));
    const QString eveHome = parent + QStringLiteral("/home");
    const QString swap = parent + QStringLiteral("/swap");
    const QString secret = m_root->path(QStringLiteral("/root-only"));
    QVERIFY(QDir().mkpath(eveHome) && QDir().mkpath(secret));
    QVERIFY(chmod(QFile::encodeName(secret).constData(), 0700) == 0);
    for (const QString &dir : {parent, eveHome})
        QVERIFY(chown(QFile::encodeName(dir).constData(), 65534, 65534) == 0);
    QVERIFY(QFile::link(secret, swap));
    QVERIFY(m_root->write(QStringLiteral("/packed/korvix_log.tbz2"), "archive", 0600));
    const QString source = m_root->path(QStringLiteral("/packed/korvix_log.tbz2"));
    const QByteArray a = QFile::encodeName(eveHome);
    const QByteArray b = QFile::encodeName(swap);
    // RENAME_EXCHANGE swaps the two names atomically. The first call probes for support, and the
    // second swaps them back so home is the real directory again.
    if (renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE) != 0)
        QSKIP("this file system cannot exchange two names");
    renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE);

    GeneratorThread::Owner eve;
    eve.valid = true;
    eve.uid = 65534;
    eve.gid = 65534;
    // The acquire load and the release store pair up, so the swapper sees stop once the placements
    // end.
    QAtomicInt stop = 0;
    // The swapper keeps exchanging home between the real directory and the link while the
    // placements run.
    QThread *swapper = QThread::create([&] {
        while (!stop.loadAcquire())
            renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE);
    });
    swapper->start();
    int placed = 0;
    // There are 300 attempts. Any of them may fail, but at least one must succeed and none may
    // write into secret.
    for (int i = 0; i < 300; ++i) {
        QString error;
        if (GeneratorThread::placeArchive(source, eveHome + QStringLiteral("/korvix_log.tbz2"), eve,
                                          &error))
            ++placed;
    }
    stop.storeRelease(1);
    swapper->wait();
    delete swapper;
    // An odd number of swaps leaves home as the link, so one more exchange restores the real
    // directory before the checks.
    if (QFileInfo(eveHome).isSymLink())
        renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE);

    // The root-only directory stays empty whatever the interleaving was.
    QCOMPARE(entries(secret), QStringList());
    QVERIFY(placed > 0);
    const QStringList left = entries(eveHome);
    // The successful placements leave exactly one archive in the real home, owned by 65534.
    QCOMPARE(left, QStringList{"korvix_log.tbz2"});
    struct stat st;
    QCOMPARE(stat(QFile::encodeName(eveHome + "/korvix_log.tbz2").constData(), &st), 0);
    QCOMPARE(st.st_uid, uid_t(65534));
}

void TestGeneratorThread::unprivilegedRunHasEmptyKernelLog()
{
    if (geteuid() != 0)
        QSKIP("needs root to run the program as another user");
    // "nobody" may not reach the build tree: it runs copies of the program, the library and the
    // fakes from a directory everyone can read.
    QTemporaryDir copies(QDir::tempPath() + QStringLiteral("/quillet-unprivileged-XXXXXX"));
    QVERIFY(copies.isValid());
    // In Qt's permission flags, 0x7755 lets group and others read and enter the directory, so uid
    // 65534 can reach the copies.
    QVERIFY(QFile::setPermissions(copies.path(), QFileDevice::Permissions(0x7755)));
    const QString bin = QStringLiteral(KORVIX_BUILD_BIN);
    QVERIFY(QFile::copy(bin + "/quillet-demo", copies.filePath("quillet-demo")));
    // canonicalFilePath resolves the versioned library link so that the file itself is copied.
    QVERIFY(QFile::copy(QFileInfo(bin + "/../lib/libkorvix.so.1").canonicalFilePath(),
                        copies.filePath("libkorvix.so.1")));
    QVERIFY(QDir().mkdir(copies.filePath("fakes")));
    for (const char *name : {"lsusb", "route"})
        QVERIFY(QFile::copy(QStringLiteral(KORVIX_FAKES_BIN "/") + QLatin1String(name),
                            copies.filePath("fakes/") + QLatin1String(name)));

    // 0x7777 opens /tmp and the fakes' directory to everyone, so the run as 65534 can make its
    // work directory there and use the fakes.
    for (const char *dir : {"/tmp", "/.fakes"})
        QVERIFY(QFile::setPermissions(m_root->path(QLatin1String(dir)),
                                      QFileDevice::Permissions(0x7777)));
    // The fakes' answer files become readable by all.
    for (const char *file : {"/.fakes/lsusb.out", "/.fakes/route.out"})
        QFile::setPermissions(m_root->path(QLatin1String(file)), QFileDevice::Permissions(0x7744));
    QVERIFY(chown(QFile::encodeName(home()).constData(), 65534, 65534) == 0);

    QProcess process;
    // The root's environment is the base. The copied fakes go first on PATH, and the copied
    // library is found through LD_LIBRARY_PATH.
    QProcessEnvironment env = m_root->environment();
    env.insert("PATH", copies.filePath("fakes") + ':' + env.value("PATH"));
    env.insert("LD_LIBRARY_PATH", copies.path());
    env.insert("HOME", home());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // Its own runtime directory, or Qt makes /tmp/runtime-nobody and leaves it there.
    const QString runtime = m_root->path(QStringLiteral("/run/user/65534"));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(chmod(QFile::encodeName(runtime).constData(), 0700) == 0);
    QVERIFY(chown(QFile::encodeName(runtime).constData(), 65534, 65534) == 0);
    env.insert("XDG_RUNTIME_DIR", runtime);
    process.setProcessEnvironment(env);
    // setpriv sets the real and effective uid and gid to 65534 and drops supplementary groups
    // before running the copied program.
    process.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "--",
                              copies.filePath("quillet-demo")});
    // The run gets up to 60 seconds, and its stderr is shown if it exits non-zero.
    QVERIFY(process.waitForFinished(60000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());

    QCOMPARE(members(archive()).size(), 5);
    QFile procRestrict(QStringLiteral("/proc/sys/kernel/dmesg_restrict"));
    // An empty kernel log is only expected when dmesg_restrict is 1, where an unprivileged process
    // may not read the kernel ring buffer.
    if (procRestrict.open(QIODevice::ReadOnly) && procRestrict.readAll().trimmed() == "1")
        QCOMPARE(member(archive(), "kernel.log"), QByteArray());
    // The secrets files are unreadable now, yet the CHAP values still go.
    const QByteArray daemonLog = member(archive(), "daemon.log");
    QVERIFY(!daemonLog.contains(challenge));
    QVERIFY(!daemonLog.contains(response));
    // The unprivileged run also removes its work directory.
    QCOMPARE(entries(m_root->path(QStringLiteral("/tmp"))), QStringList());
}

QTEST_GUILESS_MAIN(TestGeneratorThread)
#include "tst_generatorthread.moc"
