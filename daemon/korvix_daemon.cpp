// SPDX-License-Identifier: GPL-2.0-or-later
#include "korvix_daemon.h"

#include "access.h"
#include "accountfiles.h"
#include "atomicfile.h"
#include "compilerthread.h"
#include "connectioncontroller.h"
#include "daemonadaptor.h"
#include "daemonlog.h"
#include "debuglog.h"
#include "halinterface.h"
#include "linkmonitor.h"
#include "modemtable.h"
#include "restartmodem.h"
#include "systempath.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

namespace {
const QString serviceName = QStringLiteral("com.korvix.Daemon");
const QString objectPath = QStringLiteral("/com/korvix/Daemon");

ConnectionController::Options controllerOptions()
{
    ConnectionController::Options options;
    options.settingsPath = Korvix_Daemon::settingsPath();
    const QString settings = options.settingsPath;
    options.modemState = [settings] { return LinkMonitor::modemState(settings); };
    return options;
}
} // namespace

Korvix_Daemon::Korvix_Daemon()
    : m_bus(QDBusConnection::systemBus()),
      m_settings(new QSettings(settingsPath(), QSettings::IniFormat, this)),
      m_compilerThread(new CompilerThread(QString(), this)), m_lastAddedUdi(QStringLiteral("#")),
      m_newModemUdi(QStringLiteral("#")), m_deviceCheckTimer(new QTimer(this)),
      m_restartThread(new RestartModem(settingsPath(), this)),
      m_controller(new ConnectionController(controllerOptions(), this)),
      m_monitor(new LinkMonitor(QLatin1String(Pppd::linkName), this))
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

    // The connection's signals are the daemon's own on the bus.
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

    connect(m_restartThread, &QThread::started, this, &Korvix_Daemon::restartModemStarted);
    connect(m_restartThread, &QThread::finished, this, &Korvix_Daemon::restartModemFinished);
    m_deviceCheckTimer->setSingleShot(true);
    connect(m_deviceCheckTimer, &QTimer::timeout, this, &Korvix_Daemon::verifyDevice);
}

Korvix_Daemon::~Korvix_Daemon()
{
    m_restartThread->wait();
    m_compilerThread->wait();
}

QString Korvix_Daemon::settingsPath()
{
    return Korvix::systemPath(QStringLiteral("/opt/korvix/.daemon_ng.ini"));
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
        m_controller->establish();
    }

    LinkMonitor::modemState(settingsPath());

    if (getConnectionState() == 0) {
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

// The configured modem's driver must load; when it does not (a new kernel), it is rebuilt before
// the daemon answers anyone. The build thread is waited for directly: an event loop here would
// dispatch bus calls into an object that is not finished yet.
void Korvix_Daemon::testDriverAtStart()
{
    m_settings->sync();
    const int product = m_settings->value(QStringLiteral("product_id"), 0).toInt();
    const int vendor = m_settings->value(QStringLiteral("vendor_id"), 0).toInt();
    for (const DaemonModem &modem : daemonModems()) {
        if (modem.contains(vendor, product)) {
            m_compilerThread->setDriverName(modem.driver);
            break;
        }
    }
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
    m_settings->setValue(QStringLiteral("connect_at_boot"), connect);
    m_settings->sync();
}

void Korvix_Daemon::setConnectAtModemPlug(bool connect)
{
    if (!callerMayChange("setConnectAtModemPlug"))
        return;
    m_settings->setValue(QStringLiteral("connect_at_modem_plug"), connect);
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
    m_settings->setValue(QStringLiteral("idleness"), idleness);
    m_settings->sync();
}

bool Korvix_Daemon::getConnectAtBoot()
{
    m_settings->sync();
    return m_settings->value(QStringLiteral("connect_at_boot"), false).toBool();
}

bool Korvix_Daemon::getConnectAtModemPlug()
{
    m_settings->sync();
    return m_settings->value(QStringLiteral("connect_at_modem_plug"), false).toBool();
}

int Korvix_Daemon::getIdlenessTime()
{
    m_settings->sync();
    return m_settings->value(QStringLiteral("idleness"), 0).toInt();
}

QString Korvix_Daemon::getVPI()
{
    return settingString(QStringLiteral("vpi"));
}

QString Korvix_Daemon::getVCI()
{
    return settingString(QStringLiteral("vci"));
}

QString Korvix_Daemon::getProtocol()
{
    return settingString(QStringLiteral("protocol"));
}

QString Korvix_Daemon::getService()
{
    return settingString(QStringLiteral("service"));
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
        m_controller->establish();
}

void Korvix_Daemon::terminateConnection()
{
    if (callerMayChange("terminateConnection"))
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
        m_controller->terminate();
    m_restartThread->start();
}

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
    const QString udi = m_settings->value(QStringLiteral("udi"), QStringLiteral("#")).toString();
    return answer.arguments().constFirst().toStringList().contains(udi);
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
    if (vendor == m_settings->value(QStringLiteral("vendor_id"), -1).toInt() &&
        product == m_settings->value(QStringLiteral("product_id"), -1).toInt()) {
        m_modemPlugged = true;
        DaemonLog::trace(QStringLiteral("Korvix_Daemon::verifyDevice: modem plugged"));
        emit modemPlugged(m_settings->value(QStringLiteral("modem")).toString());
        const bool connectOnPlug =
            m_settings->value(QStringLiteral("autoconnect"), false).toBool() ||
            m_settings->value(QStringLiteral("connect_at_modem_plug"), false).toBool();
        if (m_controller->busState() == 2 && connectOnPlug) {
            DaemonLog::trace(
                QStringLiteral("Korvix_Daemon::verifyDevice: emit establishConnection()"));
            m_controller->establish();
        }
        return;
    }
    if (m_modemPlugged)
        return;
    for (const DaemonModem &modem : daemonModems()) {
        if (modem.contains(vendor, product)) {
            DaemonLog::trace(QStringLiteral("Korvix_Daemon::verifyDevice: new modem plugged."));
            m_newModemName = modem.name;
            m_newModemUdi = m_lastAddedUdi;
            m_newVendorId = vendor;
            m_newProductId = product;
            emit newModemPlugged(modem.name);
            return;
        }
    }
}

void Korvix_Daemon::deviceRemoved(const QString &udi)
{
    m_settings->sync();
    if (udi == m_settings->value(QStringLiteral("udi"), QStringLiteral("#")).toString()) {
        DaemonLog::trace(QStringLiteral("Korvix_Daemon::deviceRemoved: modem removed"));
        m_modemPlugged = false;
        emit modemUnplugged();
        m_controller->terminate();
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
    m_settings->setValue(QStringLiteral("modem"), m_newModemName);
    m_settings->setValue(QStringLiteral("vendor_id"), m_newVendorId);
    m_settings->setValue(QStringLiteral("product_id"), m_newProductId);
    m_settings->setValue(QStringLiteral("udi"), m_newModemUdi);
    m_settings->sync();
    m_modemPlugged = true;
    m_newModemName.clear();
    m_newModemUdi.clear();
    m_newVendorId = -1;
    m_newProductId = -1;
    if (m_settings->value(QStringLiteral("connect_at_modem_plug"), false).toBool())
        m_controller->establish();
}

// ---- account ----

void Korvix_Daemon::setAccountData(const QString &login, const QString &password)
{
    if (callerMayChange("setAccountData"))
        emit accountDataChanged(AccountFiles::change(login, password));
}

QStringList Korvix_Daemon::getLoginAndPassword()
{
    if (!callerMayChange("getLoginAndPassword"))
        return {};
    return AccountFiles::loginAndPassword();
}
