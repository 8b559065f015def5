// SPDX-License-Identifier: GPL-2.0-or-later
#include "privatebus.h"

#include "childprocess.h"

#include "reaper.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <csignal>
#include <sys/prctl.h>

namespace {
const QString halService = QStringLiteral("org.freedesktop.Hal");
const QString controlPath = QStringLiteral("/com/korvix/HalSimulation");
const QString controlInterface = QStringLiteral("com.korvix.HalSimulation");

int instances = 0;
} // namespace

PrivateBus::PrivateBus(Policy policy) : m_daemon(new ChildProcess)
{
    if (++instances > 1) {
        m_error = QStringLiteral("only one PrivateBus per test process");
        return;
    }
    m_daemon->setProcessChannelMode(QProcess::SeparateChannels);
    m_daemon->start(QStringLiteral("dbus-daemon"),
                    {policy == Policy::Strict
                         ? QStringLiteral("--config-file=" KORVIX_STRICT_BUS_CONFIG)
                         : QStringLiteral("--config-file=" KORVIX_BUS_CONFIG),
                     QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_daemon->waitForStarted(10000)) {
        m_error = QStringLiteral("cannot start dbus-daemon: ") + m_daemon->errorString();
        return;
    }
    // The daemon prints its address once it listens: no need to guess with a sleep.
    QElapsedTimer clock;
    clock.start();
    while (!m_daemon->canReadLine() && clock.elapsed() < 10000 &&
           m_daemon->state() == QProcess::Running)
        m_daemon->waitForReadyRead(100);
    m_address = QString::fromLocal8Bit(m_daemon->readLine()).trimmed();
    if (m_address.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon gave no address: ") +
                  QString::fromLocal8Bit(m_daemon->readAllStandardError());
        stopChild(m_daemon.data());
        return;
    }
    m_hadPreviousAddress = qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS");
    m_previousAddress = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toLocal8Bit());
}

PrivateBus::~PrivateBus()
{
    for (qint64 pid : qAsConst(m_forked))
        Reaper::stop(pid);
    stopService();
    stopChild(m_daemon.data());
    if (isValid()) {
        if (m_hadPreviousAddress)
            qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_previousAddress);
        else
            qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    }
    --instances;
}

bool PrivateBus::isValid() const
{
    return !m_address.isEmpty();
}

QString PrivateBus::errorString() const
{
    return m_error;
}

QString PrivateBus::address() const
{
    return m_address;
}

bool PrivateBus::startSimulatedHal(int timeoutMs)
{
    return startService(QStringLiteral(KORVIX_BUILD_BIN "/korvix-hald-sim"), {}, halService,
                        QProcessEnvironment::systemEnvironment(), timeoutMs);
}

bool PrivateBus::startService(const QString &program, const QStringList &arguments,
                              const QString &serviceName, const QProcessEnvironment &environment,
                              int timeoutMs)
{
    if (!isValid())
        return false;
    stopService(serviceName);
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        m_error = QStringLiteral("cannot connect to the private bus: ") + bus.lastError().message();
        return false;
    }
    // Watch before starting, so the registration cannot slip by between the two.
    QDBusServiceWatcher watcher(serviceName, bus, QDBusServiceWatcher::WatchForRegistration);
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);

    auto *service = new ChildProcess;
    m_services.append(qMakePair(serviceName, static_cast<QProcess *>(service)));
    service->setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = environment;
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
    service->setProcessEnvironment(env);
    QObject::connect(service, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    QObject::connect(service, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    service->start(program, arguments);
    if (!bus.interface()->isServiceRegistered(serviceName))
        loop.exec();

    if (bus.interface()->isServiceRegistered(serviceName))
        return true;
    m_error = QStringLiteral("%1 did not appear on the private bus (%2); its output: %3")
                  .arg(serviceName,
                       service->state() == QProcess::NotRunning ? QStringLiteral("it stopped")
                                                                : QStringLiteral("time out"),
                       QString::fromLocal8Bit(serviceOutput(serviceName)));
    if (service->state() == QProcess::Running)
        m_error += QStringLiteral(" (was the system bus opened before the PrivateBus was made?)");
    stopService(serviceName);
    return false;
}

void PrivateBus::stopService(const QString &serviceName)
{
    for (int i = m_services.size() - 1; i >= 0; --i) {
        if (!serviceName.isEmpty() && m_services.at(i).first != serviceName)
            continue;
        QProcess *service = m_services.takeAt(i).second;
        stopChild(service);
        delete service;
    }
}

QByteArray PrivateBus::serviceOutput(const QString &serviceName) const
{
    for (int i = m_services.size() - 1; i >= 0; --i) {
        if (serviceName.isEmpty() || m_services.at(i).first == serviceName)
            return m_services.at(i).second->readAll();
    }
    return QByteArray();
}

int PrivateBus::runForking(const QStringList &command, const QProcessEnvironment &environment,
                           const QString &outputFile, QList<qint64> *adopted, int timeoutMs)
{
    if (!isValid() || command.isEmpty())
        return -1;
    Reaper::become();
    const QList<qint64> before = Reaper::children();
    QProcess program;
    QProcessEnvironment env = environment;
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
    program.setProcessEnvironment(env);
    program.setStandardInputFile(QProcess::nullDevice());
    program.setStandardOutputFile(outputFile, QIODevice::Append);
    program.setStandardErrorFile(outputFile, QIODevice::Append);
    program.start(command.first(), command.mid(1));
    if (!program.waitForFinished(timeoutMs) || program.exitStatus() != QProcess::NormalExit) {
        m_error = command.first() + QStringLiteral(" did not run or end: ") + program.errorString();
        return -1;
    }
    if (adopted) {
        adopted->clear();
        for (qint64 pid : Reaper::children()) {
            if (!before.contains(pid) && pid != program.processId())
                adopted->append(pid);
        }
    }
    return program.exitCode();
}

bool PrivateBus::waitForService(const QString &serviceName, int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    QDBusServiceWatcher watcher(serviceName, bus, QDBusServiceWatcher::WatchForRegistration);
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!bus.interface()->isServiceRegistered(serviceName))
        loop.exec();
    return bus.interface()->isServiceRegistered(serviceName);
}

qint64 PrivateBus::servicePid(const QString &serviceName)
{
    const QDBusReply<uint> pid = QDBusConnection::systemBus().interface()->servicePid(serviceName);
    return pid.isValid() ? qint64(pid.value()) : 0;
}

qint64 PrivateBus::startForkingService(const QStringList &command, const QString &serviceName,
                                       const QProcessEnvironment &environment,
                                       const QString &outputFile, int timeoutMs)
{
    QList<qint64> adopted;
    const int status = runForking(command, environment, outputFile, &adopted, timeoutMs);
    if (status != 0) {
        m_error =
            QStringLiteral("%1 ended with %2").arg(command.join(QLatin1Char(' '))).arg(status);
        return 0;
    }
    if (!waitForService(serviceName, timeoutMs)) {
        m_error = serviceName + QStringLiteral(" did not appear on the private bus");
        // Whatever it left behind is still ours to end.
        for (qint64 pid : qAsConst(adopted))
            Reaper::stop(pid);
        return 0;
    }
    const qint64 pid = servicePid(serviceName);
    if (pid > 0 && !m_forked.contains(pid))
        m_forked.append(pid);
    return pid;
}

QVariant PrivateBus::control(const QString &method, const QVariantList &arguments)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(halService, controlPath, controlInterface, method);
    call.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::systemBus().call(call);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        m_error = method + QStringLiteral(": ") + reply.errorMessage();
        return QVariant();
    }
    return reply.arguments().isEmpty() ? QVariant(true) : reply.arguments().first();
}

QString PrivateBus::plugUsbDevice(const QString &udi, int vendorId, int productId)
{
    return control(QStringLiteral("AddUsbDevice"), {udi, vendorId, productId}).toString();
}

QString PrivateBus::insertDisc(const QString &udi, const QString &blockDevice, const QString &label)
{
    return control(QStringLiteral("AddDisc"), {udi, blockDevice, label}).toString();
}

QString PrivateBus::addDevice(const QString &udi, const QVariantMap &properties)
{
    return control(QStringLiteral("AddDevice"), {udi, properties}).toString();
}

bool PrivateBus::setProperty(const QString &udi, const QString &key, const QVariant &value)
{
    return control(QStringLiteral("SetProperty"),
                   {udi, key, QVariant::fromValue(QDBusVariant(value))})
        .isValid();
}

bool PrivateBus::removeProperty(const QString &udi, const QString &key)
{
    return control(QStringLiteral("RemoveProperty"), {udi, key}).isValid();
}

bool PrivateBus::unplug(const QString &udi)
{
    return control(QStringLiteral("RemoveDevice"), {udi}).isValid();
}
