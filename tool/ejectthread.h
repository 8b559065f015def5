// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QMutex>
#include <QStringList>
#include <QThread>

class MediaManager;

// Ejects volumes away from the window's thread, one after another; an eject asked for while
// another runs is queued, never dropped.
class EjectThread : public QThread
{
    Q_OBJECT
public:
    explicit EjectThread(QObject *parent = nullptr);
    ~EjectThread() override;

    // Queues the volume (HAL identifier) and starts the thread when it is idle.
    void eject(const QString &udi);

signals:
    void volumeEjected(QString volume);

protected:
    void run() override;

private:
    void startIfPending();

    MediaManager *m_media;
    QMutex m_mutex;
    QStringList m_queue;
};
