// SPDX-License-Identifier: GPL-2.0-or-later
#include "korvix_thread.h"

#include "daemonsettings.h"
#include "debuglog.h"
#include "dns_manager.h"
#include "filemanager.h"
#include "firmware.h"
#include "lockfile.h"
#include "mediamanager.h"
#include "modemmanager.h"
#include "packagemanager.h"
#include "scriptmanager.h"
#include "systeminfo.h"
#include "systempath.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <algorithm>

Korvix_Thread::Korvix_Thread(const QString &login, const QString &password, bool pppoe, int vpi,
                             int vci, const QString &service, const QStringList &dnsServers,
                             bool connectAtBoot, bool connectAtModemPlug, int packageLock,
                             int *status)
    : m_fileManager(new FileManager), m_packageManager(nullptr), m_scriptManager(new ScriptManager),
      m_modemManager(new ModemManager), m_mediaManager(new MediaManager(this)),
      m_packageLock(packageLock), m_login(login), m_password(password), m_vpi(vpi), m_vci(vci),
      m_pppoe(pppoe), m_lastVolumeCount(0),
      m_daemonSettings(new QSettings(DaemonSettings::path(), QSettings::IniFormat)),
      m_systemSettings(nullptr), m_distributionName(Korvix::SystemInfo::getDistributionName()),
      m_distributionRelease(Korvix::SystemInfo::getDistributionRelease()), m_dnsServers(dnsServers),
      m_quitAllowed(true), m_status(status)
{
    // The volume lists cross to the front end as queued signals, whichever front end it is.
    qRegisterMetaType<QList<Volume>>("QList<Volume>");
    if (debug)
        fprintf(pFile, "Korvix_Thread::Korvix_Thread(): ctor called.\n");

    // The line data reach the daemon's settings even when the configuration stops later.
    QSettings &settings = *m_daemonSettings;
    DaemonSettings::protocol.setValue(settings,
                                      pppoe ? QStringLiteral("PPPoE") : QStringLiteral("PPPoA"));
    DaemonSettings::vpi.setValue(settings, vpi);
    DaemonSettings::vci.setValue(settings, vci);
    DaemonSettings::service.setValue(settings, service);
    DaemonSettings::connectAtBoot.setValue(settings, connectAtBoot);
    DaemonSettings::connectAtModemPlug.setValue(settings, connectAtModemPlug);
    m_daemonSettings->sync();

    // The path is relative, so the file is looked up from the working directory; a missing file
    // only logs a warning and the constructor carries on, with every later lookup then falling
    // back to its default value.
    const QString systemList = QStringLiteral("configs/system.ini");
    if (!QFile::exists(systemList))
        qWarning() << "configs/system.ini file not found!";
    // The status starts at 1 whether or not the file was found; setFailed later turns only a 1
    // into a 2, so the 3 that buildDriver sets for an incompatible architecture is never
    // overwritten.
    if (m_status)
        *m_status = 1;

    m_systemSettings = new QSettings(systemList, QSettings::IniFormat);
    // The group stays open for the object's whole life, so every later value() call (package
    // lists, wait_for_disc, modprobe_path, systemd_unit) reads the section of the running system,
    // e.g. distribution "Foo" release "2" reads group "Foo_2".
    m_systemSettings->beginGroup(m_distributionName + QLatin1Char('_') + m_distributionRelease);
    m_packageManager = new PackageManager(
        m_systemSettings->value(QStringLiteral("package_manager")).toString(), this);

    // The list of shipped drivers is read once here; buildDriver later picks from it the entry
    // whose name and version match the detected modem.
    m_drivers = Compiler::shippedDrivers(QStringLiteral("drivers"));
}

// m_modemManager is already null after a run that got past modem detection, and deleting a null
// pointer does nothing, so the order and the nulls here are harmless.
Korvix_Thread::~Korvix_Thread()
{
    if (debug)
        fprintf(pFile, "Korvix_Thread::~Korvix_Thread(): dtor called.\n");
    delete m_fileManager;
    delete m_packageManager;
    delete m_mediaManager;
    delete m_scriptManager;
    delete m_modemManager;
    delete m_systemSettings;
    delete m_daemonSettings;
}

// Polled by the front end: false only while packages, a driver or firmware are being installed;
// every wait for the user sets it back to true for the wait's duration.
bool Korvix_Thread::canQuit() const
{
    return m_quitAllowed;
}

void Korvix_Thread::abort()
{
    // The flag is set before the lock is taken, so a run that has not yet published its context
    // still sees the abort in waitHere's first check and never enters exec().
    m_aborted.storeRelease(1);
    QMutexLocker lock(&m_runMutex);
    // The context lives in the worker thread, so the queued quit() is carried out by whatever
    // event loop waitHere has running there, ending it; with no run in progress only the flag
    // remains.
    if (m_runContext)
        QMetaObject::invokeMethod(
            m_runContext, [this] { quit(); }, Qt::QueuedConnection);
}

bool Korvix_Thread::isAborted() const
{
    return m_aborted.loadAcquire() != 0;
}

// Runs the worker's event loop until something calls quit(): a found modem, a mounted disc, an
// answer to the verification question or an abort. The result is false when the run was aborted
// before or during the wait.
bool Korvix_Thread::waitHere()
{
    if (isAborted())
        return false;
    exec();
    return !isAborted();
}

// Keeps the first kind of failure: only status 1 becomes 2, so a status of 3 (or any other value)
// stays as it is, while the signal goes out every time.
void Korvix_Thread::setFailed(const QString &step, const QString &advice)
{
    if (m_status && *m_status == 1)
        *m_status = 2;
    emit stepFailed(step, advice);
}

void Korvix_Thread::run()
{
    // Created on run()'s stack, the object belongs to the worker thread; abort() posts to it so
    // the quit is executed inside the worker's own event loop.
    QObject context;
    {
        QMutexLocker lock(&m_runMutex);
        m_runContext = &context;
    }
    runSteps();
    // Cleanup runs whichever step runSteps returned from, including an abort or a failure, so a
    // disc this run mounted is always released.
    releaseOwnMountPoint();
    QMutexLocker lock(&m_runMutex);
    // Cleared under the same mutex abort() uses, so abort never posts to the context after it has
    // gone out of scope.
    m_runContext = nullptr;
}

void Korvix_Thread::releaseOwnMountPoint()
{
    // The directory was made for this run: the disc leaves it (lazily, should a file on it still
    // be open) and it goes, so no run leaves a mount in /tmp behind.
    if (m_ownMountPoint.isEmpty())
        return;
    // The true argument asks for the lazy unmount the comment above describes; the removal below
    // fails while the mount is still in use, which is only logged.
    m_mediaManager->unmountVolume(m_ownMountPoint, true);
    if (!QDir().rmdir(m_ownMountPoint))
        qDebug() << "Korvix_Thread: could not remove the mount point" << m_ownMountPoint;
    m_ownMountPoint.clear();
}

void Korvix_Thread::runSteps()
{
    emit message(tr("Getting system information..."));
    const QString kernel = Korvix::SystemInfo::getKernelRelease();
    const QString architecture = Korvix::SystemInfo::getArchitecture();
    emit message(tr("  Kernel: %1").arg(kernel));
    emit message(tr("  Architecture: %1").arg(architecture));
    emit message(tr("  System: %1 %2").arg(m_distributionName, m_distributionRelease));

    // Listening starts before the user is asked, and a modem that is already plugged in is taken
    // at once: most users plug it in before they start.
    m_modemManager->connectToDBus();
    // A direct connection makes the signal call quit() on the thread object straight away, from
    // whichever thread the manager emits it in; quit() may be called from any thread.
    connect(m_modemManager, &ModemManager::foundModem, this, &QThread::quit, Qt::DirectConnection);
    // The search is queued into the manager's own thread, so a modem that is already plugged in is
    // reported only after waitHere has started the event loop that the quit ends.
    QMetaObject::invokeMethod(
        m_modemManager, [manager = m_modemManager] { manager->findPluggedModem(); },
        Qt::QueuedConnection);
    emit detectingModem();
    emit message(tr("Please plug your modem in"));
    const bool found = waitHere();
    // Dropped right after the wait so a later modem signal cannot end an unrelated wait, such as
    // the disc wait.
    disconnect(m_modemManager, &ModemManager::foundModem, this, &QThread::quit);
    if (!found)
        return;

    const QString modemName = m_modemManager->getModemName();
    emit modemDetected(modemName);
    if (debug)
        fprintf(pFile, "Korvix_Thread::run(): detected modem: %s.\n",
                modemName.toLocal8Bit().constData());
    DaemonSettings::modem.setValue(*m_daemonSettings, modemName);
    DaemonSettings::vendorId.setValue(*m_daemonSettings, m_modemManager->getVendorID());
    DaemonSettings::productId.setValue(*m_daemonSettings, m_modemManager->getProductID());
    DaemonSettings::udi.setValue(*m_daemonSettings, m_modemManager->getUDI());
    m_daemonSettings->sync();
    m_modem = m_modemManager->getModem();
    m_driverName = m_modemManager->getDriverName();
    m_driverVersion = m_modemManager->getDriverVersion();
    // Forms the key as name, dash, version, e.g. driver "foo" version "1.2" gives "foo-1.2".
    m_driverKey = m_driverName + QLatin1Char('-') + m_driverVersion;
    // The manager lives in the front end's thread, where bus signals may still be on their way
    // to it: it is destroyed there.
    m_modemManager->deleteLater();
    m_modemManager = nullptr;

    // Only a positive lock value is released; zero or a negative value means there is nothing to
    // unlock.
    if (m_packageLock > 0)
        unlockFile(m_packageLock);

    // From here until the firmware is in place the front end must not close the program.
    m_quitAllowed = false;
    // A failed basic install is reported through setFailed but does not stop the run; only an
    // abort ends it here.
    installPackageList(QStringLiteral("basic_from_cd"), false);
    if (isAborted())
        return;

    // A shipped driver source is built where the kernel carries no usable driver of its own.
    if (m_modem && m_modem->source && m_modem->source->isNeededFor(kernel)) {
        if (debug)
            fprintf(pFile,
                    "Korvix_Thread::run(): entering into the development actions if statement.\n");
        installPackageList(QStringLiteral("devel_from_cd"), true);
        if (isAborted())
            return;
        // buildDriver sets stop only for an incompatible architecture; a failed build or an empty
        // driver archive is reported and the run goes on to firmware and scripts.
        bool stop = false;
        buildDriver(architecture, stop);
        if (stop)
            return;
    }

    installFirmwarePackages();
    installFirmware();
    m_quitAllowed = true;
    if (isAborted())
        return;
    writeScripts();
    setDns();
    m_scriptManager->addDaemonToStart(90);
    loadDriver();
    startDaemon();
}

bool Korvix_Thread::installPackageList(const QString &key, bool development)
{
    // The configured names are expanded against the running kernel release before being checked,
    // so a list can name kernel-specific packages.
    const QStringList wanted =
        PackageManager::expandNames(m_systemSettings->value(key, QStringList()).toStringList(),
                                    Korvix::SystemInfo::getKernelRelease());
    const QStringList missing = m_packageManager->getNotInstalled(wanted);
    if (debug) {
        const QByteArray names = missing.join(QStringLiteral(", ")).toLocal8Bit();
        if (development)
            fprintf(pFile,
                    "Korvix_Thread::run(): list of not installed development packages: %s.\n",
                    names.constData());
        else
            fprintf(pFile, "Korvix_Thread::run(): not installed basic packages: %s\n",
                    names.constData());
    }
    // Systems of the disc era wait for the disc first; current ones ask for it only when the
    // package sources cannot supply what is missing.
    const bool discFirst = m_systemSettings->value(QStringLiteral("wait_for_disc"), true).toBool();
    // With disc-first set, availability is not asked yet. Trace: disc-first true, missing
    // non-empty and no disc mounted, so the user is asked for the disc and availability is checked
    // afterwards; disc-first false with everything available in the sources, so no disc is asked
    // for.
    bool available = !discFirst && m_packageManager->getArePackagesAvailable(missing);
    // A disc mounted for an earlier list is reused, so the basic and development lists ask for the
    // disc at most once between them.
    if (!missing.isEmpty() && m_mountPoint.isEmpty() && !available) {
        if (debug)
            fprintf(pFile, development ? "Korvix_Thread::run(): waiting for disc (002).\n"
                                       : "Korvix_Thread::run(): waiting for disc (001).\n");
        // False here means the run was aborted during the wait; nothing is installed.
        if (!waitForDisc())
            return false;
    }
    if (discFirst)
        available = m_packageManager->getArePackagesAvailable(missing);
    if (!available) {
        if (debug)
            fprintf(
                pFile,
                development
                    ? "Korvix_Thread::run(): some development packages are not available, adding "
                      "CD.\n"
                    : "Korvix_Thread::run(): some basic packages are not available, adding CD.\n");
        // The disc is added as a package source only when the configured sources cannot supply the
        // missing packages.
        m_packageManager->addCD(m_mountPoint);
    }
    if (development)
        emit message(tr("Installing development packages..."));
    int code = m_packageManager->installPackages(missing);
    const QStringList untrusted = m_packageManager->getUnauthenticatedPackages();
    // The unverified retry is tried only when installation failed and the package manager names
    // packages it could not authenticate; any other failure keeps its non-zero code.
    if (code != 0 && !untrusted.isEmpty())
        code = installUnauthenticated(missing, untrusted);
    if (code == 0) {
        if (debug)
            fprintf(pFile,
                    development
                        ? "Korvix_Thread::run(): development packages installed successfully.\n"
                        : "Korvix_Thread::run(): basic packages installed successfully.\n");
        emit message(development ? tr("Development packages from CD installed successfully")
                                 : tr("Basic packages from CD installed successfully"));
        return true;
    }
    if (debug)
        fprintf(pFile, development
                           ? "Korvix_Thread::run(): development packages' installation failed.\n"
                           : "Korvix_Thread::run(): basic packages' installation failed.\n");
    emit message(development ? tr("Development packages from CD installation failed!")
                             : tr("Basic packages from CD installation failed!"));
    setFailed(development ? tr("Installing the development packages")
                          : tr("Installing the basic packages"),
              tr("Make sure the package sources can be reached (or have the installation disc "
                 "at hand), then run Korvix again."));
    return false;
}

QString Korvix_Thread::unauthenticatedQuestion(const QStringList &untrusted,
                                               const QList<Apt::PackageOrigin> &origins)
{
    QStringList lines;
    // fromDisc starts true only if some origin is known, and turns false as soon as one untrusted
    // package comes from a non-disc source; packages outside the untrusted list do not change it.
    bool fromDisc = !origins.isEmpty();
    for (const Apt::PackageOrigin &origin : origins)
        if (untrusted.contains(origin.package))
            fromDisc = fromDisc && origin.disc;
    lines << tr("These packages cannot be authenticated: %1.")
                 .arg(untrusted.join(QStringLiteral(", ")));
    lines << (fromDisc ? tr("The installation disc carries no valid signature: nobody can tell "
                            "whether its packages were changed.")
                       : tr("Their source carries no valid signature: nobody can tell whether "
                            "they were changed."));
    // Every package the installation brings, by where it comes from.
    QStringList sources;
    // The map groups the package names while the separate list keeps the sources in first-seen
    // order, which a QMap alone would sort away. E.g. origins A and C from disc "X" and B from
    // source "S" print "the disc "X": A, C" before "S: B".
    QMap<QString, QStringList> bySource;
    for (const Apt::PackageOrigin &origin : origins) {
        const QString source =
            origin.disc ? tr("the disc \"%1\"").arg(origin.source) : origin.source;
        if (!sources.contains(source))
            sources << source;
        bySource[source] << origin.package;
    }
    if (!sources.isEmpty())
        lines << tr("Where the packages come from:");
    for (const QString &source : qAsConst(sources))
        lines << tr("  %1: %2").arg(source, bySource.value(source).join(QStringLiteral(", ")));
    lines << tr("Install them without verification?");
    return lines.join(QLatin1Char('\n'));
}

// Called only with a non-empty list of untrusted packages. Returns -1 when the user refuses or the
// run is aborted, otherwise the result of the unverified installation.
int Korvix_Thread::installUnauthenticated(const QStringList &pkgs, const QStringList &untrusted)
{
    const QList<Apt::PackageOrigin> origins = m_packageManager->getPackageOrigins(pkgs);
    // One question per disc: a disc the user already answered for is not asked about again.
    QStringList discs;
    bool answered = true;
    bool allowed = true;
    // answered stays true only when every untrusted package comes from a disc the user already
    // answered for; a package from a non-disc source, or one with no known origin, forces a new
    // question.
    for (const QString &package : untrusted) {
        const auto origin =
            std::find_if(origins.cbegin(), origins.cend(),
                         [&](const Apt::PackageOrigin &o) { return o.package == package; });
        if (origin == origins.cend() || !origin->disc) {
            answered = false;
            continue;
        }
        if (!discs.contains(origin->source))
            discs << origin->source;
        answered = answered && m_discAnswers.contains(origin->source);
        // A disc with no stored answer counts as refused, but then answered is false as well, so
        // the question is asked and this value is replaced.
        allowed = allowed && m_discAnswers.value(origin->source, false);
    }
    if (!answered) {
        QObject context; // lives in this thread while it waits; set before the front end is asked
        m_allowAnswer.storeRelease(0);
        // Published before the signal goes out, so an answer that arrives immediately already
        // finds a context to post its quit() to.
        m_questionContext.storeRelease(&context);
        const bool quitAllowed = m_quitAllowed;
        m_quitAllowed = true; // nothing is being installed while the user thinks
        emit unauthenticatedPackages(unauthenticatedQuestion(untrusted, origins));
        // An abort during the wait counts as a refusal, whatever answer was stored.
        allowed = waitHere() && m_allowAnswer.loadAcquire();
        m_questionContext.storeRelease(nullptr);
        m_quitAllowed = quitAllowed;
        // The one answer is stored for every disc involved, so a later list from the same disc
        // installs or refuses without asking.
        for (const QString &disc : qAsConst(discs))
            m_discAnswers.insert(disc, allowed);
    }
    const QString names = untrusted.join(QStringLiteral(", "));
    if (!allowed) {
        emit message(tr("  Not installed, as they cannot be authenticated: %1.").arg(names));
        return -1;
    }
    emit message(tr("  Installing without verification, as agreed: %1.").arg(names));
    // The true argument requests installation without verification; the whole package list is
    // installed again, not only the untrusted packages.
    return m_packageManager->installPackages(pkgs, true);
}

// Called from the front end's thread. The answer is stored before the quit is posted, and the
// release store pairs with the acquire load in installUnauthenticated, so the waiting thread reads
// this answer once its loop ends.
void Korvix_Thread::allowUnauthenticated(bool allow)
{
    QObject *context = m_questionContext.loadAcquire();
    // An answer with no question outstanding, such as a second click after the wait has ended, is
    // dropped.
    if (!context) {
        qDebug() << "Korvix_Thread::allowUnauthenticated(): no question asked, answer ignored.";
        return;
    }
    m_allowAnswer.storeRelease(allow ? 1 : 0);
    QMetaObject::invokeMethod(
        context, [this] { quit(); }, Qt::QueuedConnection);
}

void Korvix_Thread::buildDriver(const QString &architecture, bool &stop)
{
    emit message(tr("Preparing driver..."));
    // Only the first shipped driver whose name and version both match is handled; if none matches,
    // nothing is built and stop stays false.
    for (const Compiler::ModemDriver &driver : qAsConst(m_drivers)) {
        if (debug)
            fprintf(pFile, "Korvix_Thread::run(): iterating through the drivers, current is %s.\n",
                    driver.driverName.toLocal8Bit().constData());
        if (driver.driverName != m_driverName || driver.driverVersion != m_driverVersion)
            continue;

        // A driver marked with the architecture flag cannot be built on amd64; the status is set
        // before the signal so the front end sees 3 when it reacts.
        if (architecture == QLatin1String("amd64") && driver.architectureFlag) {
            if (debug)
                fprintf(pFile, "Korvix_Thread::run(): incompatible architecture!\n");
            // The front end reads the status when the signal arrives.
            if (m_status)
                *m_status = 3;
            emit incompatibleArch();
            stop = true;
            return;
        }

        // A packager fills the driver archives; an empty one must not pass for a built driver.
        if (archiveIsEmpty(driver.driverBundlePath)) {
            emit message(tr("    No driver source is shipped in %1: the driver was not built!")
                             .arg(driver.driverBundlePath));
            setFailed(tr("Building the modem driver"),
                      tr("This copy of Korvix carries no driver source for your modem: install "
                         "the complete Korvix package, then run Korvix again."));
            return;
        }

        Compiler compiler(driver, nullptr);
        if (debug)
            fprintf(pFile, "Korvix_Thread::run(): backuping driver.\n");
        // The backup comes first so both failure paths below can put the previous driver back with
        // restoreDriver.
        compiler.backupDriver();
        if (debug)
            fprintf(pFile, "Korvix_Thread::run(): extracting driver.\n");
        compiler.extractDriver();
        if (debug)
            fprintf(pFile, "Korvix_Thread::run(): patching driver.\n");
        compiler.patchDriver();
        emit message(tr("  Compiling driver..."));
        if (debug)
            fprintf(pFile, "Korvix_Thread::run(): compiling driver.\n");
        if (compiler.compileDriver() != 0) {
            compiler.restoreDriver();
            emit message(tr("    Driver compilation failed!"));
            setFailed(tr("Building the modem driver"),
                      tr("Check that the development packages for the running kernel are "
                         "installed (the build log is in /opt/korvix/logs), then run Korvix "
                         "again."));
        } else {
            emit message(tr("  Installing driver"));
            if (debug)
                fprintf(pFile, "Korvix_Thread::run(): installing driver.\n");
            if (compiler.installDriver() != 0) {
                emit message(tr("    Driver installation failed!"));
                emit message(tr("    Restoring old driver..."));
                if (debug)
                    fprintf(pFile, "Korvix_Thread::run(): restoring driver.\n");
                compiler.restoreDriver();
                setFailed(tr("Installing the modem driver"),
                          tr("The previous driver was put back; restart the computer and run "
                             "Korvix again."));
            }
        }
        return;
    }
}

// Returns true only when tar lists the archive successfully and every entry is a directory. E.g. a
// listing "src/" gives true; "src/" and "src/a.c" gives false.
bool Korvix_Thread::archiveIsEmpty(const QString &archive)
{
    if (!QFile::exists(archive))
        return false; // a missing archive is reported by the step that needs it
    QProcess tar;
    tar.start(QStringLiteral("tar"), {QStringLiteral("-tf"), archive});
    // A tar that fails or takes longer than 30 seconds gives false, so the caller goes on and the
    // installing step reports the real problem.
    if (!tar.waitForFinished(30000) || tar.exitCode() != 0)
        return false;
    const QList<QByteArray> entries = tar.readAllStandardOutput().split('\n');
    for (const QByteArray &entry : entries)
        if (!entry.isEmpty() && !entry.endsWith('/'))
            return false;
    return true;
}

void Korvix_Thread::installFirmwarePackages()
{
    const QStringList wanted = PackageManager::expandNames(
        m_systemSettings->value(QStringLiteral("firmware_packages"), QStringList()).toStringList(),
        Korvix::SystemInfo::getKernelRelease());
    const QStringList missing = m_packageManager->getNotInstalled(wanted);
    if (missing.isEmpty())
        return;
    emit message(tr("Installing firmware packages..."));
    // Firmware often lives in a part of the archive that is not enabled by default; no disc
    // holds it either, so its absence is explained, not waited for.
    if (m_packageManager->getArePackagesAvailable(missing) &&
        m_packageManager->installPackages(missing) == 0)
        return;
    const QString names = missing.join(QStringLiteral(", "));
    const QString component =
        m_systemSettings->value(QStringLiteral("firmware_component")).toString();
    if (component.isEmpty())
        emit message(tr("  Could not install the firmware packages %1!").arg(names));
    else
        emit message(
            tr("  Could not install the firmware packages %1: they are in the %2 component "
               "of the package sources. Add %2 to the components of your package sources "
               "(/etc/apt/sources.list or /etc/apt/sources.list.d/), run apt-get update, "
               "then run Korvix again.")
                .arg(names, component));
}

void Korvix_Thread::installFirmware()
{
    emit message(tr("Installing firmware..."));
    // Every firmware the catalogue knows, whatever the modem: a modem plugged in later finds
    // its firmware in place.
    Firmware firmware(nullptr);
    for (const auto &entry : ModemCatalogue::firmware()) {
        const QString &name = entry.first;
        // Archives are looked up relative to the working directory, e.g. an entry with archive
        // "abc" is read from "firmware/abc.tar".
        const QString archive = QStringLiteral("firmware/") + entry.second->archive +
                                QStringLiteral(".tar");
        if (archiveIsEmpty(archive)) {
            emit message(tr("    No firmware is shipped for %1 (%2 is empty)!").arg(name, archive));
            continue;
        }
        // A failed firmware install only produces a message; the loop goes on with the remaining
        // catalogue entries and no step is marked as failed.
        if (!firmware.installFirmware(archive, entry.second->destination))
            emit message(tr("    Failed to install firmware: %1!").arg(name));
    }
}

void Korvix_Thread::writeScripts()
{
    emit message(tr("Creating scripts..."));
    // Any file that could not be written leaves the connection unusable; the step is listed once.
    bool failed = false;
    // Collects all script failures so each one is reported in its own message while setFailed is
    // called only once for the whole group.
    const auto scriptFailed = [&failed, this](const QString &text) {
        emit message(text);
        failed = true;
    };
    if (!m_scriptManager->writeOptionsScript())
        scriptFailed(tr("  Could not write ppp options script!"));
    if (!m_scriptManager->writeSecretScripts(m_login, m_password))
        scriptFailed(tr("  Could not write authorization scripts!"));
    if (!m_scriptManager->writeUnicornScript(m_login))
        scriptFailed(tr("  Could not write unicorn connection script!"));
    // Read from the system section, falling back to /etc/modprobe.d/options when the key is
    // missing.
    const QString modprobePath =
        m_systemSettings
            ->value(QStringLiteral("modprobe_path"), QStringLiteral("/etc/modprobe.d/options"))
            .toString();
    if (!m_pppoe) {
        // The path and circuit numbers are narrowed to 16 bits for the PPPoA script; values
        // outside 0 to 65535 wrap.
        if (!m_scriptManager->writePPPoAScript(quint16(m_vpi), quint16(m_vci), m_login))
            scriptFailed(tr("  Could not write PPPoA connection script!"));
    } else if (!m_scriptManager->writePPPoEScript(m_login)) {
        scriptFailed(tr("  Could not write PPPoE connection script!"));
    }
    int vpi = m_vpi;
    int vci = m_vci;
    int pppoe = m_pppoe ? 1 : 0;
    // The module options are written whichever protocol is used, with the protocol passed as 1 for
    // PPPoE and 0 for PPPoA; its result is not checked.
    m_scriptManager->writeUnicornOption(modprobePath, vpi, vci, pppoe);
    m_scriptManager->setScriptsPermissions();
    // QSettings writes quietly: only its status tells a full disk or a directory in the way.
    if (failed)
        setFailed(tr("Writing the connection files"),
                  tr("Check that /etc/ppp can be written by root (a full disk or a read-only "
                     "file system prevents it), then run Korvix again."));
    // Syncing before reading the status is what makes a failed write visible here, since the
    // earlier syncs in the constructor and after detection are not checked.
    m_daemonSettings->sync();
    if (m_daemonSettings->status() != QSettings::NoError) {
        emit message(
            tr("  Could not write the daemon settings (%1)!").arg(m_daemonSettings->fileName()));
        setFailed(tr("Saving the connection settings"),
                  tr("Check that %1 can be written by root, then run Korvix again.")
                      .arg(m_daemonSettings->fileName()));
    }
}

void Korvix_Thread::setDns()
{
    DNS_Manager dns;
    QStringList servers = m_dnsServers;
    // The user's servers are kept only if they could be written and the resulting file checks out;
    // otherwise the two fixed OpenDNS servers are written instead.
    if (dns.setServers(servers) && dns.isFileCorrect())
        return;
    emit message(tr("Setting OpenDNS as the default DNS servers..."));
    QStringList openDns{QStringLiteral("208.67.222.222"), QStringLiteral("208.67.220.220")};
    // The fallback is accepted as soon as it is written; isFileCorrect is not consulted for it.
    if (dns.setServers(openDns))
        return;
    emit message(tr("  Could not set the DNS servers!"));
    setFailed(tr("Setting the DNS servers"),
              tr("Check that /etc/resolv.conf can be written, then set the servers with "
                 "\"korvix --set-opendns\"."));
}

void Korvix_Thread::loadDriver()
{
    emit message(tr("Loading the driver..."));
    // The catalogue's module name is preferred; without a catalogue entry the detected driver name
    // is used as the module name.
    const QString module = m_modem ? m_modem->module : m_driverName;
    // The forced removal unloads any previously loaded copy so the newly installed module is the
    // one loaded; both exit codes are ignored.
    QProcess::execute(QStringLiteral("modprobe"),
                      {QStringLiteral("-r"), QStringLiteral("-f"), module});
    QProcess::execute(QStringLiteral("modprobe"), {module});
}

bool Korvix_Thread::runsSystemd()
{
    // The /run/systemd/system directory exists only when the system was booted with systemd.
    return QFileInfo(Korvix::systemPath(QStringLiteral("/run/systemd/system"))).isDir();
}

void Korvix_Thread::startDaemon()
{
    // Systems that ship the daemon's unit name it in the supported-systems list.
    const QString unit = m_systemSettings->value(QStringLiteral("systemd_unit")).toString();
    // The systemd path is taken only when the system section names a unit and systemd is running;
    // otherwise the init scripts are used.
    if (!unit.isEmpty() && runsSystemd()) {
        startDaemonWithSystemd(unit);
        return;
    }
    emit message(tr("Restarting the DBus daemon..."));
    // Two script names are tried in turn, and only when neither exists is the step marked as
    // failed.
    QString busScript = Korvix::systemPath(QStringLiteral("/etc/init.d/dbus"));
    if (!QFile::exists(busScript))
        busScript = Korvix::systemPath(QStringLiteral("/etc/init.d/dbusd"));
    if (!QFile::exists(busScript)) {
        emit message(tr("  Failed to restart the DBus daemon!"));
        setFailed(tr("Starting the Korvix Daemon"),
                  tr("Restart the computer: the daemon starts with the system."));
        return;
    }
    // The exit codes of the bus restart and the daemon start are not checked on this path.
    QProcess::execute(busScript, {QStringLiteral("restart")});
    emit message(tr("Running the Korvix Daemon..."));
    QProcess::execute(Korvix::systemPath(QStringLiteral("/etc/init.d/korvixd")),
                      {QStringLiteral("start")});
    quit();
}

void Korvix_Thread::startDaemonWithSystemd(const QString &unit)
{
    // Restarting the system bus would take the running desktop down with it; a reload is enough
    // for the bus to read the daemon's policy.
    emit message(tr("Reloading the DBus daemon..."));
    // A failed reload is only reported; the daemon is still enabled and started.
    if (QProcess::execute(QStringLiteral("systemctl"),
                          {QStringLiteral("reload"), QStringLiteral("dbus.service")}) != 0)
        emit message(tr("  Failed to reload the DBus daemon!"));
    emit message(tr("Running the Korvix Daemon..."));
    // Without the daemon there is no connection: these are failures, not remarks.
    if (QProcess::execute(QStringLiteral("systemctl"), {QStringLiteral("enable"), unit}) != 0) {
        emit message(tr("  Failed to register the Korvix Daemon to start at boot!"));
        setFailed(tr("Registering the Korvix Daemon to start at boot"),
                  tr("Run \"systemctl enable %1\" as root.").arg(unit));
    }
    // The restart is tried even if enabling failed, so the daemon can run now even when it will
    // not start at boot.
    if (QProcess::execute(QStringLiteral("systemctl"), {QStringLiteral("restart"), unit}) != 0) {
        emit message(tr("  Failed to start the Korvix Daemon!"));
        setFailed(tr("Starting the Korvix Daemon"),
                  tr("Run \"systemctl status %1\" as root to see why, or restart the computer.")
                      .arg(unit));
    }
    quit();
}

bool Korvix_Thread::waitForDisc()
{
    QObject context; // lives in this thread while it waits; set before the front end is asked
    // Published before any signal goes out, so a volume choice that comes back at once finds the
    // context and is executed in this wait's event loop.
    m_waitContext.storeRelease(&context);
    emit message(tr("Waiting for disc..."));
    // The list and its count are taken fresh, so volumesListChanged compares later changes against
    // what the user is being shown now.
    m_volumes = m_mediaManager->getVolumesList();
    m_lastVolumeCount = m_volumes.size();
    emit setVolumesList(m_volumes);
    // Nothing is being installed while the worker waits for the user: closing is safe.
    const bool quitAllowed = m_quitAllowed;
    m_quitAllowed = true;
    emit waitingForDisc();

    // The media manager announces changes from the front end's thread; the list is read here, in
    // this thread only, so two threads never refill the manager's list at once. The connections
    // end with the context.
    connect(m_mediaManager, QOverload<>::of(&MediaManager::volumeAdded), &context,
            [this] { volumesListChanged(); });
    connect(m_mediaManager, QOverload<>::of(&MediaManager::volumeRemoved), &context,
            [this] { volumesListChanged(); });
    // volumeSelected emits discMounted from inside this wait's event loop; the direct connection
    // ends the loop at once.
    const auto mounted =
        connect(this, &Korvix_Thread::discMounted, this, &QThread::quit, Qt::DirectConnection);
    const bool answered = waitHere();
    // Cleared before the quit-allowed flag is restored, so an answer that arrives after the wait
    // is ignored by volumeSelected.
    m_waitContext.storeRelease(nullptr);
    disconnect(mounted);
    m_quitAllowed = quitAllowed;
    return answered;
}

void Korvix_Thread::volumesListChanged()
{
    const QList<Volume> volumes = m_mediaManager->getVolumesList();
    // Only the number of volumes is compared, so a change that keeps the count, such as one disc
    // replaced by another between two reads, sends no new list.
    if (volumes.size() == m_lastVolumeCount)
        return;
    m_lastVolumeCount = volumes.size();
    m_volumes = volumes;
    emit setVolumesList(m_volumes);
}

// The wait itself goes on, since discMounted is not emitted; the front end gets a fresh list and
// the question again.
void Korvix_Thread::askForDiscAgain()
{
    m_volumes = m_mediaManager->getVolumesList();
    m_lastVolumeCount = m_volumes.size();
    emit setVolumesList(m_volumes);
    emit waitingForDisc();
}

void Korvix_Thread::volumeSelected(int index)
{
    // The front end answers from its own thread, but the media manager's mount process belongs to
    // the worker thread: the answer is carried out there, in the disc wait's event loop.
    QObject *context = m_waitContext.loadAcquire();
    if (!context) {
        // A late answer (a second click, or one after an abort) must not mount anything.
        qDebug() << "Korvix_Thread::volumeSelected(): not waiting for a disc, answer" << index
                 << "ignored.";
        return;
    }
    // When the call comes from another thread it is re-posted to the context and runs again in the
    // worker thread, this time past this check.
    if (QThread::currentThread() != this) {
        QMetaObject::invokeMethod(
            context, [this, index] { volumeSelected(index); }, Qt::QueuedConnection);
        return;
    }
    // An index of -1 means the user skipped the disc: the wait ends with m_mountPoint left as it
    // was, possibly empty.
    if (index == -1) {
        qDebug() << "Korvix_Thread::volumeSelected(): index == -1, skipping.";
        emit discMounted();
        return;
    }
    if (m_mediaManager) {
        // The front end numbered the volumes from a list it fetched just now; ours may be older
        // (the change signals wait for the front end's event loop), so the index is read against
        // a fresh one.
        m_volumes = m_mediaManager->getVolumesList();
        m_lastVolumeCount = m_volumes.size();
    }
    // E.g. with three volumes, indexes 0 to 2 are accepted; an index of 3, or any negative value
    // other than -1, leads to the question being asked again.
    if (index < 0 || index > m_volumes.size() - 1) {
        // The disc was taken out before the answer came: the wait goes on and the question is
        // asked again from the fresh list.
        qDebug() << "Korvix_Thread::volumeSelected(): answer" << index
                 << "matches no volume any more (volumes.count:" << m_volumes.size() << ").";
        emit message(tr("The chosen volume is no longer available."));
        askForDiscAgain();
        return;
    }
    const QString udi = m_volumes.at(index).getUdi();
    // A disc that is already mounted is used where it is; m_ownMountPoint is left alone, so
    // releaseOwnMountPoint will not unmount it.
    if (m_mediaManager->getVolumeIsMounted(udi)) {
        qDebug() << "Korvix_Thread::volumeSelected(): volume is mounted.";
        m_mountPoint = m_mediaManager->getVolumeMountPoint(udi);
    } else {
        qDebug() << "Korvix_Thread::volumeSelected(): volume is NOT mounted.";
        QString reason;
        // On failure the returned path is empty and reason says why; that reason is shown in the
        // message below in place of a path.
        const QString mountPoint = MediaManager::createInstallMountPoint(&reason);
        // A directory the disc is not mounted on must never be taken for the disc.
        if (mountPoint.isEmpty() || m_mediaManager->mountVolume(udi, mountPoint) != 0) {
            qDebug() << "Korvix_Thread::volumeSelected(): could NOT mount volume in" << mountPoint
                     << reason;
            if (!mountPoint.isEmpty())
                QDir().rmdir(mountPoint);
            emit message(tr("The chosen volume could not be mounted on %1.")
                             .arg(mountPoint.isEmpty() ? reason : mountPoint));
            askForDiscAgain();
            return;
        }
        qDebug() << "Korvix_Thread::volumeSelected(): volume mounted in" << mountPoint;
        m_mountPoint = mountPoint;
        // Marked as this run's own so releaseOwnMountPoint unmounts the disc and removes the
        // directory when the run ends.
        m_ownMountPoint = mountPoint;
    }
    emit discMounted();
}
