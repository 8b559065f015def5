// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

class QTimer;

// Which processes the daemon may end: only its own pppd (named pppd, started with
// "linkname korvix") and the bridge helper it started, in its own network namespace. Pid files
// can be stale and point at anything, and other PPP links on the machine are not the daemon's.
namespace Supervision {

// comm as in /proc/<pid>/comm, cmdline as in /proc/<pid>/cmdline (NUL-separated).
bool isSuiteProcess(const QByteArray &comm, const QByteArray &cmdline,
                    const QString &linkName = QStringLiteral("korvix"));
// The same for a running process that shares the daemon's network namespace; false for pid 1
// and below and for processes that are gone.
bool isSuiteProcess(qint64 pid, const QString &linkName = QStringLiteral("korvix"));

// One process as /proc shows it.
struct Process
{
    qint64 pid = 0;
    qint64 parent = 0;
    QByteArray comm;
    QByteArray cmdline;
};

// The pppd processes of the link among these: one per session. pppd runs its ip-up and ipv6-up
// scripts in short-lived children that carry its own name and command line; a child whose parent
// is one of them belongs to that session and is left out.
QList<qint64> linkPppd(const QList<Process> &processes,
                       const QString &linkName = QStringLiteral("korvix"));
// The network namespace a process lives in as /proc/<pid>/ns/net names it ("net:[<inode>]"); 0 is
// this process. Empty when it cannot be read.
QByteArray networkNamespace(qint64 pid = 0);
// The same over the processes that run now in the given network namespace (this process's by
// default): a pppd in another namespace (a container, another test) is another machine's link.
QList<qint64> runningLinkPppd(const QString &linkName = QStringLiteral("korvix"),
                              const QByteArray &netns = networkNamespace());

// Ends processes of the suite: SIGTERM first, so pppd can put the routes back, SIGKILL after the
// grace time for those still there. Anything that is not the suite's is left alone.
class Stopper : public QObject
{
    Q_OBJECT
public:
    explicit Stopper(QObject *parent = nullptr);
    void setLinkName(const QString &name) { m_linkName = name; }
    void setGraceMs(int ms) { m_graceMs = ms; }

    void stop(const QList<qint64> &candidates);
    bool isStopping() const { return !m_stopping.isEmpty(); }

signals:
    // Everything told to stop has ended or has been killed.
    void done();

private:
    void killStragglers();

    struct Stopping
    {
        qint64 pid;
        QElapsedTimer since;
    };
    QList<Stopping> m_stopping;
    QString m_linkName = QStringLiteral("korvix");
    int m_graceMs = 3000;
    QTimer *m_timer;
};

} // namespace Supervision
