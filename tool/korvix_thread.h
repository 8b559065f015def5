// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "apt.h"
#include "compiler.h"
#include "modemcatalogue.h"
#include "volume.h"

#include <QAtomicPointer>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QStringList>
#include <QThread>

class DNS_Manager;
class FileManager;
class MediaManager;
class ModemManager;
class PackageManager;
class QSettings;
class ScriptManager;

// Carries out one whole configuration in a thread of its own: modem, packages, driver, firmware,
// PPP files, DNS, start-up registration, and the daemon. Failed steps are reported as progress
// lines and the sequence goes on.
class Korvix_Thread : public QThread
{
    Q_OBJECT
public:
    Korvix_Thread(const QString &login, const QString &password, bool pppoe, int vpi, int vci,
                  const QString &service, const QStringList &dnsServers, bool connectAtBoot,
                  bool connectAtModemPlug, int packageLock, int *status);
    ~Korvix_Thread() override;

    // Where the front ends send the user with a diagnostic log.
    static constexpr char supportAddress[] = "support@korvix.org";

    bool canQuit() const;
    // Ends a modem or disc wait and makes run() return after the step it is in; callable from
    // any thread. The caller then waits for the thread.
    void abort();
    bool isAborted() const;

    // The question put to the user when packages cannot be authenticated: which ones, and where
    // every package of the installation comes from. Its last line is the question itself.
    static QString unauthenticatedQuestion(const QStringList &untrusted,
                                           const QList<Apt::PackageOrigin> &origins);

signals:
    void message(QString);
    // A step the connection needs has failed: what it was, and one sentence on what the user can
    // do about it. Comes with the progress line that reports the failure.
    void stepFailed(QString step, QString advice);
    void detectingModem();
    void modemDetected(QString name);
    void waitingForDisc();
    void setVolumesList(QList<Volume>);
    void discMounted();
    void incompatibleArch();
    // Packages cannot be authenticated (a disc without a signature): the front end asks the user
    // and answers with allowUnauthenticated(); the worker waits until it does.
    void unauthenticatedPackages(QString question);

public slots:
    void run() override;
    void volumeSelected(int index);
    void volumesListChanged();
    // The user's answer to unauthenticatedPackages(); callable from any thread.
    void allowUnauthenticated(bool allow);

private:
    // Runs this thread's event loop until quit() or abort(); false when aborted.
    bool waitHere();
    // A failed step that leaves the connection unusable: the front end shows the failure text
    // and lists the step with the advice.
    void setFailed(const QString &step, const QString &advice);
    void runSteps();
    // False when the wait ended by an abort.
    bool waitForDisc();
    void askForDiscAgain();
    // Unmounts the disc from the directory this run made for it, and removes that directory.
    void releaseOwnMountPoint();
    // Installs one of the package lists of system.ini, from the disc when the repositories
    // cannot supply it. Returns true on success.
    bool installPackageList(const QString &key, bool development);
    // After an installation apt refused for packages it cannot authenticate: asks the user
    // (once per disc) and installs again with them allowed if the user agrees; the exit code,
    // -1 when not agreed.
    int installUnauthenticated(const QStringList &pkgs, const QStringList &untrusted);
    void buildDriver(const QString &architecture, bool &stop);
    // Firmware from the distribution's packages; a failure is explained, not a failed step.
    void installFirmwarePackages();
    void installFirmware();
    void writeScripts();
    void setDns();
    void loadDriver();
    void startDaemon();
    void startDaemonWithSystemd(const QString &unit);
    // A system is taken to run systemd when /run/systemd/system exists.
    static bool runsSystemd();
    // An archive that holds no file: nothing was shipped for it.
    static bool archiveIsEmpty(const QString &archive);

    FileManager *m_fileManager;
    PackageManager *m_packageManager;
    ScriptManager *m_scriptManager;
    ModemManager *m_modemManager;
    MediaManager *m_mediaManager;
    int m_packageLock;
    QString m_login;
    QString m_password;
    int m_vpi;
    int m_vci;
    bool m_pppoe;
    QString m_driverName;
    QString m_driverVersion;
    QString m_driverKey;
    // The detected modem's record.
    const ModemCatalogue::Modem *m_modem = nullptr;
    QList<Volume> m_volumes;
    QString m_mountPoint;
    // Made and mounted by this run; empty when the disc was mounted already.
    QString m_ownMountPoint;
    int m_lastVolumeCount;
    QSettings *m_daemonSettings;
    QSettings *m_systemSettings;
    QString m_distributionName;
    QString m_distributionRelease;
    QStringList m_dnsServers;
    QList<Compiler::ModemDriver> m_drivers;
    volatile bool m_quitAllowed;
    int *m_status;
    QAtomicPointer<QObject> m_waitContext;
    QAtomicPointer<QObject> m_questionContext; // set while the worker waits for the answer
    QAtomicInt m_allowAnswer;
    QMap<QString, bool> m_discAnswers; // whether the user let each disc's unsigned packages in

    // Lives in this thread while run() runs, so an abort reaches the event loop even when it
    // comes before the loop starts.
    QObject *m_runContext = nullptr;
    mutable QMutex m_runMutex;
    QAtomicInt m_aborted;
};
