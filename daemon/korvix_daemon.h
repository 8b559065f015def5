// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>

class CompilerThread;
class ConnectionController;
class LinkMonitor;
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

    // The path of the daemon's settings file. Every thread opens its own QSettings on it.
    static QString settingsPath();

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
    void deviceAdded(const QString &udi);
    void deviceRemoved(const QString &udi);
    void verifyDevice();

private:
    // False (with one log line) when the bus caller is neither root nor in the group netdev.
    bool callerMayChange(const char *method);
    QString settingString(const QString &key);
    void writeMissingBusPolicy();
    void testDriverAtStart();
    // The link came up: the bus hears of it, with its address and route, and monitoring starts.
    void linkCameUp();
    void linkWentDown();
    bool usbIds(const QString &udi, int *vendor, int *product);

    QDBusConnection m_bus;
    QSettings *m_settings;
    bool m_modemPlugged = false;
    bool m_compiling = false;
    CompilerThread *m_compilerThread;
    QString m_lastAddedUdi;
    QString m_newModemName;
    QString m_newModemUdi;
    int m_newVendorId = -1;
    int m_newProductId = -1;
    QTimer *m_deviceCheckTimer;
    RestartModem *m_restartThread;
    ConnectionController *m_controller;
    LinkMonitor *m_monitor;
};
