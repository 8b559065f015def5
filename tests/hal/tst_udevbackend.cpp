// SPDX-License-Identifier: GPL-2.0-or-later
// The udev back end: its parsers directly, and korvix-hald itself on a private bus with recorded
// devices served by umockdev instead of the machine's own.
#include <umockdev.h> // GLib first: its headers use Qt's "signals" keyword as a name

#include "halsignals.h"
#include "privatebus.h"
#include "udevbackend.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>
#include <unistd.h>

namespace {
const QString hal = QStringLiteral("org.freedesktop.Hal");
const char *const modemSysPath = "/sys/devices/pci0000:00/0000:00:1d.0/usb2/2-1";
const char *const discSysPath =
    "/sys/devices/pci0000:00/0000:00:1f.2/ata2/host1/target1:0:0/1:0:0:0/block/sr0";
const QString modemUdi =
    QStringLiteral("/org/freedesktop/Hal/devices/usb_device_1110_9041_noserial");
const QString discUdi =
    QStringLiteral("/org/freedesktop/Hal/devices/volume_label_Debian_4_0_r0_i386_Bin_1");

QDBusMessage managerCall(const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(hal, QStringLiteral("/org/freedesktop/Hal/Manager"),
                                       QStringLiteral("org.freedesktop.Hal.Manager"), method);
    call.setArguments(arguments);
    return QDBusConnection::systemBus().call(call);
}

QVariant halProperty(const QString &udi, const QString &key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        hal, udi, QStringLiteral("org.freedesktop.Hal.Device"), QStringLiteral("GetProperty"));
    call << key;
    const QDBusMessage reply = QDBusConnection::systemBus().call(call);
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0) : QVariant();
}
} // namespace

class TestUdevBackend : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void parseMountInfo_data();
    void parseMountInfo();
    void decodeUdevString();
    void reportsRecordedDevices();
    void followsHotPlug();

private:
    bool startUnderUmockdev(QString *why);

    QScopedPointer<PrivateBus> m_bus;
    UMockdevTestbed *m_testbed = nullptr;
    bool m_started = false;
};

void TestUdevBackend::initTestCase()
{
    m_bus.reset(new PrivateBus);
    QVERIFY2(m_bus->isValid(), qPrintable(m_bus->errorString()));
}

void TestUdevBackend::cleanupTestCase()
{
    m_bus.reset();
    if (m_testbed)
        g_object_unref(m_testbed);
}

void TestUdevBackend::parseMountInfo_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("mountPoint"); // empty: not in the table

    QTest::newRow("disc") << QByteArray(
                                 "36 25 11:0 / /media/cdrom0 ro,nosuid - iso9660 /dev/sr0 ro\n")
                          << "/dev/sr0"
                          << "/media/cdrom0";
    QTest::newRow("blank in mount point")
        << QByteArray("36 25 11:0 / /media/Debian\\0404.0 ro - iso9660 /dev/sr0 ro\n") << "/dev/sr0"
        << "/media/Debian 4.0";
    QTest::newRow("optional fields")
        << QByteArray("40 25 11:0 / /mnt rw shared:1 master:2 - iso9660 /dev/sr0 ro\n")
        << "/dev/sr0"
        << "/mnt";
    QTest::newRow("first mount wins")
        << QByteArray("36 25 11:0 / /media/a ro - iso9660 /dev/sr0 ro\n"
                      "37 25 11:0 / /media/b ro - iso9660 /dev/sr0 ro\n")
        << "/dev/sr0"
        << "/media/a";
    QTest::newRow("other device") << QByteArray("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n")
                                  << "/dev/sr0"
                                  << "";
    QTest::newRow("damaged lines")
        << QByteArray("nonsense\n\n36 25 11:0 / - iso9660\n") << "/dev/sr0"
        << "";
}

void TestUdevBackend::parseMountInfo()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, source);
    QFETCH(QString, mountPoint);
    QCOMPARE(UdevBackend::parseMountInfo(text).value(source), mountPoint);
}

void TestUdevBackend::decodeUdevString()
{
    QCOMPARE(UdevBackend::decodeUdevString("Debian\\x204.0\\x20r0"),
             QStringLiteral("Debian 4.0 r0"));
    QCOMPARE(UdevBackend::decodeUdevString("\\xc3\\xa9t\\xc3\\xa9"),
             QStringLiteral("\u00e9t\u00e9"));
    QCOMPARE(UdevBackend::decodeUdevString("cut\\x2"), QStringLiteral("cut\\x2"));
    QCOMPARE(UdevBackend::pathElement(QStringLiteral("Debian 4.0-r0")),
             QStringLiteral("Debian_4_0_r0"));
}

bool TestUdevBackend::startUnderUmockdev(QString *why)
{
    if (m_started)
        return true;
    if (!m_testbed) {
        m_testbed = umockdev_testbed_new();
        for (const char *fixture : {"sagem-f@st-800-e4.umockdev", "debian-disc.umockdev"}) {
            GError *error = nullptr;
            if (!umockdev_testbed_add_from_file(
                    m_testbed,
                    QByteArray(KORVIX_FIXTURES_DIR "/hal/" + QByteArray(fixture)).constData(),
                    &error)) {
                *why = QString::fromUtf8(error->message);
                g_error_free(error);
                return false;
            }
        }
    }
    // The preload must put the recorded /sys in place of the machine's, here (events are sent
    // through it) and in korvix-hald; where it cannot (missing library, a sandbox), this test
    // has nothing to stand on.
    if (!QFileInfo::exists(QString::fromLatin1(modemSysPath))) {
        *why = QStringLiteral("umockdev's preload is not active in the test process");
        return false;
    }
    gchar *rootDir = umockdev_testbed_get_root_dir(m_testbed);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("UMOCKDEV_DIR"), QString::fromUtf8(rootDir));
    g_free(rootDir);
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("test -e \"$1\""),
                                       QStringLiteral("sh"), QString::fromLatin1(modemSysPath)});
    if (!probe.waitForFinished(10000) || probe.exitCode() != 0) {
        *why = QStringLiteral("umockdev's preload does not work for child processes here");
        return false;
    }
    if (!m_bus->startService(QStringLiteral(KORVIX_BUILD_BIN "/korvix-hald"), {}, hal, env)) {
        *why = m_bus->errorString();
        return false;
    }
    m_started = true;
    return true;
}

void TestUdevBackend::reportsRecordedDevices()
{
    QString why;
    if (!startUnderUmockdev(&why)) {
        if (why.contains(QLatin1String("umockdev")))
            QSKIP(qPrintable(why));
        QFAIL(qPrintable(why));
    }

    const QStringList all =
        QDBusReply<QStringList>(managerCall(QStringLiteral("GetAllDevices"))).value();
    QVERIFY2(all.contains(modemUdi), qPrintable(all.join(QLatin1Char(' '))));
    QCOMPARE(halProperty(modemUdi, QStringLiteral("usb_device.vendor_id")), QVariant(0x1110));
    QCOMPARE(halProperty(modemUdi, QStringLiteral("usb_device.product_id")), QVariant(0x9041));
    QCOMPARE(halProperty(modemUdi, QStringLiteral("volume.is_disc")), QVariant());

    QCOMPARE(QDBusReply<QStringList>(managerCall(QStringLiteral("FindDeviceByCapability"),
                                                 {QStringLiteral("volume.disc")}))
                 .value(),
             QStringList{discUdi});
    QCOMPARE(halProperty(discUdi, QStringLiteral("block.device")),
             QVariant(QStringLiteral("/dev/sr0")));
    QCOMPARE(halProperty(discUdi, QStringLiteral("volume.label")),
             QVariant(QStringLiteral("Debian 4.0 r0 i386 Bin-1")));
    QCOMPARE(halProperty(discUdi, QStringLiteral("volume.is_disc")), QVariant(true));
    QCOMPARE(halProperty(discUdi, QStringLiteral("volume.is_mounted")), QVariant(false));
    QCOMPARE(halProperty(discUdi, QStringLiteral("volume.mount_point")), QVariant(QString()));
}

void TestUdevBackend::followsHotPlug()
{
    if (!m_started)
        QSKIP("korvix-hald is not running under umockdev");
    HalSignals signalsOnBus;
    QVERIFY(signalsOnBus.isConnected());
    QSignalSpy added(&signalsOnBus, &HalSignals::deviceAdded);
    QSignalSpy removed(&signalsOnBus, &HalSignals::deviceRemoved);

    // A Speedtouch plugged in and pulled out again.
    const char *speedtouch = "/sys/devices/pci0000:00/0000:00:1d.0/usb2/2-2";
    GError *error = nullptr;
    QVERIFY(umockdev_testbed_add_from_string(
        m_testbed,
        "P: /devices/pci0000:00/0000:00:1d.0/usb2/2-2\n"
        "N: bus/usb/002/004\n"
        "E: DEVTYPE=usb_device\nE: SUBSYSTEM=usb\nE: PRODUCT=6b9/4061/0\n"
        "A: idVendor=06b9\nA: idProduct=4061\nA: serial=0090D0123456\n",
        &error));
    umockdev_testbed_uevent(m_testbed, speedtouch, "add");
    const QString speedtouchUdi =
        QStringLiteral("/org/freedesktop/Hal/devices/usb_device_06b9_4061_0090D0123456");
    QVERIFY(added.wait(5000));
    QCOMPARE(added.takeFirst().value(0).toString(), speedtouchUdi);
    QCOMPARE(halProperty(speedtouchUdi, QStringLiteral("usb_device.vendor_id")), QVariant(0x06B9));

    umockdev_testbed_uevent(m_testbed, speedtouch, "remove");
    umockdev_testbed_remove_device(m_testbed, speedtouch);
    QVERIFY(removed.wait(5000));
    QCOMPARE(removed.takeFirst().value(0).toString(), speedtouchUdi);
    QCOMPARE(QDBusReply<bool>(managerCall(QStringLiteral("DeviceExists"), {speedtouchUdi})).value(),
             false);

    // The disc taken out of the drive and put back: the drive stays, the volume goes and comes.
    umockdev_testbed_set_property(m_testbed, discSysPath, "ID_CDROM_MEDIA", "0");
    umockdev_testbed_uevent(m_testbed, discSysPath, "change");
    QVERIFY(removed.wait(5000));
    QCOMPARE(removed.takeFirst().value(0).toString(), discUdi);
    umockdev_testbed_set_property(m_testbed, discSysPath, "ID_CDROM_MEDIA", "1");
    umockdev_testbed_uevent(m_testbed, discSysPath, "change");
    QVERIFY(added.wait(5000));
    QCOMPARE(added.takeFirst().value(0).toString(), discUdi);

    // And the modem of the recording unplugged.
    umockdev_testbed_uevent(m_testbed, modemSysPath, "remove");
    QVERIFY(removed.wait(5000));
    QCOMPARE(removed.takeFirst().value(0).toString(), modemUdi);
}

// umockdev sends its events through the preload library of the sending process too, so the test
// runs itself under the preload (inert until the testbed exists). If the library cannot be
// loaded, the dynamic linker says so and goes on, and the umockdev cases skip.
int main(int argc, char *argv[])
{
    const QByteArray preload = qgetenv("LD_PRELOAD");
    if (!preload.contains("libumockdev-preload")) {
        qputenv("LD_PRELOAD",
                "libumockdev-preload.so.0" + (preload.isEmpty() ? QByteArray() : ":" + preload));
        execv("/proc/self/exe", argv);
        qputenv("LD_PRELOAD", preload);
    }
    QCoreApplication app(argc, argv);
    TestUdevBackend test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_udevbackend.moc"
