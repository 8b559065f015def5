// SPDX-License-Identifier: GPL-2.0-or-later
#include "apt.h"

#include "fakecommands.h"
#include "sysroot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Tests for Apt. Most slots run it against FakeCommands inside a fresh SysRoot, then check both
// the value returned and the exact command lines the fakes recorded.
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
    void unauthenticatedPackagesAreNamed_data();
    void unauthenticatedPackagesAreNamed();
    void packageOrigins();
    void installWithoutAptGetFails();

private:
    // Reads a recorded tool output from the provisioning fixtures directory. A file that cannot be
    // opened gives an empty array instead of an error, so callers check for emptiness before using
    // it.
    static QByteArray fixture(const QString &name);
};

QByteArray TestApt::fixture(const QString &name)
{
    QFile file(QStringLiteral(KORVIX_FIXTURES_DIR "/provisioning/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestApt::notInstalledIn_data()
{
    // Each row pairs a raw dpkg -l listing with a request list. The expected list holds the
    // requested names judged not installed, in the order they were requested.
    QTest::addColumn<QByteArray>("listing");
    QTest::addColumn<QStringList>("pkgs");
    QTest::addColumn<QStringList>("expected");

    const QByteArray listing = fixture(QStringLiteral("dpkg-l.txt"));
    QVERIFY(!listing.isEmpty());
    // Asking for ppp gives nothing back, so ppp counts as installed. The row name puts this down
    // to the installed pppoe entry, so exact-name matching would break this row.
    QTest::newRow("installed pppoe makes ppp count (prefix test)")
        << listing << QStringList{"ppp"} << QStringList{};
    // Entries in dpkg's rc state (removed, configuration files kept) still count as not installed.
    QTest::newRow("rc state does not count")
        << listing << QStringList{"pppoeconf", "wvdial"} << QStringList{"pppoeconf", "wvdial"};
    // pppoe is requested twice and both copies drop out, while br2684ctl is kept.
    QTest::newRow("a name given twice goes at once")
        << listing << QStringList{"pppoe", "br2684ctl", "pppoe"} << QStringList{"br2684ctl"};
    // make and dpkg are filtered out; kernel-headers and gcc stay in their requested order.
    QTest::newRow("order of the rest kept")
        << listing << QStringList{"kernel-headers", "make", "gcc", "dpkg"}
        << QStringList{"kernel-headers", "gcc"};
    // With an empty listing nothing is installed, so the request comes back unchanged.
    QTest::newRow("empty listing")
        << QByteArray() << QStringList{"ppp", "make"} << QStringList{"ppp", "make"};
    // An upper-case PPP that appears only in descriptive text does not count as installed.
    QTest::newRow("name only in the description")
        << listing << QStringList{"PPP"} << QStringList{"PPP"};
}

void TestApt::notInstalledIn()
{
    QFETCH(QByteArray, listing);
    QFETCH(QStringList, pkgs);
    QFETCH(QStringList, expected);
    // notInstalledIn is static and takes the listing directly, so it needs no fakes.
    QCOMPARE(Apt::notInstalledIn(listing, pkgs), expected);
}

void TestApt::getNotInstalledRunsDpkg()
{
    SysRoot root;
    FakeCommands fakes(root);
    // The fake dpkg prints the recorded listing, so getNotInstalled parses the same text as the
    // rows above.
    fakes.setAnswer(QStringLiteral("dpkg"), fixture(QStringLiteral("dpkg-l.txt")));
    Apt apt(nullptr);

    // Of ppp, pppoeconf and make, only pppoeconf is missing, and exactly one dpkg -l call is made.
    QCOMPARE(apt.getNotInstalled({"ppp", "pppoeconf", "make"}), QStringList{"pppoeconf"});
    QCOMPARE(fakes.callLines(), QStringList{"dpkg -l"});

    // Calls are cleared first so the next check sees only the empty request. That request returns
    // empty without running dpkg.
    fakes.clearCalls();
    QCOMPARE(apt.getNotInstalled({}), QStringList{});
    QVERIFY(fakes.calls().isEmpty());
}

void TestApt::getArePackagesAvailable_data()
{
    // script is the shell body of the fake apt-cache; expected says whether every requested name
    // is judged available.
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("expected");

    QTest::newRow("all found") << QByteArray("echo 'Package: ppp'\necho 'Package: pppoeconf'\n")
                               << true;
    // apt 1.0 and later say nothing about a name they do not know.
    QTest::newRow("one without its Package line") << QByteArray("echo 'Package: ppp'\n") << false;
    // A stderr warning naming one package makes the result false, even though the other package
    // printed its Package line.
    QTest::newRow("one missing on stderr")
        << QByteArray("echo 'Package: ppp'\necho 'W: Unable to locate package pppoeconf' >&2\n")
        << false;
    // Only the error channel is read.
    QTest::newRow("warning text on stdout is not a warning")
        << QByteArray("echo 'W: Unable to locate package pppoeconf'\necho 'Package: ppp'\n"
                      "echo 'Package: pppoeconf'\n")
        << true;
    // A nonzero exit with no output at all still gives true, so the exit status alone does not
    // decide the result.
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
    // Both names go to a single apt-cache showpkg call, in request order.
    QCOMPARE(fakes.callLines(), QStringList{"apt-cache showpkg ppp pppoeconf"});
}

// What apt 2.6 prints for a known name (br2684ctl) and an unknown one, recorded on Debian 12.
void TestApt::availabilityFromRecordedApt26_data()
{
    // unavailable is the first name expected to be reported missing, or empty when every name is
    // known.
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
    // The stderr argument is empty, so the verdict rests only on the Package entries in the
    // recorded stdout.
    QCOMPARE(Apt::firstUnavailableIn(output, QByteArray(), pkgs), unavailable);

    SysRoot root;
    FakeCommands fakes(root);
    fakes.setAnswer(QStringLiteral("apt-cache"), output);
    Apt apt(nullptr);
    // The instance method must agree with the static parser: it is true exactly when no name is
    // reported unavailable.
    QCOMPARE(apt.getArePackagesAvailable(pkgs), unavailable.isEmpty());
}

void TestApt::addCD_data()
{
    // withDirectory says whether the mount point is expected as the -d option; exitCode is what
    // the fake apt-cdrom returns and addCD must hand back.
    QTest::addColumn<QString>("mountPoint");
    QTest::addColumn<bool>("withDirectory");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("existing mount point") << QStringLiteral("/tmp/korvix_mnt") << true << 0;
    QTest::newRow("empty mount point") << QString() << false << 0;
    // /tmp/nowhere is never created, so it falls back to the plain form, like an empty mount
    // point.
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
    // Only this directory exists under the root, which is what separates the existing row from the
    // missing one.
    root.mkdir(QStringLiteral("/tmp/korvix_mnt"));
    // An empty mount point stays empty instead of being mapped to the root directory, so the empty
    // case is really tested as empty.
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
    // simulate adds -s, allow adds --allow-unauthenticated, expected is install's return value,
    // and calls are the command lines it must produce.
    QTest::addColumn<bool>("simulate");
    QTest::addColumn<bool>("allow");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QStringList>("calls");

    // Never --force-yes: it installs what cannot be authenticated and lets essential packages go.
    QTest::newRow("install") << QStringList{"pppoe", "ppp"} << false << false << 0 << 0
                             << QStringList{"apt-get install -y pppoe ppp"};
    // -s comes before the install verb, not among the options after it.
    QTest::newRow("simulate") << QStringList{"pppoe"} << true << false << 0 << 0
                              << QStringList{"apt-get -s install -y pppoe"};
    QTest::newRow("unauthenticated allowed, once agreed")
        << QStringList{"pppoe"} << false << true << 0 << 0
        << QStringList{"apt-get install -y --allow-unauthenticated pppoe"};
    QTest::newRow("failure passed on") << QStringList{"pppoe"} << false << false << 100 << 100
                                       << QStringList{"apt-get install -y pppoe"};
    // An empty list returns -1 and runs nothing.
    QTest::newRow("empty list") << QStringList{} << false << false << 0 << -1 << QStringList{};
}

void TestApt::install()
{
    QFETCH(QStringList, pkgs);
    QFETCH(bool, simulate);
    QFETCH(bool, allow);
    QFETCH(int, exitCode);
    QFETCH(int, expected);
    QFETCH(QStringList, calls);
    SysRoot root;
    FakeCommands fakes(root);
    fakes.setAnswer(QStringLiteral("apt-get"), "Reading package lists...\r\nDone\n", exitCode);
    Apt apt(nullptr);

    QCOMPARE(apt.install(pkgs, simulate, allow), expected);
    QCOMPARE(fakes.callLines(), calls);
    // The fake output carries no authentication warning, so no row may leave names in
    // lastUnauthenticated.
    QCOMPARE(apt.lastUnauthenticated(), QStringList());
}

// apt 2.6 refusing packages from a disc added without a signature (LC_ALL=C, -y).
const QByteArray refusedInstall =
    "Reading package lists...\n"
    "Building dependency tree...\n"
    "Reading state information...\n"
    "The following NEW packages will be installed:\n"
    "  build-essential dpkg-dev libdpkg-perl make ppp\n"
    "0 upgraded, 5 newly installed, 0 to remove and 0 not upgraded.\n"
    "Need to get 2,893 kB of archives.\n"
    "After this operation, 7,031 kB of additional disk space will be used.\n"
    "WARNING: The following packages cannot be authenticated!\n"
    "  build-essential dpkg-dev libdpkg-perl\n"
    "  make\n"
    "E: There were unauthenticated packages and -y was used without --allow-unauthenticated\n";

void TestApt::unauthenticatedPackagesAreNamed_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("named");
    // The names under the WARNING line wrap onto a second indented line, and both lines are
    // collected. ppp appears only in the NEW packages list above, so it is not named.
    QTest::newRow("refused, list wrapped over two lines")
        << refusedInstall << 100
        << QStringList{"build-essential", "dpkg-dev", "libdpkg-perl", "make"};
    QTest::newRow("other failure")
        << QByteArray("E: Unable to locate package pppoe\n") << 100 << QStringList();
    // Here the warning block is present but the exit code is 0, and nothing is named.
    QTest::newRow("warning overridden, installed")
        << QByteArray("WARNING: The following packages cannot be authenticated!\n  ppp\n"
                      "Authentication warning overridden.\nSetting up ppp (2.4.9) ...\n")
        << 0 << QStringList();
}

void TestApt::unauthenticatedPackagesAreNamed()
{
    QFETCH(QByteArray, output);
    QFETCH(int, exitCode);
    QFETCH(QStringList, named);
    SysRoot root;
    FakeCommands fakes(root);
    fakes.setAnswer(QStringLiteral("apt-get"), output, exitCode);
    Apt apt(nullptr);
    // Called without the allow flag; the fake's exit code comes back unchanged.
    QCOMPARE(apt.install({"build-essential", "ppp"}, false), exitCode);
    QCOMPARE(apt.lastUnauthenticated(), named);
}

void TestApt::packageOrigins()
{
    SysRoot root;
    FakeCommands fakes(root);
    // Each --print-uris line holds a quoted URI, the file name, a size and a hash. One origin is
    // expected per line, whatever was requested.
    fakes.setAnswer(
        QStringLiteral("apt-get"),
        "'cdrom:[Debian GNU/Linux 12.5.0 _Bookworm_ - Official amd64 DVD Binary-1 "
        "20240210-11:28]/pool/main/b/build-essential/build-essential_12.9_amd64.deb' "
        "build-essential_12.9_amd64.deb 7704 SHA256:2b5a\n"
        "'http://deb.debian.org/debian/pool/main/p/ppp/ppp_2.4.9-1%2b1.1%2bb1_amd64.deb' "
        "ppp_2.4.9-1+1.1+b1_amd64.deb 346712 SHA256:9f1c\n"
        "'file:/srv/mirror/pool/main/m/make-dfsg/make_4.3-4.1_amd64.deb' make_4.3-4.1_amd64.deb "
        "396004 SHA256:77aa\n");
    Apt apt(nullptr);
    const QList<Apt::PackageOrigin> origins = apt.packageOrigins({"build-essential", "ppp"});
    // Only the requested names appear, after -y --print-uris -qq.
    QCOMPARE(fakes.callLines(),
             QStringList{"apt-get install -y --print-uris -qq build-essential ppp"});
    // Two names were requested but three lines were printed, so the make dependency gets an origin
    // too.
    QCOMPARE(origins.size(), 3);
    QCOMPARE(origins.at(0).package, QStringLiteral("build-essential"));
    // A cdrom: URI marks a disc, and its source is the label between the square brackets.
    QVERIFY(origins.at(0).disc);
    QCOMPARE(origins.at(0).source,
             QStringLiteral("Debian GNU/Linux 12.5.0 _Bookworm_ - Official amd64 DVD Binary-1 "
                            "20240210-11:28"));
    QCOMPARE(origins.at(1).package, QStringLiteral("ppp"));
    QVERIFY(!origins.at(1).disc);
    // For http the source keeps only scheme and host, dropping the /debian/pool path.
    QCOMPARE(origins.at(1).source, QStringLiteral("http://deb.debian.org"));
    QCOMPARE(origins.at(2).package, QStringLiteral("make"));
    // The name comes from the file name before the first underscore, giving make rather than the
    // make-dfsg pool directory. The source is the file: URI cut before /pool.
    QCOMPARE(origins.at(2).source, QStringLiteral("file:/srv/mirror"));
}

void TestApt::installWithoutAptGetFails()
{
    // A tool that cannot be started must not pass for a successful installation.
    SysRoot root;
    QTemporaryDir emptyBin;
    const QByteArray path = qgetenv("PATH");
    // PATH points at an empty temporary directory, so apt-get cannot be found.
    qputenv("PATH", QFile::encodeName(emptyBin.path()));
    Apt apt(nullptr);
    const int code = apt.install({"pppoe"}, false);
    // PATH is restored before QCOMPARE, because a failing comparison returns at once and would
    // leave PATH broken for later tests.
    qputenv("PATH", path);
    // 127 is the usual shell status for a command that cannot be found. Returning it keeps a
    // missing tool from looking like success.
    QCOMPARE(code, 127);
}

// Runs the slots with a non-GUI core application.
QTEST_GUILESS_MAIN(TestApt)
#include "tst_apt.moc"
