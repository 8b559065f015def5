// SPDX-License-Identifier: GPL-2.0-or-later
#include "mediamanager.h"

#include "halinterface.h"
#include "privatedirectory.h"
#include "systempath.h"

#include <QDBusConnection>
#include <QDBusReply>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <cerrno>
#include <cstdlib>
#include <cstring>

// Listens for DeviceAdded and DeviceRemoved of the manager interface from any sender and path;
// SLOT() connects by signature, so the slots must keep these names and their QString argument.
MediaManager::MediaManager(QThread *parent)
    : QObject(parent), m_mountProcess(new QProcess), m_unmountProcess(new QProcess),
      m_ejectProcess(new QProcess)
{
    if (parent) {
        m_mountProcess->moveToThread(parent);
        m_unmountProcess->moveToThread(parent);
        m_ejectProcess->moveToThread(parent);
    }
    QDBusConnection bus = QDBusConnection::systemBus();
    bus.connect(QString(), QString(), QLatin1String(HalInterface::managerInterface),
                QStringLiteral("DeviceAdded"), this, SLOT(deviceAdded(QString)));
    bus.connect(QString(), QString(), QLatin1String(HalInterface::managerInterface),
                QStringLiteral("DeviceRemoved"), this, SLOT(deviceRemoved(QString)));
}

MediaManager::~MediaManager()
{
    qDebug() << "~MediaManager()";
    delete m_mountProcess;
    delete m_unmountProcess;
    delete m_ejectProcess;
}

// mkdtemp swaps the six X's for a unique suffix and creates the directory with mode 0700 in one
// step, so nobody can make it first; on failure reason gets errno's text and an empty string comes
// back.
QString MediaManager::createInstallMountPoint(QString *reason)
{
    // /tmp itself, not TMPDIR: the caller's environment must not choose where root mounts.
    const QString base = Korvix::systemPath(QStringLiteral("/tmp"));
    QDir().mkpath(base);
    // encodeName gives the local 8-bit form in a writable buffer, which mkdtemp fills in with the
    // chosen name.
    QByteArray name = QFile::encodeName(base + QStringLiteral("/korvix_mnt-XXXXXX"));
    if (!mkdtemp(name.data())) {
        if (reason)
            *reason = QString::fromLocal8Bit(strerror(errno));
        return QString();
    }
    return QFile::decodeName(name);
}

// Counts only devices HAL lists with the volume.disc capability; any bus error counts as zero.
int MediaManager::getVolumesCount()
{
    const QDBusReply<QStringList> reply = HalInterface::callManager(
        QStringLiteral("FindDeviceByCapability"), {QStringLiteral("volume.disc")});
    return reply.isValid() ? reply.value().size() : 0;
}

// Rebuilds m_volumes from scratch on each call; a volume whose device or label cannot be read is
// left out, so the list can be shorter than getVolumesCount().
QList<Volume> MediaManager::getVolumesList()
{
    m_volumes.clear();
    const QDBusReply<QStringList> udis = HalInterface::callManager(
        QStringLiteral("FindDeviceByCapability"), {QStringLiteral("volume.disc")});
    if (udis.isValid()) {
        for (const QString &udi : udis.value()) {
            const QDBusReply<QString> device =
                HalInterface::getProperty(udi, QStringLiteral("block.device"));
            const QDBusReply<QString> label =
                HalInterface::getProperty(udi, QStringLiteral("volume.label"));
            if (device.isValid() && label.isValid())
                m_volumes.append(Volume(device.value(), label.value(), udi));
        }
    }
    qDebug() << "Volumes list count:" << m_volumes.size();
    return m_volumes;
}

// An empty string means HAL gave no valid answer, for instance for a volume that is not mounted.
QString MediaManager::getVolumeMountPoint(const QString &udi)
{
    const QDBusReply<QString> reply =
        HalInterface::getProperty(udi, QStringLiteral("volume.mount_point"));
    if (reply.isValid()) {
        qDebug() << "MediaManager::getVolumeMountPoint(): Returning mount point:" << reply.value();
        return reply.value();
    }
    qDebug()
        << "MediaManager::getVolumeMountPoint(): dbus reply is invalid. Returning empty string!";
    qDebug() << "MediaManager::getVolumeMountPoint(): dbus reply error:" << reply.error().message();
    return QString();
}

bool MediaManager::getVolumeIsMounted(const QString &udi)
{
    const QDBusReply<bool> reply =
        HalInterface::getProperty(udi, QStringLiteral("volume.is_mounted"));
    if (reply.isValid()) {
        qDebug() << "MediaManager::getVolumeIsMounted(): Returning mount point:"
                 << (reply.value() ? "true" : "false");
        return reply.value();
    }
    qDebug() << "MediaManager::getVolumeIsMounted(): dbus reply is invalid. Returning false!";
    qDebug() << "MediaManager::getVolumeIsMounted(): dbus reply error:" << reply.error().message();
    return false;
}

// Returns -1 for an empty mount point, -2 when HAL knows no block device, -3 when the mount point
// is refused, -4 when mount does not end within 30 seconds, and otherwise mount's own exit code.
int MediaManager::mountVolume(const QString &udi, const QString &mountPoint)
{
    if (mountPoint.isEmpty()) {
        qDebug() << "MediaManager::mountVolume(): empty mount point, aborting (returning -1)!";
        return -1;
    }
    const QDBusReply<QString> device =
        HalInterface::getProperty(udi, QStringLiteral("block.device"));
    if (!device.isValid()) {
        qDebug() << "MediaManager::mountVolume(): reply is invalid, aborting (returning -2)";
        return -2;
    }
    // Another local user could have made the mount point first, as a link or as their own
    // directory: the disc would then be mounted where they chose, or their directory taken for it.
    QDir().mkpath(QFileInfo(mountPoint).path());
    QString reason;
    const Korvix::DirectoryState state = Korvix::ensurePrivateDirectory(mountPoint, &reason);
    if (state != Korvix::DirectoryState::Usable) {
        qWarning() << "MediaManager::mountVolume(): refusing the mount point" << mountPoint << ":"
                   << reason;
        return -3;
    }
    m_mountProcess->start(QStringLiteral("mount"), {device.value(), mountPoint});
    // A failed start also makes the wait return false, so it is reported as -4 too.
    if (!m_mountProcess->waitForFinished(30000)) {
        qDebug() << "MediaManager::mountVolume(): couldn't mount volume, returning -4!";
        return -4;
    }
    qDebug() << "MediaManager::mountVolume(): exit code:" << m_mountProcess->exitCode();
    return m_mountProcess->exitCode();
}

// With lazy, -l is passed before the mount point; the result is -1 for an empty point, -2 when
// umount does not end within 10 seconds, and otherwise umount's exit code.
int MediaManager::unmountVolume(const QString &mountPoint, bool lazy)
{
    if (mountPoint.isEmpty()) {
        qDebug() << "MediaManager::unmountVolume(): empty mount point, aborting (returning -1)!";
        return -1;
    }
    QStringList arguments;
    if (lazy)
        arguments << QStringLiteral("-l");
    arguments << mountPoint;
    m_unmountProcess->start(QStringLiteral("umount"), arguments);
    if (!m_unmountProcess->waitForFinished(10000)) {
        qDebug() << "MediaManager::unmountVolume(): couldn't umount volume, returning -2!";
        return -2;
    }
    qDebug() << "MediaManager::unmountVolume(): exit code:" << m_unmountProcess->exitCode();
    return m_unmountProcess->exitCode();
}

bool MediaManager::ejectVolume(const QString &udi)
{
    // An unmounted volume has no mount point; the unmount then ends at once with -1.
    unmountVolume(getVolumeMountPoint(udi), false);

    // The unmount result is ignored; eject gets the block device, or no argument when HAL gives
    // none.
    const QDBusReply<QString> device =
        HalInterface::getProperty(udi, QStringLiteral("block.device"));
    QStringList arguments;
    if (device.isValid())
        arguments << device.value();
    m_ejectProcess->start(QStringLiteral("eject"), arguments);
    if (!m_ejectProcess->waitForFinished(10000)) {
        qDebug() << "MediaManager::unmountVolume(): couldn't eject volume, returning false!";
        return false;
    }
    qDebug() << "MediaManager::unmountVolume(): exit code:" << m_ejectProcess->exitCode();
    return m_ejectProcess->exitCode() == 0;
}

// Reports only volumes HAL marks as discs; when device and label are both readable, both signals
// fire, one with the details and one without any.
void MediaManager::deviceAdded(const QString &udi)
{
    const QDBusReply<bool> isDisc =
        HalInterface::getProperty(udi, QStringLiteral("volume.is_disc"));
    if (!isDisc.isValid() || !isDisc.value())
        return;
    qDebug() << "Volume added...";
    const QDBusReply<QString> device =
        HalInterface::getProperty(udi, QStringLiteral("block.device"));
    const QDBusReply<QString> label =
        HalInterface::getProperty(udi, QStringLiteral("volume.label"));
    if (device.isValid() && label.isValid()) {
        qDebug() << "Volume ok:" << device.value() << label.value();
        emit volumeAdded(device.value(), label.value(), udi);
        emit volumeAdded();
    }
}

// Every removal is passed on without asking HAL, whether or not the device was a disc.
void MediaManager::deviceRemoved(const QString &udi)
{
    qDebug() << "Volume removed:" << udi;
    emit volumeRemoved(udi);
    emit volumeRemoved();
}
