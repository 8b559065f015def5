// SPDX-License-Identifier: GPL-2.0-or-later
#include "appletsession.h"

#include "appletresources.h"
#include "daemonproxy.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

bool FakeDaemonSession::start(const QStringList &arguments)
{
    // Generous: the machines running the suite are often busy building it.
    return m_bus.startService(QStringLiteral(KORVIXD_FAKE), arguments,
                              QStringLiteral("com.korvix.Daemon"),
                              QProcessEnvironment::systemEnvironment(), 30000);
}

void FakeDaemonSession::stop()
{
    m_bus.stopService(QStringLiteral("com.korvix.Daemon"));
    // The process has ended, but the bus may not have dropped its name yet; a start now would
    // take the old name for the new daemon.
    QDBusConnectionInterface *bus = QDBusConnection::systemBus().interface();
    QElapsedTimer clock;
    clock.start();
    while (bus && bus->isServiceRegistered(QStringLiteral("com.korvix.Daemon")) &&
           clock.elapsed() < 10000)
        QThread::msleep(10);
}

QVariant FakeDaemonSession::control(const QString &method, const QVariantList &arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("com.korvix.Daemon"), QStringLiteral("/com/korvix/DaemonControl"),
        QStringLiteral("com.korvix.DaemonControl"), method);
    call.setArguments(arguments);
    const QDBusMessage answer = QDBusConnection::systemBus().call(call, QDBus::Block, 20000);
    if (answer.type() != QDBusMessage::ReplyMessage)
        return QVariant();
    return answer.arguments().isEmpty() ? QVariant(true) : answer.arguments().first();
}

bool FakeDaemonSession::setAnswer(const QString &method, const QVariant &value)
{
    return control(QStringLiteral("setAnswer"), {method, QVariant::fromValue(QDBusVariant(value))})
        .isValid();
}

bool FakeDaemonSession::setDelay(const QString &method, int ms)
{
    return control(QStringLiteral("setDelay"), {method, ms}).isValid();
}

bool FakeDaemonSession::setError(const QString &method, const QString &name)
{
    return control(QStringLiteral("setError"), {method, name}).isValid();
}

bool FakeDaemonSession::emitSignal(const QString &name, const QVariantList &arguments)
{
    return control(QStringLiteral("emitSignal"), {name, arguments}).toBool();
}

QStringList FakeDaemonSession::calls()
{
    return control(QStringLiteral("calls")).toStringList();
}

QStringList FakeDaemonSession::actions()
{
    QStringList result;
    for (const QString &call : calls()) {
        if (!call.startsWith(QLatin1String("get")) && !call.startsWith(QLatin1String("reply")))
            result << call;
    }
    return result;
}

void FakeDaemonSession::clearCalls()
{
    control(QStringLiteral("clearCalls"));
}

void AppletFixture::initTestCase()
{
    m_bus.reset(new PrivateBus);
    QVERIFY2(m_bus->isValid(), qPrintable(m_bus->errorString()));
    m_daemon.reset(new FakeDaemonSession(*m_bus));
    DaemonProxy::setCallTimeout(1000);
    initAppletResources();
}

void AppletFixture::init()
{
    QVERIFY2(m_daemon->start(), qPrintable(m_daemon->error()));
}

void AppletFixture::cleanup()
{
    m_applet.reset();
    m_daemon->stop();
}

void AppletFixture::cleanupTestCase()
{
    m_daemon.reset();
    m_bus.reset();
}
