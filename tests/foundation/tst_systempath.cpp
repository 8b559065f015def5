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
    void onlyAProtectedRootIsFollowed_data();
    void onlyAProtectedRootIsFollowed();
    void linksStayInsideTheRoot();
    void noLinkLeadsOutOfTheRoot_data();
    void noLinkLeadsOutOfTheRoot();
    void atomicWriteHasItsModeAndReplaces();
    void failedWriteKeepsTheOldFile();
    void staleCopiesAreRemoved();
};

void TestSystemPath::mapsThroughTheRoot_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mapped");
    // "@" stands for a real root directory made by the test.
    QTest::addRow("no root") << QString() << "/etc/resolv.conf"
                             << "/etc/resolv.conf";
    QTest::addRow("root") << "@"
                          << "/etc/resolv.conf"
                          << "@/etc/resolv.conf";
    QTest::addRow("root with slash") << "@/"
                                     << "/opt/korvix"
                                     << "@/opt/korvix";
    QTest::addRow("relative stays") << "@"
                                    << "configs/system.ini"
                                    << "configs/system.ini";
}

void TestSystemPath::mapsThroughTheRoot()
{
    QFETCH(QString, root);
    QFETCH(QString, path);
    QFETCH(QString, mapped);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString real = QFileInfo(dir.path()).canonicalFilePath();
    qputenv("KORVIX_SYSROOT", QFile::encodeName(root.replace(QLatin1Char('@'), real)));
    QCOMPARE(Korvix::systemPath(path), mapped.replace(QLatin1Char('@'), real));
    qunsetenv("KORVIX_SYSROOT");
}

// The variable moves every path a root program trusts: it is followed only into a directory that
// nobody but its owner (root, for root) may change, nor swap for another on the way there.
void TestSystemPath::onlyAProtectedRootIsFollowed_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("followed");
    QTest::addColumn<bool>("needsRoot");
    QTest::addRow("private directory") << "private" << true << false;
    QTest::addRow("reached through a link") << "link" << true << false;
    QTest::addRow("writable by the group") << "group-writable" << false << false;
    QTest::addRow("writable by everyone") << "world-writable" << false << false;
    QTest::addRow("missing") << "missing" << false << false;
    QTest::addRow("a file") << "file" << false << false;
    QTest::addRow("another user's directory") << "foreign" << false << true;
    QTest::addRow("inside another user's directory") << "foreign-parent" << false << true;
    QTest::addRow("inside a sticky shared directory") << "sticky-parent" << true << false;
}

void TestSystemPath::onlyAProtectedRootIsFollowed()
{
    QFETCH(QString, layout);
    QFETCH(bool, followed);
    QFETCH(bool, needsRoot);
    if (needsRoot && geteuid() != 0)
        QSKIP("needs root to give a directory to another user");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString base = QFileInfo(dir.path()).canonicalFilePath();
    QString root = base + QStringLiteral("/root");
    QString expected = root;
    auto make = [](const QString &path, mode_t mode) {
        return QDir().mkpath(path) && chmod(QFile::encodeName(path).constData(), mode) == 0;
    };
    if (layout == QLatin1String("private") || layout == QLatin1String("group-writable") ||
        layout == QLatin1String("world-writable") || layout == QLatin1String("foreign")) {
        const mode_t mode = layout == QLatin1String("group-writable")   ? 0775
                            : layout == QLatin1String("world-writable") ? 0777
                                                                        : 0755;
        QVERIFY(make(root, mode));
        if (layout == QLatin1String("foreign"))
            QCOMPARE(chown(QFile::encodeName(root).constData(), 65534, 65534), 0);
    } else if (layout == QLatin1String("link")) {
        QVERIFY(make(base + QStringLiteral("/real"), 0755));
        QVERIFY(QFile::link(base + QStringLiteral("/real"), root));
        expected = base + QStringLiteral("/real");
    } else if (layout == QLatin1String("file")) {
        QFile file(root);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (layout == QLatin1String("foreign-parent")) {
        QVERIFY(make(base + QStringLiteral("/eve"), 0755));
        QCOMPARE(chown(QFile::encodeName(base + QStringLiteral("/eve")).constData(), 65534, 65534),
                 0);
        root = expected = base + QStringLiteral("/eve/root");
        QVERIFY(make(root, 0755));
    } else if (layout == QLatin1String("sticky-parent")) {
        QVERIFY(make(base + QStringLiteral("/shared"), 01777));
        root = expected = base + QStringLiteral("/shared/root");
        QVERIFY(make(root, 0700));
    }
    QVERIFY(Korvix::systemRootProblem(root).isEmpty() == followed);

    qputenv("KORVIX_SYSROOT", QFile::encodeName(root));
    QCOMPARE(Korvix::systemRoot(), followed ? expected : QString());
    QCOMPARE(Korvix::systemPath(QStringLiteral("/etc/ppp/options")),
             followed ? expected + QStringLiteral("/etc/ppp/options")
                      : QStringLiteral("/etc/ppp/options"));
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

void TestSystemPath::noLinkLeadsOutOfTheRoot_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("inside");
    QTest::addRow("absolute directory link")
        << "/etc/ppp/peers" << "/outside" << "/etc/ppp/peers/korvix" << "/outside/korvix";
    QTest::addRow("relative link climbing") << "/etc/ppp/peers" << "../../../../../../../outside"
                                            << "/etc/ppp/peers/korvix" << "/outside/korvix";
    QTest::addRow("last component climbing")
        << "/var/lib/dpkg/lock" << "../../../../../../../../outside/lock" << "/var/lib/dpkg/lock"
        << "/outside/lock";
    QTest::addRow("dot dot in the path") << "/etc/x" << "/etc" << "/etc/x/../../../../y"
                                         << "/y";
}

void TestSystemPath::noLinkLeadsOutOfTheRoot()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(QString, path);
    QFETCH(QString, inside);
    SysRoot root;
    QVERIFY(root.mkdir(QFileInfo(link).path()));
    QVERIFY(root.symlink(target, link));
    // Where the path really lands, the last link included: inside the root, never outside it.
    const QString mapped = Korvix::resolveSystemLink(Korvix::systemPath(path));
    QCOMPARE(mapped, root.path(inside));

    // Without a root nothing is resolved: the real system's own links hold.
    qunsetenv("KORVIX_SYSROOT");
    QCOMPARE(Korvix::systemPath(path), path);
    qputenv("KORVIX_SYSROOT", QFile::encodeName(root.root()));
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

// A run killed before its rename left its copy; the next write of that file removes it, and
// leaves alone what is not ours.
void TestSystemPath::staleCopiesAreRemoved()
{
    SysRoot root;
    root.write(QStringLiteral("/etc/ppp/.pap-secrets.a1B2c3"), "jan * secret\n", 0400);
    root.write(QStringLiteral("/etc/ppp/.pap-secrets.keep"), "x");
    root.write(QStringLiteral("/etc/ppp/.chap-secrets.Zz9yX8"), "x");
    root.symlink(QStringLiteral("/elsewhere"), QStringLiteral("/etc/ppp/.pap-secrets.LINK00"));
    QVERIFY(Korvix::writeFileAtomically(root.path(QStringLiteral("/etc/ppp/pap-secrets")), "new\n",
                                        0600));
    QStringList left =
        QDir(root.path(QStringLiteral("/etc/ppp"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    left.sort();
    QCOMPARE(left, (QStringList{".chap-secrets.Zz9yX8", ".pap-secrets.LINK00", ".pap-secrets.keep",
                                "pap-secrets"}));
}

QTEST_GUILESS_MAIN(TestSystemPath)
#include "tst_systempath.moc"
