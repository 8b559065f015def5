// SPDX-License-Identifier: GPL-2.0-or-later
#include "privatebus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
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

// Children that die with the test process, so a crashed test leaves no bus or HAL behind.
class ChildProcess : public QProcess
{
protected:
    void setupChildProcess() override { prctl(PR_SET_PDEATHSIG, SIGTERM); }
};

void stop(QProcess *process)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(3000)) {
        process->kill();
        process->waitForFinished(3000);
    }
}

int instances = 0;
} // namespace

PrivateBus::PrivateBus() : m_daemon(new ChildProcess)
{
    if (++instances > 1) {
        m_error = QStringLiteral("only one PrivateBus per test process");
        return;
    }
    m_daemon->setProcessChannelMode(QProcess::SeparateChannels);
    m_daemon->start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--config-file=" KORVIX_BUS_CONFIG), QStringLiteral("--nofork"),
                     QStringLiteral("--print-address=1")});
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
        stop(m_daemon.data());
        return;
    }
    m_hadPreviousAddress = qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS");
    m_previousAddress = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toLocal8Bit());
}

PrivateBus::~PrivateBus()
{
    stopService();
    stop(m_daemon.data());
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
    stopService();
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        m_error = QStringLiteral("cannot connect to the private bus: ") + bus.lastError().message();
        return false;
    }
    // Watch before starting, so the registration cannot slip by between the two.
    QDBusServiceWatcher watcher(serviceName, bus, QDBusServiceWatcher::WatchForRegistration);
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);

    m_service.reset(new ChildProcess);
    m_service->setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = environment;
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
    m_service->setProcessEnvironment(env);
    QObject::connect(m_service.data(),
                     QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    QObject::connect(m_service.data(), &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    m_service->start(program, arguments);
    if (!bus.interface()->isServiceRegistered(serviceName))
        loop.exec();

    if (bus.interface()->isServiceRegistered(serviceName))
        return true;
    m_error = QStringLiteral("%1 did not appear on the private bus (%2); its output: %3")
                  .arg(serviceName,
                       m_service->state() == QProcess::NotRunning ? QStringLiteral("it stopped")
                                                                  : QStringLiteral("time out"),
                       QString::fromLocal8Bit(serviceOutput()));
    if (m_service->state() == QProcess::Running)
        m_error += QStringLiteral(" (was the system bus opened before the PrivateBus was made?)");
    stopService();
    return false;
}

void PrivateBus::stopService()
{
    stop(m_service.data());
}

QByteArray PrivateBus::serviceOutput() const
{
    return m_service ? m_service->readAll() : QByteArray();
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
