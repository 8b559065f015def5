// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "volume.h"

#include <QList>
#include <QObject>
#include <QString>

class QProcess;
class QThread;

// Optical discs through HAL: lists disc volumes, follows them coming and going, and mounts,
// unmounts and ejects them with the system's mount, umount and eject.
class MediaManager : public QObject
{
    Q_OBJECT
public:
    explicit MediaManager(QThread *parent);
    ~MediaManager() override;

    // A new directory where the configuration tool mounts the installation disc: made for this
    // run alone (mode 0700, an unguessable name in /tmp), so no other user can have made it first
    // or block it. Empty when it cannot be made; reason then says why.
    static QString createInstallMountPoint(QString *reason = nullptr);

    int getVolumesCount();
    QList<Volume> getVolumesList();
    QString getVolumeMountPoint(const QString &udi);
    bool getVolumeIsMounted(const QString &udi);

    // 0 on success; -1 empty mount point, -2 unknown volume, -3 mount point cannot be made,
    // -4 mount did not finish in time; otherwise mount's exit code.
    int mountVolume(const QString &udi, const QString &mountPoint);
    // umount's exit code; -1 empty mount point, -2 umount did not finish in time.
    int unmountVolume(const QString &mountPoint, bool lazy);
    bool ejectVolume(const QString &udi);

signals:
    void volumeAdded(QString blockDev, QString label, QString device);
    void volumeRemoved(QString device);
    void volumeAdded();
    void volumeRemoved();

public slots:
    void deviceAdded(const QString &udi);
    void deviceRemoved(const QString &udi);

private:
    QList<Volume> m_volumes;
    QProcess *m_mountProcess;
    QProcess *m_unmountProcess;
    QProcess *m_ejectProcess;
};
