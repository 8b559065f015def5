// SPDX-License-Identifier: GPL-2.0-or-later
// Runs the real korvix binary inside a system root and checks what its start-up does.
#include "lockfile.h"
#include "sysroot.h"

#include <QtTest>
#include <unistd.h>

namespace {

// Outcome of one run of the program under test.
struct Run
{
    // Stays -1000 when the process crashed or did not finish within run's timeout.
    int status = -1000; // exit status as the shell sees it; -1000 when it did not exit normally
    bool crashed = false;
    QByteArray out;
    QByteArray err;
};

// The exact English help on standard output, compared byte for byte.
const QByteArray helpText =
    "Korvix - an ADSL connection configuration tool.\nYou can run Korvix with the following "
    "arguments:\n\n    -h or --help:           Show this help message\n    -c or "
    "--command-line:   Run in text mode.\n          --set-opendns:    Set OpenDNS servers.\n";

const QString korvixBinary = QStringLiteral(KORVIX_BUILD_BIN "/korvix");

// "nobody" may not reach the build tree (a clone below /root), so it runs a copy of the program
// and the library from a directory everyone can read. Empty when the copy cannot be made.
QString unprivilegedCopy()
{
    // Static, so the copy is made once and shared by every unprivileged run in this test program;
    // the directory lives until it exits.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/korvix-unprivileged-XXXXXX"));
    static const bool ready = [] {
        const QString lib = QStringLiteral(KORVIX_BUILD_BIN "/../lib/libkorvix.so.1");
        // The directory's permissions give others read and enter rights; canonicalFilePath
        // resolves a symbolic link to the real library file, and an empty result when it is
        // missing makes the copy fail.
        return dir.isValid() &&
               QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7755)) &&
               QFile::copy(korvixBinary, dir.filePath(QStringLiteral("korvix"))) &&
               QFile::copy(QFileInfo(lib).canonicalFilePath(),
                           dir.filePath(QStringLiteral("libkorvix.so.1")));
    }();
    // Empty when any step failed; run then starts "/korvix", which fails, so the skip checks that
    // run --help as "nobody" see a non-zero status.
    return ready ? dir.path() : QString();
}

// Root runs the program as "nobody" when asked to; a non-root tester is unprivileged anyway.
Run run(const SysRoot &root, const QStringList &args, bool unprivileged = false,
        const QString &program = korvixBinary)
{
    QProcess process;
    QProcessEnvironment env = root.environment();
    // The texts compared here are the English ones, whatever the tester's desktop speaks.
    env.remove(QStringLiteral("LANGUAGE"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Only root drops privileges; a tester who is not root runs the program as usual, already
    // unprivileged.
    if (unprivileged && geteuid() == 0) {
        const QString copy = unprivilegedCopy();
        // The copied program finds the copied library through LD_LIBRARY_PATH instead of the build
        // tree.
        env.insert(QStringLiteral("LD_LIBRARY_PATH"), copy);
        process.setProcessEnvironment(env);
        // setpriv runs the copy with user and group 65534 and no supplementary groups, with the
        // arguments after "--" passed on.
        process.start(QStringLiteral("setpriv"),
                      QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                  QStringLiteral("--clear-groups"), QStringLiteral("--"),
                                  copy + QStringLiteral("/korvix")} +
                          args);
    } else {
        process.setProcessEnvironment(env);
        process.start(program, args);
    }
    // Nobody answers: a dialogue that starts ends at once for want of input.
    process.closeWriteChannel();
    Run result;
    // After 30 seconds the result is returned with status -1000 and no output; the QProcess
    // destructor then kills the process.
    if (!process.waitForFinished(30000))
        return result;
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    // The exit code is kept only for a normal exit, so a crash leaves the -1000 default.
    if (!result.crashed)
        result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Only lsb-release is written; the codename is a placeholder the tests never read.
void layOutUbuntu(SysRoot &root, const QByteArray &release)
{
    root.write(QStringLiteral("/etc/lsb-release"),
               "DISTRIB_ID=Ubuntu\nDISTRIB_RELEASE=" + release + "\nDISTRIB_CODENAME=x\n");
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void help_data();
    void help();
    void setOpenDnsAsRoot();
    void setOpenDnsWithTextSwitch();
    void setOpenDnsWithoutRoot();
    void textModeRefusesUnsupportedSystem_data();
    void textModeRefusesUnsupportedSystem();
    void textModeRefusesWhilePackageLockIsHeld();
    void textModeWithoutRoot();
    void systemListBesideProgramWins_data();
    void systemListBesideProgramWins();
    void debugLogIsNewEachRun();
    void currentSystemsAreSupported_data();
    void shippedListKeepsOlderSystems_data();
    void shippedListKeepsOlderSystems();
    void currentSystemsAreSupported();
    void textModeSpeaksTheUsersLanguage_data();
    void textModeSpeaksTheUsersLanguage();
    void helpInTheUsersLanguage();
};

void TestStartup::help_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("printsHelp");
    QTest::addRow("--help") << QStringList{QStringLiteral("--help")} << true;
    QTest::addRow("-h") << QStringList{QStringLiteral("-h")} << true;
    // Help wins when it comes before the text-mode switch or with no text-mode switch at all; an
    // unknown option ahead of -h still ends in help.
    QTest::addRow("--help -c") << QStringList{QStringLiteral("--help"), QStringLiteral("-c")}
                               << true;
    QTest::addRow("--set-opendns --help")
        << QStringList{QStringLiteral("--set-opendns"), QStringLiteral("--help")} << true;
    QTest::addRow("unknown first")
        << QStringList{QStringLiteral("--bogus"), QStringLiteral("-h")} << true;
    QTest::addRow("mistyped -C is bad usage") << QStringList{QStringLiteral("-C")} << false;
    // Once -c or --command-line comes first, a later help switch no longer prints help.
    QTest::addRow("-c --help starts the text mode")
        << QStringList{QStringLiteral("-c"), QStringLiteral("--help")} << false;
    QTest::addRow("--command-line -h")
        << QStringList{QStringLiteral("--command-line"), QStringLiteral("-h")} << false;
}

void TestStartup::help()
{
    QFETCH(QStringList, args);
    QFETCH(bool, printsHelp);
    SysRoot root;
    // Written before the run and compared after it, to show that neither help nor bad usage
    // touches the DNS settings.
    root.write(QStringLiteral("/etc/resolv.conf"), "nameserver 10.0.0.1\n");
    const Run r = run(root, args);
    if (printsHelp) {
        QCOMPARE(r.out, helpText);
        QCOMPARE(r.status, 0);
    } else {
        QVERIFY(!r.out.contains("You can run Korvix"));
        QVERIFY(r.status != 0);
    }
    // The mistyped -C in particular must end with status 2 and name the argument on standard
    // error.
    if (args == QStringList{QStringLiteral("-C")}) {
        QCOMPARE(r.status, 2);
        QVERIFY(r.err.contains("Unknown argument: -C"));
    }
    QCOMPARE(root.read(QStringLiteral("/etc/resolv.conf")), QByteArray("nameserver 10.0.0.1\n"));
}

void TestStartup::setOpenDnsAsRoot()
{
    if (geteuid() != 0)
        QSKIP("setting the servers needs root");
    SysRoot root;
    root.write(QStringLiteral("/etc/resolv.conf"), "search home\nnameserver 192.168.1.1\n");
    const QByteArray openDns = "nameserver 208.67.222.222\nnameserver 208.67.220.220\n";

    Run r = run(root, {QStringLiteral("--set-opendns")});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QByteArray("The following DNS servers have been successfully set:\n"
                               "208.67.222.222\n208.67.220.220\n"));
    QCOMPARE(root.read(QStringLiteral("/etc/resolv.conf")), openDns);
    QCOMPARE(root.read(QStringLiteral("/etc/resolv.conf_korvix")),
             QByteArray("search home\nnameserver 192.168.1.1\n"));

    // A second run sees different servers but must keep the first backup, which still holds the
    // original file.
    root.write(QStringLiteral("/etc/resolv.conf"), "nameserver 10.9.9.9\n");
    r = run(root, {QStringLiteral("--set-opendns")});
    QCOMPARE(r.status, 0);
    QCOMPARE(root.read(QStringLiteral("/etc/resolv.conf")), openDns);
    QCOMPARE(root.read(QStringLiteral("/etc/resolv.conf_korvix")),
             QByteArray("search home\nnameserver 192.168.1.1\n"));
}

void TestStartup::setOpenDnsWithTextSwitch()
{
    if (geteuid() != 0)
        QSKIP("setting the servers needs root");
    // Without release files, a success here shows that --set-opendns acts before the text mode's
    // system check.
    SysRoot root; // no release files: the text mode would stop on an unsupported system
    root.write(QStringLiteral("/etc/resolv.conf"), "nameserver 192.168.1.1\n");
    const Run r = run(root, {QStringLiteral("--set-opendns"), QStringLiteral("-c")});
    QCOMPARE(r.status, 0);
    QVERIFY(!r.err.contains("unsupported"));
    QVERIFY(
        root.read(QStringLiteral("/etc/resolv.conf")).startsWith("nameserver 208.67.222.222\n"));
}

void TestStartup::setOpenDnsWithoutRoot()
{
    SysRoot root;
    root.write(QStringLiteral("/etc/resolv.conf"), "nameserver 192.168.1.1\n");
    // As root, a --help run as "nobody" must work first; otherwise the copy could not be made and
    // the test is skipped.
    if (geteuid() == 0 && run(root, {QStringLiteral("--help")}, true).status != 0)
        QSKIP("no copy of the program that an unprivileged user can run");
    const Run r = run(root, {QStringLiteral("--set-opendns")}, true);
    QCOMPARE(r.status, 255);
    QVERIFY(r.err.contains("You are not the administrator!\nKorvix must be run with the "
                           "administrator's privileges!\n"));
    QCOMPARE(root.read(QStringLiteral("/etc/resolv.conf")), QByteArray("nameserver 192.168.1.1\n"));
    // A refused run leaves no backup file behind.
    QVERIFY(!root.exists(QStringLiteral("/etc/resolv.conf_korvix")));
}

void TestStartup::textModeRefusesUnsupportedSystem_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("shown");
    QTest::addRow("release files name it")
        << "/etc/lsb-release" << QByteArray("DISTRIB_ID=Ubuntu\nDISTRIB_RELEASE=20.04\n")
        << QByteArray("Ubuntu 20.04");
    // A current Fedora has nothing but os-release.
    QTest::addRow("os-release only")
        << "/etc/os-release"
        << QByteArray("NAME=\"Fedora Linux\"\nVERSION_ID=40\nID=fedora\n"
                      "PRETTY_NAME=\"Fedora Linux 40 (Workstation Edition)\"\n")
        << QByteArray("Fedora Linux 40 (Workstation Edition)");
    // Without PRETTY_NAME the name is built from NAME and VERSION_ID, and /usr/lib/os-release is
    // read as well as /etc/os-release.
    QTest::addRow("os-release without PRETTY_NAME")
        << "/usr/lib/os-release" << QByteArray("NAME=Gentoo\nID=gentoo\nVERSION_ID=2.15\n")
        << QByteArray("Gentoo 2.15");
    // With no release file at all the system is shown as "unknown".
    QTest::addRow("nothing at all") << QString() << QByteArray() << QByteArray("unknown");
}

// Refused with the system's name and the list of those that work, as an ordinary failure
// (status 1): no abort, no core file.
void TestStartup::textModeRefusesUnsupportedSystem()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, shown);
    SysRoot root;
    if (!file.isEmpty())
        QVERIFY(root.write(file, content));
    // This test never skips for a tester who is not root, so the refusal must come before any
    // check of privileges.
    const Run r = run(root, {QStringLiteral("-c")});
    QVERIFY2(r.err.contains("Your system (" + shown + ") is unsupported.\n"), r.err.constData());
    // Only the start of the supported list and one entry inside it are checked, so adding systems
    // does not break the test.
    QVERIFY(r.err.contains("Korvix works on these systems: Debian 4.0, Debian 12, Debian 13, "));
    QVERIFY(r.err.contains(", openSUSE Leap 15.6, "));
    QVERIFY(r.err.contains("\nUnsupported system (" + shown + ")\n"));
    QVERIFY(!r.crashed);
    QCOMPARE(r.status, 1);
    // The dialogue must never start on a refused system.
    QVERIFY(!r.out.contains("Enter login:"));
}

void TestStartup::textModeRefusesWhilePackageLockIsHeld()
{
    SysRoot root;
    layOutUbuntu(root, "8.04");
    root.write(QStringLiteral("/var/lib/dpkg/lock"), QByteArray());
    // The test holds the package manager's lock for the whole run.
    const int fd = lockFile(root.path(QStringLiteral("/var/lib/dpkg/lock")));
    QVERIFY(fd >= 0);
    const Run r = run(root, {QStringLiteral("-c")});
    // Unlocked before the checks, so a failing QCOMPARE still releases the lock.
    unlockFile(fd);
    QCOMPARE(r.status, 254);
    QVERIFY(r.err.contains("A working package manager was detected (apt-get or synaptic, or "
                           "...).\nKorvix cannot work while a package manager is running. "
                           "Please close it\n and then run Korvix again.\n"));
}

void TestStartup::textModeWithoutRoot()
{
    SysRoot root;
    layOutUbuntu(root, "8.04");
    // Mode 0666 lets the unprivileged user open the lock file as well.
    root.write(QStringLiteral("/var/lib/dpkg/lock"), QByteArray(), 0666);
    if (geteuid() == 0 && run(root, {QStringLiteral("--help")}, true).status != 0)
        QSKIP("no copy of the program that an unprivileged user can run");
    const Run r = run(root, {QStringLiteral("-c")}, true);
    QCOMPARE(r.status, 255);
    QVERIFY(r.err.contains("You are not the administrator!"));
}

void TestStartup::systemListBesideProgramWins_data()
{
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("parent");
    // Each row says where a replacement system.ini is placed and whether Ubuntu 20.04 is then
    // expected to pass.
    QTest::addColumn<bool>("supported");
    // The system is Ubuntu 20.04: only a replaced list knows it.
    QTest::addRow("built-in list only") << false << false << false;
    QTest::addRow("list beside the program") << true << false << true;
    QTest::addRow("list in the parent directory") << false << true << true;
}

void TestStartup::systemListBesideProgramWins()
{
    QFETCH(bool, beside);
    QFETCH(bool, parent);
    QFETCH(bool, supported);
    SysRoot root;
    layOutUbuntu(root, "20.04");
    // A separate install tree holding bin/korvix, with configs beside the program and in its
    // parent directory.
    QTemporaryDir install;
    QVERIFY(QDir().mkpath(install.filePath(QStringLiteral("bin/configs"))));
    QVERIFY(QDir().mkpath(install.filePath(QStringLiteral("configs"))));
    const QString program = install.filePath(QStringLiteral("bin/korvix"));
    QVERIFY(QFile::copy(korvixBinary, program));
    const QByteArray list = "[Ubuntu_20.04]\npackage_manager=apt\nbasic_from_cd=\ndevel_from_cd=\n";
    // QVERIFY inside this lambda returns from the lambda only; the failure is recorded, but the
    // test goes on.
    auto writeList = [](const QString &path, const QByteArray &content) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    if (beside)
        writeList(install.filePath(QStringLiteral("bin/configs/system.ini")), list);
    if (parent)
        writeList(install.filePath(QStringLiteral("configs/system.ini")), list);

    // The copied program is run, as the current user, so it looks for lists around its own
    // location.
    const Run r = run(root, {QStringLiteral("-c")}, false, program);
    QCOMPARE(r.err.contains("is unsupported."), !supported);
    QCOMPARE(r.err.contains("\nUnsupported system (Ubuntu 20.04)\n"), !supported);
    QCOMPARE(r.out.contains("Enter login:"), supported);
    QVERIFY(!r.crashed);
    // The status is checked only on refusal; a supported run reaches the dialogue, which ends for
    // want of input.
    if (!supported)
        QCOMPARE(r.status, 1);
}

void TestStartup::debugLogIsNewEachRun()
{
    SysRoot root;
    layOutUbuntu(root, "22.04");
    root.write(QStringLiteral("/opt/korvix/debug.txt"), "an earlier run\n");
    // The run's result is ignored; only the log file's fresh content is checked.
    run(root, {QStringLiteral("-c")});
    QVERIFY(root.exists(QStringLiteral("/opt/korvix/debug.txt")));
    QVERIFY(!root.read(QStringLiteral("/opt/korvix/debug.txt")).contains("an earlier run"));
}

void TestStartup::currentSystemsAreSupported_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("system");
    QTest::addRow("Debian 12") << "/etc/os-release" << QByteArray("ID=debian\nVERSION_ID=\"12\"\n")
                               << QByteArray("Debian 12");
    QTest::addRow("Debian 13") << "/usr/lib/os-release"
                               << QByteArray("ID=debian\nVERSION_ID=\"13\"\n")
                               << QByteArray("Debian 13");
    QTest::addRow("Ubuntu 24.04") << "/etc/lsb-release"
                                  << QByteArray("DISTRIB_ID=Ubuntu\nDISTRIB_RELEASE=24.04\n")
                                  << QByteArray("Ubuntu 24.04");
    // Leap is expected under the list's "SuSE" naming; the system column appears only in the
    // failure message.
    QTest::addRow("Leap 15.5") << "/etc/os-release"
                               << QByteArray("ID=\"opensuse-leap\"\nVERSION_ID=\"15.5\"\n")
                               << QByteArray("SuSE 15.5");
}

// The shipped list knows today's systems: the text mode gets past the system check to the
// dialogue (with no input it ends there).
void TestStartup::currentSystemsAreSupported()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, system);
    if (geteuid() != 0)
        QSKIP("the text mode runs only as root");
    SysRoot root;
    QVERIFY(root.write(file, content));
    // Its own QProcess instead of run(): standard input stays open, so the program waits at the
    // prompt while output is read until the prompt appears or 10 seconds pass with nothing new.
    QProcess process;
    process.setProcessEnvironment(root.environment());
    process.start(korvixBinary, {QStringLiteral("-c")});
    QVERIFY(process.waitForStarted());
    QByteArray out;
    while (!out.contains("Enter login:") && process.waitForReadyRead(10000))
        out += process.readAllStandardOutput();
    // The program waiting at the prompt is killed and reaped before standard error is read.
    process.kill();
    process.waitForFinished();
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(!err.contains("Unsupported system"), (system + " not taken: " + err).constData());
    QVERIFY2(out.contains("Enter login:"), (out + err).constData());
}

void TestStartup::shippedListKeepsOlderSystems_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("manager");
    QTest::addColumn<QStringList>("devel");
    QTest::addRow("Ubuntu_8.04") << "Ubuntu_8.04"
                                 << "apt" << QStringList{"build-essential"};
    QTest::addRow("Ubuntu_7.10") << "Ubuntu_7.10"
                                 << "apt" << QStringList{"build-essential"};
    QTest::addRow("Debian_4.0") << "Debian_4.0"
                                << "apt" << QStringList{"build-essential"};
    QTest::addRow("PCLinuxOS_2007") << "PCLinuxOS_2007"
                                    << "apt" << QStringList{"linux-source gcc-c++"};
    QTest::addRow("PCLinuxOS_2008") << "PCLinuxOS_2008"
                                    << "apt" << QStringList{"linux-source gcc-c++"};
    // The same four package names serve both SuSE rows.
    const QStringList suse{"kernel-source", "linux-kernel-headers", "gcc-c++", "gcc"};
    QTest::addRow("SuSE_10.3") << "SuSE_10.3"
                               << "zypper" << suse;
    QTest::addRow("SuSE_11.0") << "SuSE_11.0"
                               << "zypper" << suse;
}

// The systems of the disc era keep their rows exactly: the newer keys stay absent, so their
// configuration runs as it always did.
void TestStartup::shippedListKeepsOlderSystems()
{
    QFETCH(QString, section);
    QFETCH(QString, manager);
    QFETCH(QStringList, devel);
    // The list shipped in the build tree is read directly, without running the program.
    QSettings list(QStringLiteral(KORVIX_BUILD_BIN "/configs/system.ini"), QSettings::IniFormat);
    QVERIFY(list.childGroups().contains(section));
    list.beginGroup(section);
    // Exactly these three keys: any newer key in these sections would fail the row.
    QCOMPARE(list.childKeys(), (QStringList{"basic_from_cd", "devel_from_cd", "package_manager"}));
    QCOMPARE(list.value(QStringLiteral("package_manager")).toString(), manager);
    QCOMPARE(list.value(QStringLiteral("basic_from_cd")).toString(), QString());
    // QSettings splits a comma-separated INI value into a list, so the PCLinuxOS rows hold one
    // item containing a space.
    QCOMPARE(list.value(QStringLiteral("devel_from_cd")).toStringList(), devel);
}

void TestStartup::textModeSpeaksTheUsersLanguage_data()
{
    // An empty language leaves LANGUAGE unset.
    QTest::addColumn<QString>("language"); // LANGUAGE, the desktop's list; empty: unset
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QByteArray>("prompt");
    // Whether standard error must report that no translation file was loaded.
    QTest::addColumn<bool>("failureLine");
    QTest::addRow("LANG only") << ""
                               << "pl_PL.UTF-8" << QByteArray("# Podaj login:") << false;
    // LANGUAGE comes first, as on a desktop that was told to prefer French.
    QTest::addRow("LANGUAGE before LANG")
        << "fr_FR:pl"
        << "pl_PL.UTF-8" << QByteArray("# Saisissez l'identifiant :") << false;
    // German has no file, so the next language in LANGUAGE, Russian, is used.
    QTest::addRow("a later language") << "de:ru"
                                      << "de_DE.UTF-8" << QByteArray("# Введите логин:") << false;
    QTest::addRow("English") << ""
                             << "C.UTF-8" << QByteArray("# Enter login:") << false;
    // A German LANG with no German file falls back to English and reports the failure.
    QTest::addRow("no file for it") << ""
                                    << "de_DE.UTF-8" << QByteArray("# Enter login:") << true;
}

// The help too is in the user's language.
void TestStartup::helpInTheUsersLanguage()
{
    SysRoot root;
    QProcess process;
    QProcessEnvironment env = root.environment();
    // LC_ALL is removed so that LANGUAGE and LANG decide the language.
    env.remove(QStringLiteral("LC_ALL"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("pl"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("pl_PL.UTF-8"));
    process.setProcessEnvironment(env);
    process.start(korvixBinary, {QStringLiteral("--help")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    const QByteArray out = process.readAllStandardOutput();
    QVERIFY2(out.startsWith("Korvix - narzędzie do konfiguracji połączenia ADSL.\n"),
             out.constData());
    // Option names stay untranslated in the translated help.
    QVERIFY(out.contains("--set-opendns"));
}

void TestStartup::textModeSpeaksTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, lang);
    QFETCH(QByteArray, prompt);
    QFETCH(bool, failureLine);
    if (geteuid() != 0)
        QSKIP("the text mode runs only as root");
    SysRoot root;
    layOutUbuntu(root, "8.04");
    QProcess process;
    QProcessEnvironment env = root.environment();
    // Every variable that could override the row's settings is cleared before the row's own are
    // set.
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.remove(QStringLiteral("LANGUAGE"));
    if (!language.isEmpty())
        env.insert(QStringLiteral("LANGUAGE"), language);
    env.insert(QStringLiteral("LANG"), lang);
    process.setProcessEnvironment(env);
    process.start(korvixBinary, {QStringLiteral("-c")});
    // No input, so the text mode shows its first prompt and ends.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(30000));
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(out.contains(prompt), (out + err).constData());
    // Said only when no place had a file for any of the languages.
    QCOMPARE(err.contains("Failed to load the"), failureLine);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
