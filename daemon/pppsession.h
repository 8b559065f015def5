// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "pppd.h"

#include <QObject>
#include <QString>
#include <QStringList>

class MyProcess;
class QTimer;
namespace Supervision {
class Stopper;
}

// The link's pppd: started here, its output read for its whole life (logged with the password
// masked, and reported by meaning), stopped with SIGTERM and then SIGKILL, together with whatever
// else runs under the link's name (its detached continuation, one left from before). It also
// knows pppd's pid files and the interface they name.
class PppSession : public QObject
{
    Q_OBJECT
public:
    // program: "pppd" from PATH; a test gives a script of its own.
    explicit PppSession(const QString &program = QStringLiteral("pppd"), QObject *parent = nullptr);
    ~PppSession() override;

    void setLinkName(const QString &name);
    QString linkName() const { return m_linkName; }
    // Seconds between SIGTERM and SIGKILL (3 s).
    void setGraceMs(int ms);

    // Starts pppd unless the process started here still runs (false then). Every output line is
    // logged with the secret masked.
    bool start(const QStringList &arguments, const QStringList &environment, const QString &secret);
    // Ends every pppd of the link; pid files left by killed ones go afterwards.
    void stop();
    // The process started here runs.
    bool isRunning() const;
    // Some pppd of the link runs: this one, its detached continuation, or another.
    bool linkRuns() const;
    bool isStopping() const;

    // The PPP interface as pppd's pid files name it ("ppp0" when none does).
    static QString interfaceName(const QString &linkName = QLatin1String(Pppd::linkName));
    // /var/run/ppp-<link>.pid: pppd's pid on the first line, the interface on the second.
    static QString linkPidFile(const QString &linkName);
    // /var/run/<interface>.pid
    static QString interfacePidFile(const QString &iface);
    // The first number in a pid file under the system root; 0 when there is none.
    static qint64 readPid(const QString &systemPath);
    // Removes the link's pid files unless they name a running pppd of the link.
    static void removeStalePidFiles(const QString &linkName, const QString &iface);

signals:
    // "Connect: ppp0 <--> nas0": the unit exists.
    void connecting(const QString &iface);
    // "local  IP address ...": IPCP is up (only while pppd prints to the daemon).
    void localAddress(const QString &address);
    // pppd failed to authenticate to the provider (in its words or by its exit code); once a run.
    void authenticationRefused();
    // No access concentrator answered; once a run.
    void discoveryTimedOut();
    // The process started here ended: its exit code, -1 when it did not exit by itself.
    void finished(int exitCode);

private:
    void readLine(const QByteArray &line);
    void processFinished();
    void stopped();

    QString m_program;
    QString m_linkName = QLatin1String(Pppd::linkName);
    QString m_secret;
    MyProcess *m_process;
    Supervision::Stopper *m_stopper;
    QTimer *m_killTimer;
    QString m_stoppingInterface;
    bool m_refused = false;
    bool m_discoveryTimedOut = false;
};
