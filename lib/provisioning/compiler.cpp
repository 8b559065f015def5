// SPDX-License-Identifier: GPL-2.0-or-later
#include "compiler.h"

#include "atomicfile.h"
#include "commandresult.h"
#include "debuglog.h"
#include "filemanager.h"
#include "modemcatalogue.h"
#include "myprocess.h"
#include "privatedirectory.h"
#include "systeminfo.h"
#include "systempath.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Milliseconds that tar and each make step may run before the wait gives up and commandExitCode
// reports 124 for it.
constexpr int buildTimeout = 30000;
// Milliseconds for patch, a shorter limit than the build steps get.
constexpr int patchTimeout = 5000;

// The source tree lives in /tmp: it and the backup area are used only when root alone controls
// them.
using Place = Korvix::DirectoryState;
using Korvix::createPrivateDirectory;

// Forwards to the shared private-directory check; the reason it writes is the text refuse()
// reports when the answer is Unsafe.
Place inspectDirectory(const QString &path, QString *reason)
{
    return Korvix::inspectPrivateDirectory(path, reason);
}

// Splits only on a comma followed by a space and keeps empty parts: "a, b" gives two items, "a,b"
// stays one, and an empty text gives one empty string, which makeEnvironment skips.
QStringList splitList(const QString &text)
{
    return text.split(QStringLiteral(", "), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

// The texts that differ between the three make steps, picked by runMakeStep so that one body
// serves cleaning, compilation and installation alike.
struct StepTexts
{
    const char *method;
    const char *emptyWarning;
    const char *missingWarning;
    const char *beginMarker;
    const char *endMarker;
};

// The begin and end markers frame each step's output in the transcript; the trailing blank lines
// of an end marker keep the steps apart in the written log.
const StepTexts cleaningTexts{
    "cleanDriver", "Compiler::cleanDriver(): \"extractedDriverPath\" is empty or NULL, aborting!",
    "Compiler::cleanDriver(): extractedDriverPath: directory does not exist, aborting!",
    "# Begin Of Cleaning\n", "# End Of Cleaning\n\n\n\n"};
const StepTexts compilationTexts{
    "compileDriver",
    "Compiler::compileDriver(): \"extractedDriverPath\" is empty or NULL, aborting!",
    "Compiler::compileDriver(): extractedDriverPath: directory does not exist, aborting!",
    "# Begin Of Compilation\n", "# End Of Compilation\n\n\n\n"};
const StepTexts installationTexts{
    "installDriver",
    "Compiler::installDriver(): \"extractedDriverPath\" is empty or NULL, aborting!",
    "Compiler::installDriver(): extractedDriverPath: directory does not exist, aborting!",
    "# Begin Of Installation\n", "# End Of Installation\n\n\n\n"};

} // namespace

// Walks the catalogue in order and keeps one driver per driver key, skipping modems without a
// source; the key names the tree under /tmp, the archive <key>.tar in bundleDir and the PWD entry
// of the environment text.
QList<Compiler::ModemDriver> Compiler::shippedDrivers(const QString &bundleDir)
{
    QList<ModemDriver> drivers;
    for (const ModemCatalogue::Modem &modem : ModemCatalogue::modems()) {
        if (!modem.source)
            continue;
        const QString key = modem.driverKey();
        bool known = false;
        // Linear search over the drivers gathered so far: a driver counts as known when its name
        // and version joined by '-' equal this modem's key.
        for (const ModemDriver &driver : qAsConst(drivers))
            known = known || driver.driverName + QLatin1Char('-') + driver.driverVersion == key;
        if (known)
            continue;
        ModemDriver driver;
        driver.driverName = modem.driver;
        driver.driverVersion = modem.driverVersion;
        driver.extractedDriverPath = QStringLiteral("/tmp/") + key;
        driver.compiledDriverName = modem.moduleFile();
        driver.extractionPath = QStringLiteral("/tmp");
        driver.driverBundlePath = bundleDir + QLatin1Char('/') + key + QStringLiteral(".tar");
        driver.makeArguments = modem.source->makeArguments;
        driver.installArguments = modem.source->installArguments;
        // Kept as ", "-separated text, which the constructor splits; makeEnvironment later maps
        // the PWD path into the system root.
        driver.environment = QStringLiteral("PWD=/tmp/") + key + QStringLiteral(", LC_ALL=C");
        driver.architectureFlag = !modem.source->buildsOn64Bit;
        drivers.append(driver);
    }
    return drivers;
}

// Every path taken from the driver passes through systemPath once here, so all later steps use the
// mapped forms; m_backupPath is built from m_kernelRelease, which the header declares before it,
// so the release is already set when the path is made.
Compiler::Compiler(Compiler::ModemDriver driver, QThread *parent)
    : QObject(parent), m_buildProcess(new MyProcess), m_cleanProcess(new MyProcess),
      m_installProcess(new MyProcess), m_extractProcess(new MyProcess),
      m_patchProcess(new QProcess),
      m_extractedDriverPath(Korvix::systemPath(driver.extractedDriverPath)),
      m_driverName(driver.driverName), m_driverVersion(driver.driverVersion),
      m_extractionPath(Korvix::systemPath(driver.extractionPath)),
      m_driverBundlePath(Korvix::systemPath(driver.driverBundlePath)),
      m_compiledDriverName(driver.compiledDriverName),
      m_makeArguments(splitList(driver.makeArguments)),
      m_installArguments(splitList(driver.installArguments)),
      m_environment(splitList(driver.environment)),
      m_kernelRelease(Korvix::SystemInfo::getKernelRelease()),
      m_backupPath(
          Korvix::systemPath(QStringLiteral("/var/lib/korvix/drv_backup/") + m_kernelRelease)),
      m_backupDir(new QDir(m_backupPath))
{
    // Only tar gets the C locale here; the make runners receive their environment from
    // makeEnvironment at each step.
    m_extractProcess->setEnvironment(Korvix::cLocaleEnvironment());

    if (parent) {
        // The processes have no QObject parent; they are moved to the worker thread that runs the
        // steps, and the destructor deletes them itself.
        for (QProcess *process :
             {static_cast<QProcess *>(m_buildProcess), static_cast<QProcess *>(m_cleanProcess),
              static_cast<QProcess *>(m_installProcess), static_cast<QProcess *>(m_extractProcess),
              m_patchProcess})
            process->moveToThread(parent);
    } else if (debug) {
        fprintf(pFile, "Compiler::Compiler(): parent is null!\n");
    }

    qDebug() << "Compiler::Compiler: ctor invoked...";
    // Missing values are only logged: the object is still built, and each step checks the fields
    // it needs before it runs anything.
    if ((driver.extractedDriverPath.isEmpty() || driver.driverName.isEmpty() ||
         driver.driverVersion.isEmpty() || driver.compiledDriverName.isEmpty() ||
         driver.driverBundlePath.isEmpty()) &&
        debug)
        fprintf(pFile, "Compiler::Compiler(): needed variables are empty!\n");
}

// The transcript is written on every destruction, even when no step ran; only after that are the
// owned processes and the QDir freed.
Compiler::~Compiler()
{
    if (debug)
        fprintf(pFile, "Compiler::~Compiler(): dtor called\n");

    const QString logsDir = Korvix::systemPath(QStringLiteral("/opt/korvix/logs"));
    if (!QFileInfo::exists(logsDir)) {
        if (debug)
            fprintf(pFile, "Compiler::~Compiler(): logs' dir does not exist, creating a ne one.\n");
        QDir().mkpath(logsDir);
    }
    // Written whole or not at all, so an interrupted write never leaves half a log.
    Korvix::writeFileAtomically(logFilePath(), m_compilerLog, 0644);

    delete m_buildProcess;
    delete m_cleanProcess;
    delete m_installProcess;
    delete m_extractProcess;
    delete m_patchProcess;
    delete m_backupDir;
}

QByteArray Compiler::compilerLog() const
{
    return m_compilerLog;
}

QString Compiler::logFilePath() const
{
    // Driver foo at version 1.2 gives /opt/korvix/logs/foo-1.2_compiler.log, mapped through
    // systemPath.
    return Korvix::systemPath(
        QStringLiteral("/opt/korvix/logs/%1-%2_compiler.log").arg(m_driverName, m_driverVersion));
}

// The refusal goes both to the warning channel and to the transcript, so the saved build log shows
// why a step did not run.
void Compiler::refuse(const char *method, const QString &path, const QString &reason)
{
    qWarning().noquote() << QStringLiteral("Compiler::%1(): refusing to use %2: %3, aborting!")
                                .arg(QLatin1String(method), path, reason);
    m_compilerLog +=
        "# Refusing to use " + QFile::encodeName(path) + ": " + reason.toLocal8Bit() + ".\n\n\n\n";
}

// Removes the whole extracted tree and waits for rm to end; its exit code is not looked at.
void Compiler::removeSourceTree()
{
    QProcess::execute(QStringLiteral("rm"),
                      QStringList{QStringLiteral("-rf"), m_extractedDriverPath});
}

// Moves each installed copy of the module under /lib/modules/<release> into the backup area,
// keeping its place below the modules directory, and records each saved copy in m_backedUpFiles
// for restoreDriver.
void Compiler::backupDriver()
{
    if (m_compiledDriverName.isEmpty()) {
        qWarning()
            << "Compiler::backupDriver(): \"compiledDriverName\" is empty or NULL, aborting!";
        return;
    }
    // Without a release the module tree would be all of /lib/modules.
    if (m_kernelRelease.isEmpty()) {
        qWarning() << "Compiler::backupDriver(): kernel release is unknown, aborting!";
        return;
    }
    if (!prepareBackupArea())
        return;

    const QString modulesDir =
        Korvix::systemPath(QStringLiteral("/lib/modules/") + m_kernelRelease);
    FileManager files;
    files.indexFiles(modulesDir);
    const QStringList index = files.getIndex();
    // The leading slash makes the name match only from the start of a path component, so
    // bar_foo.ko is not taken for foo.ko.
    const QString needle = QLatin1Char('/') + m_compiledDriverName;

    for (const QString &installed : index) {
        if (!installed.contains(needle))
            continue;
        // For <modules>/extra/foo.ko the part below the modules directory is /extra, so the copy
        // goes to <backup>/extra/foo.ko.
        QString relativeDir = QFileInfo(installed).absolutePath();
        if (relativeDir.startsWith(modulesDir))
            relativeDir = relativeDir.mid(modulesDir.length());
        const QString backupDir = m_backupPath + relativeDir;
        if (!QFileInfo::exists(backupDir))
            QDir().mkpath(backupDir);
        // When the directory could not be made or is not a directory, this module is left where it
        // is.
        if (!QFileInfo(backupDir).isDir())
            continue;

        const QString target = backupDir + QLatin1Char('/') + QFileInfo(installed).fileName();
        // A copy left by an earlier run would make the copy fail and leave the module unsaved;
        // the one installed now is the one to keep.
        if (QFileInfo(target).isFile())
            QFile::remove(target);
        // The installed module is removed only after a successful copy, so a failed copy never
        // loses it, and m_backedUpFiles lists only copies that exist.
        if (QFile::copy(installed, target)) {
            m_backedUpFiles.append(target);
            QFile::remove(installed);
        }
    }
}

// Checks /var/lib/korvix, then drv_backup, then the release directory, from the top down, creating
// each absent level as a private directory; a level that is Unsafe or cannot be created stops the
// backup with false.
bool Compiler::prepareBackupArea()
{
    // Kept where only root writes and a reboot does not empty it: the saved module is the one to
    // put back when a later build fails.
    QDir().mkpath(Korvix::systemPath(QStringLiteral("/var/lib")));
    const QStringList levels{Korvix::systemPath(QStringLiteral("/var/lib/korvix")),
                             Korvix::systemPath(QStringLiteral("/var/lib/korvix/drv_backup")),
                             m_backupPath};
    // Stays true only when all three levels were already there, since only then can files from an
    // earlier run remain.
    bool existed = true;
    for (const QString &level : levels) {
        QString reason;
        Place place = inspectDirectory(level, &reason);
        if (place == Place::Absent) {
            existed = false;
            place = createPrivateDirectory(level, &reason);
        }
        if (place == Place::Absent) {
            qDebug().noquote()
                << QStringLiteral(
                       "Compiler::backupDriver(): could not create backup path (%1), aborting!")
                       .arg(m_backupPath);
            return false;
        }
        if (place == Place::Unsafe) {
            refuse("backupDriver", level, reason);
            return false;
        }
    }

    // Files from an earlier run are cleared so that restoreDriver puts back only what this run
    // saved; symbolic links and subdirectories are not listed and so are not removed.
    if (existed) {
        const QStringList stale =
            m_backupDir->entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Unsorted);
        for (const QString &name : stale)
            QFile::remove(m_backupDir->filePath(name));
    }
    return true;
}

// Makes a fresh private tree, unpacks the archive with tar and then runs the cleaning step, which
// runs whatever tar's status was; tar's status only goes into the transcript.
void Compiler::extractDriver()
{
    if (m_driverName.isEmpty() || m_driverVersion.isEmpty() || m_extractionPath.isEmpty() ||
        m_driverBundlePath.isEmpty()) {
        qWarning() << "Compiler::extractDriver(): \"driverName\" and/or \"driverVersion\" and/or "
                      "\"extractionPath\" and/or \"driverBundlePath\" is empty or NULL, aborting!";
        return;
    }
    if (!QFile::exists(m_driverBundlePath)) {
        qWarning() << "Compiler::extractDriver(): driverBundlePath: file does not exist, aborting!";
        return;
    }

    // The old tree goes only when it is ours; a fresh one is made for root alone before tar
    // fills it, so nobody can slip files in between unpacking and building.
    QString reason;
    Place place = inspectDirectory(m_extractedDriverPath, &reason);
    if (place == Place::Unsafe) {
        refuse("extractDriver", m_extractedDriverPath, reason);
        return;
    }
    // Usable means the old tree exists and passes the check, so it is removed and then made anew
    // as a private directory.
    if (place == Place::Usable)
        removeSourceTree();
    place = createPrivateDirectory(m_extractedDriverPath, &reason);
    if (place != Place::Usable) {
        refuse("extractDriver", m_extractedDriverPath,
               place == Place::Absent ? QStringLiteral("could not create it (%1)").arg(reason)
                                      : reason);
        return;
    }

    // The runner keeps its arguments between calls, so they are cleared first; the archive is
    // unpacked into the extraction path, not into the tree, so its entries must begin with the
    // tree's name to land in the directory made above.
    m_extractProcess->clearArguments();
    // Files are unpacked as root's own (not the archive's owner, who may be a local user) and the
    // private top directory keeps its mode.
    for (const QString &arg :
         {QStringLiteral("tar"), QStringLiteral("-v"), QStringLiteral("--no-same-owner"),
          QStringLiteral("--no-overwrite-dir"), QStringLiteral("-C"), m_extractionPath,
          QStringLiteral("-xf"), m_driverBundlePath})
        m_extractProcess->addArgument(arg);

    // UniqueConnection keeps repeated calls from logging each line more than once.
    connect(m_extractProcess, &MyProcess::lineAvailable, this, &Compiler::debugDriverCompileProcess,
            Qt::UniqueConnection);
    m_compilerLog += "# Begin Of Extraction\n";
    m_extractProcess->start();
    // A failed start or a timeout is written as 127 or 124 rather than as the 0 the process object
    // would give.
    const bool finished = m_extractProcess->waitForFinished(buildTimeout);
    const int code = Korvix::commandExitCode(m_extractProcess, finished);
    m_compilerLog +=
        QStringLiteral("\n# Process exited with status: %1.\n").arg(code).toLocal8Bit();
    m_compilerLog += "# End Of Extraction\n\n\n\n";

    cleanDriver();
}

void Compiler::patchDriver()
{
    if (m_extractedDriverPath.isEmpty()) {
        qDebug() << "Compiler::patchDriver(): extractedDriverPath is empty, returning!";
        return;
    }
    // The patch sits beside the archive and is named for driver, version and kernel release, e.g.
    // <bundle dir>/foo-1.2_5.10.0.patch; when no such file exists, no patch is applied and nothing
    // is logged.
    const QString patchFile = QStringLiteral("%1/%2-%3_%4.patch")
                                  .arg(QFileInfo(m_driverBundlePath).absolutePath(), m_driverName,
                                       m_driverVersion, m_kernelRelease);
    const QFileInfo patchInfo(patchFile);
    if (!patchInfo.exists() || !patchInfo.isFile())
        return;

    QString reason;
    const Place place = inspectDirectory(m_extractedDriverPath, &reason);
    if (place == Place::Unsafe) {
        refuse("patchDriver", m_extractedDriverPath, reason);
        return;
    }
    // No tree means nothing to patch, so the method returns without a message.
    if (place == Place::Absent)
        return;

    qDebug() << "Compiler::patchDriver(): Patching" << m_driverName << "by"
             << patchInfo.absoluteFilePath();
    m_patchProcess->setWorkingDirectory(m_extractedDriverPath);
    // With -p0 the file names in the patch are taken as written, relative to the tree set as
    // working directory above; the result is only logged.
    m_patchProcess->start(
        QStringLiteral("patch"),
        QStringList{QStringLiteral("-p0"), QStringLiteral("-i"), patchInfo.absoluteFilePath()},
        QIODevice::ReadWrite);
    const bool finished = m_patchProcess->waitForFinished(patchTimeout);
    qDebug() << "Compiler::patchDriver(): patch process exited with code:"
             << Korvix::commandExitCode(m_patchProcess, finished);
}

int Compiler::cleanDriver()
{
    return runMakeStep(Step::Cleaning);
}

int Compiler::compileDriver()
{
    return runMakeStep(Step::Compilation);
}

int Compiler::installDriver()
{
    return runMakeStep(Step::Installation);
}

// Starts from the system environment and appends the driver's entries; PWD=/tmp/foo-1.2 becomes
// PWD= followed by systemPath("/tmp/foo-1.2"), since mid(4) drops the four characters of "PWD=",
// so it names the same directory runMakeStep sets as working directory.
QStringList Compiler::makeEnvironment() const
{
    QStringList env = QProcess::systemEnvironment();
    for (const QString &entry : m_environment) {
        if (entry.isEmpty())
            continue;
        // PWD names the directory make runs in, so it follows that directory into the system root.
        if (entry.startsWith(QLatin1String("PWD=/")))
            env << QStringLiteral("PWD=") + Korvix::systemPath(entry.mid(4));
        else
            env << entry;
    }
    return env;
}

// The tree must be present and pass the ownership check, or -1 is returned without running make;
// the step then picks the texts, the runner and the arguments.
int Compiler::runMakeStep(Step step)
{
    const StepTexts &texts = step == Step::Cleaning      ? cleaningTexts
                             : step == Step::Compilation ? compilationTexts
                                                         : installationTexts;
    // Each step has its own process object, so their argument lists and line connections stay
    // apart.
    MyProcess *runner = step == Step::Cleaning      ? m_cleanProcess
                        : step == Step::Compilation ? m_buildProcess
                                                    : m_installProcess;

    if (m_extractedDriverPath.isEmpty()) {
        qWarning() << texts.emptyWarning;
        return -1;
    }
    QString reason;
    const Place place = inspectDirectory(m_extractedDriverPath, &reason);
    if (place == Place::Absent) {
        qWarning() << texts.missingWarning;
        return -1;
    }
    if (place == Place::Unsafe) {
        refuse(texts.method, m_extractedDriverPath, reason);
        return -1;
    }

    runner->clearArguments();
    runner->setWorkingDirectory(m_extractedDriverPath);
    runner->setEnvironment(makeEnvironment());
    runner->addArgument(QStringLiteral("make"));
    // make clean runs with -i, which ignores errors, so cleaning a tree that was never built does
    // not stop.
    const QStringList arguments = step == Step::Cleaning
                                      ? QStringList{QStringLiteral("clean"), QStringLiteral("-i")}
                                  : step == Step::Compilation ? m_makeArguments
                                                              : m_installArguments;
    for (const QString &arg : arguments)
        runner->addArgument(arg);

    // Install output goes to the install slot and all other output to the compile slot; both
    // append to the same transcript.
    if (step == Step::Installation)
        connect(runner, &MyProcess::lineAvailable, this, &Compiler::debugDriverInstallProcess,
                Qt::UniqueConnection);
    else
        connect(runner, &MyProcess::lineAvailable, this, &Compiler::debugDriverCompileProcess,
                Qt::UniqueConnection);

    m_compilerLog += texts.beginMarker;
    if (debug)
        fprintf(pFile, "Compiler::%s(): starting the process.\n", texts.method);
    runner->start();
    const bool finished = runner->waitForFinished(buildTimeout);
    const int code = Korvix::commandExitCode(runner, finished);
    if (debug)
        fprintf(pFile, "Compiler::%s(): the process exited with code %i.\n", texts.method, code);
    m_compilerLog +=
        QStringLiteral("\n# Process exited with status: %1.\n").arg(code).toLocal8Bit();

    // After installation the tree is removed whatever the result, so every later make step returns
    // -1 until extractDriver runs again; on failure only the restore markers are written here, and
    // modules are put back only by restoreDriver.
    if (step == Step::Installation) {
        if (code != 0) {
            m_compilerLog += "# RESTORING DRIVER\n";
            m_compilerLog += "# END OF RESTORING DRIVER\n";
        }
        m_compilerLog += texts.endMarker;
        removeSourceTree();
    } else {
        m_compilerLog += texts.endMarker;
    }
    return code;
}

// Puts each saved module back under /lib/modules/<release> at the place it had, found by cutting
// the backup path's prefix from the saved path; the list is cleared afterwards, so a second call
// does nothing.
void Compiler::restoreDriver()
{
    const QString modulesDir =
        Korvix::systemPath(QStringLiteral("/lib/modules/") + m_kernelRelease);
    for (const QString &saved : qAsConst(m_backedUpFiles)) {
        if (!QFile::exists(saved))
            continue;
        const QString target = modulesDir + QLatin1Char('/') + saved.mid(m_backupPath.length());
        // QFile::copy fails when the target already exists, so a module comes back only where no
        // file now sits at that path.
        if (QFile::copy(saved, target))
            qDebug() << "Compiler::restoreDriver():" << saved << "restored to" << target;
        else
            qDebug() << "Compiler::restoreDriver():" << saved << " could not be restored to"
                     << target;
    }
    m_backedUpFiles.clear();
}

// Each output line is appended with its newline, so the transcript keeps the command's lines in
// the order they arrived.
void Compiler::debugDriverCompileProcess(QByteArray line)
{
    m_compilerLog += line + '\n';
    if (debug)
        fprintf(pFile, "Compiler::debugDriverCompileProcess(): %s\n", line.constData());
}

void Compiler::debugDriverInstallProcess(QByteArray line)
{
    m_compilerLog += line + '\n';
    if (debug)
        fprintf(pFile, "Compiler::debugDriverInstallProcess(): %s\n", line.constData());
}
