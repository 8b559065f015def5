// SPDX-License-Identifier: GPL-2.0-or-later
#include "daemonsession.h"

#include "reaper.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {
const QString service = QStringLiteral("com.korvix.Daemon");
const QString path = QStringLiteral("/com/korvix/Daemon");
} // namespace

DaemonSession::DaemonSession(PrivateBus &bus, SysRoot &root) : m_bus(bus), m_root(root)
{
    m_root.mkdir(QStringLiteral("/opt/korvix"));
    m_root.mkdir(QStringLiteral("/var/lock"));
    m_root.mkdir(QStringLiteral("/var/run"));
}

DaemonSession::~DaemonSession()
{
    stop();
}

QString DaemonSession::outputPath() const
{
    return m_root.path(QStringLiteral("/.korvixd-output"));
}

qint64 DaemonSession::start(const QStringList &arguments, const QStringList &prefix)
{
    return start(arguments, prefix, m_root.environment());
}

qint64 DaemonSession::start(const QStringList &arguments, const QStringList &prefix,
                            const QProcessEnvironment &environment)
{
    const QStringList command =
        prefix + QStringList{QStringLiteral(KORVIX_BUILD_BIN "/korvixd")} + arguments;
    m_pid = m_bus.startForkingService(command, service, environment, outputPath());
    if (!m_pid)
        m_error =
            m_bus.errorString() + QStringLiteral("; output: ") + QString::fromLocal8Bit(output());
    return m_pid;
}

void DaemonSession::stop()
{
    if (m_pid > 0)
        Reaper::stop(m_pid);
    m_pid = 0;
}

QByteArray DaemonSession::output() const
{
    QFile file(outputPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray DaemonSession::daemonLog() const
{
    return m_root.read(QStringLiteral("/opt/korvix/daemon.log"));
}

QDBusMessage DaemonSession::call(const QString &method, const QVariantList &arguments)
{
    QDBusMessage message =
        QDBusMessage::createMethodCall(service, path, QStringLiteral("com.korvix.Daemon"), method);
    message.setArguments(arguments);
    return QDBusConnection::systemBus().call(message, QDBus::Block, 10000);
}

QVariant DaemonSession::value(const QString &method, const QVariantList &arguments)
{
    const QDBusMessage answer = call(method, arguments);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return QVariant();
    return answer.arguments().constFirst();
}

QStringList DaemonSession::dbusSend(const QString &method, const QStringList &arguments,
                                    const QString &interface)
{
    return QStringList{QStringLiteral("dbus-send"),
                       QStringLiteral("--system"),
                       QStringLiteral("--print-reply"),
                       QStringLiteral("--dest=") + service,
                       path,
                       interface + QLatin1Char('.') + method} +
           arguments;
}

QStringList DaemonSession::asNobody(const QStringList &command)
{
    return QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                       QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                       QStringLiteral("--")} +
           command;
}

int DaemonSession::run(const QStringList &command, QByteArray *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command.first(), command.mid(1));
    if (!process.waitForFinished(20000))
        return -1;
    *output = process.readAll();
    return process.exitCode();
}

SignalRecorder::SignalRecorder()
{
    static const char *const names[] = {"transmissionSpeed",      "transmissionErrors",
                                        "transmissionBytes",      "IP",
                                        "defaultRoute",           "connectionTime",
                                        "modemPlugged",           "newModemPlugged",
                                        "modemUnplugged",         "newModemUnplugged",
                                        "incorrectDNS",           "settingOpenDNS",
                                        "connectionEstablished",  "connectionTerminated",
                                        "establishingConnection", "setEnabledConnect",
                                        "connectionState",        "connectionTimeout",
                                        "restartModemStarted",    "restartModemFinished",
                                        "accountDataChanged",     "compilingDriver",
                                        "compilationFinished",    "synchronizing",
                                        "synchronizationFailed",  "invalidAccountData"};
    QDBusConnection bus = QDBusConnection::systemBus();
    for (const char *name : names)
        bus.connect(service, path, QStringLiteral("com.korvix.Daemon"), QLatin1String(name), this,
                    SLOT(record(QDBusMessage)));
}

void SignalRecorder::record(const QDBusMessage &message)
{
    // The once-a-second figures would drown everything else.
    static const QStringList ticks{
        QStringLiteral("transmissionSpeed"), QStringLiteral("transmissionErrors"),
        QStringLiteral("transmissionBytes"), QStringLiteral("connectionTime")};
    if (ticks.contains(message.member()))
        return;
    QStringList args;
    for (const QVariant &argument : message.arguments())
        args << argument.toString();
    m_events << message.member() + QLatin1Char('(') + args.join(QLatin1Char(',')) +
                    QLatin1Char(')');
}

int SignalRecorder::count(const QString &text) const
{
    int n = 0;
    for (const QString &event : m_events)
        n += event.startsWith(text) ? 1 : 0;
    return n;
}

bool SignalRecorder::waitFor(const QString &text, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (count(text) == 0 && clock.elapsed() < timeoutMs)
        QTest::qWait(20);
    return count(text) > 0;
}

DaemonSignals::DaemonSignals()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    const QString iface = QStringLiteral("com.korvix.Daemon");
    auto relay = [&](const char *name, const char *signal) {
        return bus.connect(service, path, iface, QLatin1String(name), this, signal);
    };
    m_connected = relay("transmissionSpeed", SIGNAL(transmissionSpeed(uint, uint))) &&
                  relay("transmissionErrors", SIGNAL(transmissionErrors(uint, uint))) &&
                  relay("transmissionBytes", SIGNAL(transmissionBytes(double, double))) &&
                  relay("connectionTime", SIGNAL(connectionTime(int, int, int))) &&
                  relay("compilingDriver", SIGNAL(compilingDriver())) &&
                  relay("compilationFinished", SIGNAL(compilationFinished(bool))) &&
                  relay("accountDataChanged", SIGNAL(accountDataChanged(bool)));
}
