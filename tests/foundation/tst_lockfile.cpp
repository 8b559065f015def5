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

class TestLockFile : public QObject
{
    Q_OBJECT
private slots:
    void secondProcessIsRefusedUntilUnlocked();
    void descriptorIsCloseOnExec();
    void unopenableFileGivesMinusOne();
    void readOnlyFileSystemGivesStandardInputDuplicate();
};

// What lockFile answers in another process: 0 for -1 (refused), 1 for a descriptor.
static int lockInChild(const QString &path)
{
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
    QCOMPARE(QFileInfo(path).permissions() & QFileDevice::WriteOther, QFileDevice::Permissions());
    QCOMPARE(lockInChild(path), 0);
    unlockFile(fd);
    QCOMPARE(lockInChild(path), 1);
}

void TestLockFile::descriptorIsCloseOnExec()
{
    QTemporaryDir dir;
    const int fd = lockFile(dir.filePath(QStringLiteral("lock")));
    QVERIFY(fd >= 0);
    QCOMPARE(fcntl(fd, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
    setCloseExec(fd, false);
    QCOMPARE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
    unlockFile(fd);
}

void TestLockFile::unopenableFileGivesMinusOne()
{
    QCOMPARE(lockFile(QStringLiteral("/nonexistent-korvix-dir/lock")), -1);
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
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("none", mountPoint.constData(), "tmpfs", MS_RDONLY, nullptr) != 0)
            _exit(77);
        const int fd = lockFile(path);
        struct stat lockStat, inStat;
        if (fd < 0 || fstat(fd, &lockStat) != 0 || fstat(0, &inStat) != 0)
            _exit(1);
        const bool sameAsStdin = lockStat.st_dev == inStat.st_dev && lockStat.st_ino == inStat.st_ino;
        unlockFile(fd);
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
