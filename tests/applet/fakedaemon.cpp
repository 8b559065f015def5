// SPDX-License-Identifier: GPL-2.0-or-later
#include "fakedaemon.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QThread>

FakeDaemon::FakeDaemon(QObject *parent) : QObject(parent)
{
    // What a configured daemon with a plugged, disconnected modem answers.
    m_answers = {
        {QStringLiteral("getIP"), QStringLiteral("10.1.2.3")},
        {QStringLiteral("getDefaultRoute"), QStringLiteral("ppp0")},
        {QStringLiteral("getIsModemPlugged"), true},
        {QStringLiteral("getIsCompiling"), false},
        {QStringLiteral("getConnectAtBoot"), false},
        {QStringLiteral("getConnectAtModemPlug"), false},
        {QStringLiteral("reply"), true},
        {QStringLiteral("getVPI"), QStringLiteral("0")},
        {QStringLiteral("getVCI"), QStringLiteral("35")},
        {QStringLiteral("getProtocol"), QStringLiteral("PPPoA")},
        {QStringLiteral("getService"), QStringLiteral("Neostrada TP")},
        {QStringLiteral("getInterface"), QStringLiteral("ppp0")},
        {QStringLiteral("getConnectionState"), 2},
        {QStringLiteral("getIdlenessTime"), 0},
        {QStringLiteral("getLoginAndPassword"),
         QStringList{QStringLiteral("user@neostrada.pl"), QStringLiteral("secret")}},
    };
}

QVariant FakeDaemon::answer(const QString &method, const QVariantList &arguments)
{
    QStringList shown;
    for (const QVariant &argument : arguments)
        shown << argument.toString();
    m_calls << method + QLatin1Char('(') + shown.join(QLatin1Char(',')) + QLatin1Char(')');
    // A busy daemon blocks its only thread, as the real one does while it builds a driver.
    if (const int delay = m_delays.value(method))
        QThread::msleep(delay);
    const QString error = m_errors.value(method);
    if (!error.isEmpty() && calledFromDBus())
        sendErrorReply(error, QStringLiteral("refused by the test"));
    return m_answers.value(method);
}

QString FakeDaemon::getIP(const QString &interface)
{
    return answer(QStringLiteral("getIP"), {interface}).toString();
}
QString FakeDaemon::getIP()
{
    return answer(QStringLiteral("getIP")).toString();
}
QString FakeDaemon::getDefaultRoute()
{
    return answer(QStringLiteral("getDefaultRoute")).toString();
}
void FakeDaemon::setConnectAtBoot(bool connect)
{
    answer(QStringLiteral("setConnectAtBoot"), {connect});
}
void FakeDaemon::setConnectAtModemPlug(bool connect)
{
    answer(QStringLiteral("setConnectAtModemPlug"), {connect});
}
void FakeDaemon::establishConnection()
{
    answer(QStringLiteral("establishConnection"));
}
void FakeDaemon::terminateConnection()
{
    answer(QStringLiteral("terminateConnection"));
}
void FakeDaemon::restartModem()
{
    answer(QStringLiteral("restartModem"));
}
void FakeDaemon::setIdlenessTime(int idleness)
{
    answer(QStringLiteral("setIdlenessTime"), {idleness});
}
void FakeDaemon::useNewModem()
{
    answer(QStringLiteral("useNewModem"));
}
void FakeDaemon::setAccountData(const QString &login, const QString &password)
{
    answer(QStringLiteral("setAccountData"), {login, password});
}
bool FakeDaemon::getIsModemPlugged()
{
    return answer(QStringLiteral("getIsModemPlugged")).toBool();
}
bool FakeDaemon::getIsCompiling()
{
    return answer(QStringLiteral("getIsCompiling")).toBool();
}
bool FakeDaemon::getConnectAtBoot()
{
    return answer(QStringLiteral("getConnectAtBoot")).toBool();
}
bool FakeDaemon::getConnectAtModemPlug()
{
    return answer(QStringLiteral("getConnectAtModemPlug")).toBool();
}
bool FakeDaemon::reply()
{
    return answer(QStringLiteral("reply")).toBool();
}
QString FakeDaemon::getVPI()
{
    return answer(QStringLiteral("getVPI")).toString();
}
QString FakeDaemon::getVCI()
{
    return answer(QStringLiteral("getVCI")).toString();
}
QString FakeDaemon::getProtocol()
{
    return answer(QStringLiteral("getProtocol")).toString();
}
QString FakeDaemon::getService()
{
    return answer(QStringLiteral("getService")).toString();
}
QString FakeDaemon::getInterface()
{
    return answer(QStringLiteral("getInterface")).toString();
}
int FakeDaemon::getConnectionState()
{
    return answer(QStringLiteral("getConnectionState")).toInt();
}
int FakeDaemon::getIdlenessTime()
{
    return answer(QStringLiteral("getIdlenessTime")).toInt();
}
QStringList FakeDaemon::getLoginAndPassword()
{
    return answer(QStringLiteral("getLoginAndPassword")).toStringList();
}

FakeDaemonControl::FakeDaemonControl(FakeDaemon *daemon) : QObject(daemon), m_daemon(daemon) {}

void FakeDaemonControl::setAnswer(const QString &method, const QDBusVariant &value)
{
    m_daemon->setAnswer(method, value.variant());
}

void FakeDaemonControl::setDelay(const QString &method, int ms)
{
    m_daemon->setDelay(method, ms);
}

void FakeDaemonControl::setError(const QString &method, const QString &name)
{
    m_daemon->setError(method, name);
}

bool FakeDaemonControl::emitSignal(const QString &name, const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createSignal(QStringLiteral("/com/korvix/Daemon"),
                                                      QStringLiteral("com.korvix.Daemon"), name);
    message.setArguments(arguments);
    return QDBusConnection::systemBus().send(message);
}

QStringList FakeDaemonControl::calls() const
{
    return m_daemon->calls();
}

void FakeDaemonControl::clearCalls()
{
    m_daemon->clearCalls();
}
