// SPDX-License-Identifier: GPL-2.0-or-later
#include "compiler.h"

#include "sysroot.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Kernel release that init gives the fake root; modulesDir and backupArea spell it out again
// rather than deriving it, so a change here has to be repeated in both.
const QString release = QStringLiteral("2.6.24-19-generic");
const QString modulesDir = QStringLiteral("/lib/modules/2.6.24-19-generic");
// Where the first shipped description unpacks its tree (its extractedDriverPath, as
// shippedDescriptions checks); tests plant or inspect that tree here directly.
const QString sourceDir = QStringLiteral("/tmp/ueagle-atm-1.4");
// Backups live under /var/lib; the tests expect /var/lib/korvix, this directory and the
// per-release area below it all to end up with mode 0700.
const QString backupRoot = QStringLiteral("/var/lib/korvix/drv_backup");
// The per-release area: a saved module keeps its path relative to modulesDir here, so
// /kernel/drivers/usb/atm/ueagle-atm.ko is saved as backupArea plus that same suffix.
const QString backupArea = QStringLiteral("/var/lib/korvix/drv_backup/2.6.24-19-generic");
// Starts with a slash, like the relative paths filesBelow returns, so atmDir + "/name.ko" compares
// with its output directly.
const QString atmDir = QStringLiteral("/kernel/drivers/usb/atm");

// The descriptions the daemon passes, plus test-only make variables.
Compiler::ModemDriver ueagle(const QString &extraEnvironment = QString())
{
    // Index 0 is the ueagle-atm description. The environment is a comma-separated list, so extras
    // must start with a comma: ueagle(", DRIVER_FAIL=install") yields "PWD=/tmp/ueagle-atm-1.4,
    // LC_ALL=C, DRIVER_FAIL=install".
    Compiler::ModemDriver d = Compiler::shippedDrivers(QStringLiteral("/opt/korvix/drivers")).at(0);
    d.environment += extraEnvironment;
    return d;
}

Compiler::ModemDriver unicorn()
{
    // Index 1 is unicorn; MODULE gives the file name that fullRun then expects in the build line
    // of the log and installed under atmDir.
    Compiler::ModemDriver d = Compiler::shippedDrivers(QStringLiteral("/opt/korvix/drivers")).at(1);
    d.environment += QStringLiteral(", MODULE=unicorn_usb_eth.ko");
    return d;
}

// Runs everything but make when asked to; a build from it leaves /pwned behind.
const QByteArray hostileMakefile = "all modules install modules_install clean:\n"
                                   "\ttouch $(KORVIX_SYSROOT)/pwned\n";
} // namespace

// Lets data rows carry a whole driver description through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(Compiler::ModemDriver)

class TestCompiler : public QObject
{
    Q_OBJECT
private slots:
    // Checks both shipped descriptions field by field; the other tests rely on index 0 being
    // ueagle-atm and index 1 unicorn.
    void shippedDescriptions();
    // Qt Test calls init before and cleanup after each test function and each data row, so every
    // run starts from a new SysRoot with the patch wrapper first on PATH.
    void init();
    void cleanup();
    void fullRun_data();
    void fullRun();
    void failingInstallRestoresBothCopies();
    void backupWithoutTwoCopies_data();
    void backupWithoutTwoCopies();
    void backupIsKeptWhereOnlyRootWrites();
    void patch_data();
    void patch();
    void stepWithoutSourceTree_data();
    void stepWithoutSourceTree();
    void unsafeSourceTreeIsRefused_data();
    void unsafeSourceTreeIsRefused();
    void unsafeBackupAreaIsRefused_data();
    void unsafeBackupAreaIsRefused();

private:
    // The order both programs call the steps in; returns what the build and install gave.
    static QPair<int, int> buildLikeCallers(Compiler &compiler);
    // kind is "symlink", "foreign", or anything else, which makes a world-writable directory.
    void plantDirectory(const QString &path, const QString &kind);
    // Rewrites a bundle so its entries record uid and gid 65534 as owner; the tree name stays, so
    // the description still matches.
    void repackAsUser(const QString &bundle, const QString &tree);
    // Sorted file paths below a system path, relative to it and each starting with '/';
    // directories themselves are not listed.
    QStringList filesBelow(const QString &systemPath) const;
    // One entry per run of the patch wrapper, holding the arguments it was given.
    QStringList patchCalls() const;

    // Created in init and destroyed in cleanup, so no file survives from one test or row to the
    // next.
    std::unique_ptr<SysRoot> m_root;
    // PATH as it was before init prepended the wrapper directory; cleanup puts it back.
    QByteArray m_path;
};

void TestCompiler::init()
{
    // A new root each time; isValid is checked before anything is written into it.
    m_root = std::make_unique<SysRoot>();
    QVERIFY(m_root->isValid());
    m_root->setKernel(release, QStringLiteral("i686"));
    // /tmp must exist because both descriptions unpack into it (their extractionPath).
    m_root->mkdir(QStringLiteral("/tmp"));
    m_root->mkdir(QStringLiteral("/opt/korvix/drivers"));
    // The two bundles are copied from the build's test driver directory to where ueagle() and
    // unicorn() point their descriptions.
    for (const char *name : {"ueagle-atm-1.4.tar", "unicorn-neo.tar"})
        QVERIFY(QFile::copy(QStringLiteral(KORVIX_TEST_DRIVERS "/") + QLatin1String(name),
                            m_root->path(QStringLiteral("/opt/korvix/drivers/")) +
                                QLatin1String(name)));

    // patch stays the real one; a wrapper in front of it notes each call.
    m_root->write(QStringLiteral("/wrap/patch"),
                  "#!/bin/sh\necho \"$@\" >> \"$KORVIX_SYSROOT/patch.calls\"\n"
                  "exec /usr/bin/patch \"$@\"\n",
                  0755);
    // Saved before the change so cleanup can restore it exactly.
    m_path = qgetenv("PATH");
    // The wrapper directory goes first, so a bare patch resolves to it; the wrapper then execs
    // /usr/bin/patch by absolute path, which keeps it from finding itself again.
    qputenv("PATH", QFile::encodeName(m_root->path(QStringLiteral("/wrap"))) + ':' + m_path);
}

void TestCompiler::cleanup()
{
    // Restored before the root goes away, so nothing run later searches a removed /wrap.
    qputenv("PATH", m_path);
    m_root.reset();
}

// Backup, extract, patch and compile always run; install runs only after a build that returned 0,
// and any nonzero build or install result is followed by restoreDriver.
QPair<int, int> TestCompiler::buildLikeCallers(Compiler &compiler)
{
    compiler.backupDriver();
    compiler.extractDriver();
    compiler.patchDriver();
    const int built = compiler.compileDriver();
    // Stays -100 when install never ran, so a refused build gives the pair (-1, -100).
    int installed = -100;
    if (built == 0) {
        installed = compiler.installDriver();
        if (installed != 0)
            compiler.restoreDriver();
    } else {
        compiler.restoreDriver();
    }
    return qMakePair(built, installed);
}

QStringList TestCompiler::filesBelow(const QString &systemPath) const
{
    QStringList files;
    const QString base = m_root->path(systemPath);
    // Hidden includes dotfiles; only files are listed, so an area holding nothing but empty
    // directories compares equal to an empty list.
    QDirIterator it(base, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(base.length());
    // Sorting makes comparisons independent of directory iteration order.
    files.sort();
    return files;
}

QStringList TestCompiler::patchCalls() const
{
    const QByteArray calls = m_root->read(QStringLiteral("/patch.calls"));
    // An empty read would otherwise split into one empty string and count as a call; trimmed drops
    // the wrapper's final newline so no empty last entry appears.
    return calls.isEmpty() ? QStringList() : QString::fromLocal8Bit(calls).trimmed().split('\n');
}

void TestCompiler::fullRun_data()
{
    QTest::addColumn<Compiler::ModemDriver>("driver");
    QTest::addColumn<QString>("module");
    // When true, the bundle is repacked to name another owner before the run.
    QTest::addColumn<bool>("packedByAUser");
    QTest::newRow("ueagle-atm") << ueagle() << QStringLiteral("ueagle-atm.ko") << false;
    QTest::newRow("unicorn") << unicorn() << QStringLiteral("unicorn_usb_eth.ko") << false;
    // Unpacked as root, the files must not keep the archive's owner, who could edit them
    // between unpacking and building.
    QTest::newRow("archive packed by a local user")
        << ueagle() << QStringLiteral("ueagle-atm.ko") << true;
}

void TestCompiler::repackAsUser(const QString &bundle, const QString &tree)
{
    // Unpacks the bundle here, then packs the same tree back over the original archive; the
    // temporary directory disappears on return.
    QTemporaryDir unpacked;
    const QString archive = m_root->path(bundle);
    QCOMPARE(QProcess::execute(QStringLiteral("tar"), {QStringLiteral("-C"), unpacked.path(),
                                                       QStringLiteral("-xf"), archive}),
             0);
    // Only the owner and group stored in the entries change; contents and the top-level tree name
    // stay as they were.
    QCOMPARE(QProcess::execute(QStringLiteral("tar"),
                               {QStringLiteral("--owner=65534"), QStringLiteral("--group=65534"),
                                QStringLiteral("-C"), unpacked.path(), QStringLiteral("-cf"),
                                archive, tree}),
             0);
}

void TestCompiler::fullRun()
{
    QFETCH(Compiler::ModemDriver, driver);
    QFETCH(QString, module);
    QFETCH(bool, packedByAUser);
    // Only this row needs root; the other two run as any user.
    if (packedByAUser && geteuid() != 0)
        QSKIP("packing files as another user needs root");
    if (packedByAUser)
        repackAsUser(driver.driverBundlePath, QFileInfo(driver.extractedDriverPath).fileName());
    QString logFile;
    {
        Compiler compiler(driver, nullptr);
        logFile = compiler.logFilePath();
        compiler.backupDriver();
        compiler.extractDriver();
        // Made by us for root alone before tar filled it.
        QCOMPARE(m_root->mode(driver.extractedDriverPath), 0700);
        // In the repacked row the archive names uid 65534, so this shows the owner was not taken
        // from the archive.
        QCOMPARE(QFileInfo(m_root->path(driver.extractedDriverPath + QStringLiteral("/Makefile")))
                     .ownerId(),
                 uint(geteuid()));
        compiler.patchDriver();
        QCOMPARE(compiler.compileDriver(), 0);
        QCOMPARE(compiler.installDriver(), 0);
    }
    // The log is <driverName>-<driverVersion>_compiler.log under /opt/korvix/logs in the root,
    // e.g. ueagle-atm-1.4_compiler.log.
    QCOMPARE(logFile, m_root->path(QStringLiteral("/opt/korvix/logs/%1-%2_compiler.log")
                                       .arg(driver.driverName, driver.driverVersion)));
    QFile file(logFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray log = file.readAll();

    const QByteArray tree = QFile::encodeName(QFileInfo(driver.extractedDriverPath).fileName());
    // Trailer logged after each step whose process exited with 0.
    const QByteArray status = "\n# Process exited with status: 0.\n";
    // The log opens with the extraction header and then tar's listing, whose first entry is the
    // tree directory itself.
    QVERIFY2(log.startsWith("# Begin Of Extraction\n" + tree + "/\n"), log.constData());
    // Each step ends with its status and End marker, three empty lines, then the next Begin
    // marker; Cleaning sits between Extraction and Compilation.
    const QList<QByteArray> joints{status + "# End Of Extraction\n\n\n\n# Begin Of Cleaning\n",
                                   status + "# End Of Cleaning\n\n\n\n# Begin Of Compilation\n",
                                   status +
                                       "# End Of Compilation\n\n\n\n# Begin Of Installation\n"};
    int from = 0;
    // Each joint is searched from where the previous one ended, so the steps must appear in this
    // order; at > from also demands some output before each joint and fails when one is missing
    // (-1).
    for (const QByteArray &joint : joints) {
        const int at = log.indexOf(joint, from);
        QVERIFY2(at > from, joint.constData());
        from = at + joint.size();
    }
    // The installation block is the last thing in the log.
    QVERIFY(log.endsWith(status + "# End Of Installation\n\n\n\n"));
    QVERIFY(!log.contains("RESTORING"));
    // tar's verbose listing names the Makefile inside the tree.
    QVERIFY(log.contains(tree + "/Makefile\n"));
    // make ran in the source tree of the system root, and PWD said so.
    QVERIFY(log.contains("built " + module.toLatin1() + " in " +
                         QFile::encodeName(m_root->path(driver.extractedDriverPath)) + "\n"));

    // The built module lands in the atm directory of the running kernel's module tree.
    QVERIFY(m_root->exists(modulesDir + atmDir + QLatin1Char('/') + module));
    // A successful install leaves no source tree behind.
    QVERIFY(!m_root->exists(driver.extractedDriverPath));
    // No patch file exists for this release, so the patch wrapper never ran.
    QVERIFY(patchCalls().isEmpty());
}

void TestCompiler::failingInstallRestoresBothCopies()
{
    // Two copies of the same module in different places, plus an unrelated module that must never
    // be touched.
    const QString first = modulesDir + atmDir + QStringLiteral("/ueagle-atm.ko");
    const QString second = modulesDir + QStringLiteral("/updates/dkms/ueagle-atm.ko");
    const QString other = modulesDir + atmDir + QStringLiteral("/speedtch.ko");
    m_root->write(first, "old module A");
    m_root->write(second, "old module B");
    m_root->write(other, "speedtch");

    // DRIVER_FAIL=install lets the test build pass but makes its install step fail with status 2.
    Compiler compiler(ueagle(QStringLiteral(", DRIVER_FAIL=install")), nullptr);
    compiler.backupDriver();
    // Backup moves out every copy of ueagle-atm.ko below modulesDir and leaves speedtch.ko.
    QCOMPARE(filesBelow(modulesDir), QStringList{atmDir + QStringLiteral("/speedtch.ko")});
    // Each copy keeps its path relative to modulesDir inside the area, so the two same-named files
    // do not overwrite each other.
    QCOMPARE(filesBelow(backupArea), (QStringList{atmDir + QStringLiteral("/ueagle-atm.ko"),
                                                  QStringLiteral("/updates/dkms/ueagle-atm.ko")}));
    // Every level of the backup path is created owner-only.
    QCOMPARE(m_root->mode(QStringLiteral("/var/lib/korvix")), 0700);
    QCOMPARE(m_root->mode(backupRoot), 0700);
    QCOMPARE(m_root->mode(backupArea), 0700);

    compiler.extractDriver();
    compiler.patchDriver();
    QCOMPARE(compiler.compileDriver(), 0);
    QCOMPARE(compiler.installDriver(), 2);
    // Called as buildLikeCallers would after install returned nonzero.
    compiler.restoreDriver();

    // Both copies return to their own places with their own contents, and the unrelated module is
    // unchanged.
    QCOMPARE(m_root->read(first), QByteArray("old module A"));
    QCOMPARE(m_root->read(second), QByteArray("old module B"));
    QCOMPARE(m_root->read(other), QByteArray("speedtch"));
    // The failure text from make is logged inside the installation block.
    QVERIFY(
        compiler.compilerLog().contains("# Begin Of Installation\ninstall failure on request\n"));
    // The restore markers sit inside the installation block, after the failed status and before
    // its End marker.
    QVERIFY(compiler.compilerLog().endsWith("\n# Process exited with status: 2.\n"
                                            "# RESTORING DRIVER\n# END OF RESTORING DRIVER\n"
                                            "# End Of Installation\n\n\n\n"));
    // The source tree is removed even when installation fails.
    QVERIFY(!m_root->exists(sourceDir));
}

void TestCompiler::backupWithoutTwoCopies_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("leftOver");
    // Without an installed module nothing is saved and restore puts nothing back.
    QTest::newRow("no installed copy") << false << false;
    // A copy from an earlier run must not keep the module now installed from being saved.
    QTest::newRow("copy left by an earlier run") << true << true;
}

void TestCompiler::backupWithoutTwoCopies()
{
    QFETCH(bool, installed);
    QFETCH(bool, leftOver);
    const QString module = modulesDir + atmDir + QStringLiteral("/ueagle-atm.ko");
    // An unrelated module, which must be the only file left in modulesDir after backup.
    m_root->write(modulesDir + atmDir + QStringLiteral("/cxacru.ko"), "cxacru");
    if (installed)
        m_root->write(module, "current");
    if (leftOver) {
        // A leftover area made owner-only, the mode backupDriver itself gives it, holding an older
        // copy and a stray file.
        m_root->mkdir(backupRoot);
        m_root->mkdir(backupArea);
        QFile::setPermissions(m_root->path(backupRoot),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(m_root->path(backupArea),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_root->write(backupArea + atmDir + QStringLiteral("/ueagle-atm.ko"), "older");
        m_root->write(backupArea + QStringLiteral("/stray"), "stray");
    }

    Compiler compiler(ueagle(), nullptr);
    compiler.backupDriver();
    QCOMPARE(filesBelow(modulesDir), QStringList{atmDir + QStringLiteral("/cxacru.ko")});
    // After backup the area holds exactly the current module: the older copy and the stray file
    // are gone; with nothing installed it is empty.
    QCOMPARE(filesBelow(backupArea),
             installed ? QStringList{atmDir + QStringLiteral("/ueagle-atm.ko")} : QStringList());
    compiler.restoreDriver();
    // Restore gives back what this backup saved, not the older leftover.
    if (installed)
        QCOMPARE(m_root->read(module), QByteArray("current"));
    else
        QCOMPARE(filesBelow(modulesDir), QStringList{atmDir + QStringLiteral("/cxacru.ko")});
}

// Whatever a user leaves in /tmp, where the backup used to be, neither blocks it nor receives it;
// the saved module is in /var/lib, which a reboot leaves as it is.
void TestCompiler::backupIsKeptWhereOnlyRootWrites()
{
    // A link at the old fixed /tmp location pointing into a user's directory.
    plantDirectory(QStringLiteral("/tmp/korvix_drv_backup"), QStringLiteral("symlink"));
    const QString module = modulesDir + atmDir + QStringLiteral("/ueagle-atm.ko");
    m_root->write(module, "current");
    Compiler compiler(ueagle(), nullptr);
    compiler.backupDriver();
    QVERIFY(!m_root->exists(module));
    // The module went to backupArea only; the link target stays empty.
    QCOMPARE(filesBelow(backupArea), QStringList{atmDir + QStringLiteral("/ueagle-atm.ko")});
    QVERIFY(filesBelow(QStringLiteral("/home/mallory/dir")).isEmpty());
    compiler.restoreDriver();
    QCOMPARE(m_root->read(module), QByteArray("current"));
}

void TestCompiler::patch_data()
{
    QTest::addColumn<QString>("patchRelease");
    QTest::addColumn<bool>("applied");
    // A patch is chosen by the release in its name: ueagle-atm-1.4_2.6.24-19-generic.patch is
    // applied, one named for 2.6.22-14-generic is ignored.
    QTest::newRow("patch for the running kernel") << release << true;
    QTest::newRow("patch for another kernel only") << QStringLiteral("2.6.22-14-generic") << false;
}

void TestCompiler::patch()
{
    QFETCH(QString, patchRelease);
    QFETCH(bool, applied);
    QFile fixture(QStringLiteral(KORVIX_FIXTURES_DIR "/provisioning/ueagle-atm-1.4.patch"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    // Placed beside the bundles, named <tree>_<release>.patch.
    m_root->write(QStringLiteral("/opt/korvix/drivers/ueagle-atm-1.4_%1.patch").arg(patchRelease),
                  fixture.readAll());

    Compiler compiler(ueagle(), nullptr);
    compiler.extractDriver();
    const QByteArray before = compiler.compilerLog();
    compiler.patchDriver();
    // patchDriver adds nothing to the log, whether or not it applies a patch.
    QCOMPARE(compiler.compilerLog(), before);
    // The fixture patch puts 1.4-patched into driver.c.
    QCOMPARE(m_root->read(sourceDir + QStringLiteral("/driver.c")).contains("1.4-patched"),
             applied);
    // The wrapper saw exactly one patch run when the patch applied, none otherwise.
    QCOMPARE(patchCalls().size(), applied ? 1 : 0);
}

void TestCompiler::stepWithoutSourceTree_data()
{
    QTest::addColumn<QString>("sourcePath");
    // The exact warning compileDriver must emit; Qt Test fails the row if it never appears.
    QTest::addColumn<QString>("warning");
    QTest::newRow("compiling before extracting")
        << sourceDir
        << "Compiler::compileDriver(): extractedDriverPath: directory does not exist, aborting!";
    QTest::newRow("no source path in the description")
        << QString()
        << "Compiler::compileDriver(): \"extractedDriverPath\" is empty or NULL, aborting!";
}

void TestCompiler::stepWithoutSourceTree()
{
    QFETCH(QString, sourcePath);
    QFETCH(QString, warning);
    Compiler::ModemDriver driver = ueagle();
    // Only the source path differs from the shipped description.
    driver.extractedDriverPath = sourcePath;
    Compiler compiler(driver, nullptr);

    QTest::ignoreMessage(QtWarningMsg, warning.toLatin1().constData());
    // -1 with an empty log: this check comes before anything is logged, unlike the refusals in
    // unsafeSourceTreeIsRefused, which write a note.
    QCOMPARE(compiler.compileDriver(), -1);
    QVERIFY(compiler.compilerLog().isEmpty());
}

void TestCompiler::plantDirectory(const QString &path, const QString &kind)
{
    // What a local user can leave in /tmp before root comes along.
    if (kind == QLatin1String("symlink")) {
        // The link points at a real directory in the root, so anything written through it can be
        // found afterwards.
        QVERIFY(m_root->mkdir(QStringLiteral("/home/mallory/dir")));
        QVERIFY(m_root->symlink(m_root->path(QStringLiteral("/home/mallory/dir")), path));
        return;
    }
    QVERIFY(m_root->mkdir(path));
    const QByteArray native = QFile::encodeName(m_root->path(path));
    if (kind == QLatin1String("foreign")) {
        // Changing the owner needs root; the tests using "foreign" skip otherwise.
        QVERIFY(chown(native.constData(), 65534, 65534) == 0);
    } else {
        // Any kind other than symlink or foreign gives mode 0777, writable by every user.
        QVERIFY(chmod(native.constData(), 0777) == 0);
    }
}

void TestCompiler::unsafeSourceTreeIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // Each reason is the text that ends the note in the log.
    QTest::newRow("symbolic link") << "symlink"
                                   << "it is a symbolic link";
    QTest::newRow("another user's directory") << "foreign"
                                              << "it is owned by user 65534, not by root";
    QTest::newRow("directory others may write to") << "writable"
                                                   << "other users may write to it";
}

void TestCompiler::unsafeSourceTreeIsRefused()
{
    QFETCH(QString, kind);
    if (kind == QLatin1String("foreign") && geteuid() != 0)
        QSKIP("handing a directory to another user needs root");
    QFETCH(QString, reason);
    // The unsafe directory occupies the tree's path before the run, holding a Makefile that leaves
    // /pwned if make ever runs there.
    plantDirectory(sourceDir, kind);
    m_root->write(sourceDir + QStringLiteral("/Makefile"), hostileMakefile);
    m_root->write(modulesDir + atmDir + QStringLiteral("/ueagle-atm.ko"), "old module");

    Compiler compiler(ueagle(), nullptr);
    // One refusal warning is expected from extractDriver and one from compileDriver; each must
    // appear for the test to pass.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "^Compiler::extractDriver\\(\\): refusing to use ")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "^Compiler::compileDriver\\(\\): refusing to use ")));
    // The whole caller sequence, so backup and restore run too.
    const QPair<int, int> result = buildLikeCallers(compiler);

    // Compilation is refused, so install never runs and restoreDriver is called.
    QCOMPARE(result.first, -1);
    QVERIFY(!m_root->exists(QStringLiteral("/pwned")));
    // The planted Makefile was neither run, replaced nor removed.
    QCOMPARE(m_root->read(sourceDir + QStringLiteral("/Makefile")), hostileMakefile);
    // The backup taken first is restored after the refused build.
    QCOMPARE(m_root->read(modulesDir + atmDir + QStringLiteral("/ueagle-atm.ko")),
             QByteArray("old module"));
    // Note format: "# Refusing to use <host path of sourceDir>: <reason>."; in the symlink row
    // that path is the link, not its target.
    const QByteArray note = "# Refusing to use " + QFile::encodeName(m_root->path(sourceDir)) +
                            ": " + reason.toLatin1() + ".\n";
    // Exactly two notes, from extraction and compilation, each followed by three empty lines; the
    // other steps added nothing to the log.
    QCOMPARE(compiler.compilerLog(), note + "\n\n\n" + note + "\n\n\n");
}

void TestCompiler::unsafeBackupAreaIsRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kind");
    // Both levels are checked: the shared backup root and the per-release directory under it.
    QTest::newRow("backup root is a symbolic link") << backupRoot << "symlink";
    QTest::newRow("backup root belongs to another user") << backupRoot << "foreign";
    QTest::newRow("release directory is a symbolic link") << backupArea << "symlink";
    QTest::newRow("release directory belongs to another user") << backupArea << "foreign";
}

void TestCompiler::unsafeBackupAreaIsRefused()
{
    QFETCH(QString, path);
    QFETCH(QString, kind);
    if (kind == QLatin1String("foreign") && geteuid() != 0)
        QSKIP("handing a directory to another user needs root");
    // To reach the release directory, a proper owner-only backupRoot must exist first, so the
    // check gets past the level above.
    if (path == backupArea) {
        m_root->mkdir(backupRoot);
        QFile::setPermissions(m_root->path(backupRoot),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    plantDirectory(path, kind);
    const QString module = modulesDir + atmDir + QStringLiteral("/ueagle-atm.ko");
    m_root->write(module, "old module");

    Compiler compiler(ueagle(), nullptr);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "^Compiler::backupDriver\\(\\): refusing to use ")));
    compiler.backupDriver();
    // A refused backup leaves the module where it was.
    QCOMPARE(m_root->read(module), QByteArray("old module"));
    // The note names the offending path as a host path inside the root.
    QVERIFY(compiler.compilerLog().startsWith("# Refusing to use " +
                                              QFile::encodeName(m_root->path(path)) + ": "));

    // Whatever the owner of the area puts there later never reaches the module tree.
    m_root->write(QStringLiteral("/home/mallory/dir/") + release + atmDir +
                      QStringLiteral("/ueagle-atm.ko"),
                  "evil");
    // For a planted backupRoot the release area would be path/<release>; for a planted backupArea
    // it is path itself. Both are filled, so restore would find a module whichever level it reads.
    m_root->write(path + atmDir + QStringLiteral("/ueagle-atm.ko"), "evil");
    m_root->write(path + QLatin1Char('/') + release + atmDir + QStringLiteral("/ueagle-atm.ko"),
                  "evil");
    // With the module gone, anything restoreDriver copied in would show.
    QFile::remove(m_root->path(module));
    compiler.restoreDriver();
    // Nothing comes back, because no backup was made.
    QVERIFY(!m_root->exists(module));
}

void TestCompiler::shippedDescriptions()
{
    // A relative base is joined as given, so driverBundlePath becomes drivers/<bundle>.tar.
    const QList<Compiler::ModemDriver> drivers = Compiler::shippedDrivers(QStringLiteral("drivers"));
    QCOMPARE(drivers.size(), 2);
    const Compiler::ModemDriver &u = drivers.at(0);
    // Make and install arguments are comma-separated lists, like the environment.
    QCOMPARE(QStringList({u.driverName, u.driverVersion, u.extractedDriverPath, u.compiledDriverName,
                          u.extractionPath, u.driverBundlePath, u.makeArguments,
                          u.installArguments, u.environment}),
             QStringList({"ueagle-atm", "1.4", "/tmp/ueagle-atm-1.4", "ueagle-atm.ko", "/tmp",
                          "drivers/ueagle-atm-1.4.tar", "all", "install",
                          "PWD=/tmp/ueagle-atm-1.4, LC_ALL=C"}));
    QVERIFY(u.architectureFlag);
    const Compiler::ModemDriver &n = drivers.at(1);
    QCOMPARE(QStringList({n.driverName, n.driverVersion, n.extractedDriverPath, n.compiledDriverName,
                          n.extractionPath, n.driverBundlePath, n.makeArguments,
                          n.installArguments, n.environment}),
             QStringList({"unicorn", "neo", "/tmp/unicorn-neo", "unicorn_usb_eth.ko", "/tmp",
                          "drivers/unicorn-neo.tar", "clean, modules", "modules_install",
                          "PWD=/tmp/unicorn-neo, LC_ALL=C"}));
    QVERIFY(!n.architectureFlag);
}

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestCompiler)
#include "tst_compiler.moc"
