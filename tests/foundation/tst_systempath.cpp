// SPDX-License-Identifier: GPL-2.0-or-later
#include "atomicfile.h"
#include "systempath.h"
#include "sysroot.h"

#include <QtTest>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

class TestSystemPath : public QObject
{
    Q_OBJECT
private slots:
    void mapsThroughTheRoot_data();
    void mapsThroughTheRoot();
    void linksStayInsideTheRoot();
    void atomicWriteHasItsModeAndReplaces();
    void failedWriteKeepsTheOldFile();
};

void TestSystemPath::mapsThroughTheRoot_data()
{
    QTest::addColumn<QByteArray>("root");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mapped");
    QTest::addRow("no root") << QByteArray() << "/etc/resolv.conf" << "/etc/resolv.conf";
    QTest::addRow("root") << QByteArray("/tmp/r") << "/etc/resolv.conf" << "/tmp/r/etc/resolv.conf";
    QTest::addRow("root with slash") << QByteArray("/tmp/r/") << "/opt/korvix" << "/tmp/r/opt/korvix";
    QTest::addRow("relative stays") << QByteArray("/tmp/r") << "configs/system.ini"
                                    << "configs/system.ini";
}

void TestSystemPath::mapsThroughTheRoot()
{
    QFETCH(QByteArray, root);
    QFETCH(QString, path);
    QFETCH(QString, mapped);
    qputenv("KORVIX_SYSROOT", root);
    QCOMPARE(Korvix::systemPath(path), mapped);
    qunsetenv("KORVIX_SYSROOT");
}

void TestSystemPath::linksStayInsideTheRoot()
{
    SysRoot root;
    root.write(QStringLiteral("/run/resolvconf/resolv.conf"), "x\n");
    root.symlink(QStringLiteral("/run/resolvconf/resolv.conf"), QStringLiteral("/etc/resolv.conf"));
    root.symlink(QStringLiteral("../etc/resolv.conf"), QStringLiteral("/var/second"));
    QCOMPARE(Korvix::resolveSystemLink(root.path(QStringLiteral("/var/second"))),
             root.path(QStringLiteral("/run/resolvconf/resolv.conf")));

    root.symlink(QStringLiteral("/loop"), QStringLiteral("/loop"));
    QVERIFY(!Korvix::resolveSystemLink(root.path(QStringLiteral("/loop"))).isEmpty());
}

void TestSystemPath::atomicWriteHasItsModeAndReplaces()
{
    SysRoot root;
    root.write(QStringLiteral("/etc/ppp/pap-secrets"), "old\n", 0644);
    const mode_t previous = umask(0);
    const bool ok = Korvix::writeFileAtomically(root.path(QStringLiteral("/etc/ppp/pap-secrets")),
                                                "new\n", 0600);
    umask(previous);
    QVERIFY(ok);
    QCOMPARE(root.read(QStringLiteral("/etc/ppp/pap-secrets")), QByteArray("new\n"));
    QCOMPARE(root.mode(QStringLiteral("/etc/ppp/pap-secrets")), 0600);
    QCOMPARE(QDir(root.path(QStringLiteral("/etc/ppp"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("pap-secrets")});

    QString error;
    QVERIFY(!Korvix::writeFileAtomically(root.path(QStringLiteral("/missing/dir/file")), "x", 0644,
                                         &error));
    QVERIFY(error.contains(QLatin1String("cannot create")));
}

void TestSystemPath::failedWriteKeepsTheOldFile()
{
    SysRoot root;
    root.write(QStringLiteral("/etc/resolv.conf"), "nameserver 10.0.0.1\n");
    const QString target = root.path(QStringLiteral("/etc/resolv.conf"));

    // A file size limit makes the write fail half-way, as a full disk would.
    const pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {8, 8};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(Korvix::writeFileAtomically(target, QByteArray(4096, 'x'), 0644) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(root.read(QStringLiteral("/etc/resolv.conf")), QByteArray("nameserver 10.0.0.1\n"));
    QCOMPARE(QDir(root.path(QStringLiteral("/etc"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("resolv.conf")});
}

QTEST_GUILESS_MAIN(TestSystemPath)
#include "tst_systempath.moc"
