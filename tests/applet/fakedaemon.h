// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDBusContext>
#include <QDBusVariant>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>

// The daemon's bus interface with canned answers, for the applet's tests: every call is
// recorded, every answer can be set, every signal can be sent, and a method can be made slow to
// stand for a daemon busy building a driver. Test-only, never installed.
class FakeDaemon : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.korvix.Daemon")
public:
    explicit FakeDaemon(QObject *parent = nullptr);

    QVariant answer(const QString &method, const QVariantList &arguments = {});
    void setAnswer(const QString &method, const QVariant &value) { m_answers[method] = value; }
    void setDelay(const QString &method, int ms) { m_delays[method] = ms; }
    // The method answers this D-Bus error (an empty name: answers again).
    void setError(const QString &method, const QString &name) { m_errors[method] = name; }
    QStringList calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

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

private:
    QHash<QString, QVariant> m_answers;
    QHash<QString, int> m_delays;
    QHash<QString, QString> m_errors;
    QStringList m_calls;
};

// The test's handle on the fake: com.korvix.DaemonControl at /com/korvix/DaemonControl.
class FakeDaemonControl : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.korvix.DaemonControl")
public:
    explicit FakeDaemonControl(FakeDaemon *daemon);

public slots:
    void setAnswer(const QString &method, const QDBusVariant &value);
    void setDelay(const QString &method, int ms);
    void setError(const QString &method, const QString &name);
    // Sends one of the daemon's signals from the daemon's own name and path.
    bool emitSignal(const QString &name, const QVariantList &arguments);
    QStringList calls() const;
    void clearCalls();

private:
    FakeDaemon *m_daemon;
};
