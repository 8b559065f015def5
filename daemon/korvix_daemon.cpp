// SPDX-License-Identifier: GPL-2.0-or-later
#include "korvix_daemon.h"

#include "access.h"
#include "account.h"
#include "atomicfile.h"
#include "compilerthread.h"
#include "connectthread.h"
#include "daemonadaptor.h"
#include "daemonlog.h"
#include "daemonsettings.h"
#include "debuglog.h"
#include "halinterface.h"
#include "linestate.h"
#include "modemcatalogue.h"
#include "myprocess.h"
#include "netinterface.h"
#include "pppd.h"
#include "restartmodem.h"
#include "scriptmanager.h"
#include "supervision.h"
#include "systempath.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegExp>
#include <QSettings>
#include <QTimer>
#include <csignal>
#include <sys/stat.h>

namespace {
const QString serviceName = QStringLiteral("com.korvix.Daemon");
const QString objectPath = QStringLiteral("/com/korvix/Daemon");
const QString pppPidFile = QStringLiteral("/var/run/ppp-korvix.pid");
// A dropped link is tried again after 5 s, then 10, 20, ... and at most every 5 minutes.
constexpr int firstReconnectDelayMs = 5000;
constexpr int lastReconnectDelayMs = 300000;

QString pidFileOf(const QString &iface)
{
    return QStringLiteral("/var/run/") + iface + QStringLiteral(".pid");
}

// The first number in a pid file under the system root; 0 when there is none.
qint64 readPid(const QString &systemPath)
{
    QFile file(Korvix::systemPath(systemPath));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return Monitoring::pidFromText(file.read(64));
}

quint64 readCounter(const QString &iface, const char *name, bool *ok)
{
    QFile file(QStringLiteral("/sys/class/net/") + iface + QStringLiteral("/statistics/") +
               QLatin1String(name));
    *ok = false;
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().trimmed().toULongLong(ok);
}

uint clampToUint(quint64 value)
{
    return value > 0xffffffffULL ? 0xffffffffU : uint(value);
}
} // namespace

Korvix_Daemon::Korvix_Daemon()
    : m_bus(QDBusConnection::systemBus()),
      m_settings(new QSettings(DaemonSettings::path(), QSettings::IniFormat, this)),
      m_compilerThread(new CompilerThread(QString(), this)), m_lastAddedUdi(QStringLiteral("#")),
      m_newModemUdi(QStringLiteral("#")), m_deviceCheckTimer(new QTimer(this)),
      m_linkTimer(new QTimer(this)), m_connectionTimeRetry(new QTimer(this)),
      m_connectThread(new ConnectThread(&Korvix_Daemon::getModemState, this)),
      m_restartThread(new RestartModem(this)), m_pppd(new MyProcess(this)),
      m_attemptTimer(new QTimer(this)), m_dialWait(new QTimer(this)),
      m_reconnectTimer(new QTimer(this)), m_killTimer(new QTimer(this))
{
    Q_INIT_RESOURCE(daemon);
    DaemonLog::startNewLog();
    writeLog(QStringLiteral("KorvixDaemon::KorvixDaemon(): ctor invoked."));
    const QStringList keys = m_settings->allKeys();
    for (const QString &key : keys) {
        writeLog(QStringLiteral("KorvixDaemon::KorvixDaemon(): daemon.ini: %1 = %2")
                     .arg(key, m_settings->value(key).toString()));
    }
    new DaemonAdaptor(this);

    m_linkTimer->setInterval(1000);
    m_deviceCheckTimer->setSingleShot(true);
    m_connectionTimeRetry->setSingleShot(true);
    m_connectionTimeRetry->setInterval(1000);
    connect(m_linkTimer, &QTimer::timeout, this, &Korvix_Daemon::watchLink);
    connect(m_connectionTimeRetry, &QTimer::timeout, this, &Korvix_Daemon::getConnectionTime);
    connect(this, &Korvix_Daemon::connectionEstablished, this, &Korvix_Daemon::verifyDNS);
    connect(this, &Korvix_Daemon::connectionTerminated, this, &Korvix_Daemon::stopStatistics);

    connect(m_restartThread, &QThread::started, this, &Korvix_Daemon::restartModemStarted);
    connect(m_restartThread, &QThread::finished, this, &Korvix_Daemon::restartModemFinished);
    connect(m_connectThread, &QThread::started, this, &Korvix_Daemon::connectingStarted);
    connect(m_connectThread, &QThread::finished, this, &Korvix_Daemon::preparationFinished);
    connect(m_connectThread, &ConnectThread::synchronizing, this, &Korvix_Daemon::synchronizing);
    connect(m_connectThread, &ConnectThread::threadMessage, this, &Korvix_Daemon::writeLog);
    // pppd's output is read for as long as it runs, also after the attempt is over.
    connect(m_pppd, &MyProcess::lineAvailable, this, &Korvix_Daemon::debugConnecting);
    connect(m_pppd, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &Korvix_Daemon::pppdFinished);
    m_attemptTimer->setSingleShot(true);
    m_attemptTimer->setInterval(90000);
    connect(m_attemptTimer, &QTimer::timeout, this, &Korvix_Daemon::attemptTimedOut);
    m_dialWait->setInterval(200);
    connect(m_dialWait, &QTimer::timeout, this, &Korvix_Daemon::dialWhenAlone);
    m_reconnectTimer->setSingleShot(true);
    connect(m_reconnectTimer, &QTimer::timeout, this, &Korvix_Daemon::reconnect);
    m_killTimer->setSingleShot(true);
    m_killTimer->setInterval(3000);
    connect(m_killTimer, &QTimer::timeout, this, &Korvix_Daemon::killStragglers);
    connect(m_deviceCheckTimer, &QTimer::timeout, this, &Korvix_Daemon::verifyDevice);
    m_backoffMs = firstReconnectDelayMs;
}

Korvix_Daemon::~Korvix_Daemon()
{
    m_connectThread->cancel();
    m_connectThread->wait();
    m_restartThread->wait();
    m_compilerThread->wait();
    // A running pppd keeps the link when the daemon goes; only the pipe to it closes.
    m_pppd->disconnect(this);
}

int Korvix_Daemon::start()
{
    writeMissingBusPolicy();
    if (m_bus.isConnected())
        writeLog(QStringLiteral("KorvixDaemon::KorvixDaemon(): successfully connected to DBus."));
    else
        writeLog(QStringLiteral("KorvixDaemon::KorvixDaemon(): failed to connect to DBus!"));

    if (!m_bus.registerService(serviceName)) {
        writeLog(QStringLiteral("KorvixDaemon::KorvixDaemon(): failed to register the service!"));
        writeLog(QStringLiteral("KorvixDaemon::KorvixDaemon(): ") + m_bus.lastError().message());
        if (!debug)
            printf("KorvixDaemon::KorvixDaemon(): Failed to register the service!\n");
        return 1;
    }
    if (!m_bus.registerObject(objectPath, this, QDBusConnection::ExportAdaptors)) {
        writeLog(QStringLiteral("KorvixDaemon::KorvixDaemon(): failed to register the object!"));
        writeLog(QStringLiteral("KorvixDaemon::KorvixDaemon(): ") + m_bus.lastError().message());
        if (!debug)
            fprintf(stderr, "Failed to register the object!\n");
        return 2;
    }

    m_modemPlugged = getIsModemPlugged();
    testDriverAtStart();

    // Only HAL's own signals: anyone else on the bus could otherwise make the daemon drop the
    // line with a forged DeviceRemoved.
    const QString hal = QStringLiteral("org.freedesktop.Hal");
    const QString manager = QStringLiteral("/org/freedesktop/Hal/Manager");
    const QString managerInterface = QStringLiteral("org.freedesktop.Hal.Manager");
    m_bus.connect(hal, manager, managerInterface, QStringLiteral("DeviceAdded"), this,
                  SLOT(deviceAdded(QString)));
    m_bus.connect(hal, manager, managerInterface, QStringLiteral("DeviceRemoved"), this,
                  SLOT(deviceRemoved(QString)));

    if (m_modemPlugged && getConnectAtBoot() && getConnectionState() == 2) {
        writeLog(QStringLiteral("Korvix_Daemon(): modem is plugged in, connect at boot."));
        connectNow();
    }

    getModemState();

    if (getConnectionState() == 0) {
        // Started again under a running connection: pick the monitoring up where it was.
        DaemonLog::logConnectionEvent(QStringLiteral("Registered IP: ") + getIP(QString()));
        m_linkUp = true;
        m_rates.restart();
        m_linkTimer->start();
        getConnectionTime();
    }
    return 0;
}

void Korvix_Daemon::writeMissingBusPolicy()
{
    const QString path = Korvix::systemPath(QStringLiteral("/etc/dbus-1/system.d/korvix.conf"));
    if (QFileInfo::exists(path)) {
        writeLog(QStringLiteral("KorvixDaemon::KorvixDaemon(): korvix.conf exists."));
        return;
    }
    writeLog(QStringLiteral(
        "KorvixDaemon::KorvixDaemon(): korvix.conf does not exist! Creating a new one..."));
    QFile policy(QStringLiteral(":/korvix.conf"));
    QString error;
    if (!policy.open(QIODevice::ReadOnly) || !QDir().mkpath(QFileInfo(path).path()) ||
        !Korvix::writeFileAtomically(path, policy.readAll(), 0644, &error))
        writeLog(QStringLiteral("KorvixDaemon::KorvixDaemon(): could not write korvix.conf: ") +
                 error);
}

// The configured modem's driver must load; when it does not (a new kernel), it is rebuilt before
// the daemon answers anyone. The build thread is waited for directly: an event loop here would
// dispatch bus calls into an object that is not finished yet.
void Korvix_Daemon::testDriverAtStart()
{
    m_settings->sync();
    const int product = DaemonSettings::productId.value(*m_settings, 0);
    const int vendor = DaemonSettings::vendorId.value(*m_settings, 0);
    if (const ModemCatalogue::Modem *modem = ModemCatalogue::find(vendor, product))
        m_compilerThread->setDriverName(modem->module);
    // Without a configured modem there is no driver to test, and nothing to rebuild.
    if (m_compilerThread->driverName().isEmpty())
        return;
    const int code = m_compilerThread->testDriver();
    if (code == 0)
        return;
    writeLog(
        QStringLiteral("Korvix_Daemon::Korvix_Daemon: modem's driver test failed with code: ") +
        QString::number(code));
    m_compiling = true;
    emit compilingDriver();
    m_compilerThread->start();
    m_compilerThread->wait();
    m_compiling = false;
    emit compilationFinished(m_compilerThread->result() == CompilerThread::Success);
}

void Korvix_Daemon::writeLog(const QString &text)
{
    DaemonLog::writeLog(text);
}

bool Korvix_Daemon::callerMayChange(const char *method)
{
    if (!calledFromDBus())
        return true;
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionCredentials"));
    ask << message().service();
    const QDBusMessage answer = connection().call(ask);
    bool known = false;
    uint uid = 0;
    QList<uint> groups;
    if (answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()) {
        const QVariantMap credentials = qdbus_cast<QVariantMap>(answer.arguments().constFirst());
        if (credentials.contains(QStringLiteral("UnixUserID"))) {
            known = true;
            uid = credentials.value(QStringLiteral("UnixUserID")).toUInt();
        }
        // The groups the caller really had when it connected; without them, the user's groups.
        const QVariant ids = credentials.value(QStringLiteral("UnixGroupIDs"));
        if (ids.isValid())
            groups = qdbus_cast<QList<uint>>(ids);
        else if (known)
            groups = Access::groupsOfUser(uid);
    }
    if (known && Access::mayChange(uid, groups, Access::netdevGroup()))
        return true;
    writeLog(QStringLiteral("Korvix_Daemon::%1(): refused for %2: only root and the group netdev "
                            "may call it.")
                 .arg(QLatin1String(method), known ? QStringLiteral("uid ") + QString::number(uid)
                                                   : QStringLiteral("an unknown caller")));
    return false;
}

QString Korvix_Daemon::settingString(const QString &key)
{
    m_settings->sync();
    return m_settings->value(key, QStringLiteral("error")).toString();
}

// ---- settings ----

void Korvix_Daemon::setConnectAtBoot(bool connect)
{
    if (!callerMayChange("setConnectAtBoot"))
        return;
    DaemonSettings::connectAtBoot.setValue(*m_settings, connect);
    m_settings->sync();
}

void Korvix_Daemon::setConnectAtModemPlug(bool connect)
{
    if (!callerMayChange("setConnectAtModemPlug"))
        return;
    DaemonSettings::connectAtModemPlug.setValue(*m_settings, connect);
    m_settings->sync();
}

void Korvix_Daemon::setIdlenessTime(int idleness)
{
    if (!callerMayChange("setIdlenessTime"))
        return;
    if (idleness < 0) {
        writeLog(QStringLiteral("Korvix_Daemon::setIdlenessTime(): refused negative time %1.")
                     .arg(idleness));
        return;
    }
    DaemonSettings::idleness.setValue(*m_settings, idleness);
    m_settings->sync();
}

bool Korvix_Daemon::getConnectAtBoot()
{
    m_settings->sync();
    return DaemonSettings::connectAtBoot.value(*m_settings, false);
}

bool Korvix_Daemon::getConnectAtModemPlug()
{
    m_settings->sync();
    return DaemonSettings::connectAtModemPlug.value(*m_settings, false);
}

int Korvix_Daemon::getIdlenessTime()
{
    m_settings->sync();
    return DaemonSettings::idleness.value(*m_settings, 0);
}

QString Korvix_Daemon::getVPI()
{
    return settingString(DaemonSettings::vpi.name());
}

QString Korvix_Daemon::getVCI()
{
    return settingString(DaemonSettings::vci.name());
}

QString Korvix_Daemon::getProtocol()
{
    return settingString(DaemonSettings::protocol.name());
}

QString Korvix_Daemon::getService()
{
    return settingString(DaemonSettings::service.name());
}

bool Korvix_Daemon::reply()
{
    return true;
}

bool Korvix_Daemon::getIsCompiling()
{
    return m_compiling;
}

// ---- connection ----

void Korvix_Daemon::establishConnection()
{
    if (callerMayChange("establishConnection"))
        connectNow();
}

// The daemon's own way in (boot, plug, adopted modem): no bus caller to check.
void Korvix_Daemon::connectNow()
{
    // One pppd at a time: a second call while connecting or connected changes nothing.
    if (m_connectThread->isRunning() || m_attemptActive) {
        writeLog(QStringLiteral("Can not establish connection, thread is still running!"));
        return;
    }
    if (getConnectionState() == 0) {
        writeLog(QStringLiteral(
            "Korvix_Daemon::establishConnection(): already connected, nothing to do."));
        return;
    }
    static const char *const diagnostics[] = {nullptr,
                                              "Modem is synchronizing, returning...",
                                              "Modem synchronization failed, returning...",
                                              nullptr,
                                              "Modem driver returned error, returning...",
                                              "Modem state is unknown, returning..."};
    const int state = getModemState();
    if (diagnostics[state])
        DaemonLog::trace(QLatin1String(diagnostics[state]));
    startAttempt();
}

void Korvix_Daemon::startAttempt()
{
    m_reconnectTimer->stop();
    m_connecting = true;
    m_attemptActive = true;
    m_pppdStarted = false;
    m_wantLink = true;
    m_connectThread->start();
}

void Korvix_Daemon::connectingStarted()
{
    m_connecting = true;
    emit setEnabledConnect(false);
    emit establishingConnection();
}

void Korvix_Daemon::preparationFinished()
{
    switch (m_connectThread->result()) {
    case ConnectThread::Ready:
        dial();
        break;
    case ConnectThread::NotSynchronized:
        finishAttempt(true);
        break;
    default:
        finishAttempt(false);
        break;
    }
}

void Korvix_Daemon::dial()
{
    // The password is read for one purpose: to keep it out of the log lines of this attempt.
    QFile secrets(Korvix::systemPath(QStringLiteral("/etc/ppp/pap-secrets")));
    m_secret.clear();
    if (secrets.open(QIODevice::ReadOnly)) {
        while (!secrets.atEnd()) {
            QString login;
            if (ScriptManager::parseSecretsLine(secrets.readLine(4096), &login, &m_secret))
                break;
        }
    }
    m_accountRefused = false;
    m_discoveryTimedOut = false;
    m_attemptTimer->start();
    // One pppd per link: one left from before (still negotiating, or started by hand) would dial
    // the same account beside the new one and take its pid files over.
    const QList<qint64> running = Supervision::runningLinkPppd();
    if (running.isEmpty() && m_pppd->state() == QProcess::NotRunning) {
        startPppd();
        return;
    }
    QStringList pids;
    for (qint64 pid : running)
        pids << QString::number(pid);
    writeLog(QStringLiteral("Korvix_Daemon::dial(): pppd %1 still runs for the link; ending it "
                            "first.")
                 .arg(pids.join(QLatin1Char(' '))));
    stopLinkPppd();
    m_dialWaitTicks = 0;
    m_dialWait->start();
}

void Korvix_Daemon::dialWhenAlone()
{
    if (!m_attemptActive) {
        m_dialWait->stop();
        return;
    }
    if (m_pppd->state() == QProcess::NotRunning && Supervision::runningLinkPppd().isEmpty()) {
        m_dialWait->stop();
        startPppd();
        return;
    }
    // SIGKILL follows SIGTERM after 3 s: what still runs after 10 s cannot be ended.
    if (++m_dialWaitTicks >= 50) {
        writeLog(QStringLiteral(
            "Korvix_Daemon::dialWhenAlone(): the earlier pppd does not end; not dialling."));
        finishAttempt(false);
    }
}

void Korvix_Daemon::startPppd()
{
    const QStringList arguments = m_connectThread->pppdArguments();
    writeLog(QStringLiteral("Korvix_Daemon::dial(): pppd ") + arguments.join(QLatin1Char(' ')));
    m_pppd->setEnvironment(m_connectThread->environment());
    m_pppdStarted = true;
    m_pppd->start(QStringLiteral("pppd"), arguments);
    m_linkTimer->start();
}

void Korvix_Daemon::attemptTimedOut()
{
    writeLog(QStringLiteral("Korvix_Daemon::attemptTimedOut(): pppd gave no answer in 90 s; its "
                            "output is still read."));
    finishAttempt(false);
}

void Korvix_Daemon::pppdFinished()
{
    const bool normal = m_pppd->exitStatus() == QProcess::NormalExit;
    const int code = normal ? m_pppd->exitCode() : -1;
    writeLog(QStringLiteral("Korvix_Daemon::pppdFinished(): pppd returned %1 (%2).")
                 .arg(code)
                 .arg(normal ? Pppd::exitCodeMeaning(code) : QStringLiteral("it was killed")));
    // An earlier pppd that ended while the next one waits is no news for the attempt.
    if (!m_attemptActive || !m_pppdStarted)
        return;
    if (normal && code == Pppd::exitAuthenticationFailed)
        accountRefused();
    // With updetach pppd's foreground process ends with 0 once the first network protocol is
    // up; the link's process goes on in the background. The link itself decides.
    watchLink();
}

void Korvix_Daemon::finishAttempt(bool notSynchronized)
{
    if (!m_attemptActive)
        return;
    m_attemptActive = false;
    m_attemptTimer->stop();
    m_dialWait->stop();
    m_connecting = false;
    emit setEnabledConnect(true);
    if (notSynchronized)
        emit synchronizationFailed();
    const int state = getConnectionState();
    emit connectionState(state);
    if (state != 0 && m_keepUp)
        scheduleReconnect();
}

void Korvix_Daemon::debugConnecting(const QByteArray &line)
{
    QString text = QString::fromLocal8Bit(line);
    if (!m_secret.isEmpty())
        text.replace(m_secret, QStringLiteral("****"));
    writeLog(QStringLiteral("Korvix_Daemon::debugConnecting(): ") + text);
    switch (Pppd::classify(text)) {
    case Pppd::Line::Connecting:
        qDebug() << "connectingRegExp";
        break;
    case Pppd::Line::LocalAddress:
        // pppd's word that IPCP is up; the interface's address has the last word.
        watchLink();
        break;
    case Pppd::Line::AuthenticationRefused:
        accountRefused();
        break;
    case Pppd::Line::DiscoveryTimeout:
        if (m_discoveryTimedOut)
            return;
        m_discoveryTimedOut = true;
        stopSuiteProcesses();
        m_connecting = false;
        emit connectionTimeout();
        break;
    case Pppd::Line::Other:
        break;
    }
}

void Korvix_Daemon::accountRefused()
{
    // pppd reports one refusal in several lines and in its exit code: the user hears of it once.
    if (m_accountRefused)
        return;
    m_accountRefused = true;
    // The provider refused the account: trying again would only be refused again.
    m_connecting = false;
    m_keepUp = false;
    m_wantLink = false;
    m_reconnectTimer->stop();
    stopSuiteProcesses();
    emit invalidAccountData();
}

bool Korvix_Daemon::linkIsUp()
{
    return !NetInterface::ipv4Address(getInterface()).isEmpty();
}

// Once a second while pppd runs or the link is up, and at once on pppd's news: the link is up
// when its interface has its IPv4 address, however that was announced (with IPv6CP up first,
// pppd detaches before IPCP and its "local IP address" line goes only to the system log).
void Korvix_Daemon::watchLink()
{
    const bool up = linkIsUp();
    if (m_linkUp) {
        if (up)
            getTransmissionStatistics(QString());
        else
            linkLost();
        return;
    }
    if (up && m_wantLink) {
        linkCameUp();
        return;
    }
    const bool pppdRuns =
        m_pppd->state() != QProcess::NotRunning || !Supervision::runningLinkPppd().isEmpty();
    // pppd ended, or detached and then gave up, before the link came up.
    if (m_attemptActive && m_pppdStarted && !pppdRuns)
        finishAttempt(false);
    if (!m_attemptActive && !pppdRuns)
        m_linkTimer->stop();
}

void Korvix_Daemon::linkCameUp()
{
    m_linkUp = true;
    m_connecting = false;
    m_keepUp = true;
    m_backoffMs = firstReconnectDelayMs;
    // A new connection's counters start again from 0: rates begin a new series, a second from
    // now.
    m_rates.restart();
    m_linkTimer->start();
    emit connectionEstablished();
    emit IP(getIP(QString()));
    emit defaultRoute(getDefaultRoute());
    getConnectionTime();
    finishAttempt(false);
}

void Korvix_Daemon::terminateConnection()
{
    if (callerMayChange("terminateConnection"))
        disconnectNow();
}

void Korvix_Daemon::disconnectNow()
{
    DaemonLog::trace(QStringLiteral("Korvix_Daemon::terminateConnection()"));
    m_keepUp = false;
    m_wantLink = false;
    m_linkUp = false;
    m_reconnectTimer->stop();
    // A synchronisation wait still running must not dial afterwards.
    m_connectThread->cancel();
    m_dialWait->stop();
    stopSuiteProcesses();
    emit connectionTerminated();
    // An attempt whose pppd is not the daemon's child (detached, or not started yet) has nothing
    // left that would end it.
    if (m_attemptActive && !m_connectThread->isRunning() &&
        m_pppd->state() == QProcess::NotRunning)
        finishAttempt(false);
}

// Sends SIGTERM to those of the candidates that are the suite's own processes; SIGKILL follows
// about 3 s later for what is still there.
void Korvix_Daemon::stopProcesses(const QList<qint64> &candidates)
{
    for (qint64 pid : candidates) {
        if (pid <= 1 || m_stopping.contains(pid))
            continue;
        if (!Supervision::isSuiteProcess(pid)) {
            writeLog(QStringLiteral("Korvix_Daemon::stopSuiteProcesses(): pid %1 is not the "
                                    "suite's pppd or bridge helper; left alone.")
                         .arg(pid));
            continue;
        }
        qDebug() << "pid:" << pid;
        kill(pid_t(pid), SIGTERM);
        m_stopping << pid;
    }
    if (!m_stopping.isEmpty())
        m_killTimer->start();
}

// Every pppd of the link: the one the daemon started and any other with the link's name.
void Korvix_Daemon::stopLinkPppd()
{
    QList<qint64> candidates = Supervision::runningLinkPppd();
    if (m_pppd->state() != QProcess::NotRunning)
        candidates << m_pppd->processId();
    stopProcesses(candidates);
}

// Ends the suite's own pppd and bridge helper: SIGTERM first, so pppd can put the routes back,
// SIGKILL about 3 s later for what is still there. Anything else a pid file may name is left.
void Korvix_Daemon::stopSuiteProcesses()
{
    const QString iface = getInterface();
    stopLinkPppd();
    stopProcesses({readPid(pppPidFile), readPid(pidFileOf(iface)),
                   readPid(QStringLiteral("/var/run/nas0.pid"))});
    m_stoppingInterface = iface;
    if (m_stopping.isEmpty())
        removeStalePidFiles(iface);
}

void Korvix_Daemon::killStragglers()
{
    for (qint64 pid : qAsConst(m_stopping)) {
        if (Supervision::isSuiteProcess(pid)) {
            writeLog(QStringLiteral("Korvix_Daemon::killStragglers(): pid %1 ignored SIGTERM.")
                         .arg(pid));
            kill(pid_t(pid), SIGKILL);
        }
    }
    m_stopping.clear();
    removeStalePidFiles(m_stoppingInterface);
}

// pppd removes its pid files itself when it ends; those of a killed pppd, or naming a process
// that is not the link's, go. A new pppd's files stay.
void Korvix_Daemon::removeStalePidFiles(const QString &iface)
{
    for (const QString &file : {pidFileOf(iface), pppPidFile}) {
        const qint64 pid = readPid(file);
        if (pid <= 1 || !Supervision::isSuiteProcess(pid))
            QFile::remove(Korvix::systemPath(file));
    }
}

void Korvix_Daemon::linkLost()
{
    writeLog(QStringLiteral("Korvix_Daemon::linkLost(): the link went down."));
    m_linkUp = false;
    m_wantLink = false;
    // What is left of the link's pppd goes: the daemon alone dials again.
    stopLinkPppd();
    emit connectionTerminated();
    emit connectionState(2);
    if (m_keepUp)
        scheduleReconnect();
}

void Korvix_Daemon::scheduleReconnect()
{
    if (m_reconnectTimer->isActive())
        return;
    writeLog(QStringLiteral("Korvix_Daemon::scheduleReconnect(): connecting again in %1 s.")
                 .arg(m_backoffMs / 1000.0));
    m_reconnectTimer->start(m_backoffMs);
    m_backoffMs = qMin(m_backoffMs * 2, lastReconnectDelayMs);
}

void Korvix_Daemon::reconnect()
{
    if (!m_keepUp || m_connectThread->isRunning() || m_attemptActive)
        return;
    if (getConnectionState() == 0)
        return;
    writeLog(QStringLiteral("Korvix_Daemon::reconnect(): connecting again."));
    startAttempt();
}

// ---- modem ----

void Korvix_Daemon::restartModem()
{
    if (!callerMayChange("restartModem"))
        return;
    if (m_restartThread->isRunning()) {
        writeLog(QStringLiteral(
            "Korvix_Daemon::restartModem(): Can not restart modem, thread is still running!"));
        return;
    }
    if (getConnectionState() != 2)
        disconnectNow();
    m_restartThread->start();
}

bool Korvix_Daemon::usbIds(const QString &udi, int *vendor, int *product)
{
    const QDBusMessage v = HalInterface::getProperty(udi, QStringLiteral("usb_device.vendor_id"));
    const QDBusMessage p = HalInterface::getProperty(udi, QStringLiteral("usb_device.product_id"));
    if (v.type() != QDBusMessage::ReplyMessage || p.type() != QDBusMessage::ReplyMessage ||
        v.arguments().isEmpty() || p.arguments().isEmpty())
        return false;
    *vendor = v.arguments().constFirst().toInt();
    *product = p.arguments().constFirst().toInt();
    return true;
}

void Korvix_Daemon::deviceAdded(const QString &udi)
{
    int vendor = 0;
    int product = 0;
    if (!usbIds(udi, &vendor, &product))
        return;
    qDebug() << "device added:" << udi;
    m_lastAddedUdi = udi;
    // A modem shows up as several devices at once: one check, 5 s after the last of them.
    m_deviceCheckTimer->start(5000);
}

void Korvix_Daemon::verifyDevice()
{
    m_settings->sync();
    DaemonLog::trace(QStringLiteral("Korvix_Daemon::verifyDevice: ") + m_lastAddedUdi);
    int vendor = 0;
    int product = 0;
    if (!usbIds(m_lastAddedUdi, &vendor, &product))
        return;
    if (vendor == DaemonSettings::vendorId.value(*m_settings, -1) &&
        product == DaemonSettings::productId.value(*m_settings, -1)) {
        m_modemPlugged = true;
        DaemonLog::trace(QStringLiteral("Korvix_Daemon::verifyDevice: modem plugged"));
        emit modemPlugged(DaemonSettings::modem.value(*m_settings, QString()));
        const bool connectOnPlug =
            DaemonSettings::autoconnect.value(*m_settings, false) ||
            DaemonSettings::connectAtModemPlug.value(*m_settings, false);
        if (getConnectionState() == 2 && connectOnPlug) {
            DaemonLog::trace(
                QStringLiteral("Korvix_Daemon::verifyDevice: emit establishConnection()"));
            connectNow();
        }
        return;
    }
    if (m_modemPlugged)
        return;
    if (const ModemCatalogue::Modem *modem = ModemCatalogue::find(vendor, product)) {
        DaemonLog::trace(QStringLiteral("Korvix_Daemon::verifyDevice: new modem plugged."));
        m_newModemName = modem->name;
        m_newModemUdi = m_lastAddedUdi;
        m_newVendorId = vendor;
        m_newProductId = product;
        emit newModemPlugged(modem->name);
    }
}

void Korvix_Daemon::deviceRemoved(const QString &udi)
{
    m_settings->sync();
    if (udi == DaemonSettings::udi.value(*m_settings, QStringLiteral("#"))) {
        DaemonLog::trace(QStringLiteral("Korvix_Daemon::deviceRemoved: modem removed"));
        m_modemPlugged = false;
        emit modemUnplugged();
        disconnectNow();
    } else if (udi == m_newModemUdi) {
        DaemonLog::trace(QStringLiteral("Korvix_Daemon::deviceRemoved: new modem removed"));
        emit newModemUnplugged();
        m_newModemName.clear();
        m_newModemUdi = QStringLiteral("#");
        m_newVendorId = -1;
        m_newProductId = -1;
    }
}

void Korvix_Daemon::useNewModem()
{
    if (!callerMayChange("useNewModem"))
        return;
    // Without a modem on offer there is nothing to adopt, and the configured one must stay.
    if (m_newModemUdi.isEmpty() || m_newModemUdi == QLatin1String("#") || m_newVendorId < 0) {
        writeLog(QStringLiteral("Korvix_Daemon::useNewModem(): no new modem is plugged in."));
        return;
    }
    emit modemPlugged(m_newModemName);
    DaemonSettings::modem.setValue(*m_settings, m_newModemName);
    DaemonSettings::vendorId.setValue(*m_settings, m_newVendorId);
    DaemonSettings::productId.setValue(*m_settings, m_newProductId);
    DaemonSettings::udi.setValue(*m_settings, m_newModemUdi);
    m_settings->sync();
    m_modemPlugged = true;
    m_newModemName.clear();
    m_newModemUdi.clear();
    m_newVendorId = -1;
    m_newProductId = -1;
    if (DaemonSettings::connectAtModemPlug.value(*m_settings, false))
        connectNow();
}

// ---- account ----

void Korvix_Daemon::setAccountData(const QString &login, const QString &password)
{
    if (!callerMayChange("setAccountData"))
        return;
    // The words go into files a root pppd reads: the same rule as the configuration tool's.
    if (!Account::isAcceptable(login, password)) {
        writeLog(QStringLiteral("Korvix_Daemon::setAccountData(): refused an empty or unwritable "
                                "login or password."));
        emit accountDataChanged(false);
        return;
    }
    bool success = true;
    for (const char *file : {"/etc/ppp/pap-secrets", "/etc/ppp/chap-secrets"})
        success = rewriteAccountFile(QLatin1String(file), true, login, password) && success;
    int peers = 0;
    for (const char *file : {"/etc/ppp/peers/korvix", "/etc/ppp/peers/korvix_unicorn"}) {
        // Only one of the two peer files exists for a given modem; a missing one is no failure.
        if (!QFile::exists(Korvix::systemPath(QLatin1String(file))))
            continue;
        ++peers;
        success = rewriteAccountFile(QLatin1String(file), false, login, password) && success;
    }
    if (peers == 0) {
        writeLog(QStringLiteral(
            "Korvix_Daemon::setAccountData(): could not open peer file in read only mode!"));
        success = false;
    }
    emit accountDataChanged(success);
}

// Replaces the account line of one file (the first line of a secrets file when it is an entry,
// else a new first entry; the user option of a peer file) and puts the file back in one step
// with its mode, then reads it back.
bool Korvix_Daemon::rewriteAccountFile(const QString &systemPath, bool secrets,
                                       const QString &login, const QString &password)
{
    const QString path = Korvix::systemPath(systemPath);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        writeLog(secrets ? QStringLiteral("Korvix_Daemon::setAccountData(): could not "
                                          "opensecret file in read only mode!")
                         : QStringLiteral("Korvix_Daemon::setAccountData(): could not open peer "
                                          "file in read only mode!"));
        return false;
    }
    const QByteArray content =
        ScriptManager::replaceAccount(file.readAll(), secrets, login, password);
    file.close();

    struct stat st;
    const mode_t keep = ::stat(QFile::encodeName(path).constData(), &st) == 0
                            ? mode_t(st.st_mode & 07777)
                            : mode_t(secrets ? 0600 : 0640);
    QString error;
    if (!Korvix::writeFileAtomically(path, content, keep, &error)) {
        writeLog(secrets ? QStringLiteral("Korvix_Daemon::setAccountData(): could not "
                                          "opensecret file in write only mode!")
                         : QStringLiteral("Korvix_Daemon::setAccountData(): could not open peer "
                                          "file in write only mode!"));
        writeLog(QStringLiteral("Korvix_Daemon::setAccountData(): ") + error);
        return false;
    }
    if (!secrets)
        return true;
    QFile check(path);
    QString readLogin;
    QString readPassword;
    return check.open(QIODevice::ReadOnly) &&
           ScriptManager::parseSecretsLine(check.readLine(4096), &readLogin, &readPassword) &&
           readLogin == login && readPassword == password;
}

QStringList Korvix_Daemon::getLoginAndPassword()
{
    if (!callerMayChange("getLoginAndPassword"))
        return {};
    QFile secrets(Korvix::systemPath(QStringLiteral("/etc/ppp/pap-secrets")));
    if (!secrets.open(QIODevice::ReadOnly)) {
        writeLog(QStringLiteral(
            "Korvix_Daemon::getLoginAndPassword(): could not open pap-secrets file!"));
        return {};
    }
    while (!secrets.atEnd()) {
        QString login;
        QString password;
        if (ScriptManager::parseSecretsLine(secrets.readLine(4096), &login, &password))
            return {login, password};
    }
    return {};
}

QString Korvix_Daemon::getInterface()
{
    QFile pidFile(Korvix::systemPath(pppPidFile));
    const QRegExp pppName(QStringLiteral("(ppp[0-9]{1})"));
    if (pidFile.open(QIODevice::ReadOnly)) {
        // pppd writes its pid on the first line and the interface on the second.
        while (!pidFile.atEnd()) {
            if (pppName.indexIn(QString::fromLatin1(pidFile.readLine(256))) >= 0)
                return pppName.cap(1);
        }
    }
    const QRegExp pidFileName(QStringLiteral("^(ppp[0-9]{1})\\.pid"));
    const QStringList entries = QDir(Korvix::systemPath(QStringLiteral("/var/run")))
                                    .entryList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString &entry : entries) {
        if (pidFileName.indexIn(entry) >= 0)
            return pidFileName.cap(1);
    }
    DaemonLog::trace(QStringLiteral("Korvix_Daemon::getInterface(): returning default (ppp0)"));
    return QStringLiteral("ppp0");
}

int Korvix_Daemon::getConnectionState()
{
    if (m_connecting)
        return 1;
    return linkIsUp() ? 0 : 2;
}

// ---- hardware ----

bool Korvix_Daemon::getIsModemPlugged()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Hal"), QStringLiteral("/org/freedesktop/Hal/Manager"),
        QStringLiteral("org.freedesktop.Hal.Manager"), QStringLiteral("GetAllDevices"));
    call << QStringLiteral("udi");
    const QDBusMessage answer = m_bus.call(call, QDBus::Block, 5000);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) {
        writeLog(QStringLiteral(
            "Korvix_Daemon::getIsModemPlugged(): invalid dbus reply, returning false!"));
        return false;
    }
    m_settings->sync();
    const QString udi = DaemonSettings::udi.value(*m_settings, QStringLiteral("#"));
    return answer.arguments().constFirst().toStringList().contains(udi);
}

// ---- monitoring ----

int Korvix_Daemon::getModemState()
{
    QSettings settings(DaemonSettings::path(), QSettings::IniFormat);
    const int vendor = DaemonSettings::vendorId.value(settings, 0);
    const QByteArray log = LineState::readKernelLog();
    if (log.isEmpty()) {
        DaemonLog::writeLog(QStringLiteral("Korvix_Daemon::getModemState(): klogctl() <= 0!"));
        return LineState::Unknown;
    }
    const int state = LineState::fromKernelLog(log, vendor);
    static const char *const traces[] = {"Korvix_Daemon::getModemState(): synchronized.",
                                         "Korvix_Daemon::getModemState(): synchronizing.",
                                         "Korvix_Daemon::getModemState(): synchronization failed",
                                         "Korvix_Daemon::getModemState(): booting",
                                         "Korvix_Daemon::getModemState(): error",
                                         "Korvix_Daemon::getModemState(): idx < 0"};
    DaemonLog::trace(QLatin1String(traces[state]));
    return state;
}

QString Korvix_Daemon::getIP()
{
    return getIP(QString());
}

QString Korvix_Daemon::getIP(const QString &interface)
{
    const QString name = interface.isEmpty() ? getInterface() : interface;
    QString result;
    if (!NetInterface::exists(name)) {
        writeLog(QStringLiteral("Korvix_Daemon::getIP(): interface %1 is invalid!").arg(name));
        result = QStringLiteral("...");
    } else {
        result = NetInterface::firstAddress(name);
    }
    DaemonLog::trace(QStringLiteral("Korvix_Daemon::getIP(): returning IP: ") + result);
    return result;
}

QString Korvix_Daemon::getDefaultRoute()
{
    QFile table(QStringLiteral("/proc/net/route"));
    QString result = QStringLiteral("...");
    if (table.open(QIODevice::ReadOnly))
        result = Monitoring::defaultRouteInterface(table.readAll());
    DaemonLog::trace(QStringLiteral("Korvix_Daemon::getIP(): returning Default Route: ") + result);
    return result;
}

void Korvix_Daemon::verifyDNS()
{
    if (m_dns.isFileCorrect())
        return;
    emit incorrectDNS();
    QStringList servers{QStringLiteral("208.67.222.222"), QStringLiteral("208.67.220.220")};
    emit settingOpenDNS(m_dns.setServers(servers));
}

void Korvix_Daemon::stopStatistics()
{
    m_connectionTimeRetry->stop();
    m_connectionTime = QTime();
}

void Korvix_Daemon::getTransmissionStatistics()
{
    getTransmissionStatistics(QString());
}

void Korvix_Daemon::getTransmissionStatistics(const QString &interface)
{
    const QString name = interface.isEmpty() ? getInterface() : interface;
    static const char *const counters[] = {"rx_bytes", "tx_bytes", "rx_errors", "tx_errors"};
    quint64 values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = readCounter(name, counters[i], &ok);
        if (!ok)
            DaemonLog::trace(
                QStringLiteral("Korvix_Daemon::getTransmissionStatistics(): could not get %1 for "
                               "interface %2")
                    .arg(QLatin1String(counters[i]), name));
    }
    const quint64 rx = values[0];
    const quint64 tx = values[1];
    // Counters that went down belong to a new connection: the old totals go to the log.
    if (rx < m_previousRx)
        DaemonLog::logConnectionEvent(QStringLiteral("RX bytes: %1").arg(m_previousRx));
    if (tx < m_previousTx)
        DaemonLog::logConnectionEvent(QStringLiteral("TX bytes: %1").arg(m_previousTx));
    if (rx < m_previousRx || tx < m_previousTx)
        m_rates.restart();
    m_previousRx = rx;
    m_previousTx = tx;

    const Monitoring::RateMeter::Rates rates = m_rates.sample(rx, tx);
    emit transmissionSpeed(clampToUint(rates.rx), clampToUint(rates.tx));
    emit transmissionErrors(clampToUint(values[2]), clampToUint(values[3]));
    emit transmissionBytes(double(rx), double(tx));
    if (m_connectionTime.isValid()) {
        m_connectionTime = m_connectionTime.addSecs(1);
        emit connectionTime(m_connectionTime.hour(), m_connectionTime.minute(),
                            m_connectionTime.second());
    }
}

QTime Korvix_Daemon::getConnectionTime()
{
    qint64 pid = readPid(pppPidFile);
    if (pid <= 0)
        pid = readPid(pidFileOf(getInterface()));
    QTime elapsed;
    if (pid > 0) {
        QProcess ps;
        ps.start(QStringLiteral("ps"), {QStringLiteral("-p"), QString::number(pid),
                                        QStringLiteral("-o"), QStringLiteral("etime=")});
        if (ps.waitForFinished(2000))
            elapsed = Monitoring::parseElapsedTime(ps.readLine(50));
        else
            ps.kill();
        ps.waitForFinished(1000);
    }
    if (elapsed.isValid()) {
        m_connectionTimeRetry->stop();
        m_connectionTime = elapsed;
        // The monitor shows the time at once, not only from the next statistics tick.
        emit connectionTime(elapsed.hour(), elapsed.minute(), elapsed.second());
        return elapsed;
    }
    DaemonLog::trace(QStringLiteral("Korvix_Daemon::getConnectionTime(): returning QTime()!"));
    m_connectionTime = QTime();
    // One timer, restarted rather than stacked; it stops when the connection is gone.
    if (getConnectionState() == 0)
        m_connectionTimeRetry->start();
    return m_connectionTime;
}
