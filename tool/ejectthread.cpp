// SPDX-License-Identifier: GPL-2.0-or-later
#include "ejectthread.h"

#include "mediamanager.h"

EjectThread::EjectThread(QObject *parent) : QThread(parent), m_media(new MediaManager(this))
{
    // A volume queued just as the last run ended starts the next one.
    connect(this, &QThread::finished, this, &EjectThread::startIfPending);
}

EjectThread::~EjectThread()
{
    {
        QMutexLocker lock(&m_mutex);
        m_queue.clear();
    }
    wait();
}

void EjectThread::eject(const QString &udi)
{
    if (udi.isEmpty())
        return;
    {
        QMutexLocker lock(&m_mutex);
        m_queue.append(udi);
    }
    start();
}

void EjectThread::startIfPending()
{
    QMutexLocker lock(&m_mutex);
    if (!m_queue.isEmpty())
        start();
}

void EjectThread::run()
{
    for (;;) {
        QString volume;
        {
            QMutexLocker lock(&m_mutex);
            if (m_queue.isEmpty())
                return;
            volume = m_queue.takeFirst();
        }
        m_media->ejectVolume(volume);
        emit volumeEjected(volume);
    }
}
