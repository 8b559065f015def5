// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "pppd.h"

#include <QObject>
#include <QString>
#include <functional>

class ConnectThread;
class PppSession;
class QTimer;
namespace Supervision {
class Stopper;
}

// Brings the PPP link up and down and keeps it up: one state with the reason for its last change,
// the attempt (the connect thread prepares the line, the link's pppd dials), the watch of the
// link (up when its interface has its IPv4 address, however pppd announced it) and the
// reconnection after a drop, with its backoff. It reports by signal; the bus's signals of the
// connection are among them.
class ConnectionController : public QObject
{
    Q_OBJECT
public:
    enum class State {
        Idle,
        Preparing,          // the connect thread waits for the line and prepares the device
        Dialling,           // the link's pppd runs (or an earlier one is being ended first)
        Connected,          // the interface has its IPv4 address
        WaitingToReconnect, // the link dropped, or a reconnection failed: the backoff runs
    };
    Q_ENUM(State)
    enum class Reason {
        None,
        Requested,         // establish(): the user, the boot, the modem
        Reconnecting,      // the backoff ran out
        Prepared,          // the line is synchronised and the device ready
        NotSynchronized,   // the line never synchronised
        LinkUp,            // the interface got its address
        AlreadyUp,         // the link was up when the daemon started
        PppdEnded,         // pppd ended before the link came up
        AccountRefused,    // the provider refused the account
        DiscoveryTimedOut, // no PPPoE access concentrator answered
        AttemptTimedOut,   // pppd gave no answer in time
        EarlierPppdStuck,  // a pppd of the link from before did not end
        LinkDropped,       // the interface lost its address
        Terminated,        // terminate(): the user, the modem
    };
    Q_ENUM(Reason)

    // What the controller asks of the system, and how long it waits: a test gives its own.
    struct Options
    {
        QString settingsPath;
        QString linkName = QLatin1String(Pppd::linkName);
        QString pppdProgram = QStringLiteral("pppd");
        // The modem line's state (0 synchronized ... 5 unknown); asked from the connect thread.
        std::function<int()> modemState;
        // Whether the link is up; by default, whether its interface has its IPv4 address.
        std::function<bool()> linkUp;
        int attemptMs = 90000;
        int firstReconnectMs = 5000;
        int lastReconnectMs = 300000;
        int synchronizationPollMs = 5000;
        int watchMs = 1000;
        int graceMs = 3000;
    };

    explicit ConnectionController(Options options, QObject *parent = nullptr);
    ~ConnectionController() override;

    State state() const { return m_state; }
    Reason reason() const { return m_reason; }
    // As the bus answers it: 1 while an attempt runs, else measured: 0 when the link is up, 2 not.
    int busState() const;
    // The PPP interface, as pppd's pid files name it.
    QString interfaceName() const;

    void establish();
    void terminate();
    // Started under a running link: it is watched from now on, as if it had just come up.
    void adoptRunningLink();

signals:
    void stateChanged(ConnectionController::State state, ConnectionController::Reason reason);
    void establishingConnection();
    void setEnabledConnect(bool enable);
    void synchronizing();
    void synchronizationFailed();
    void connectionEstablished();
    void connectionTerminated();
    void connectionState(int state);
    void connectionTimeout();
    void invalidAccountData();

private:
    bool attemptOpen() const;
    // A link that comes up now is announced.
    bool announcesLink() const;
    void setState(State state, Reason reason);
    void startAttempt(Reason reason);
    void preparationStarted();
    void preparationFinished();
    void dial();
    void dialWhenAlone();
    void startPppd();
    void pppdFinished();
    void accountRefused();
    void discoveryTimedOut();
    void attemptTimedOut();
    void endAttempt(State next, Reason reason, bool notSynchronized = false);
    void watch();
    void linkCameUp();
    void linkDropped();
    void scheduleReconnect();
    void reconnect();
    void stopAll();

    Options m_options;
    State m_state = State::Idle;
    Reason m_reason = Reason::None;
    ConnectThread *m_thread;
    PppSession *m_session;
    Supervision::Stopper *m_bridgeStopper;
    QTimer *m_attemptTimer;
    QTimer *m_dialWait;
    QTimer *m_watchTimer;
    QTimer *m_reconnectTimer;
    int m_dialWaitTicks = 0;
    int m_backoffMs;
    // The password of the attempt, so pppd's lines never carry it into the log.
    QString m_secret;
};
