// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QStringList>

class CompilerThread;
class ConnectionController;
class LinkMonitor;
class ModemWatcher;
class QSettings;
class RestartModem;

// The connection daemon's face on the system bus at /com/korvix/Daemon, behind the adaptor
// generated from com.korvix.Daemon.xml: it registers, starts up, checks who may call what, and
// hands each call to the part that does the work (ConnectionController, LinkMonitor,
// ModemWatcher, AccountFiles, the restart and compiler threads), whose signals it passes on.
class Korvix_Daemon : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.korvix.Daemon")
public:
    Korvix_Daemon();
    ~Korvix_Daemon() override;

    // Registers the service and the object, then starts up: the modem watched, the driver
    // tested (and rebuilt in its thread when it does not load), the monitoring of a running link
    // picked up; connecting at boot follows once the driver is ready and HAL has answered.
    // 0, or the process's exit code: 1 when the name cannot be registered, 2 when the object
    // cannot.
    int start();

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

private:
    // False (with one log line) when the bus caller may not call the method it called: changing
    // anything, starting root actions and reading the account are for root and the group netdev.
    bool allowed();
    QString settingString(const QString &key);
    void writeMissingBusPolicy();
    void testDriverAtStart();
    void driverBuilt();
    void presenceChecked(bool plugged);
    void connectAtBoot();
    // The link came up: the bus hears of it, with its address and route, and monitoring starts.
    void linkCameUp();
    void linkWentDown();

    QDBusConnection m_bus;
    QSettings *m_settings;
    CompilerThread *m_compilerThread;
    RestartModem *m_restartThread;
    ConnectionController *m_controller;
    LinkMonitor *m_monitor;
    ModemWatcher *m_modems;
    // Bus callers of getIsModemPlugged waiting for HAL's answer.
    QList<QDBusMessage> m_presenceCalls;
    // Connecting at boot is decided once, when the driver loads and HAL has answered.
    struct
    {
        bool driverReady = false;
        bool presenceKnown = false;
        bool bootDecided = false;
    } m_startup;
};
