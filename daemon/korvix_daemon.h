// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "dns_manager.h"
#include "monitoring.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>
#include <QTime>

class CompilerThread;
class ConnectThread;
class MyProcess;
class QSettings;
class QTimer;
class RestartModem;

// The connection daemon's one object: everything it offers on the system bus at
// /com/korvix/Daemon, through the adaptor generated from com.korvix.Daemon.xml.
class Korvix_Daemon : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.korvix.Daemon")
public:
    Korvix_Daemon();
    ~Korvix_Daemon() override;

    // Registers the service and the object, then does the start-up work (driver test, connect at
    // boot, monitoring of a running link). 0, or the process's exit code: 1 when the name cannot
    // be registered, 2 when the object cannot.
    int start();

    // The modem line's state read from the kernel log (0 synchronized ... 5 unknown). Safe from
    // any thread: it reads the settings through its own object.
    static int getModemState();

signals:
    void transmissionSpeed(uint rx, uint tx);
    void transmissionErrors(uint rx, uint tx);
    void transmissionBytes(double rx, double tx);
    void IP(const QString &ip);
    void defaultRoute(const QString &iface);
    void connectionTime(int h, int m, int s);
    void modemPlugged(const QString &name);
    void newModemPlugged(const QString &name);
    void modemUnplugged();
    void newModemUnplugged();
    void incorrectDNS();
    void settingOpenDNS(bool success);
    void connectionEstablished();
    void connectionTerminated();
    void establishingConnection();
    void setEnabledConnect(bool enable);
    void connectionState(int state);
    void connectionTimeout();
    void restartModemStarted();
    void restartModemFinished();
    void accountDataChanged(bool success);
    void compilingDriver();
    void compilationFinished(bool success);
    void synchronizing();
    void synchronizationFailed();
    void invalidAccountData();

public slots:
    QString getIP(const QString &interface);
    QString getIP();
    QString getDefaultRoute();
    void setConnectAtBoot(bool connect);
    void setConnectAtModemPlug(bool connect);
    void establishConnection();
    void terminateConnection();
    void restartModem();
    void setIdlenessTime(int idleness);
    void useNewModem();
    void setAccountData(const QString &login, const QString &password);
    bool getIsModemPlugged();
    bool getIsCompiling();
    bool getConnectAtBoot();
    bool getConnectAtModemPlug();
    bool reply();
    QString getVPI();
    QString getVCI();
    QString getProtocol();
    QString getService();
    QString getInterface();
    int getConnectionState();
    int getIdlenessTime();
    QStringList getLoginAndPassword();

private slots:
    void writeLog(const QString &text);
    void connectingStarted();
    void preparationFinished();
    void pppdFinished();
    void debugConnecting(const QByteArray &line);
    void attemptTimedOut();
    void reconnect();
    void killStragglers();
    void dialWhenAlone();
    void watchLink();
    void deviceAdded(const QString &udi);
    void deviceRemoved(const QString &udi);
    void verifyDevice();
    void verifyDNS();
    void getTransmissionStatistics(const QString &interface);
    void getTransmissionStatistics();
    QTime getConnectionTime();
    void stopStatistics();

private:
    // False (with one log line) when the bus caller is neither root nor in the group netdev.
    bool callerMayChange(const char *method);
    QString settingString(const QString &key);
    void writeMissingBusPolicy();
    void testDriverAtStart();
    void connectNow();
    void disconnectNow();
    void startAttempt();
    void dial();
    void startPppd();
    void finishAttempt(bool notSynchronized);
    void accountRefused();
    bool linkIsUp();
    void linkCameUp();
    void linkLost();
    void scheduleReconnect();
    void stopProcesses(const QList<qint64> &candidates);
    void stopLinkPppd();
    void stopSuiteProcesses();
    void removeStalePidFiles(const QString &iface);
    bool rewriteAccountFile(const QString &systemPath, bool secrets, const QString &login,
                            const QString &password);
    bool usbIds(const QString &udi, int *vendor, int *product);

    QDBusConnection m_bus;
    QSettings *m_settings;
    bool m_connecting = false;
    bool m_modemPlugged = false;
    bool m_compiling = false;
    CompilerThread *m_compilerThread;
    QString m_lastAddedUdi;
    QString m_newModemName;
    QString m_newModemUdi;
    int m_newVendorId = -1;
    int m_newProductId = -1;
    QTime m_connectionTime;
    QTimer *m_deviceCheckTimer;
    // Once a second from the moment pppd is started until the link and pppd are gone: whether
    // the link is up (its interface has its IPv4 address), and while it is, the statistics.
    QTimer *m_linkTimer;
    QTimer *m_connectionTimeRetry;
    // Last byte counters seen, kept across connections so each one's totals reach the log.
    quint64 m_previousRx = 0;
    quint64 m_previousTx = 0;
    Monitoring::RateMeter m_rates;
    DNS_Manager m_dns;

    ConnectThread *m_connectThread;
    RestartModem *m_restartThread;
    MyProcess *m_pppd;
    // The attempt from establishConnection until its preparation failed or pppd returned (or 90 s
    // passed): its end re-enables the applet's connect button.
    bool m_attemptActive = false;
    bool m_accountRefused = false;
    bool m_discoveryTimedOut = false;
    // pppd of this attempt was started (false while preparing, or while an earlier pppd of the
    // link is being ended first).
    bool m_pppdStarted = false;
    QTimer *m_attemptTimer;
    // Waits until no pppd of the link runs any more before dialling.
    QTimer *m_dialWait;
    int m_dialWaitTicks = 0;
    // The link is up as far as the daemon has told (connectionEstablished without
    // connectionTerminated since).
    bool m_linkUp = false;
    // A link that comes up is announced: set by an attempt, cleared when the user, the modem or
    // the provider ends it and when it drops (until the next attempt).
    bool m_wantLink = false;
    // Set once a connection came up: a link that drops is brought back until the user stops it,
    // the modem goes or the provider refuses the account.
    bool m_keepUp = false;
    int m_backoffMs;
    QTimer *m_reconnectTimer;
    QList<qint64> m_stopping;
    QString m_stoppingInterface;
    QTimer *m_killTimer;
    // The password of the attempt, so pppd's lines never carry it into the log.
    QString m_secret;
};
