// SPDX-License-Identifier: GPL-2.0-or-later
#include "systeminfo.h"
#include "sysroot.h"

#include <QtTest>

using Korvix::SystemInfo;

using Files = QMap<QString, QByteArray>;
Q_DECLARE_METATYPE(Files)

class TestSystemInfo : public QObject
{
    Q_OBJECT
private slots:
    void distribution_data();
    void distribution();
    void machine_data();
    void machine();
    void kernelOlderThan2624_data();
    void kernelOlderThan2624();
};

void TestSystemInfo::distribution_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("release");

    const QString suse = QStringLiteral("/etc/SuSE-release");
    const QString redhat = QStringLiteral("/etc/redhat-release");
    const QString lsb = QStringLiteral("/etc/lsb-release");
    const QString deb = QStringLiteral("/etc/debian_version");

    QTest::addRow("SuSE with lsb-release")
        << Files{{suse, "openSUSE 10.3 (i586)\nVERSION = 10.3\n"},
                 {lsb, "DISTRIB_ID=Ubuntu\nDISTRIB_RELEASE=8.04\n"}}
        << "SuSE" << "10.3";
    QTest::addRow("SuSE without VERSION line falls through for the release")
        << Files{{suse, "openSUSE 11.0\nVERSION=11.0\n"},
                 {lsb, "DISTRIB_ID=Ubuntu\nDISTRIB_RELEASE=8.04\n"}}
        << "SuSE" << "8.04";
    QTest::addRow("Fedora") << Files{{redhat, "Fedora release 8 (Werewolf)\n"}} << "Fedora" << "8";
    QTest::addRow("PCLinuxOS")
        << Files{{redhat, "PCLinuxOS release 2007 (PCLinuxOS) for i586\n"}} << "PCLinuxOS"
        << "2007";
    QTest::addRow("redhat-release of another kind falls through")
        << Files{{redhat, "CentOS release 5 (Final)\n"}, {deb, "4.0\n"}} << "Debian" << "4.0";
    QTest::addRow("Ubuntu") << Files{{lsb, "DISTRIB_ID=Ubuntu\nDISTRIB_RELEASE=8.04\n"}}
                            << "Ubuntu" << "8.04";
    QTest::addRow("lsb-release of another distribution goes on to debian_version")
        << Files{{lsb, "DISTRIB_ID=LinuxMint\nDISTRIB_RELEASE=4.0\n"}, {deb, "lenny/sid\n"}}
        << "Debian" << "4.0";
    QTest::addRow("lenny/sid") << Files{{deb, "lenny/sid\n"}} << "Debian" << "4.0";
    QTest::addRow("Debian 4.0") << Files{{deb, "4.0\n"}} << "Debian" << "4.0";
    QTest::addRow("Debian 5.0.1 is not recognised") << Files{{deb, "5.0.1\n"}} << "" << "";
    QTest::addRow("nothing at all") << Files{} << "" << "";

    // Current systems: os-release is read only when the older files give nothing.
    const QString osRelease = QStringLiteral("/etc/os-release");
    const QString usrOsRelease = QStringLiteral("/usr/lib/os-release");
    QTest::addRow("Debian 12 from os-release")
        << Files{{deb, "12.5\n"},
                 {osRelease,
                  "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
                  "VERSION_ID=\"12\"\nVERSION=\"12 (bookworm)\"\nID=debian\n"}}
        << "Debian"
        << "12";
    QTest::addRow("Debian 13 from /usr/lib/os-release")
        << Files{{deb, "13.0\n"}, {usrOsRelease, "ID=debian\nVERSION_ID=\"13\"\n"}} << "Debian"
        << "13";
    QTest::addRow("Leap 15.6")
        << Files{{osRelease, "NAME=\"openSUSE Leap\"\nVERSION=\"15.6\"\nID=\"opensuse-leap\"\n"
                             "ID_LIKE=\"suse opensuse\"\nVERSION_ID=\"15.6\"\n"}}
        << "SuSE"
        << "15.6";
    QTest::addRow("Ubuntu 24.04 keeps coming from lsb-release")
        << Files{{lsb, "DISTRIB_ID=Ubuntu\nDISTRIB_RELEASE=24.04\nDISTRIB_CODENAME=noble\n"},
                 {deb, "trixie/sid\n"},
                 {osRelease, "ID=ubuntu\nID_LIKE=debian\nVERSION_ID=\"99.10\"\n"}}
        << "Ubuntu"
        << "24.04";
    QTest::addRow("os-release of another distribution gives nothing")
        << Files{{osRelease, "ID=fedora\nVERSION_ID=40\n"}} << ""
        << "";
    QTest::addRow("Debian testing without a numeric release")
        << Files{{deb, "trixie/sid\n"}, {osRelease, "ID=debian\nVERSION_ID=\"13 beta\"\n"}}
        << "Debian"
        << "";
    QTest::addRow("the old files win over os-release")
        << Files{{deb, "4.0\n"}, {osRelease, "ID=debian\nVERSION_ID=\"12\"\n"}} << "Debian"
        << "4.0";
    QTest::addRow("SuSE-release wins over os-release")
        << Files{{suse, "openSUSE 11.0 (i586)\nVERSION = 11.0\n"},
                 {osRelease, "ID=\"opensuse-leap\"\nVERSION_ID=\"15.5\"\n"}}
        << "SuSE"
        << "11.0";
}

void TestSystemInfo::distribution()
{
    QFETCH(Files, files);
    QFETCH(QString, name);
    QFETCH(QString, release);
    SysRoot root;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY(root.write(it.key(), it.value()));
    QCOMPARE(SystemInfo::getDistributionName(), name);
    QCOMPARE(SystemInfo::getDistributionRelease(), release);
}

void TestSystemInfo::machine_data()
{
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("architecture");
    QTest::addRow("i386") << "i386" << "i386";
    QTest::addRow("i486") << "i486" << "i386";
    QTest::addRow("i586") << "i586" << "i386";
    QTest::addRow("i686") << "i686" << "i386";
    QTest::addRow("x86_64") << "x86_64" << "amd64";
    QTest::addRow("other") << "ppc" << "amd64";
}

void TestSystemInfo::machine()
{
    QFETCH(QString, machine);
    QFETCH(QString, architecture);
    SysRoot root;
    root.setKernel(QStringLiteral("2.6.22-14-generic"), machine);
    QCOMPARE(SystemInfo::getArchitecture(), architecture);
    QCOMPARE(SystemInfo::getProcessorArchitecture(), machine);
    QCOMPARE(SystemInfo::getKernelRelease(), QStringLiteral("2.6.22-14-generic"));
}

void TestSystemInfo::kernelOlderThan2624_data()
{
    QTest::addColumn<QString>("release");
    QTest::addColumn<bool>("older");
    QTest::addRow("2.6.9") << "2.6.9" << true;
    QTest::addRow("2.6.22") << "2.6.22-14-generic" << true;
    QTest::addRow("2.6.24") << "2.6.24" << false;
    QTest::addRow("2.6.27") << "2.6.27" << false;
    QTest::addRow("2.6.27 with a fourth number") << "2.6.27.7-9-pae" << false;
    QTest::addRow("4.19.0") << "4.19.0" << false;
    QTest::addRow("5.15.0-91-generic") << "5.15.0-91-generic" << false;
    QTest::addRow("6.1.0-18-amd64") << "6.1.0-18-amd64" << false;
    QTest::addRow("6.12.12") << "6.12.12" << false;
    QTest::addRow("3.0 without a patch level") << "3.0" << false;
    QTest::addRow("garbage keeps the old answer") << "garbage" << true;
    QTest::addRow("empty") << "" << true;
}

void TestSystemInfo::kernelOlderThan2624()
{
    QFETCH(QString, release);
    QFETCH(bool, older);
    QCOMPARE(SystemInfo::isKernelOlderThan(release, 2, 6, 24), older);
}

QTEST_GUILESS_MAIN(TestSystemInfo)
#include "tst_systeminfo.moc"
