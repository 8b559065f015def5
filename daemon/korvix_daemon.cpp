// SPDX-License-Identifier: GPL-2.0-or-later
#include "korvix_daemon.h"

#include "access.h"
#include "accountfiles.h"
#include "atomicfile.h"
#include "compilerthread.h"
#include "connectioncontroller.h"
#include "daemonadaptor.h"
#include "daemonlog.h"
#include "daemonsettings.h"
#include "debuglog.h"
#include "haldevicesource.h"
#include "linkmonitor.h"
#include "modemcatalogue.h"
#include "modemwatcher.h"
#include "restartmodem.h"
#include "systempath.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {
const QString serviceName = QStringLiteral("com.korvix.Daemon");
const QString objectPath = QStringLiteral("/com/korvix/Daemon");

ConnectionController::Options controllerOptions()
{
    ConnectionController::Options options;
    options.settingsPath = DaemonSettings::path();
    const QString settings = options.settingsPath;
    options.modemState = [settings] { return LinkMonitor::modemState(settings); };
    return options;
}
} // namespace

Korvix_Daemon::Korvix_Daemon()
    : m_bus(QDBusConnection::systemBus()),
      m_settings(new QSettings(DaemonSettings::path(), QSettings::IniFormat, this)),
      m_compilerThread(new CompilerThread(QString(), this)),
      m_restartThread(new RestartModem(this)),
      m_controller(new ConnectionController(controllerOptions(), this)),
      m_monitor(new LinkMonitor(QLatin1String(Pppd::linkName), this)),
      m_modems(new ModemWatcher(new HalDeviceSource(m_bus, this), DaemonSettings::path(), this))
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

    // The parts' signals are the daemon's own on the bus.
    ConnectionController *c = m_controller;
    connect(c, &ConnectionController::establishingConnection, this,
            &Korvix_Daemon::establishingConnection);
    connect(c, &ConnectionController::setEnabledConnect, this, &Korvix_Daemon::setEnabledConnect);
    connect(c, &ConnectionController::synchronizing, this, &Korvix_Daemon::synchronizing);
    connect(c, &ConnectionController::synchronizationFailed, this,
            &Korvix_Daemon::synchronizationFailed);
    connect(c, &ConnectionController::connectionEstablished, this, &Korvix_Daemon::linkCameUp);
    connect(c, &ConnectionController::connectionTerminated, this, &Korvix_Daemon::linkWentDown);
    connect(c, &ConnectionController::connectionState, this, &Korvix_Daemon::connectionState);
    connect(c, &ConnectionController::connectionTimeout, this, &Korvix_Daemon::connectionTimeout);
    connect(c, &ConnectionController::invalidAccountData, this, &Korvix_Daemon::invalidAccountData);
    LinkMonitor *m = m_monitor;
    connect(m, &LinkMonitor::transmissionSpeed, this, &Korvix_Daemon::transmissionSpeed);
    connect(m, &LinkMonitor::transmissionErrors, this, &Korvix_Daemon::transmissionErrors);
    connect(m, &LinkMonitor::transmissionBytes, this, &Korvix_Daemon::transmissionBytes);
    connect(m, &LinkMonitor::connectionTime, this, &Korvix_Daemon::connectionTime);
    connect(m, &LinkMonitor::incorrectDNS, this, &Korvix_Daemon::incorrectDNS);
    connect(m, &LinkMonitor::settingOpenDNS, this, &Korvix_Daemon::settingOpenDNS);
    ModemWatcher *w = m_modems;
    connect(w, &ModemWatcher::modemPlugged, this, &Korvix_Daemon::modemPlugged);
    connect(w, &ModemWatcher::newModemPlugged, this, &Korvix_Daemon::newModemPlugged);
    connect(w, &ModemWatcher::modemUnplugged, this, &Korvix_Daemon::modemUnplugged);
    connect(w, &ModemWatcher::newModemUnplugged, this, &Korvix_Daemon::newModemUnplugged);
    connect(w, &ModemWatcher::presenceChecked, this, &Korvix_Daemon::presenceChecked);
    connect(w, &ModemWatcher::connectRequested, this, [this] {
        if (m_controller->busState() == 2)
            m_controller->establish();
    });
    connect(w, &ModemWatcher::disconnectRequested, c, &ConnectionController::terminate);
    connect(m_restartThread, &QThread::started, this, &Korvix_Daemon::restartModemStarted);
    connect(m_restartThread, &QThread::finished, this, &Korvix_Daemon::restartModemFinished);
    connect(m_restartThread, &RestartModem::threadMessage, this, &Korvix_Daemon::writeLog);
    connect(m_compilerThread, &QThread::finished, this, &Korvix_Daemon::driverBuilt);
}

Korvix_Daemon::~Korvix_Daemon()
{
    m_restartThread->wait();
    m_compilerThread->wait();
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

    // Whether the modem is there comes back from HAL later; the driver is tested now and, when
    // it does not load, rebuilt in its thread while the daemon answers. Connecting at boot waits
    // for both.
    m_modems->start();
    testDriverAtStart();
    LinkMonitor::modemState(DaemonSettings::path());
    if (m_controller->busState() == 0) {
        // Started again under a running connection: pick the monitoring up where it was.
        DaemonLog::logConnectionEvent(QStringLiteral("Registered IP: ") + getIP(QString()));
        m_controller->adoptRunningLink();
        m_monitor->start();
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

// The configured modem's driver must load; when it does not (a new kernel), it is rebuilt from
// the shipped sources in the compiler thread.
void Korvix_Daemon::testDriverAtStart()
{
    m_settings->sync();
    const int product = DaemonSettings::productId.value(*m_settings, 0);
    const int vendor = DaemonSettings::vendorId.value(*m_settings, 0);
    if (const ModemCatalogue::Modem *modem = ModemCatalogue::find(vendor, product))
        m_compilerThread->setDriverName(modem->module);
    // Without a configured modem there is no driver to test, and nothing to rebuild.
    const int code = m_compilerThread->driverName().isEmpty() ? 0 : m_compilerThread->testDriver();
    if (code == 0) {
        m_startup.driverReady = true;
        return;
    }
    writeLog(
        QStringLiteral("Korvix_Daemon::Korvix_Daemon: modem's driver test failed with code: ") +
        QString::number(code));
    m_compilerThread->start();
    emit compilingDriver();
}

void Korvix_Daemon::driverBuilt()
{
    emit compilationFinished(m_compilerThread->result() == CompilerThread::Success);
    m_startup.driverReady = true;
    connectAtBoot();
}

void Korvix_Daemon::presenceChecked(bool plugged)
{
    // Callers of getIsModemPlugged get HAL's answer when it comes.
    for (const QDBusMessage &call : qAsConst(m_presenceCalls))
        m_bus.send(call.createReply(plugged));
    m_presenceCalls.clear();
    if (!m_startup.presenceKnown) {
        m_startup.presenceKnown = true;
        connectAtBoot();
    }
}

// Once, when the driver is ready and HAL has said whether the modem is there.
void Korvix_Daemon::connectAtBoot()
{
    if (!m_startup.driverReady || !m_startup.presenceKnown || m_startup.bootDecided)
        return;
    m_startup.bootDecided = true;
    if (m_modems->isModemPlugged() && getConnectAtBoot() && m_controller->busState() == 2) {
        writeLog(QStringLiteral("Korvix_Daemon(): modem is plugged in, connect at boot."));
        m_controller->establish();
    }
}

void Korvix_Daemon::writeLog(const QString &text)
{
    DaemonLog::writeLog(text);
}

bool Korvix_Daemon::allowed()
{
    // Reading the state is for everyone; changing anything, starting root actions and reading
    // the account are for root and the group netdev.
    static const QStringList mayChange{
        QStringLiteral("setConnectAtBoot"),    QStringLiteral("setConnectAtModemPlug"),
        QStringLiteral("establishConnection"), QStringLiteral("terminateConnection"),
        QStringLiteral("restartModem"),        QStringLiteral("setIdlenessTime"),
        QStringLiteral("useNewModem"),         QStringLiteral("setAccountData"),
        QStringLiteral("getLoginAndPassword")};
    if (!calledFromDBus() || !mayChange.contains(message().member()))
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
                 .arg(message().member(), known ? QStringLiteral("uid ") + QString::number(uid)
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
    if (!allowed())
        return;
    DaemonSettings::connectAtBoot.setValue(*m_settings, connect);
    m_settings->sync();
}

void Korvix_Daemon::setConnectAtModemPlug(bool connect)
{
    if (!allowed())
        return;
    DaemonSettings::connectAtModemPlug.setValue(*m_settings, connect);
    m_settings->sync();
}

void Korvix_Daemon::setIdlenessTime(int idleness)
{
    if (!allowed())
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

// ---- connection ----

void Korvix_Daemon::establishConnection()
{
    if (allowed())
        m_controller->establish();
}

void Korvix_Daemon::terminateConnection()
{
    if (allowed())
        m_controller->terminate();
}

int Korvix_Daemon::getConnectionState()
{
    return m_controller->busState();
}

QString Korvix_Daemon::getInterface()
{
    return m_controller->interfaceName();
}

void Korvix_Daemon::linkCameUp()
{
    emit connectionEstablished();
    m_monitor->verifyDNS();
    emit IP(m_monitor->ip(QString()));
    emit defaultRoute(m_monitor->defaultRoute());
    m_monitor->start();
}

void Korvix_Daemon::linkWentDown()
{
    m_monitor->stop();
    emit connectionTerminated();
}

QString Korvix_Daemon::getIP()
{
    return m_monitor->ip(QString());
}

QString Korvix_Daemon::getIP(const QString &interface)
{
    return m_monitor->ip(interface);
}

QString Korvix_Daemon::getDefaultRoute()
{
    return m_monitor->defaultRoute();
}

// ---- modem ----

bool Korvix_Daemon::getIsModemPlugged()
{
    if (!calledFromDBus())
        return m_modems->isModemPlugged();
    // HAL is asked again without holding the main thread: the answer goes out when HAL's does.
    setDelayedReply(true);
    m_presenceCalls << message();
    m_modems->checkPresence();
    return false;
}

void Korvix_Daemon::useNewModem()
{
    if (allowed())
        m_modems->useNewModem();
}

void Korvix_Daemon::restartModem()
{
    if (!allowed())
        return;
    if (m_restartThread->isRunning()) {
        writeLog(QStringLiteral(
            "Korvix_Daemon::restartModem(): Can not restart modem, thread is still running!"));
        return;
    }
    if (m_controller->busState() != 2)
        m_controller->terminate();
    m_restartThread->start();
}

bool Korvix_Daemon::getIsCompiling()
{
    return m_compilerThread->isRunning();
}

// ---- account ----

void Korvix_Daemon::setAccountData(const QString &login, const QString &password)
{
    if (allowed())
        emit accountDataChanged(AccountFiles::change(login, password));
}

QStringList Korvix_Daemon::getLoginAndPassword()
{
    return allowed() ? AccountFiles::loginAndPassword() : QStringList();
}
