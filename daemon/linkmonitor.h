// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "monitoring.h"
#include "pppd.h"

#include <QObject>
#include <QString>
#include <QTime>

class DNS_Manager;
class QTimer;

// What the daemon measures of the link while it is up, without blocking: once a second the
// interface's counters (rates, errors, totals) and the time since the link's pppd started, and
// on demand its address, the default route and the name servers. Also the modem line's state
// from the kernel log, which the connection waits on.
class LinkMonitor : public QObject
{
    Q_OBJECT
public:
    explicit LinkMonitor(const QString &linkName = QLatin1String(Pppd::linkName),
                         QObject *parent = nullptr);
    ~LinkMonitor() override;

    // From the link's coming up (or the daemon's start under it) until it is gone.
    void start();
    void stop();
    bool isRunning() const;

    // The address of the interface (the link's when empty): IPv4 first; "..." when there is no
    // such interface.
    QString ip(const QString &interface) const;
    // The interface of the default route, "..." when there is none.
    QString defaultRoute() const;
    // The link's interface as pppd's pid files name it.
    QString interfaceName() const;
    // One statistics tick for the interface (the link's when empty).
    void sample(const QString &interface = QString());
    // The time since the link's pppd started (days dropped); invalid while it cannot be read,
    // and then it is tried again every second while monitoring runs.
    QTime refreshConnectionTime();
    // When the name servers are wrong, says so and switches to the fallback servers.
    void verifyDNS();

    // The modem line's state (0 synchronized ... 5 unknown) from the kernel log, for the modem
    // of the settings file. Safe from any thread.
    static int modemState(const QString &settingsPath);

signals:
    void transmissionSpeed(uint rx, uint tx);
    void transmissionErrors(uint rx, uint tx);
    void transmissionBytes(double rx, double tx);
    void connectionTime(int h, int m, int s);
    void incorrectDNS();
    void settingOpenDNS(bool success);

private:
    QString m_linkName;
    QTimer *m_timer;
    QTimer *m_timeRetry;
    QTime m_connectionTime;
    // Last byte counters seen, kept across connections so each one's totals reach the log.
    quint64 m_previousRx = 0;
    quint64 m_previousTx = 0;
    Monitoring::RateMeter m_rates;
    DNS_Manager *m_dns;
};
