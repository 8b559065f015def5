// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QAtomicInt>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>
#include <functional>

// Gets a connection attempt ready in the background: waits for the modem's line to synchronise
// and prepares the network device the encapsulation needs. pppd itself is then started by the
// daemon, which reads its output for as long as it runs.
class ConnectThread : public QThread
{
    Q_OBJECT
public:
    enum Result { Running = 3, Ready = 1, NotSynchronized = 0, Cancelled = 2 };

    // modemState is asked from this thread, every pollMs while the line synchronises.
    ConnectThread(const QString &settingsPath, const QString &linkName,
                  std::function<int()> modemState, int pollMs = 5000, QObject *parent = nullptr);

    int result() const;
    // pppd's arguments for the attempt that just got ready.
    QStringList pppdArguments() const;
    // The environment every child of the attempt gets (the suite's bin and lib directories).
    QStringList environment() const;
    // Ends the synchronisation wait or the preparation as soon as possible; nothing is dialled.
    void cancel();

    // The environment of the suite's children made from a system environment (pure).
    static QStringList childEnvironment(const QStringList &system, bool i386,
                                        const QString &binDir);

signals:
    void threadMessage(const QString &message);
    void synchronizing();

protected:
    void run() override;

private:
    bool waitForSynchronization();
    // Waits ms milliseconds unless cancelled; false when cancelled.
    bool pause(int ms);
    bool isCancelled() const;
    void prepareInterface(const char *method, const QString &name);
    void prepareBridging(const QString &vpiVci);
    int runCommand(const QString &program, const QStringList &arguments, int timeoutMs,
                   qint64 *pid = nullptr);

    QString m_settingsPath;
    QString m_linkName;
    std::function<int()> m_modemState;
    int m_pollMs;
    QStringList m_arguments;
    QStringList m_environment;
    bool m_i386;
    int m_result = Running;
    QAtomicInt m_cancelled;
    mutable QMutex m_lock;
    QWaitCondition m_wake;
};
