// SPDX-License-Identifier: GPL-2.0-or-later
#include "pppsession.h"

#include "daemonlog.h"
#include "monitoring.h"
#include "myprocess.h"
#include "supervision.h"
#include "systempath.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegExp>
#include <QTimer>

PppSession::PppSession(const QString &program, QObject *parent)
    : QObject(parent), m_program(program), m_process(new MyProcess(this)),
      m_stopper(new Supervision::Stopper(this)), m_killTimer(new QTimer(this))
{
    m_killTimer->setSingleShot(true);
    m_killTimer->setInterval(3000);
    connect(m_killTimer, &QTimer::timeout, this, [this] {
        if (!isRunning())
            return;
        DaemonLog::writeLog(QStringLiteral("Korvix_Daemon::killStragglers(): pid %1 ignored "
                                           "SIGTERM.")
                                .arg(m_process->processId()));
        m_process->kill();
    });
    connect(m_process, &MyProcess::lineAvailable, this, &PppSession::readLine);
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &PppSession::processFinished);
    // pppd not found, or not executable: the run is over before it began.
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        DaemonLog::writeLog(QStringLiteral("Korvix_Daemon::dial(): pppd could not be started: ") +
                            m_process->errorString());
        emit finished(-1);
    });
    connect(m_stopper, &Supervision::Stopper::done, this, &PppSession::stopped);
}

PppSession::~PppSession()
{
    // A running pppd keeps the link when the daemon goes; only the pipe to it closes.
    m_process->disconnect(this);
}

void PppSession::setLinkName(const QString &name)
{
    m_linkName = name;
    m_stopper->setLinkName(name);
}

void PppSession::setGraceMs(int ms)
{
    m_stopper->setGraceMs(ms);
    m_killTimer->setInterval(ms);
}

bool PppSession::start(const QStringList &arguments, const QStringList &environment,
                       const QString &secret)
{
    if (isRunning())
        return false;
    m_secret = secret;
    m_refused = false;
    m_discoveryTimedOut = false;
    DaemonLog::writeLog(QStringLiteral("Korvix_Daemon::dial(): pppd ") +
                        arguments.join(QLatin1Char(' ')));
    if (!environment.isEmpty())
        m_process->setEnvironment(environment);
    m_process->start(m_program, arguments);
    return true;
}

bool PppSession::isRunning() const
{
    return m_process->state() != QProcess::NotRunning;
}

bool PppSession::linkRuns() const
{
    return isRunning() || !Supervision::runningLinkPppd(m_linkName).isEmpty();
}

bool PppSession::isStopping() const
{
    return m_stopper->isStopping() || m_killTimer->isActive();
}

void PppSession::stop()
{
    const QString iface = interfaceName(m_linkName);
    // The process started here is ours for sure, even before it is pppd by name: QProcess ends
    // it, and only while it runs.
    if (isRunning()) {
        qDebug() << "pid:" << m_process->processId();
        m_process->terminate();
        m_killTimer->start();
    }
    QList<qint64> candidates = Supervision::runningLinkPppd(m_linkName);
    candidates << readPid(linkPidFile(m_linkName)) << readPid(interfacePidFile(iface));
    if (isRunning())
        candidates.removeAll(m_process->processId());
    m_stoppingInterface = iface;
    m_stopper->stop(candidates);
    if (!m_stopper->isStopping())
        removeStalePidFiles(m_linkName, iface);
}

void PppSession::stopped()
{
    removeStalePidFiles(m_linkName, m_stoppingInterface);
}

void PppSession::readLine(const QByteArray &bytes)
{
    const QString line = Pppd::mask(QString::fromLocal8Bit(bytes), m_secret);
    DaemonLog::writeLog(QStringLiteral("Korvix_Daemon::debugConnecting(): ") + line);
    QString detail;
    switch (Pppd::classify(line, &detail)) {
    case Pppd::Line::Connecting:
        qDebug() << "connectingRegExp";
        emit connecting(detail);
        break;
    case Pppd::Line::LocalAddress:
        emit localAddress(detail);
        break;
    case Pppd::Line::AuthenticationRefused:
        // pppd tells one refusal in up to three lines and its exit code: it is news once.
        if (!m_refused) {
            m_refused = true;
            emit authenticationRefused();
        }
        break;
    case Pppd::Line::DiscoveryTimeout:
        if (!m_discoveryTimedOut) {
            m_discoveryTimedOut = true;
            emit discoveryTimedOut();
        }
        break;
    case Pppd::Line::Other:
        break;
    }
}

void PppSession::processFinished()
{
    const bool normal = m_process->exitStatus() == QProcess::NormalExit;
    const int code = normal ? m_process->exitCode() : -1;
    DaemonLog::writeLog(
        QStringLiteral("Korvix_Daemon::pppdFinished(): pppd returned %1 (%2).")
            .arg(code)
            .arg(normal ? Pppd::exitCodeMeaning(code) : QStringLiteral("it was killed")));
    // Told to stop: what a killed pppd could not remove goes now.
    if (m_killTimer->isActive()) {
        m_killTimer->stop();
        removeStalePidFiles(m_linkName, m_stoppingInterface);
    }
    if (normal && code == Pppd::exitAuthenticationFailed && !m_refused) {
        m_refused = true;
        emit authenticationRefused();
    }
    emit finished(code);
}

QString PppSession::linkPidFile(const QString &linkName)
{
    return QStringLiteral("/var/run/ppp-") + linkName + QStringLiteral(".pid");
}

QString PppSession::interfacePidFile(const QString &iface)
{
    return QStringLiteral("/var/run/") + iface + QStringLiteral(".pid");
}

qint64 PppSession::readPid(const QString &systemPath)
{
    QFile file(Korvix::systemPath(systemPath));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return Monitoring::pidFromText(file.read(64));
}

QString PppSession::interfaceName(const QString &linkName)
{
    QFile pidFile(Korvix::systemPath(linkPidFile(linkName)));
    const QRegExp pppName(QStringLiteral("(ppp[0-9]{1})"));
    if (pidFile.open(QIODevice::ReadOnly)) {
        // pppd writes its pid on the first line and the interface on the second.
        while (!pidFile.atEnd()) {
            if (pppName.indexIn(QString::fromLatin1(pidFile.readLine(256))) >= 0)
                return pppName.cap(1);
        }
    }
    const QRegExp pidFileName(QStringLiteral("^(ppp[0-9]{1})\\.pid"));
    const QStringList entries = QDir(Korvix::systemPath(QStringLiteral("/var/run")))
                                    .entryList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString &entry : entries) {
        if (pidFileName.indexIn(entry) >= 0)
            return pidFileName.cap(1);
    }
    DaemonLog::trace(QStringLiteral("Korvix_Daemon::getInterface(): returning default (ppp0)"));
    return QStringLiteral("ppp0");
}

// pppd removes its pid files itself when it ends; those of a killed pppd, or naming a process
// that is not the link's, go. A new pppd's files stay.
void PppSession::removeStalePidFiles(const QString &linkName, const QString &iface)
{
    for (const QString &file : {interfacePidFile(iface), linkPidFile(linkName)}) {
        const qint64 pid = readPid(file);
        if (pid <= 1 || !Supervision::isSuiteProcess(pid, linkName))
            QFile::remove(Korvix::systemPath(file));
    }
}
