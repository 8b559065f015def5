// SPDX-License-Identifier: GPL-2.0-or-later
#include "packagemanager.h"

#include "fakecommands.h"
#include "sysroot.h"

#include <QFile>
#include <QThread>
#include <QtTest>

class TestPackageManager : public QObject
{
    Q_OBJECT
private slots:
    void unknownManager_data();
    void unknownManager();
    void installPackagesWithNothingToDo_data();
    void installPackagesWithNothingToDo();
    void dispatch_data();
    void dispatch();
    void isPackageInstalled_data();
    void isPackageInstalled();
    void zypperDisc_data();
    void zypperDisc();
    void threadOwnsBackEnds();
    void expandNames_data();
    void expandNames();

private:
    static QByteArray fixture(const QString &name);
};

QByteArray TestPackageManager::fixture(const QString &name)
{
    QFile file(QStringLiteral(KORVIX_FIXTURES_DIR "/provisioning/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestPackageManager::unknownManager_data()
{
    QTest::addColumn<QString>("manager");
    QTest::newRow("yum") << QStringLiteral("yum");
    QTest::newRow("compared case-sensitively") << QStringLiteral("Apt");
}

void TestPackageManager::unknownManager()
{
    QFETCH(QString, manager);
    SysRoot root;
    FakeCommands fakes(root);
    PackageManager pm(manager, nullptr);
    const QStringList pkgs{"ppp", "pppoe"};

    QCOMPARE(pm.getNotInstalled(pkgs), pkgs);
    QCOMPARE(pm.getArePackagesAvailable(pkgs), true);
    QCOMPARE(pm.getIsPackageInstalled(QStringLiteral("ppp")), false);
    QCOMPARE(pm.addCD(root.path(QStringLiteral("/tmp"))), -2);
    QCOMPARE(pm.installPackages(pkgs), -2);
    QVERIFY(fakes.calls().isEmpty());
}

void TestPackageManager::installPackagesWithNothingToDo_data()
{
    QTest::addColumn<QString>("manager");
    QTest::addColumn<QStringList>("pkgs");
    QTest::newRow("apt, empty list") << QStringLiteral("apt") << QStringList{};
    QTest::newRow("zypper, empty list") << QStringLiteral("zypper") << QStringList{};
    QTest::newRow("no manager") << QString() << QStringList{"ppp"};
}

void TestPackageManager::installPackagesWithNothingToDo()
{
    QFETCH(QString, manager);
    QFETCH(QStringList, pkgs);
    SysRoot root;
    FakeCommands fakes(root);
    PackageManager pm(manager, nullptr);

    QCOMPARE(pm.installPackages(pkgs), 0);
    QCOMPARE(pm.getArePackagesAvailable({}), true);
    QVERIFY(fakes.calls().isEmpty());
}

void TestPackageManager::dispatch_data()
{
    QTest::addColumn<QString>("manager");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("apt") << QStringLiteral("apt")
                         << QStringList{"dpkg -l", "apt-cache showpkg pppoe",
                                        "apt-get install -y pppoe"};
    QTest::newRow("zypper") << QStringLiteral("zypper")
                            << QStringList{
                                   "rpm -qa", "apt-cache show pppoe",
                                   "zypper --non-interactive --no-gpg-checks install pppoe"};
}

void TestPackageManager::dispatch()
{
    QFETCH(QString, manager);
    QFETCH(QStringList, calls);
    SysRoot root;
    FakeCommands fakes(root);
    fakes.setAnswer(QStringLiteral("dpkg"), fixture(QStringLiteral("dpkg-l.txt")));
    fakes.setAnswer(QStringLiteral("rpm"), fixture(QStringLiteral("rpm-qa.txt")));
    fakes.setAnswer(QStringLiteral("apt-get"), "", 100);
    fakes.setAnswer(QStringLiteral("zypper"), "", 104);
    fakes.setAnswer(QStringLiteral("apt-cache"), "Package: pppoe\nVersions: \n3.15-2\n");
    PackageManager pm(manager, nullptr);

    // The worker's order: what is missing, is it available, install it.
    const QStringList missing = pm.getNotInstalled({"make", "pppoe-x", "pppoe"});
    QCOMPARE(missing.size(), manager == QLatin1String("apt") ? 1 : 2);
    QVERIFY(pm.getArePackagesAvailable({"pppoe"}));
    QCOMPARE(pm.installPackages({"pppoe"}), manager == QLatin1String("apt") ? 100 : 104);
    QCOMPARE(fakes.callLines(), calls);
}

void TestPackageManager::isPackageInstalled_data()
{
    QTest::addColumn<QString>("manager");
    QTest::addColumn<QString>("pkg");
    QTest::addColumn<bool>("expected");

    QTest::newRow("apt, installed") << "apt"
                                    << "pppoe" << true;
    QTest::newRow("apt, prefix of installed") << "apt"
                                              << "ppp" << true;
    QTest::newRow("apt, only config left") << "apt"
                                           << "pppoeconf" << false;
    QTest::newRow("zypper, installed") << "zypper"
                                       << "ppp" << true;
    QTest::newRow("zypper, missing") << "zypper"
                                     << "pppoe" << false;
}

void TestPackageManager::isPackageInstalled()
{
    QFETCH(QString, manager);
    QFETCH(QString, pkg);
    SysRoot root;
    FakeCommands fakes(root);
    fakes.setAnswer(QStringLiteral("dpkg"), fixture(QStringLiteral("dpkg-l.txt")));
    fakes.setAnswer(QStringLiteral("rpm"), fixture(QStringLiteral("rpm-qa.txt")));
    PackageManager pm(manager, nullptr);

    QTEST(pm.getIsPackageInstalled(pkg), "expected");
}

void TestPackageManager::zypperDisc_data()
{
    QTest::addColumn<QByteArray>("products"); // empty: no products file on the disc
    QTest::addColumn<QByteArray>("repos");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QStringList>("calls"); // %1 stands for the mount point

    const QByteArray repos = fixture(QStringLiteral("zypper-repos.txt"));
    QTest::newRow("enabled repository of that name")
        << QByteArray("/ openSUSE-10.3-DVD 10.3\n") << repos << 0 << QStringList{"zypper repos"};
    QTest::newRow("disabled repository of that name is enabled")
        << QByteArray("/   openSUSE-10.3-Updates  \n") << repos << 1
        << QStringList{"zypper repos", "zypper mr -e openSUSE-10.3-Updates"};
    QTest::newRow("no repository of that name is added")
        << QByteArray("/ SUSE-Linux-Enterprise 11\n") << repos << 0
        << QStringList{"zypper repos", "zypper ar %1 SUSE-Linux-Enterprise 11"};
    QTest::newRow("product line without a leading slash")
        << QByteArray("openSUSE-10.3-DVD 10.3\n") << repos << -2 << QStringList{};
    QTest::newRow("no products file") << QByteArray() << repos << -1 << QStringList{};
}

void TestPackageManager::zypperDisc()
{
    QFETCH(QByteArray, products);
    QFETCH(QByteArray, repos);
    QFETCH(QStringList, calls);
    SysRoot root;
    FakeCommands fakes(root);
    // The fake zypper lists the repositories and confirms changes as zypper 10.3 words it.
    root.write(QStringLiteral("/.fakes/repos.txt"), repos);
    fakes.setScript(QStringLiteral("zypper"),
                    "case \"$1\" in\n"
                    "  repos) cat \"$KORVIX_SYSROOT/.fakes/repos.txt\" ;;\n"
                    "  mr) echo \"Repository $3 has been sucessfully modified.\" ;;\n"
                    "esac\n");
    const QString mountPoint = root.path(QStringLiteral("/tmp/korvix_mnt"));
    root.mkdir(QStringLiteral("/tmp/korvix_mnt/suse"));
    if (!products.isEmpty())
        root.write(QStringLiteral("/tmp/korvix_mnt/media.1/products"), products);
    PackageManager pm(QStringLiteral("zypper"), nullptr);

    QTEST(pm.addCD(mountPoint), "expected");
    QStringList expectedCalls;
    for (const QString &call : calls)
        expectedCalls << (call.contains(QLatin1String("%1")) ? call.arg(mountPoint) : call);
    QCOMPARE(fakes.callLines(), expectedCalls);
}

void TestPackageManager::threadOwnsBackEnds()
{
    QThread thread;
    PackageManager *pm = new PackageManager(QStringLiteral("apt"), &thread);
    QCOMPARE(pm->parent(), &thread);
    QCOMPARE(thread.children().size(), 3);
}

void TestPackageManager::expandNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("release");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("plain names unchanged")
        << QStringList{"build-essential"} << "6.1.0-18-amd64" << QStringList{"build-essential"};
    QTest::newRow("Debian headers")
        << QStringList{"build-essential", "linux-headers-{kernel}"} << "6.1.0-18-amd64"
        << QStringList{"build-essential", "linux-headers-6.1.0-18-amd64"};
    QTest::newRow("Ubuntu headers") << QStringList{"linux-headers-{kernel}"} << "5.15.0-91-generic"
                                    << QStringList{"linux-headers-5.15.0-91-generic"};
    // What an empty list value reads as.
    QTest::newRow("empty name") << QStringList{""} << "6.1.0-18-amd64" << QStringList{};
    QTest::newRow("no release: the name is dropped")
        << QStringList{"make", "linux-headers-{kernel}"} << "" << QStringList{"make"};
}

void TestPackageManager::expandNames()
{
    QFETCH(QStringList, names);
    QFETCH(QString, release);
    QFETCH(QStringList, expected);
    QCOMPARE(PackageManager::expandNames(names, release), expected);
}

QTEST_GUILESS_MAIN(TestPackageManager)
#include "tst_packagemanager.moc"
