// SPDX-License-Identifier: GPL-2.0-or-later
#include "apt.h"

#include "fakecommands.h"
#include "sysroot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestApt : public QObject
{
    Q_OBJECT
private slots:
    void notInstalledIn_data();
    void notInstalledIn();
    void getNotInstalledRunsDpkg();
    void getArePackagesAvailable_data();
    void getArePackagesAvailable();
    void availabilityFromRecordedApt26_data();
    void availabilityFromRecordedApt26();
    void addCD_data();
    void addCD();
    void install_data();
    void install();
    void installWithoutAptGetFails();

private:
    static QByteArray fixture(const QString &name);
};

QByteArray TestApt::fixture(const QString &name)
{
    QFile file(QStringLiteral(KORVIX_FIXTURES_DIR "/provisioning/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestApt::notInstalledIn_data()
{
    QTest::addColumn<QByteArray>("listing");
    QTest::addColumn<QStringList>("pkgs");
    QTest::addColumn<QStringList>("expected");

    const QByteArray listing = fixture(QStringLiteral("dpkg-l.txt"));
    QVERIFY(!listing.isEmpty());
    QTest::newRow("installed pppoe makes ppp count (prefix test)")
        << listing << QStringList{"ppp"} << QStringList{};
    QTest::newRow("rc state does not count")
        << listing << QStringList{"pppoeconf", "wvdial"} << QStringList{"pppoeconf", "wvdial"};
    QTest::newRow("a name given twice goes at once")
        << listing << QStringList{"pppoe", "br2684ctl", "pppoe"} << QStringList{"br2684ctl"};
    QTest::newRow("order of the rest kept")
        << listing << QStringList{"kernel-headers", "make", "gcc", "dpkg"}
        << QStringList{"kernel-headers", "gcc"};
    QTest::newRow("empty listing")
        << QByteArray() << QStringList{"ppp", "make"} << QStringList{"ppp", "make"};
    QTest::newRow("name only in the description")
        << listing << QStringList{"PPP"} << QStringList{"PPP"};
}

void TestApt::notInstalledIn()
{
    QFETCH(QByteArray, listing);
    QFETCH(QStringList, pkgs);
    QFETCH(QStringList, expected);
    QCOMPARE(Apt::notInstalledIn(listing, pkgs), expected);
}

void TestApt::getNotInstalledRunsDpkg()
{
    SysRoot root;
    FakeCommands fakes(root);
    fakes.setAnswer(QStringLiteral("dpkg"), fixture(QStringLiteral("dpkg-l.txt")));
    Apt apt(nullptr);

    QCOMPARE(apt.getNotInstalled({"ppp", "pppoeconf", "make"}), QStringList{"pppoeconf"});
    QCOMPARE(fakes.callLines(), QStringList{"dpkg -l"});

    fakes.clearCalls();
    QCOMPARE(apt.getNotInstalled({}), QStringList{});
    QVERIFY(fakes.calls().isEmpty());
}

void TestApt::getArePackagesAvailable_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("expected");

    QTest::newRow("all found") << QByteArray("echo 'Package: ppp'\necho 'Package: pppoeconf'\n")
                               << true;
    // apt 1.0 and later say nothing about a name they do not know.
    QTest::newRow("one without its Package line") << QByteArray("echo 'Package: ppp'\n") << false;
    QTest::newRow("one missing on stderr")
        << QByteArray("echo 'Package: ppp'\necho 'W: Unable to locate package pppoeconf' >&2\n")
        << false;
    // Only the error channel is read.
    QTest::newRow("warning text on stdout is not a warning")
        << QByteArray("echo 'W: Unable to locate package pppoeconf'\necho 'Package: ppp'\n"
                      "echo 'Package: pppoeconf'\n")
        << true;
    QTest::newRow("apt-cache failing without a warning") << QByteArray("exit 100\n") << true;
}

void TestApt::getArePackagesAvailable()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, expected);
    SysRoot root;
    FakeCommands fakes(root);
    fakes.setScript(QStringLiteral("apt-cache"), script);
    Apt apt(nullptr);

    QCOMPARE(apt.getArePackagesAvailable({"ppp", "pppoeconf"}), expected);
    QCOMPARE(fakes.callLines(), QStringList{"apt-cache showpkg ppp pppoeconf"});
}

// What apt 2.6 prints for a known name (br2684ctl) and an unknown one, recorded on Debian 12.
void TestApt::availabilityFromRecordedApt26_data()
{
    QTest::addColumn<QStringList>("pkgs");
    QTest::addColumn<QString>("unavailable");
    QTest::newRow("known") << QStringList{"br2684ctl"} << QString();
    QTest::newRow("unknown") << QStringList{"no-such-package-korvix"} << "no-such-package-korvix";
    QTest::newRow("known and unknown")
        << QStringList{"br2684ctl", "no-such-package-korvix"} << "no-such-package-korvix";
    // A name that only appears inside another package's entry is not known.
    QTest::newRow("name of a dependency") << QStringList{"libatm1"} << "libatm1";
}

void TestApt::availabilityFromRecordedApt26()
{
    QFETCH(QStringList, pkgs);
    QFETCH(QString, unavailable);
    const QByteArray output = fixture(QStringLiteral("apt-cache-showpkg-2.6.txt"));
    QVERIFY(!output.isEmpty());
    QCOMPARE(Apt::firstUnavailableIn(output, QByteArray(), pkgs), unavailable);

    SysRoot root;
    FakeCommands fakes(root);
    fakes.setAnswer(QStringLiteral("apt-cache"), output);
    Apt apt(nullptr);
    QCOMPARE(apt.getArePackagesAvailable(pkgs), unavailable.isEmpty());
}

void TestApt::addCD_data()
{
    QTest::addColumn<QString>("mountPoint");
    QTest::addColumn<bool>("withDirectory");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("existing mount point") << QStringLiteral("/tmp/korvix_mnt") << true << 0;
    QTest::newRow("empty mount point") << QString() << false << 0;
    QTest::newRow("missing mount point") << QStringLiteral("/tmp/nowhere") << false << 0;
    QTest::newRow("exit code passed on") << QStringLiteral("/tmp/korvix_mnt") << true << 100;
}

void TestApt::addCD()
{
    QFETCH(QString, mountPoint);
    QFETCH(bool, withDirectory);
    QFETCH(int, exitCode);
    SysRoot root;
    FakeCommands fakes(root);
    fakes.setAnswer(QStringLiteral("apt-cdrom"), "Using CD-ROM mount point /media/cdrom/\n",
                    exitCode);
    root.mkdir(QStringLiteral("/tmp/korvix_mnt"));
    const QString given = mountPoint.isEmpty() ? QString() : root.path(mountPoint);
    Apt apt(nullptr);

    QCOMPARE(apt.addCD(given), exitCode);
    const QString expected = withDirectory ? QStringLiteral("apt-cdrom -d %1 -m add").arg(given)
                                           : QStringLiteral("apt-cdrom -m add");
    QCOMPARE(fakes.callLines(), QStringList{expected});
}

void TestApt::install_data()
{
    QTest::addColumn<QStringList>("pkgs");
    QTest::addColumn<bool>("simulate");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("install") << QStringList{"pppoe", "ppp"} << false << 0 << 0
                             << QStringList{"apt-get install -y --force-yes pppoe ppp"};
    QTest::newRow("simulate") << QStringList{"pppoe"} << true << 0 << 0
                              << QStringList{"apt-get -s install -y --force-yes pppoe"};
    QTest::newRow("failure passed on") << QStringList{"pppoe"} << false << 100 << 100
                                       << QStringList{"apt-get install -y --force-yes pppoe"};
    QTest::newRow("empty list") << QStringList{} << false << 0 << -1 << QStringList{};
}

void TestApt::install()
{
    QFETCH(QStringList, pkgs);
    QFETCH(bool, simulate);
    QFETCH(int, exitCode);
    QFETCH(int, expected);
    QFETCH(QStringList, calls);
    SysRoot root;
    FakeCommands fakes(root);
    fakes.setAnswer(QStringLiteral("apt-get"), "Reading package lists...\r\nDone\n", exitCode);
    Apt apt(nullptr);

    QCOMPARE(apt.install(pkgs, simulate), expected);
    QCOMPARE(fakes.callLines(), calls);
}

void TestApt::installWithoutAptGetFails()
{
    // A tool that cannot be started must not pass for a successful installation.
    SysRoot root;
    QTemporaryDir emptyBin;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(emptyBin.path()));
    Apt apt(nullptr);
    const int code = apt.install({"pppoe"}, false);
    qputenv("PATH", path);
    QCOMPARE(code, 127);
}

QTEST_GUILESS_MAIN(TestApt)
#include "tst_apt.moc"
