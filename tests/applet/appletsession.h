// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "applet.h"
#include "privatebus.h"

#include <QObject>

#include <QStringList>
#include <QVariant>
#include <memory>

// korvixd-fake on the test's private bus, and the test's handle on it. Stopping and starting it
// again stands for losing and finding the daemon.
class FakeDaemonSession
{
public:
    explicit FakeDaemonSession(PrivateBus &bus) : m_bus(bus) {}
    ~FakeDaemonSession() { stop(); }

    bool start(const QStringList &arguments = {});
    void stop();
    QString error() const { return m_bus.errorString(); }

    bool setAnswer(const QString &method, const QVariant &value);
    // The fake sleeps this long in the method, answering nothing else meanwhile.
    bool setDelay(const QString &method, int ms);
    // The method answers with this D-Bus error, as the bus policy's refusal would.
    bool setError(const QString &method, const QString &name);
    // One of the daemon's signals, sent from the daemon's own name.
    bool emitSignal(const QString &name, const QVariantList &arguments = {});
    // Every call received so far, as "method(arg,arg)".
    QStringList calls();
    // Only the calls that ask the daemon to do something (no queries, no liveness checks).
    QStringList actions();
    void clearCalls();

private:
    QVariant control(const QString &method, const QVariantList &arguments = {});
    PrivateBus &m_bus;
};

// The fixture of the applet's in-process tests: one private bus for the executable, a fresh
// korvixd-fake for each test function, and the applet under test, ended after each function.
// Calls time out after a second, so the busy cases stay short.
class AppletFixture : public QObject
{
    Q_OBJECT
protected:
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<FakeDaemonSession> m_daemon;
    std::unique_ptr<Applet> m_applet;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
};
