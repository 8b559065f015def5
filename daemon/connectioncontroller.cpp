// SPDX-License-Identifier: GPL-2.0-or-later
#include "connectioncontroller.h"

#include "accountfiles.h"
#include "connectthread.h"
#include "daemonlog.h"
#include "netinterface.h"
#include "pppsession.h"
#include "supervision.h"

#include <QMetaEnum>
#include <QTimer>

namespace {
// How often, and how long at most, dialling waits for a pppd of the link from before to end.
constexpr int dialWaitMs = 200;
constexpr int dialWaitTicks = 50;

template <typename E> QString nameOf(E value)
{
    return QLatin1String(QMetaEnum::fromType<E>().valueToKey(int(value)));
}
} // namespace

ConnectionController::ConnectionController(Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options)),
      m_thread(new ConnectThread(m_options.settingsPath, m_options.linkName, m_options.modemState,
                                 m_options.synchronizationPollMs, this)),
      m_session(new PppSession(m_options.pppdProgram, this)),
      m_bridgeStopper(new Supervision::Stopper(this)), m_attemptTimer(new QTimer(this)),
      m_dialWait(new QTimer(this)), m_watchTimer(new QTimer(this)),
      m_reconnectTimer(new QTimer(this)), m_backoffMs(m_options.firstReconnectMs)
{
    // So the state travels in queued connections and signal spies.
    qRegisterMetaType<State>();
    qRegisterMetaType<Reason>();
    if (!m_options.linkUp) {
        const QString link = m_options.linkName;
        m_options.linkUp = [link] {
            return !NetInterface::ipv4Address(PppSession::interfaceName(link)).isEmpty();
        };
    }
    m_session->setLinkName(m_options.linkName);
    m_session->setGraceMs(m_options.graceMs);
    m_bridgeStopper->setGraceMs(m_options.graceMs);

    connect(m_thread, &QThread::started, this, &ConnectionController::preparationStarted);
    connect(m_thread, &QThread::finished, this, &ConnectionController::preparationFinished);
    connect(m_thread, &ConnectThread::synchronizing, this, &ConnectionController::synchronizing);
    // The thread never writes the log itself: its lines are written here, in order.
    connect(m_thread, &ConnectThread::threadMessage, this,
            [](const QString &message) { DaemonLog::writeLog(message); });
    connect(m_session, &PppSession::localAddress, this, &ConnectionController::watch);
    connect(m_session, &PppSession::authenticationRefused, this,
            &ConnectionController::accountRefused);
    connect(m_session, &PppSession::discoveryTimedOut, this,
            &ConnectionController::discoveryTimedOut);
    connect(m_session, &PppSession::finished, this, &ConnectionController::pppdFinished);

    m_attemptTimer->setSingleShot(true);
    m_attemptTimer->setInterval(m_options.attemptMs);
    connect(m_attemptTimer, &QTimer::timeout, this, &ConnectionController::attemptTimedOut);
    m_dialWait->setInterval(dialWaitMs);
    connect(m_dialWait, &QTimer::timeout, this, &ConnectionController::dialWhenAlone);
    m_watchTimer->setInterval(m_options.watchMs);
    connect(m_watchTimer, &QTimer::timeout, this, &ConnectionController::watch);
    m_reconnectTimer->setSingleShot(true);
    connect(m_reconnectTimer, &QTimer::timeout, this, &ConnectionController::reconnect);
}

ConnectionController::~ConnectionController()
{
    m_thread->cancel();
    m_thread->wait();
}

int ConnectionController::busState() const
{
    if (attemptOpen())
        return 1;
    return m_options.linkUp() ? 0 : 2;
}

QString ConnectionController::interfaceName() const
{
    return PppSession::interfaceName(m_options.linkName);
}

bool ConnectionController::attemptOpen() const
{
    return m_state == State::Preparing || m_state == State::Dialling;
}

bool ConnectionController::announcesLink() const
{
    // An attempt given up for lack of an answer leaves pppd running: its link still counts.
    return (attemptOpen() && m_reason != Reason::Terminated) || m_reason == Reason::AttemptTimedOut;
}

void ConnectionController::setState(State state, Reason reason)
{
    if (state == m_state && reason == m_reason)
        return;
    m_state = state;
    m_reason = reason;
    DaemonLog::trace(
        QStringLiteral("ConnectionController: %1 (%2)").arg(nameOf(state), nameOf(reason)));
    emit stateChanged(state, reason);
}

void ConnectionController::establish()
{
    // One pppd at a time: a second call while connecting or connected changes nothing.
    if (attemptOpen() || m_thread->isRunning()) {
        DaemonLog::writeLog(
            QStringLiteral("Can not establish connection, thread is still running!"));
        return;
    }
    if (busState() == 0) {
        DaemonLog::writeLog(QStringLiteral(
            "Korvix_Daemon::establishConnection(): already connected, nothing to do."));
        return;
    }
    static const char *const diagnostics[] = {nullptr,
                                              "Modem is synchronizing, returning...",
                                              "Modem synchronization failed, returning...",
                                              nullptr,
                                              "Modem driver returned error, returning...",
                                              "Modem state is unknown, returning..."};
    const int line = m_options.modemState ? m_options.modemState() : 5;
    if (line >= 0 && line <= 5 && diagnostics[line])
        DaemonLog::trace(QLatin1String(diagnostics[line]));
    startAttempt(Reason::Requested);
}

void ConnectionController::startAttempt(Reason reason)
{
    m_reconnectTimer->stop();
    setState(State::Preparing, reason);
    m_thread->start();
}

void ConnectionController::preparationStarted()
{
    emit setEnabledConnect(false);
    emit establishingConnection();
}

void ConnectionController::preparationFinished()
{
    if (m_state != State::Preparing)
        return;
    if (m_reason == Reason::Terminated) {
        endAttempt(State::Idle, Reason::Terminated);
        return;
    }
    switch (m_thread->result()) {
    case ConnectThread::Ready:
        dial();
        break;
    case ConnectThread::NotSynchronized:
        endAttempt(State::Idle, Reason::NotSynchronized, true);
        break;
    default:
        endAttempt(State::Idle, Reason::Terminated);
        break;
    }
}

void ConnectionController::dial()
{
    // Dialling keeps the attempt's origin as its reason: a reconnection that fails is tried
    // again, a first attempt that fails is the user's to repeat.
    setState(State::Dialling, m_reason);
    m_secret = AccountFiles::password();
    m_attemptTimer->start();
    // One pppd per link: one left from before (still negotiating, or started by hand) would dial
    // the same account beside the new one and take its pid files over.
    const QList<qint64> running = Supervision::runningLinkPppd(m_options.linkName);
    if (running.isEmpty() && !m_session->isRunning()) {
        startPppd();
        return;
    }
    QStringList pids;
    for (qint64 pid : running)
        pids << QString::number(pid);
    DaemonLog::writeLog(QStringLiteral("Korvix_Daemon::dial(): pppd %1 still runs for the link; "
                                       "ending it first.")
                            .arg(pids.join(QLatin1Char(' '))));
    m_session->stop();
    m_dialWaitTicks = 0;
    m_dialWait->start();
}

void ConnectionController::dialWhenAlone()
{
    if (m_state != State::Dialling) {
        m_dialWait->stop();
        return;
    }
    if (!m_session->linkRuns()) {
        m_dialWait->stop();
        startPppd();
        return;
    }
    // SIGKILL follows SIGTERM after the grace time: what still runs after 10 s cannot be ended.
    if (++m_dialWaitTicks >= dialWaitTicks) {
        DaemonLog::writeLog(QStringLiteral(
            "Korvix_Daemon::dialWhenAlone(): the earlier pppd does not end; not dialling."));
        endAttempt(State::Idle, Reason::EarlierPppdStuck);
    }
}

void ConnectionController::startPppd()
{
    m_session->start(m_thread->pppdArguments(), m_thread->environment(), m_secret);
    m_watchTimer->start();
}

void ConnectionController::attemptTimedOut()
{
    DaemonLog::writeLog(QStringLiteral("Korvix_Daemon::attemptTimedOut(): pppd gave no answer in "
                                       "90 s; its output is still read."));
    endAttempt(State::Idle, Reason::AttemptTimedOut);
}

void ConnectionController::pppdFinished()
{
    // An earlier pppd that ended while the next one waits is no news for the attempt.
    if (m_state != State::Dialling || m_dialWait->isActive())
        return;
    // With updetach pppd's foreground process ends with 0 once the first network protocol is
    // up; the link's process goes on in the background. The link itself decides.
    watch();
}

void ConnectionController::accountRefused()
{
    // The provider refused the account: trying again would only be refused again.
    stopAll();
    emit invalidAccountData();
    if (attemptOpen())
        endAttempt(State::Idle, Reason::AccountRefused);
    else
        setState(State::Idle, Reason::AccountRefused);
}

void ConnectionController::discoveryTimedOut()
{
    stopAll();
    emit connectionTimeout();
    if (attemptOpen())
        endAttempt(State::Idle, Reason::DiscoveryTimedOut);
}

void ConnectionController::endAttempt(State next, Reason reason, bool notSynchronized)
{
    // A reconnection that fails is tried again after the backoff; nothing is after a refusal,
    // nor after the user or the modem said stop.
    const bool again = m_reason == Reason::Reconnecting && reason != Reason::AccountRefused &&
                       reason != Reason::Terminated;
    m_attemptTimer->stop();
    m_dialWait->stop();
    setState(next, reason);
    emit setEnabledConnect(true);
    if (notSynchronized)
        emit synchronizationFailed();
    const int state = busState();
    emit connectionState(state);
    if (state != 0 && again) {
        setState(State::WaitingToReconnect, reason);
        scheduleReconnect();
    }
}

// Once a second while pppd runs or the link is up, and at once on pppd's news: the link is up
// when its interface has its IPv4 address, however that was announced (with IPv6CP up first,
// pppd detaches before IPCP and its "local IP address" line goes only to the system log).
void ConnectionController::watch()
{
    const bool up = m_options.linkUp();
    if (m_state == State::Connected) {
        if (!up)
            linkDropped();
        return;
    }
    if (up && announcesLink()) {
        linkCameUp();
        return;
    }
    const bool pppdRuns = m_session->linkRuns();
    // pppd ended, or detached and then gave up, before the link came up.
    if (m_state == State::Dialling && !m_dialWait->isActive() && !pppdRuns)
        endAttempt(State::Idle,
                   m_reason == Reason::Terminated ? Reason::Terminated : Reason::PppdEnded);
    if (!attemptOpen() && !pppdRuns)
        m_watchTimer->stop();
}

void ConnectionController::linkCameUp()
{
    const bool attempt = attemptOpen();
    m_attemptTimer->stop();
    m_dialWait->stop();
    m_backoffMs = m_options.firstReconnectMs;
    setState(State::Connected, Reason::LinkUp);
    m_watchTimer->start();
    emit connectionEstablished();
    if (attempt) {
        emit setEnabledConnect(true);
        emit connectionState(busState());
    }
}

void ConnectionController::linkDropped()
{
    DaemonLog::writeLog(QStringLiteral("Korvix_Daemon::linkLost(): the link went down."));
    // A link that came up through an attempt is brought back; one found at start-up is not.
    const bool again = m_reason == Reason::LinkUp;
    setState(again ? State::WaitingToReconnect : State::Idle, Reason::LinkDropped);
    // What is left of the link's pppd goes: the daemon alone dials again.
    m_session->stop();
    emit connectionTerminated();
    emit connectionState(2);
    if (again)
        scheduleReconnect();
}

void ConnectionController::scheduleReconnect()
{
    if (m_reconnectTimer->isActive())
        return;
    DaemonLog::writeLog(
        QStringLiteral("Korvix_Daemon::scheduleReconnect(): connecting again in %1 s.")
            .arg(m_backoffMs / 1000.0));
    m_reconnectTimer->start(m_backoffMs);
    m_backoffMs = qMin(m_backoffMs * 2, m_options.lastReconnectMs);
}

void ConnectionController::reconnect()
{
    if (m_state != State::WaitingToReconnect || m_thread->isRunning())
        return;
    if (busState() == 0)
        return;
    DaemonLog::writeLog(QStringLiteral("Korvix_Daemon::reconnect(): connecting again."));
    startAttempt(Reason::Reconnecting);
}

void ConnectionController::terminate()
{
    DaemonLog::trace(QStringLiteral("Korvix_Daemon::terminateConnection()"));
    m_reconnectTimer->stop();
    // A synchronisation wait still running must not dial afterwards.
    m_thread->cancel();
    m_dialWait->stop();
    stopAll();
    switch (m_state) {
    case State::Preparing:
        // The thread's end closes the attempt.
        setState(State::Preparing, Reason::Terminated);
        emit connectionTerminated();
        break;
    case State::Dialling:
        setState(State::Dialling, Reason::Terminated);
        emit connectionTerminated();
        // pppd's end closes the attempt; without a pppd of its own, it closes now.
        if (!m_session->isRunning())
            endAttempt(State::Idle, Reason::Terminated);
        break;
    default:
        setState(State::Idle, Reason::Terminated);
        emit connectionTerminated();
        break;
    }
}

void ConnectionController::adoptRunningLink()
{
    if (attemptOpen() || !m_options.linkUp())
        return;
    setState(State::Connected, Reason::AlreadyUp);
    m_watchTimer->start();
}

// Ends the link's pppd and the bridge helper: SIGTERM first, so pppd can put the routes back,
// SIGKILL after the grace time for what is still there. Anything else a pid file may name is
// left alone.
void ConnectionController::stopAll()
{
    m_session->stop();
    m_bridgeStopper->stop({PppSession::readPid(QStringLiteral("/var/run/nas0.pid"))});
}
