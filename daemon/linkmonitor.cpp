// SPDX-License-Identifier: GPL-2.0-or-later
#include "linkmonitor.h"

#include "daemonlog.h"
#include "daemonsettings.h"
#include "dns_manager.h"
#include "linestate.h"
#include "netinterface.h"
#include "pppsession.h"

#include <QFile>
#include <QSettings>
#include <QTimer>
#include <unistd.h>

namespace {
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

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

LinkMonitor::LinkMonitor(const QString &linkName, QObject *parent)
    : QObject(parent), m_linkName(linkName), m_timer(new QTimer(this)),
      m_timeRetry(new QTimer(this)), m_dns(new DNS_Manager)
{
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, [this] { sample(); });
    m_timeRetry->setSingleShot(true);
    m_timeRetry->setInterval(1000);
    connect(m_timeRetry, &QTimer::timeout, this, &LinkMonitor::refreshConnectionTime);
}

LinkMonitor::~LinkMonitor()
{
    delete m_dns;
}

void LinkMonitor::start()
{
    // A new connection's counters start again from 0: rates begin a new series.
    m_rates.restart();
    m_timer->start();
    refreshConnectionTime();
}

void LinkMonitor::stop()
{
    m_timer->stop();
    m_timeRetry->stop();
    m_connectionTime = QTime();
}

bool LinkMonitor::isRunning() const
{
    return m_timer->isActive();
}

QString LinkMonitor::interfaceName() const
{
    return PppSession::interfaceName(m_linkName);
}

QString LinkMonitor::ip(const QString &interface) const
{
    const QString name = interface.isEmpty() ? interfaceName() : interface;
    QString result;
    if (!NetInterface::exists(name)) {
        DaemonLog::writeLog(
            QStringLiteral("Korvix_Daemon::getIP(): interface %1 is invalid!").arg(name));
        result = QStringLiteral("...");
    } else {
        result = NetInterface::firstAddress(name);
    }
    DaemonLog::trace(QStringLiteral("Korvix_Daemon::getIP(): returning IP: ") + result);
    return result;
}

QString LinkMonitor::defaultRoute() const
{
    QFile table(QStringLiteral("/proc/net/route"));
    QString result = QStringLiteral("...");
    if (table.open(QIODevice::ReadOnly))
        result = Monitoring::defaultRouteInterface(table.readAll());
    DaemonLog::trace(QStringLiteral("Korvix_Daemon::getIP(): returning Default Route: ") + result);
    return result;
}

void LinkMonitor::sample(const QString &interface)
{
    const QString name = interface.isEmpty() ? interfaceName() : interface;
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

QTime LinkMonitor::refreshConnectionTime()
{
    qint64 pid = PppSession::readPid(PppSession::linkPidFile(m_linkName));
    if (pid <= 0)
        pid = PppSession::readPid(PppSession::interfacePidFile(interfaceName()));
    // The kernel's own record of when pppd started, read as two small files: nothing to wait
    // for, whatever the machine is doing.
    const qint64 seconds =
        pid > 0 ? Monitoring::secondsSinceStart(readAll(QStringLiteral("/proc/%1/stat").arg(pid)),
                                                readAll(QStringLiteral("/proc/uptime")),
                                                sysconf(_SC_CLK_TCK))
                : -1;
    if (seconds >= 0) {
        m_timeRetry->stop();
        m_connectionTime = Monitoring::clockTime(seconds);
        // The monitor shows the time at once, not only from the next statistics tick.
        emit connectionTime(m_connectionTime.hour(), m_connectionTime.minute(),
                            m_connectionTime.second());
        return m_connectionTime;
    }
    DaemonLog::trace(QStringLiteral("Korvix_Daemon::getConnectionTime(): returning QTime()!"));
    m_connectionTime = QTime();
    // One timer, restarted rather than stacked; it stops with the monitoring.
    if (m_timer->isActive())
        m_timeRetry->start();
    return m_connectionTime;
}

void LinkMonitor::verifyDNS()
{
    if (m_dns->isFileCorrect())
        return;
    emit incorrectDNS();
    QStringList servers{QStringLiteral("208.67.222.222"), QStringLiteral("208.67.220.220")};
    emit settingOpenDNS(m_dns->setServers(servers));
}

int LinkMonitor::modemState(const QString &settingsPath)
{
    QSettings settings(settingsPath, QSettings::IniFormat);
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
