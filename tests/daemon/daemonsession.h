// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "privatebus.h"
#include "sysroot.h"

#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariantList>

// The real korvixd started the way the init script starts it (it forks into the background), in
// a system root, on the test's private bus; ended with the object.
class DaemonSession
{
public:
    DaemonSession(PrivateBus &bus, SysRoot &root);
    ~DaemonSession();

    // Starts korvixd with these arguments, optionally behind a command prefix (a network
    // namespace); the daemon's pid, or 0 (see error()).
    qint64 start(const QStringList &arguments = {}, const QStringList &prefix = {});
    // The same with another environment than the system root's.
    qint64 start(const QStringList &arguments, const QStringList &prefix,
                 const QProcessEnvironment &environment);
    void stop();
    qint64 pid() const { return m_pid; }
    QString error() const { return m_error; }
    // Everything the daemon and its parent wrote on standard output and error.
    QByteArray output() const;
    QString outputPath() const;
    QByteArray daemonLog() const;

    // A method call on com.korvix.Daemon; the answer (also an error answer).
    static QDBusMessage call(const QString &method, const QVariantList &arguments = {});
    // The first value of a successful answer, an invalid QVariant otherwise.
    static QVariant value(const QString &method, const QVariantList &arguments = {});

    // Calling from outside the test process, as another user would.
    // A dbus-send command line calling method of the daemon's object.
    static QStringList dbusSend(const QString &method, const QStringList &arguments = {},
                                const QString &interface = QStringLiteral("com.korvix.Daemon"));
    // The command run as the user nobody, without any group of root's.
    static QStringList asNobody(const QStringList &command);
    // Runs a command with the test's bus; its exit code (-1 when it did not end) and output.
    static int run(const QStringList &command, QByteArray *output);

private:
    PrivateBus &m_bus;
    SysRoot &m_root;
    qint64 m_pid = 0;
    QString m_error;
};

// Every signal of the daemon's interface from the daemon's own name, in the order they came, as
// "name(arg,arg)" texts.
class SignalRecorder : public QObject
{
    Q_OBJECT
public:
    SignalRecorder();
    QStringList events() const { return m_events; }
    // Waits until an event starting with text arrived (true) or timeoutMs passed.
    bool waitFor(const QString &text, int timeoutMs = 20000);
    int count(const QString &text) const;
    void clear() { m_events.clear(); }

private slots:
    void record(const QDBusMessage &message);

private:
    QStringList m_events;
};

// The daemon's signals on the bus, from the daemon's own name only, as Qt signals for QSignalSpy.
class DaemonSignals : public QObject
{
    Q_OBJECT
public:
    DaemonSignals();
    bool isConnected() const { return m_connected; }

signals:
    void transmissionSpeed(uint rx, uint tx);
    void transmissionErrors(uint rx, uint tx);
    void transmissionBytes(double rx, double tx);
    void connectionTime(int h, int m, int s);
    void compilingDriver();
    void compilationFinished(bool success);
    void accountDataChanged(bool success);

private:
    bool m_connected = false;
};
