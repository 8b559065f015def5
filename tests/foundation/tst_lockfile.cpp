// SPDX-License-Identifier: GPL-2.0-or-later
#include "lockfile.h"

#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Locking is checked from forked processes, because the tests expect a refusal only when another
// process asks.
class TestLockFile : public QObject
{
    Q_OBJECT
private slots:
    void secondProcessIsRefusedUntilUnlocked();
    void descriptorIsCloseOnExec();
    void inheritedLockOutlivesTheParent();
    void unopenableFileGivesMinusOne();
    void refusesWhatIsNotItsOwnFile_data();
    void refusesWhatIsNotItsOwnFile();
    void keepsTheContent();
    void readOnlyFileSystemGivesStandardInputDuplicate();
};

// What lockFile answers in another process: 0 for -1 (refused), 1 for a descriptor.
static int lockInChild(const QString &path)
{
    // The child ends with _exit, so none of the test process's exit handlers run in it. The result
    // is -1 if the child did not exit normally.
    const pid_t child = fork();
    if (child == 0)
        _exit(lockFile(path) == -1 ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void TestLockFile::secondProcessIsRefusedUntilUnlocked()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lock"));
    const int fd = lockFile(path);
    QVERIFY(fd >= 0);
    // The lock file the call creates is not writable by other users.
    QCOMPARE(QFileInfo(path).permissions() & QFileDevice::WriteOther, QFileDevice::Permissions());
    QCOMPARE(lockInChild(path), 0);
    unlockFile(fd);
    QCOMPARE(lockInChild(path), 1);
}

// A daemon locks before it forks and its parent exits: the child goes on holding the lock, against
// both kinds of lock.
void TestLockFile::inheritedLockOutlivesTheParent()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lock"));
    // The grandchild blocks on reading this pipe and ends when the test closes the last write end.
    int release[2];
    QVERIFY(pipe(release) == 0);
    const pid_t parent = fork();
    if (parent == 0) {
        // The middle process drops its write end, so only the test's copy keeps the grandchild
        // waiting.
        close(release[1]);
        if (lockFileInherited(path) < 0)
            _exit(1);
        // The grandchild inherits the locked descriptor and goes on after its parent exits 0.
        if (fork() == 0) { // the daemon: holds on until the test closes the pipe
            char byte;
            const ssize_t n = read(release[0], &byte, 1);
            _exit(n < 0 ? 1 : 0);
        }
        _exit(0);
    }
    close(release[0]);
    int status = 0;
    QCOMPARE(waitpid(parent, &status, 0), parent);
    // Exit status 0 means lockFileInherited succeeded in the middle process.
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The grandchild's lock must refuse lockFile here and lockFileInherited in the next fork.
    const bool heldByChild = lockInChild(path) == 0;
    const pid_t other = fork();
    if (other == 0)
        _exit(lockFileInherited(path) == -1 ? 0 : 1);
    waitpid(other, &status, 0);
    // Once the holder is gone, the lock is free again.
    close(release[1]);
    QVERIFY(heldByChild);
    QCOMPARE(WEXITSTATUS(status), 0);
    // Polled, because the grandchild needs a moment after its read returns before it exits and
    // drops the lock.
    QTRY_COMPARE(lockInChild(path), 1);
}

void TestLockFile::descriptorIsCloseOnExec()
{
    QTemporaryDir dir;
    const int fd = lockFile(dir.filePath(QStringLiteral("lock")));
    QVERIFY(fd >= 0);
    // lockFile sets FD_CLOEXEC, and setCloseExec(fd, false) clears it.
    QCOMPARE(fcntl(fd, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
    setCloseExec(fd, false);
    QCOMPARE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
    unlockFile(fd);
}

void TestLockFile::unopenableFileGivesMinusOne()
{
    QCOMPARE(lockFile(QStringLiteral("/nonexistent-korvix-dir/lock")), -1);
}

void TestLockFile::refusesWhatIsNotItsOwnFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("link to a file") << "link";
    QTest::newRow("dangling link") << "dangling";
    QTest::newRow("directory") << "directory";
    QTest::newRow("file of another user") << "foreign";
}

void TestLockFile::refusesWhatIsNotItsOwnFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lock"));
    const QString target = dir.filePath(QStringLiteral("target"));
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep me\n");
    file.close();
    if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(target, path));
    } else if (kind == QLatin1String("dangling")) {
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("made-by-the-lock")), path));
    } else if (kind == QLatin1String("directory")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("lock")));
    } else {
        if (geteuid() != 0)
            QSKIP("needs root to give the file to another user");
        QVERIFY(QFile::copy(target, path));
        // The copy is given to another uid and gid.
        QCOMPARE(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    }
    QCOMPARE(lockFile(path), -1);
    // Whatever lockFile met at the path, the target's content is unchanged.
    QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), QByteArray("keep me\n"));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("made-by-the-lock"))));
}

void TestLockFile::keepsTheContent()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lock"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("1234\n");
    file.close();
    // Locking an existing file does not truncate it: its content survives lock and unlock.
    const int fd = lockFile(path);
    QVERIFY(fd >= 0);
    unlockFile(fd);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("1234\n"));
}

void TestLockFile::readOnlyFileSystemGivesStandardInputDuplicate()
{
    if (geteuid() != 0)
        QSKIP("needs root to mount a read-only file system in a private mount namespace");
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    const QString path = dir.filePath(QStringLiteral("lock"));

    // The child gets a mount namespace of its own, so the mount never shows outside it.
    const pid_t child = fork();
    if (child == 0) {
        // Unshare the mount namespace, make every mount private so nothing spreads outward, then
        // mount a read-only tmpfs over the temporary directory. Failing any step ends with 77,
        // which the parent turns into a skip.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("none", mountPoint.constData(), "tmpfs", MS_RDONLY, nullptr) != 0)
            _exit(77);
        const int fd = lockFile(path);
        struct stat lockStat, inStat;
        if (fd < 0 || fstat(fd, &lockStat) != 0 || fstat(0, &inStat) != 0)
            _exit(1);
        // On a read-only file system lockFile is expected to return a descriptor for the same open
        // file as standard input, compared by device and inode.
        const bool sameAsStdin = lockStat.st_dev == inStat.st_dev && lockStat.st_ino == inStat.st_ino;
        unlockFile(fd);
        // 0 when it matches standard input, 2 for any other descriptor.
        _exit(sameAsStdin ? 0 : 2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    QVERIFY(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        QSKIP("mount namespaces are not available here");
    QCOMPARE(WEXITSTATUS(status), 0);
}

QTEST_GUILESS_MAIN(TestLockFile)
#include "tst_lockfile.moc"
