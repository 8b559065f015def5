// SPDX-License-Identifier: GPL-2.0-or-later
#include "dns_manager.h"
#include "fakecommands.h"
#include "sysroot.h"

#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

static const QString resolv = QStringLiteral("/etc/resolv.conf");
static const QString backup = QStringLiteral("/etc/resolv.conf_korvix");

class TestDnsManager : public QObject
{
    Q_OBJECT
private slots:
    void addressPattern_data();
    void addressPattern();
    void fileCorrectness_data();
    void fileCorrectness();
    void missingFileIsIncorrect();
    void rereadsAfterIncorrectResult();
    void setServersDropsInvalidAddresses();
    void noValidAddressTouchesNothing_data();
    void noValidAddressTouchesNothing();
    void backupIsKeptFromTheFirstChange();
    void linkIsKeptAndTargetRewritten();
    void failedWriteKeepsOldFileAndReportsFailure();
    void restore();
    void owner_data();
    void owner();
    void resolvedGetsTheServers();
    void resolvconfGetsTheServers();
};

void TestDnsManager::addressPattern_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::addRow("plain") << "194.204.159.1" << true;
    QTest::addRow("leading zero in two digits") << "01.2.3.4" << true;
    QTest::addRow("all 255") << "255.255.255.255" << true;
    QTest::addRow("200 to 249") << "249.200.0.0" << true;
    QTest::addRow("three digits starting with 0") << "001.2.3.4" << false;
    QTest::addRow("trailing blank") << "1.2.3.4 " << false;
    QTest::addRow("256") << "256.1.1.1" << false;
    QTest::addRow("three parts") << "1.2.3" << false;
    QTest::addRow("text") << "abc" << false;
    QTest::addRow("empty") << "" << false;
}

void TestDnsManager::addressPattern()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    QCOMPARE(DNS_Manager::isValidAddress(address), valid);
}

void TestDnsManager::fileCorrectness_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("correct");
    QTest::addRow("comments, blanks, name servers")
        << QByteArray("# written by hand\n\n   \t\nnameserver 10.0.0.1\nnameserver 8.8.8.8  \n")
        << true;
    QTest::addRow("no final line feed") << QByteArray("nameserver 10.0.0.1") << true;
    QTest::addRow("empty file") << QByteArray() << true;
    QTest::addRow("search line") << QByteArray("nameserver 10.0.0.1\nsearch example.net\n") << false;
    QTest::addRow("options line") << QByteArray("options edns0\n") << false;
    QTest::addRow("bad address") << QByteArray("nameserver 300.0.0.1\n") << false;
    QTest::addRow("two blanks after nameserver") << QByteArray("nameserver  10.0.0.1\n") << false;
    QTest::addRow("NetworkManager marker")
        << QByteArray("# Modified_by:  NetworkManager\nnameserver 10.0.0.1\n") << false;
    QTest::addRow("a single blank in the marker is a comment")
        << QByteArray("# Modified_by: NetworkManager\n") << true;
    QTest::addRow("long comment is read in pieces")
        << QByteArray("#" + QByteArray(150, 'x') + "\n") << false;
}

void TestDnsManager::fileCorrectness()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, correct);
    SysRoot root;
    root.write(resolv, content);
    DNS_Manager dns;
    QCOMPARE(dns.isFileCorrect(), correct);
}

void TestDnsManager::missingFileIsIncorrect()
{
    SysRoot root;
    DNS_Manager dns;
    QVERIFY(!dns.isFileCorrect());
}

void TestDnsManager::rereadsAfterIncorrectResult()
{
    SysRoot root;
    root.write(resolv, "search x\n");
    DNS_Manager dns;
    QVERIFY(!dns.isFileCorrect());
    root.write(resolv, "nameserver 10.0.0.1\n");
    QVERIFY(dns.isFileCorrect());
}

void TestDnsManager::setServersDropsInvalidAddresses()
{
    SysRoot root;
    root.write(resolv, "nameserver 10.0.0.1\n");
    DNS_Manager dns;
    QStringList servers{QStringLiteral("194.204.159.1"), QStringLiteral("256.1.1.1"),
                        QStringLiteral("abc"), QStringLiteral("abc")};
    QVERIFY(dns.setServers(servers));
    QCOMPARE(servers, QStringList{QStringLiteral("194.204.159.1")});
    QCOMPARE(root.read(resolv), QByteArray("nameserver 194.204.159.1\n"));
    QCOMPARE(root.mode(resolv), 0644);
    QVERIFY(dns.isFileCorrect());
}

void TestDnsManager::noValidAddressTouchesNothing_data()
{
    QTest::addColumn<QStringList>("servers");
    QTest::addRow("empty") << QStringList();
    QTest::addRow("only invalid") << QStringList{QStringLiteral("1.2.3"), QStringLiteral("x")};
}

void TestDnsManager::noValidAddressTouchesNothing()
{
    QFETCH(QStringList, servers);
    SysRoot root;
    root.write(resolv, "search x\n");
    DNS_Manager dns;
    QVERIFY(!dns.setServers(servers));
    QVERIFY(servers.isEmpty());
    QCOMPARE(root.read(resolv), QByteArray("search x\n"));
    QVERIFY(!root.exists(backup));
}

void TestDnsManager::backupIsKeptFromTheFirstChange()
{
    SysRoot root;
    root.write(resolv, "nameserver 192.168.1.1\n");
    DNS_Manager dns;
    QStringList first{QStringLiteral("208.67.222.222"), QStringLiteral("208.67.220.220")};
    QVERIFY(dns.setServers(first));
    QCOMPARE(root.read(resolv),
             QByteArray("nameserver 208.67.222.222\nnameserver 208.67.220.220\n"));
    QStringList second{QStringLiteral("10.1.1.1")};
    QVERIFY(dns.setServers(second));
    QCOMPARE(root.read(backup), QByteArray("nameserver 192.168.1.1\n"));

    // No resolver file at all: the backup fails, the file is still written.
    SysRoot empty;
    empty.mkdir(QStringLiteral("/etc"));
    DNS_Manager fresh;
    QVERIFY(fresh.setServers(second));
    QVERIFY(!empty.exists(backup));
    QCOMPARE(empty.read(resolv), QByteArray("nameserver 10.1.1.1\n"));
}

void TestDnsManager::linkIsKeptAndTargetRewritten()
{
    SysRoot root;
    // A link to a file no resolver service manages (one under /run/resolvconf is resolvconf's).
    root.write(QStringLiteral("/etc/network/resolv.conf"), "nameserver 192.168.1.1\n");
    root.symlink(QStringLiteral("/etc/network/resolv.conf"), resolv);
    DNS_Manager dns;
    QStringList servers{QStringLiteral("10.1.1.1")};
    QVERIFY(dns.setServers(servers));
    QVERIFY(QFileInfo(root.path(resolv)).isSymLink());
    QCOMPARE(root.read(QStringLiteral("/etc/network/resolv.conf")),
             QByteArray("nameserver 10.1.1.1\n"));
    QCOMPARE(root.read(backup), QByteArray("nameserver 192.168.1.1\n"));
    QVERIFY(dns.isFileCorrect());
}

void TestDnsManager::failedWriteKeepsOldFileAndReportsFailure()
{
    SysRoot root;
    root.write(resolv, "nameserver 192.168.1.1\n");
    root.write(backup, "kept\n");
    // A file size limit stands for a full disk: the write fails after the file was created.
    const pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {10, 10};
        setrlimit(RLIMIT_FSIZE, &limit);
        DNS_Manager dns;
        QStringList servers{QStringLiteral("208.67.222.222"), QStringLiteral("208.67.220.220")};
        _exit(dns.setServers(servers) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(root.read(resolv), QByteArray("nameserver 192.168.1.1\n"));
    QCOMPARE(QDir(root.path(QStringLiteral("/etc"))).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestDnsManager::restore()
{
    SysRoot root;
    root.write(resolv, "nameserver 10.0.0.1\n");
    DNS_Manager dns;
    QVERIFY(!dns.restore());
    QCOMPARE(root.read(resolv), QByteArray("nameserver 10.0.0.1\n"));

    root.write(backup, "search home\nnameserver 192.168.1.1\n");
    QVERIFY(dns.restore());
    QCOMPARE(root.read(resolv), QByteArray("search home\nnameserver 192.168.1.1\n"));
    QVERIFY(root.exists(backup));
}

void TestDnsManager::owner_data()
{
    QTest::addColumn<QString>("target"); // empty: a plain file
    QTest::addColumn<int>("owner");
    QTest::addRow("plain file") << QString() << int(DNS_Manager::Owner::Plain);
    QTest::addRow("resolved stub, relative link")
        << "../run/systemd/resolve/stub-resolv.conf" << int(DNS_Manager::Owner::Resolved);
    QTest::addRow("resolved's resolv file")
        << "/run/systemd/resolve/resolv.conf" << int(DNS_Manager::Owner::Resolved);
    QTest::addRow("resolved's static file")
        << "/usr/lib/systemd/resolv.conf" << int(DNS_Manager::Owner::Resolved);
    QTest::addRow("resolvconf") << "/run/resolvconf/resolv.conf"
                                << int(DNS_Manager::Owner::Resolvconf);
    QTest::addRow("resolvconf's old place")
        << "/etc/resolvconf/run/resolv.conf" << int(DNS_Manager::Owner::Resolvconf);
    QTest::addRow("link to another file")
        << "/etc/resolv.conf.local" << int(DNS_Manager::Owner::Plain);
}

void TestDnsManager::owner()
{
    QFETCH(QString, target);
    QFETCH(int, owner);
    SysRoot root;
    if (target.isEmpty())
        root.write(resolv, "nameserver 10.0.0.1\n");
    else
        root.symlink(target, resolv);
    QCOMPARE(int(DNS_Manager::resolverOwner()), owner);
}

// resolved rewrites its stub file: the servers go into a drop-in, resolved reads it again, and
// restoring removes it. The stub and the backup are never touched.
void TestDnsManager::resolvedGetsTheServers()
{
    SysRoot root;
    FakeCommands fakes(root);
    const QByteArray stub = "nameserver 127.0.0.53\noptions edns0 trust-ad\nsearch .\n";
    root.write(QStringLiteral("/run/systemd/resolve/stub-resolv.conf"), stub);
    root.symlink(QStringLiteral("../run/systemd/resolve/stub-resolv.conf"), resolv);
    const QString dropIn = QStringLiteral("/etc/systemd/resolved.conf.d/korvix.conf");
    const QString reload =
        QStringLiteral("systemctl try-reload-or-restart systemd-resolved.service");

    DNS_Manager dns;
    QVERIFY(!dns.isFileCorrect());
    QStringList servers{QStringLiteral("194.204.159.1"), QStringLiteral("bad"),
                        QStringLiteral("194.204.152.34")};
    QVERIFY(dns.setServers(servers));
    QCOMPARE(servers, (QStringList{"194.204.159.1", "194.204.152.34"}));
    const QByteArray content = root.read(dropIn);
    QVERIFY2(content.contains("[Resolve]\nDNS=194.204.159.1 194.204.152.34\n"),
             content.constData());
    QCOMPARE(fakes.callLines(), QStringList{reload});
    QCOMPARE(root.read(QStringLiteral("/run/systemd/resolve/stub-resolv.conf")), stub);
    QVERIFY(QFileInfo(root.path(resolv)).isSymLink());
    QVERIFY(!root.exists(backup));
    QVERIFY(dns.isFileCorrect());

    // A drop-in with a bad address is not ours to trust.
    root.write(dropIn, "[Resolve]\nDNS=1.2.3.4 999.1.1.1\n");
    QVERIFY(!dns.isFileCorrect());

    fakes.clearCalls();
    QVERIFY(dns.restore());
    QVERIFY(!root.exists(dropIn));
    QCOMPARE(fakes.callLines(), QStringList{reload});
    QVERIFY(!dns.isFileCorrect());
    // Nothing left to take back.
    QVERIFY(!dns.restore());
}

void TestDnsManager::resolvconfGetsTheServers()
{
    SysRoot root;
    FakeCommands fakes(root);
    root.write(QStringLiteral("/run/resolvconf/resolv.conf"), "nameserver 192.168.1.1\n");
    root.symlink(QStringLiteral("/run/resolvconf/resolv.conf"), resolv);
    // resolvconf keeps each record under its name; the fake does the same.
    fakes.setScript(QStringLiteral("resolvconf"),
                    "dir=\"$KORVIX_SYSROOT/run/resolvconf/interface\"\n"
                    "case \"$1\" in\n"
                    "-a) mkdir -p \"$dir\"; cat > \"$dir/$2\" ;;\n"
                    "-d) rm -f \"$dir/$2\" ;;\n"
                    "esac\n");

    DNS_Manager dns;
    QStringList servers{QStringLiteral("10.1.1.1"), QStringLiteral("10.1.1.2")};
    QVERIFY(dns.setServers(servers));
    QCOMPARE(fakes.callLines(), QStringList{"resolvconf -a korvix"});
    QCOMPARE(root.read(QStringLiteral("/run/resolvconf/interface/korvix")),
             QByteArray("nameserver 10.1.1.1\nnameserver 10.1.1.2\n"));
    QCOMPARE(root.read(QStringLiteral("/run/resolvconf/resolv.conf")),
             QByteArray("nameserver 192.168.1.1\n"));
    QVERIFY(!root.exists(backup));
    QVERIFY(dns.isFileCorrect());

    fakes.clearCalls();
    QVERIFY(dns.restore());
    QCOMPARE(fakes.callLines(), QStringList{"resolvconf -d korvix"});
    QVERIFY(!dns.isFileCorrect());

    // resolvconf failing is a failure.
    fakes.setAnswer(QStringLiteral("resolvconf"), "", 1);
    QVERIFY(!dns.setServers(servers));
}

QTEST_GUILESS_MAIN(TestDnsManager)
#include "tst_dns_manager.moc"
