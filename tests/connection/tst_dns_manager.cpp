// SPDX-License-Identifier: GPL-2.0-or-later
#include "dns_manager.h"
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
    root.write(QStringLiteral("/run/resolvconf/resolv.conf"), "nameserver 192.168.1.1\n");
    root.symlink(QStringLiteral("/run/resolvconf/resolv.conf"), resolv);
    DNS_Manager dns;
    QStringList servers{QStringLiteral("10.1.1.1")};
    QVERIFY(dns.setServers(servers));
    QVERIFY(QFileInfo(root.path(resolv)).isSymLink());
    QCOMPARE(root.read(QStringLiteral("/run/resolvconf/resolv.conf")),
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

QTEST_GUILESS_MAIN(TestDnsManager)
#include "tst_dns_manager.moc"
