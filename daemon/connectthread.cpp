// SPDX-License-Identifier: GPL-2.0-or-later
#include "connectthread.h"

#include "daemonlog.h"
#include "daemonsettings.h"
#include "debuglog.h"
#include "modemcatalogue.h"
#include "netinterface.h"
#include "pppd.h"
#include "systeminfo.h"
#include "systempath.h"

#include <QDebug>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

ConnectThread::ConnectThread(const QString &settingsPath, const QString &linkName,
                             std::function<int()> modemState, int pollMs, QObject *parent)
    : QThread(parent), m_settingsPath(settingsPath), m_linkName(linkName),
      m_modemState(std::move(modemState)), m_pollMs(pollMs),
      m_i386(Korvix::SystemInfo::getArchitecture() == QLatin1String("i386"))
{
    m_environment = childEnvironment(QProcess::systemEnvironment(), m_i386,
                                     Korvix::systemPath(QStringLiteral("/opt/korvix/bin")));
}

QStringList ConnectThread::childEnvironment(const QStringList &system, bool i386,
                                            const QString &binDir)
{
    const QString libDir =
        i386 ? QStringLiteral("/opt/korvix/lib") : QStringLiteral("/opt/korvix/lib64");
    QStringList env = system;
    bool library = false;
    bool path = false;
    for (QString &entry : env) {
        if (entry.startsWith(QLatin1String("LD_LIBRARY_PATH="))) {
            entry += QLatin1Char(':') + libDir;
            library = true;
        } else if (entry.startsWith(QLatin1String("PATH="))) {
            entry += QLatin1Char(':') + binDir;
            path = true;
        }
    }
    if (!library)
        env << QStringLiteral("LD_LIBRARY_PATH=") + libDir;
    if (!path)
        env << QStringLiteral("PATH=") + binDir;
    return env;
}

int ConnectThread::result() const
{
    QMutexLocker locker(&m_lock);
    return m_result;
}

QStringList ConnectThread::pppdArguments() const
{
    QMutexLocker locker(&m_lock);
    return m_arguments;
}

QStringList ConnectThread::environment() const
{
    return m_environment;
}

void ConnectThread::cancel()
{
    m_cancelled.storeRelease(1);
    QMutexLocker locker(&m_lock);
    m_wake.wakeAll();
}

bool ConnectThread::isCancelled() const
{
    return m_cancelled.loadAcquire() != 0;
}

bool ConnectThread::pause(int ms)
{
    QMutexLocker locker(&m_lock);
    if (!isCancelled())
        m_wake.wait(&m_lock, ulong(ms));
    return !isCancelled();
}

void ConnectThread::run()
{
    {
        QMutexLocker locker(&m_lock);
        m_result = Running;
        m_arguments.clear();
    }
    m_cancelled.storeRelease(0);
    DaemonLog::trace(QStringLiteral("ConnectThread::run()"));
    if (!waitForSynchronization()) {
        QMutexLocker locker(&m_lock);
        if (isCancelled()) {
            m_result = Cancelled;
        } else {
            emit threadMessage(
                QStringLiteral("ConnectThread::run(): modem synchronization failed, returning!"));
            m_result = NotSynchronized;
        }
        return;
    }

    // The thread's own settings object: the main thread has another on the same file.
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    const ModemCatalogue::Peer &peer =
        *ModemCatalogue::forVendor(DaemonSettings::vendorId.value(settings, 0)).peer;
    Pppd::LineSettings line;
    line.peer = peer.name;
    line.deviceFromDriver = peer.deviceFromDriver;
    line.protocol = DaemonSettings::protocol.value(settings, QStringLiteral("PPPoA"));
    line.vpi = DaemonSettings::vpi.text(settings, QStringLiteral("0"));
    line.vci = DaemonSettings::vci.text(settings, QStringLiteral("0"));
    line.extraArguments = DaemonSettings::pppdArguments.value(settings, QStringList());
    // The interface's log texts name the preparation after the device: prepareDSL0, prepareNAS0.
    const QByteArray preparation = "prepare" + peer.device.toUpper().toLatin1();
    switch (Pppd::deviceFor(line)) {
    case Pppd::Device::DriverDevice:
        prepareInterface(preparation.constData(), peer.device);
        break;
    case Pppd::Device::Bridge:
        prepareBridging(line.vpi + QLatin1Char('.') + line.vci);
        prepareInterface(preparation.constData(), peer.device);
        break;
    case Pppd::Device::Atm:
        break;
    }
    const QStringList arguments = Pppd::arguments(line, m_linkName);

    QMutexLocker locker(&m_lock);
    m_arguments = arguments;
    m_result = isCancelled() ? Cancelled : Ready;
}

bool ConnectThread::waitForSynchronization()
{
    for (int counter = 0;; ++counter) {
        if (isCancelled())
            return false;
        DaemonLog::trace(QStringLiteral("wFS(): counter == %1").arg(counter));
        if (m_modemState() == 0) {
            if (debug)
                fprintf(pFile, "ConnectThread::waitForSynchronization(): modem synchronized.\n");
            return true;
        }
        if (counter > 6) {
            if (debug)
                fprintf(pFile, "ConnectThread::waitForSynchronization(): counter > 6, resetting "
                               "and returning.\n");
            return false;
        }
        if (counter == 0) {
            if (debug)
                fprintf(pFile, "ConnectThread::waitForSynchronization(): counter == 0, emitting "
                               "the synchronizing signal.\n");
            emit synchronizing();
        }
        if (!pause(m_pollMs))
            return false;
    }
}

int ConnectThread::runCommand(const QString &program, const QStringList &arguments, int timeoutMs,
                              qint64 *pid)
{
    QProcess process;
    process.setEnvironment(m_environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs))
        return -1;
    if (pid)
        *pid = process.processId();
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

void ConnectThread::prepareInterface(const char *method, const QString &name)
{
    if (isCancelled())
        return;
    const QString prefix = QStringLiteral("ConnectThread::%1(): ").arg(QLatin1String(method));
    if (NetInterface::isUp(name)) {
        emit threadMessage(prefix + QStringLiteral("interface %1 is up.").arg(name));
        return;
    }
    emit threadMessage(prefix + QStringLiteral("interface %1 is down.").arg(name));
    const int code = runCommand(QStringLiteral("ifconfig"), {name, QStringLiteral("up")}, 30000);
    emit threadMessage(prefix + QStringLiteral("ifconfig %1 up: %2")
                                    .arg(name, code == 0 ? QStringLiteral("success.")
                                                         : QStringLiteral("failed!")));
}

void ConnectThread::prepareBridging(const QString &vpiVci)
{
    if (isCancelled())
        return;
    runCommand(QStringLiteral("modprobe"), {QStringLiteral("br2684")}, 5000);
    emit threadMessage(QStringLiteral("ConnectThread::prepareBridging(): VPI.VCI: ") + vpiVci);

    // QProcess looks the program up in the daemon's own PATH, not in the one handed to the child:
    // find it here in the child's, which holds the suite's bin directory.
    QString bridge;
    if (m_i386) {
        bridge = Korvix::systemPath(QStringLiteral("/opt/korvix/bin/br2684ctl_i386"));
    } else {
        QStringList dirs;
        for (const QString &entry : qAsConst(m_environment)) {
            if (entry.startsWith(QLatin1String("PATH=")))
                dirs = entry.mid(5).split(QLatin1Char(':'), Qt::SkipEmptyParts);
        }
        bridge = QStandardPaths::findExecutable(QStringLiteral("br2684ctl_amd64"), dirs);
    }
    qint64 pid = 0;
    const int code =
        bridge.isEmpty()
            ? -1
            : runCommand(bridge,
                         {QStringLiteral("-b"), QStringLiteral("-c"), QStringLiteral("0"),
                          QStringLiteral("-e"), QStringLiteral("0"), QStringLiteral("-a"), vpiVci},
                         5000, &pid);
    qDebug() << "ConnectThread::prepareBridging(): br2684ctl pid:" << pid;
    if (code != 0) {
        emit threadMessage(QStringLiteral("ConnectThread::prepareBridging(): br2684ctl: failed!"));
        return;
    }
    emit threadMessage(QStringLiteral("ConnectThread::prepareBridging(): br2684ctl: success."));
    const QStringList address{QStringLiteral("addr"), QStringLiteral("add"),
                              QStringLiteral("192.168.0.1/32"), QStringLiteral("dev"),
                              ModemCatalogue::atmPeer().device};
    runCommand(QStringLiteral("ip"), address, 5000);
    pause(2000);
    // The second try is for a device that was not ready at the first; where the first worked,
    // the kernel refuses the second ("File exists"): what counts is that the address is there.
    const int second = runCommand(QStringLiteral("ip"), address, 5000);
    const bool present =
        NetInterface::ipv4Address(ModemCatalogue::atmPeer().device) == QLatin1String("192.168.0.1");
    emit threadMessage(second == 0 || present
                           ? QStringLiteral("ConnectThread::prepareBridging(): ip: success.")
                           : QStringLiteral("ConnectThread::prepareBridging(): ip: failed!"));
}
