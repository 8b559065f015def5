// SPDX-License-Identifier: GPL-2.0-or-later
#include "zypper.h"

#include "fakecommands.h"
#include "sysroot.h"

#include <QFile>
#include <QtTest>

class TestZypper : public QObject
{
    Q_OBJECT
private slots:
    void parseRepoLine_data();
    void parseRepoLine();
    void getReposRunsZypper();
    void enableRepo_data();
    void enableRepo();
    void addRepo();
    void install();
    void getArePackagesAvailable_data();
    void getArePackagesAvailable();
    void getNotInstalledFromRpm_data();
    void getNotInstalledFromRpm();

private:
    // Reads a file from the provisioning fixture directory. If the file cannot be opened, the
    // result is empty and the test that uses it fails on its own comparisons rather than here.
    static QByteArray fixture(const QString &name);
};

QByteArray TestZypper::fixture(const QString &name)
{
    QFile file(QStringLiteral(KORVIX_FIXTURES_DIR "/provisioning/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestZypper::parseRepoLine_data()
{
    // Each row is one table line. The last five columns are only compared when isRow is true, so
    // rejected lines carry zeros and empty strings that are never read.
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("isRow");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("refresh");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("alias");

    // The column header and the dashed separator of the zypper repos table look like data lines
    // but must both be rejected.
    QTest::newRow("header") << "# | Enabled | Refresh | Type   | Alias  | Name" << false << 0
                            << false << false << QString() << QString();
    QTest::newRow("separator") << "--+---------+---------+--------+--------+------" << false << 0
                               << false << false << QString() << QString();
    // Enabled and Refresh come from their own columns: No and Yes give enabled false and refresh
    // true. The number is 3 and the type is yast2.
    QTest::newRow("disabled, refreshed")
        << "3 | No      | Yes     | yast2  | openSUSE-10.3-Updates  | openSUSE-10.3-Updates" << true
        << 3 << false << true << "yast2"
        << "openSUSE-10.3-Updates";
    // Two-digit numbers and unpadded columns parse the same way. The alias comes from the fifth
    // column, repo-oss, not from the last one, which holds the name.
    QTest::newRow("enabled, not refreshed") << "12 | Yes | No | rpm-md | repo-oss | Main Repository"
                                            << true << 12 << true << false << "rpm-md"
                                            << "repo-oss";
    // An empty string is not a data row either.
    QTest::newRow("empty line") << QString() << false << 0 << false << false << QString()
                                << QString();
}

void TestZypper::parseRepoLine()
{
    QFETCH(QString, line);
    QFETCH(bool, isRow);
    ZypperRepo repo;
    // The return value says whether the line was a data row, and the fields are compared only in
    // that case.
    QCOMPARE(Zypper::parseRepoLine(line, &repo), isRow);
    if (!isRow)
        return;
    QTEST(repo.number, "number");
    QTEST(repo.enabled, "enabled");
    QTEST(repo.refresh, "refresh");
    QTEST(repo.type, "type");
    QTEST(repo.alias, "alias");
}

void TestZypper::getReposRunsZypper()
{
    SysRoot root;
    FakeCommands fakes(root);
    fakes.setAnswer(QStringLiteral("zypper"), fixture(QStringLiteral("zypper-repos.txt")));
    Zypper zypper(nullptr);

    const QList<ZypperRepo> repos = zypper.getRepos();
    // getRepos must run exactly one command, zypper repos, with no further options.
    QCOMPARE(fakes.callLines(), QStringList{"zypper repos"});
    QCOMPARE(repos.size(), 3);
    // The name column of the first row is kept whole, spaces included.
    QCOMPARE(repos.at(0).name, QStringLiteral("openSUSE-10.3-DVD 10.3"));
    QCOMPARE(repos.at(2).number, 3);
    QCOMPARE(repos.at(2).enabled, false);
    QCOMPARE(repos.at(2).refresh, true);

    // A second listing replaces the first.
    fakes.setAnswer(QStringLiteral("zypper"), "# | Enabled | Refresh | Type | Alias | Name\n");
    // An answer holding only the header line must give an empty list.
    QVERIFY(zypper.getRepos().isEmpty());
}

void TestZypper::enableRepo_data()
{
    QTest::addColumn<bool>("enable");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QString>("call");

    // The flag follows the enable argument, -e or -d. The result is true only when the output
    // carries the confirmation line, matched exactly as given here.
    QTest::newRow("enable confirmed")
        << true << QByteArray("Repository dvd has been sucessfully modified.\n") << true
        << "zypper mr -e dvd";
    QTest::newRow("disable confirmed")
        << false << QByteArray("Repository dvd has been sucessfully modified.\n") << true
        << "zypper mr -d dvd";
    // A not-found message makes the result false even though the command ran.
    QTest::newRow("not confirmed")
        << true << QByteArray("Repository 'dvd' not found.\n") << false << "zypper mr -e dvd";
}

void TestZypper::enableRepo()
{
    QFETCH(bool, enable);
    QFETCH(QByteArray, output);
    QFETCH(QString, call);
    SysRoot root;
    FakeCommands fakes(root);
    fakes.setAnswer(QStringLiteral("zypper"), output);
    Zypper zypper(nullptr);

    // Each row expects one zypper call for the alias dvd.
    QTEST(zypper.enableRepo(QStringLiteral("dvd"), enable), "expected");
    QCOMPARE(fakes.callLines(), QStringList{call});
}

void TestZypper::addRepo()
{
    SysRoot root;
    FakeCommands fakes(root);
    // zypper is made to print nothing and exit with 4, and addRepo must hand that exit code back.
    fakes.setAnswer(QStringLiteral("zypper"), "", 4);
    Zypper zypper(nullptr);

    QCOMPARE(zypper.addRepo(QStringLiteral("/tmp/korvix_mnt"), QStringLiteral("My DVD")), 4);
    // calls() compares argument lists rather than joined lines, which shows that the name with a
    // space stays one argument.
    QCOMPARE(fakes.calls(), (QList<QStringList>{{"zypper", "ar", "/tmp/korvix_mnt", "My DVD"}}));
}

void TestZypper::install()
{
    SysRoot root;
    FakeCommands fakes(root);
    fakes.setAnswer(QStringLiteral("zypper"),
                    "* Reading repository 'Main' cache\n* Installing: ppp-2.4.4\nDone.\n", 8);
    Zypper zypper(nullptr);

    // An empty package list returns 0 without starting zypper.
    QCOMPARE(zypper.install({}), 0);
    QVERIFY(fakes.calls().isEmpty());
    // Otherwise zypper's exit status, here 8, is returned unchanged, and all packages go in one
    // non-interactive install call.
    QCOMPARE(zypper.install({"ppp", "pppoe"}), 8);
    QCOMPARE(fakes.callLines(),
             QStringList{"zypper --non-interactive --no-gpg-checks install ppp pppoe"});
}

void TestZypper::getArePackagesAvailable_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<bool>("expected");

    // Availability is judged from apt-cache show output: an error line for a package makes it
    // false, while empty output still counts as available.
    QTest::newRow("found") << QByteArray("Package: ppp\nVersion: 2.4.4\n") << true;
    QTest::newRow("not found") << QByteArray("Package: ppp\nE: package pppoe not found\n") << false;
    QTest::newRow("no output") << QByteArray() << true;
}

void TestZypper::getArePackagesAvailable()
{
    QFETCH(QByteArray, output);
    SysRoot root;
    FakeCommands fakes(root);
    fakes.setAnswer(QStringLiteral("apt-cache"), output);
    Zypper zypper(nullptr);

    // Both names go to a single apt-cache show call.
    QTEST(zypper.getArePackagesAvailable({"ppp", "pppoe"}), "expected");
    QCOMPARE(fakes.callLines(), QStringList{"apt-cache show ppp pppoe"});
}

void TestZypper::getNotInstalledFromRpm_data()
{
    QTest::addColumn<QByteArray>("rpmOutput");
    QTest::addColumn<QStringList>("pkgs");
    QTest::addColumn<QStringList>("expected");

    // The rpm package list comes from a fixture shared by the first two rows. The result keeps the
    // requested names not found installed, which with this fixture is only pppoe.
    const QByteArray installed = fixture(QStringLiteral("rpm-qa.txt"));
    QTest::newRow("prefix test") << installed << QStringList{"ppp", "kernel-source", "pppoe"}
                                 << QStringList{"pppoe"};
    // make is asked for twice and, being installed, is dropped both times, so gcc alone is
    // reported as missing.
    QTest::newRow("twice") << installed << QStringList{"make", "gcc", "make"} << QStringList{"gcc"};
    // Even empty output splits into one empty line, so nothing matches and all stay.
    QTest::newRow("nothing installed") << QByteArray() << QStringList{"ppp"} << QStringList{"ppp"};
}

void TestZypper::getNotInstalledFromRpm()
{
    QFETCH(QByteArray, rpmOutput);
    QFETCH(QStringList, pkgs);
    SysRoot root;
    FakeCommands fakes(root);
    fakes.setAnswer(QStringLiteral("rpm"), rpmOutput);
    Zypper zypper(nullptr);

    QTEST(zypper.getNotInstalled(pkgs), "expected");
    // One rpm -qa call serves the whole list, duplicates included.
    QCOMPARE(fakes.callLines(), QStringList{"rpm -qa"});
}

QTEST_GUILESS_MAIN(TestZypper)
#include "tst_zypper.moc"
