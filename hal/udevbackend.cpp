// SPDX-License-Identifier: GPL-2.0-or-later
#include "udevbackend.h"

#include "halservice.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <libudev.h>

namespace {
const QString capabilitiesKey = QStringLiteral("info.capabilities");
const QString blockDeviceKey = QStringLiteral("block.device");

QByteArray udevProperty(udev_device *device, const char *name)
{
    return QByteArray(udev_device_get_property_value(device, name));
}

// Mount points in the mount table escape blanks, tabs, newlines and backslashes as \ooo.
QString unescapeOctal(const QByteArray &field)
{
    QByteArray out;
    for (int i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int value = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(field.at(i));
    }
    return QFile::decodeName(out);
}
} // namespace

UdevBackend::UdevBackend(QObject *parent)
    : HalBackend(parent), m_mountInfoFile(QStringLiteral("/proc/self/mountinfo"))
{
}

UdevBackend::~UdevBackend()
{
    delete m_notifier;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
}

bool UdevBackend::start(QString *error)
{
    m_udev = udev_new();
    if (!m_udev) {
        *error = QStringLiteral("cannot open libudev");
        return false;
    }
    // The monitor goes first, so nothing plugged in during the enumeration is missed; a device
    // seen twice is simply considered twice.
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor ||
        udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "usb", "usb_device") < 0 ||
        udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "block", nullptr) < 0 ||
        udev_monitor_enable_receiving(m_monitor) < 0) {
        *error = QStringLiteral("cannot follow udev events");
        return false;
    }
    m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read);
    connect(m_notifier, &QSocketNotifier::activated, this, &UdevBackend::onMonitorReadable);

    udev_enumerate *enumerate = udev_enumerate_new(m_udev);
    udev_enumerate_add_match_subsystem(enumerate, "usb");
    udev_enumerate_add_match_subsystem(enumerate, "block");
    udev_enumerate_scan_devices(enumerate);
    udev_list_entry *entry;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate))
    {
        udev_device *device = udev_device_new_from_syspath(m_udev, udev_list_entry_get_name(entry));
        if (device) {
            consider(device, false);
            udev_device_unref(device);
        }
    }
    udev_enumerate_unref(enumerate);
    return true;
}

void UdevBackend::onMonitorReadable()
{
    udev_device *device = udev_monitor_receive_device(m_monitor);
    if (!device)
        return;
    consider(device, qstrcmp(udev_device_get_action(device), "remove") == 0);
    udev_device_unref(device);
}

QVariantMap UdevBackend::describe(udev_device *device, QString *udiBase) const
{
    const QByteArray subsystem(udev_device_get_subsystem(device));
    const QByteArray devtype(udev_device_get_devtype(device));
    if (subsystem == "usb" && devtype == "usb_device") {
        bool okVendor = false, okProduct = false;
        const int vendor =
            QByteArray(udev_device_get_sysattr_value(device, "idVendor")).toInt(&okVendor, 16);
        const int product =
            QByteArray(udev_device_get_sysattr_value(device, "idProduct")).toInt(&okProduct, 16);
        if (!okVendor || !okProduct)
            return QVariantMap();
        const QByteArray serial(udev_device_get_sysattr_value(device, "serial"));
        *udiBase = QStringLiteral("usb_device_%1_%2_%3")
                       .arg(vendor, 4, 16, QLatin1Char('0'))
                       .arg(product, 4, 16, QLatin1Char('0'))
                       .arg(serial.isEmpty() ? QStringLiteral("noserial")
                                             : pathElement(QString::fromLatin1(serial)));
        return {{capabilitiesKey, QStringList{QStringLiteral("usb_device")}},
                {QStringLiteral("usb_device.vendor_id"), vendor},
                {QStringLiteral("usb_device.product_id"), product}};
    }
    if (subsystem != "block" || !udev_device_get_devnode(device))
        return QVariantMap();

    const bool disc = udevProperty(device, "ID_CDROM") == "1";
    // A drive without a medium is no volume; neither is a block device without a file system.
    if (disc ? udevProperty(device, "ID_CDROM_MEDIA") != "1"
             : udevProperty(device, "ID_FS_USAGE") != "filesystem")
        return QVariantMap();
    const QByteArray encodedLabel = udevProperty(device, "ID_FS_LABEL_ENC");
    const QString label = encodedLabel.isEmpty()
                              ? QString::fromUtf8(udevProperty(device, "ID_FS_LABEL"))
                              : decodeUdevString(encodedLabel);
    const QByteArray uuid = udevProperty(device, "ID_FS_UUID");
    if (!uuid.isEmpty())
        *udiBase = QStringLiteral("volume_uuid_") + pathElement(QString::fromLatin1(uuid));
    else if (!label.isEmpty())
        *udiBase = QStringLiteral("volume_label_") + pathElement(label);
    else
        *udiBase = QStringLiteral("volume_") +
                   pathElement(QString::fromLatin1(udev_device_get_sysname(device)));
    QStringList capabilities{QStringLiteral("volume"), QStringLiteral("block")};
    if (disc)
        capabilities.prepend(QStringLiteral("volume.disc"));
    return {
        {capabilitiesKey, capabilities},
        {blockDeviceKey, QFile::decodeName(udev_device_get_devnode(device))},
        {QStringLiteral("volume.label"), label},
        {QStringLiteral("volume.is_disc"), disc},
        {QStringLiteral("volume.fstype"), QString::fromLatin1(udevProperty(device, "ID_FS_TYPE"))}};
}

QString UdevBackend::uniqueUdi(const QString &base) const
{
    const QString udi = QLatin1String(HalService::devicesPath) + QLatin1Char('/') + base;
    if (!m_devices.contains(udi))
        return udi;
    for (int n = 0;; ++n) {
        const QString candidate = udi + QLatin1Char('_') + QString::number(n);
        if (!m_devices.contains(candidate))
            return candidate;
    }
}

void UdevBackend::consider(udev_device *device, bool removed)
{
    const QString sysPath = QFile::decodeName(udev_device_get_syspath(device));
    QString udiBase;
    const QVariantMap description = removed ? QVariantMap() : describe(device, &udiBase);
    const QString known = m_udiBySysPath.value(sysPath);

    if (!known.isEmpty()) {
        if (!description.isEmpty()) {
            // A change that keeps the device (a new label, say) updates it quietly.
            m_devices.insert(known, description);
            return;
        }
        // Unplugged, or the medium was taken out of the drive.
        m_udiBySysPath.remove(sysPath);
        m_devices.remove(known);
        m_order.removeAll(known);
        emit deviceRemoved(known);
        return;
    }
    if (description.isEmpty())
        return;
    const QString udi = uniqueUdi(udiBase);
    m_udiBySysPath.insert(sysPath, udi);
    m_devices.insert(udi, description);
    m_order.append(udi);
    emit deviceAdded(udi);
}

QStringList UdevBackend::devices() const
{
    return m_order;
}

bool UdevBackend::contains(const QString &udi) const
{
    return m_devices.contains(udi);
}

QVariantMap UdevBackend::properties(const QString &udi) const
{
    QVariantMap result = m_devices.value(udi);
    if (!result.contains(blockDeviceKey))
        return result;

    QFile file(m_mountInfoFile);
    const QMap<QString, QString> mounts =
        file.open(QIODevice::ReadOnly) ? parseMountInfo(file.readAll()) : QMap<QString, QString>();
    const QString node = result.value(blockDeviceKey).toString();
    QString mountPoint = mounts.value(node);
    if (mountPoint.isEmpty()) {
        // Mounted through another name of the same node (/dev/cdrom, /dev/disk/by-label/...).
        for (auto it = mounts.begin(); it != mounts.end() && mountPoint.isEmpty(); ++it)
            if (it.key().startsWith(QLatin1Char('/')) &&
                QFileInfo(it.key()).canonicalFilePath() == node)
                mountPoint = it.value();
    }
    result.insert(QStringLiteral("volume.is_mounted"), !mountPoint.isEmpty());
    result.insert(QStringLiteral("volume.mount_point"), mountPoint);
    return result;
}

QMap<QString, QString> UdevBackend::parseMountInfo(const QByteArray &text)
{
    // "36 35 98:0 /mnt1 /mnt/parent rw,noatime master:1 - ext3 /dev/root rw,errors=continue"
    QMap<QString, QString> result;
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        const int separator = fields.indexOf("-");
        if (separator < 6 || fields.size() < separator + 3)
            continue;
        const QString source = unescapeOctal(fields.at(separator + 2));
        if (!result.contains(source))
            result.insert(source, unescapeOctal(fields.at(4)));
    }
    return result;
}

QString UdevBackend::decodeUdevString(const QByteArray &encoded)
{
    QByteArray out;
    for (int i = 0; i < encoded.size(); ++i) {
        if (encoded.at(i) == '\\' && i + 3 < encoded.size() && encoded.at(i + 1) == 'x') {
            bool ok = false;
            const int value = encoded.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(encoded.at(i));
    }
    return QString::fromUtf8(out);
}

QString UdevBackend::pathElement(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    return out;
}
