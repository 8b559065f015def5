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

QTEST_GUILESS_MAIN(TestSystemInfo)
#include "tst_systeminfo.moc"
