// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "halbackend.h"

#include <QMap>

struct udev;
struct udev_device;
struct udev_monitor;
class QSocketNotifier;

// Devices of the running machine from libudev: USB devices with their vendor and product ids,
// and volumes (optical discs with a medium, and block devices holding a file system). Hot-plug
// follows a udev monitor; mount state is read afresh from the mount table at each query.
class UdevBackend : public HalBackend
{
    Q_OBJECT
public:
    explicit UdevBackend(QObject *parent = nullptr);
    ~UdevBackend() override;

    // Enumerates the present devices and starts following hot-plug.
    bool start(QString *error);

    QStringList devices() const override;
    bool contains(const QString &udi) const override;
    QVariantMap properties(const QString &udi) const override;

    // Mount sources and their first mount point, from the text of /proc/<pid>/mountinfo.
    static QMap<QString, QString> parseMountInfo(const QByteArray &text);
    // Undoes udev's \xNN escapes (ID_FS_LABEL_ENC).
    static QString decodeUdevString(const QByteArray &encoded);
    // The last element of a HAL object path: anything but letters, digits and '_' becomes '_'.
    static QString pathElement(const QString &text);

    void setMountInfoFile(const QString &fileName) { m_mountInfoFile = fileName; }

private:
    void onMonitorReadable();
    void consider(udev_device *device, bool removed);
    QVariantMap describe(udev_device *device, QString *udiBase) const;
    QString uniqueUdi(const QString &base) const;

    struct udev *m_udev = nullptr;
    struct udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    QString m_mountInfoFile;
    QStringList m_order;
    QMap<QString, QString> m_udiBySysPath;
    QMap<QString, QVariantMap> m_devices;
};
