// SPDX-License-Identifier: GPL-2.0-or-later
#include "korvix_daemon.h"

#include "access.h"
#include "atomicfile.h"
#include "compilerthread.h"
#include "daemonadaptor.h"
#include "daemonlog.h"
#include "debuglog.h"
#include "linestate.h"
#include "modemtable.h"
#include "scriptmanager.h"
#include "systempath.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QProcess>
#include <QRegExp>
#include <QSettings>
#include <QTimer>

namespace {
const QString serviceName = QStringLiteral("com.korvix.Daemon");
const QString objectPath = QStringLiteral("/com/korvix/Daemon");
const QString pppPidFile = QStringLiteral("/var/run/ppp-korvix.pid");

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
      m_settings(new QSettings(settingsPath(), QSettings::IniFormat, this)),
      m_compilerThread(new CompilerThread(QString(), this)), m_lastAddedUdi(QStringLiteral("#")),
      m_newModemUdi(QStringLiteral("#")), m_deviceCheckTimer(new QTimer(this)),
      m_statisticsTimer(new QTimer(this)), m_connectionTimeRetry(new QTimer(this))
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

    m_statisticsTimer->setInterval(1000);
    m_deviceCheckTimer->setSingleShot(true);
    m_connectionTimeRetry->setSingleShot(true);
    m_connectionTimeRetry->setInterval(1000);
    connect(m_statisticsTimer, &QTimer::timeout, this,
            QOverload<>::of(&Korvix_Daemon::getTransmissionStatistics));
    connect(m_connectionTimeRetry, &QTimer::timeout, this, &Korvix_Daemon::getConnectionTime);
    connect(this, &Korvix_Daemon::connectionEstablished, this, &Korvix_Daemon::verifyDNS);
    connect(this, &Korvix_Daemon::connectionEstablished, this, &Korvix_Daemon::startStatistics);
    connect(this, &Korvix_Daemon::connectionTerminated, this, &Korvix_Daemon::stopStatistics);
}

Korvix_Daemon::~Korvix_Daemon()
{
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

    if (m_modemPlugged && getConnectAtBoot() && getConnectionState() == 2) {
        writeLog(QStringLiteral("Korvix_Daemon(): modem is plugged in, connect at boot."));
        establishConnection();
    }

    getModemState();

    if (getConnectionState() == 0) {
        // Started again under a running connection: pick the monitoring up where it was.
        DaemonLog::logConnectionEvent(QStringLiteral("Registered IP: ") + getIP(QString()));
        startStatistics();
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

void Korvix_Daemon::logNotAvailable(const char *method)
{
    writeLog(QStringLiteral("Korvix_Daemon::%1(): not available in this version of the daemon.")
                 .arg(QLatin1String(method)));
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

// ---- connection (the connecting itself comes with the connect thread) ----

void Korvix_Daemon::establishConnection()
{
    if (!callerMayChange("establishConnection"))
        return;
    logNotAvailable("establishConnection");
}

void Korvix_Daemon::terminateConnection()
{
    if (!callerMayChange("terminateConnection"))
        return;
    logNotAvailable("terminateConnection");
}

void Korvix_Daemon::restartModem()
{
    if (!callerMayChange("restartModem"))
        return;
    logNotAvailable("restartModem");
}

void Korvix_Daemon::useNewModem()
{
    if (!callerMayChange("useNewModem"))
        return;
    logNotAvailable("useNewModem");
}

void Korvix_Daemon::setAccountData(const QString &login, const QString &password)
{
    Q_UNUSED(login)
    Q_UNUSED(password)
    if (!callerMayChange("setAccountData"))
        return;
    logNotAvailable("setAccountData");
    emit accountDataChanged(false);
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
    const QNetworkInterface iface = QNetworkInterface::interfaceFromName(getInterface());
    if (iface.isValid() && !iface.addressEntries().isEmpty() &&
        !iface.addressEntries().constFirst().ip().toString().isEmpty())
        return 0;
    return 2;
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
    const QString udi = m_settings->value(QStringLiteral("udi"), QStringLiteral("#")).toString();
    return answer.arguments().constFirst().toStringList().contains(udi);
}

// ---- monitoring ----

int Korvix_Daemon::getModemState()
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    const int vendor = settings.value(QStringLiteral("vendor_id"), 0).toInt();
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
    const QNetworkInterface iface = QNetworkInterface::interfaceFromName(name);
    QString result;
    if (!iface.isValid()) {
        writeLog(QStringLiteral("Korvix_Daemon::getIP(): interface %1 is invalid!").arg(name));
        result = QStringLiteral("...");
    } else if (!iface.addressEntries().isEmpty()) {
        result = iface.addressEntries().constFirst().ip().toString();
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

void Korvix_Daemon::startStatistics()
{
    // A new connection's counters start again from 0: rates begin a new series.
    m_rates.restart();
    m_statisticsTimer->start();
}

void Korvix_Daemon::stopStatistics()
{
    m_statisticsTimer->stop();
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
