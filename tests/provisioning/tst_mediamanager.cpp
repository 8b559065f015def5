// SPDX-License-Identifier: GPL-2.0-or-later
#include "fakecommands.h"
#include "mediamanager.h"
#include "privatebus.h"
#include "sysroot.h"

#include <QSignalSpy>
#include <QtTest>
#include <unistd.h>

class TestMediaManager : public QObject
{
    Q_OBJECT
private slots:
    // The private bus and simulated HAL are started once for all tests; devices are added and
    // removed per test.
    void initTestCase();
    void init();
    void cleanup();
    void listsDiscVolumes();
    void followsHotPlug();
    void volumeQueries_data();
    void volumeQueries();
    void mountVolume_data();
    void mountVolume();
    void installMountPointIsNewAndPrivate();
    void unmountVolume_data();
    void unmountVolume();
    void ejectVolume_data();
    void ejectVolume();

private:
    QString insertDisc(const QString &udi, const QString &device, const QString &label,
                       const QString &mountPoint = QString());
    QString add(const QString &udi, const QVariantMap &properties);

    // Shared by all tests; devices each test plugs in are recorded in m_plugged and unplugged in
    // cleanup.
    QScopedPointer<PrivateBus> m_bus;
    QScopedPointer<SysRoot> m_root;
    // Records commands such as mount, umount and eject run inside the root and answers them with
    // the exit codes given to setAnswer.
    QScopedPointer<FakeCommands> m_fakes;
    // Full udis the bus returned for every device this test added.
    QStringList m_plugged;
};

void TestMediaManager::initTestCase()
{
    m_bus.reset(new PrivateBus);
    QVERIFY2(m_bus->isValid(), qPrintable(m_bus->errorString()));
    QVERIFY2(m_bus->startSimulatedHal(), qPrintable(m_bus->errorString()));
}

void TestMediaManager::init()
{
    m_root.reset(new SysRoot);
    m_fakes.reset(new FakeCommands(*m_root));
}

void TestMediaManager::cleanup()
{
    // Unplugging here keeps one test's devices out of the next, since the bus lives across tests.
    for (const QString &udi : qAsConst(m_plugged))
        m_bus->unplug(udi);
    m_plugged.clear();
    // FakeCommands was built from *m_root, so it is destroyed before the root.
    m_fakes.reset();
    m_root.reset();
}

QString TestMediaManager::insertDisc(const QString &udi, const QString &device,
                                     const QString &label, const QString &mountPoint)
{
    // The bus returns the full udi, or an empty string when adding failed; only successes are
    // recorded.
    const QString full = m_bus->insertDisc(udi, device, label);
    if (full.isEmpty())
        return full;
    m_plugged << full;
    // A mount point marks the volume mounted too; without one the disc is inserted unmounted.
    if (!mountPoint.isEmpty()) {
        m_bus->setProperty(full, QStringLiteral("volume.mount_point"), mountPoint);
        m_bus->setProperty(full, QStringLiteral("volume.is_mounted"), true);
    }
    return full;
}

QString TestMediaManager::add(const QString &udi, const QVariantMap &properties)
{
    const QString full = m_bus->addDevice(udi, properties);
    if (!full.isEmpty())
        m_plugged << full;
    return full;
}

namespace {
// A volume that is not a disc: neither counted nor listed.
const QVariantMap usbStick{{QStringLiteral("info.capabilities"),
                            QStringList{QStringLiteral("volume"), QStringLiteral("block")}},
                           {QStringLiteral("block.device"), QStringLiteral("/dev/sdb1")},
                           {QStringLiteral("volume.label"), QStringLiteral("STICK")},
                           {QStringLiteral("volume.is_disc"), false}};
// A plain USB device with no volume capability.
const QVariantMap modem{
    {QStringLiteral("info.capabilities"), QStringList{QStringLiteral("usb_device")}},
    {QStringLiteral("usb_device.vendor_id"), 0x1110},
    {QStringLiteral("usb_device.product_id"), 0x9041}};
} // namespace

void TestMediaManager::listsDiscVolumes()
{
    const QString first =
        insertDisc(QStringLiteral("volume_label_Debian_1"), QStringLiteral("/dev/sr0"),
                   QStringLiteral("Debian 4.0 r0 i386 Bin-1"));
    QVERIFY(!add(QStringLiteral("volume_label_STICK"), usbStick).isEmpty());
    QVERIFY(!add(QStringLiteral("usb_device_1110_9041"), modem).isEmpty());
    const QString second =
        insertDisc(QStringLiteral("volume_label_Debian_2"), QStringLiteral("/dev/sr1"),
                   QStringLiteral("Debian 4.0 r0 i386 Bin-2"));
    // A disc HAL cannot describe fully is counted but not listed.
    const QString unlabelled =
        insertDisc(QStringLiteral("volume_unlabelled"), QStringLiteral("/dev/sr2"), QString());
    QVERIFY(!first.isEmpty() && !second.isEmpty() && !unlabelled.isEmpty());
    // The label is removed after insertion, leaving a disc volume with no volume.label.
    QVERIFY(m_bus->removeProperty(unlabelled, QStringLiteral("volume.label")));

    MediaManager media(nullptr);
    // Every disc volume is counted, the unlabelled one included; the stick and the modem are not.
    QCOMPARE(media.getVolumesCount(), 3);
    // Listing twice must give the same result, so a call neither consumes nor accumulates entries.
    for (int round = 0; round < 2; ++round) {
        const QList<Volume> volumes = media.getVolumesList();
        // Only the two labelled discs are listed, in insertion order.
        QCOMPARE(volumes.size(), 2);
        QCOMPARE(volumes.at(0).getDevice(), QStringLiteral("/dev/sr0"));
        QCOMPARE(volumes.at(0).getLabel(), QStringLiteral("Debian 4.0 r0 i386 Bin-1"));
        QCOMPARE(volumes.at(0).getUdi(), first);
        QCOMPARE(volumes.at(1).getDevice(), QStringLiteral("/dev/sr1"));
        QCOMPARE(volumes.at(1).getUdi(), second);
    }
}

void TestMediaManager::followsHotPlug()
{
    MediaManager media(nullptr);
    // Both the detailed and the argument-less form of each signal are watched.
    QSignalSpy added(&media, SIGNAL(volumeAdded(QString, QString, QString)));
    QSignalSpy addedPlain(&media, SIGNAL(volumeAdded()));
    QSignalSpy removed(&media, SIGNAL(volumeRemoved(QString)));
    QSignalSpy removedPlain(&media, SIGNAL(volumeRemoved()));

    // The disc comes last: once its signal is in, the others' would have been too.
    const QString stick = add(QStringLiteral("volume_label_STICK"), usbStick);
    const QString usb = add(QStringLiteral("usb_device_1110_9041"), modem);
    const QString disc = insertDisc(QStringLiteral("volume_label_Debian"),
                                    QStringLiteral("/dev/sr0"), QStringLiteral("Debian"));
    QVERIFY(!stick.isEmpty() && !usb.isEmpty() && !disc.isEmpty());
    QVERIFY(added.wait(5000));
    // Only the disc produced volumeAdded; its arguments are device, label and udi.
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0),
             (QVariantList{QStringLiteral("/dev/sr0"), QStringLiteral("Debian"), disc}));
    QCOMPARE(addedPlain.count(), 1);

    for (const QString &udi : {stick, usb, disc})
        QVERIFY(m_bus->unplug(udi));
    // Already unplugged, so cleanup must not unplug them again.
    m_plugged.clear();
    // Removal is signalled for every device, not only volumes, in unplug order; QTRY_COMPARE polls
    // until all three have arrived.
    QTRY_COMPARE(removed.count(), 3);
    QCOMPARE(removed.at(0).value(0).toString(), stick);
    QCOMPARE(removed.at(1).value(0).toString(), usb);
    QCOMPARE(removed.at(2).value(0).toString(), disc);
    QCOMPARE(removedPlain.count(), 3);
}

void TestMediaManager::volumeQueries_data()
{
    QTest::addColumn<QString>("mountPoint"); // as HAL has it; "-": the volume does not exist
    QTest::addColumn<bool>("mounted");

    QTest::newRow("mounted") << "/media/cdrom0" << true;
    QTest::newRow("not mounted") << "" << false;
    QTest::newRow("no such volume") << "-" << false;
}

void TestMediaManager::volumeQueries()
{
    QFETCH(QString, mountPoint);
    QFETCH(bool, mounted);
    // A udi the bus never had.
    QString udi = QStringLiteral("/org/freedesktop/Hal/devices/volume_absent");
    if (mountPoint != QLatin1String("-"))
        udi = insertDisc(QStringLiteral("volume_label_q"), QStringLiteral("/dev/sr0"),
                         QStringLiteral("q"), mountPoint);
    else
        mountPoint.clear();

    MediaManager media(nullptr);
    QCOMPARE(media.getVolumeMountPoint(udi), mountPoint);
    QCOMPARE(media.getVolumeIsMounted(udi), mounted);
}

void TestMediaManager::mountVolume_data()
{
    QTest::addColumn<QString>("volume");     // "disc", or a device that does not exist
    QTest::addColumn<QString>("mountPoint"); // system path inside the root; "" stays empty
    QTest::addColumn<int>("mountExit");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("runsMount");

    // Results: 0 on success, mount's own exit code on failure (32 here), -1 for an empty mount
    // point, -2 for an unknown volume, -3 when the directory cannot be made.
    QTest::newRow("install mount point, parents made") << "disc"
                                                       << "/tmp/korvix_mnt" << 0 << 0 << true;
    QTest::newRow("deep mount point") << "disc"
                                      << "/media/a/b/c" << 0 << 0 << true;
    QTest::newRow("mount fails") << "disc"
                                 << "/tmp/korvix_mnt" << 32 << 32 << true;
    QTest::newRow("empty mount point") << "disc"
                                       << "" << 0 << -1 << false;
    QTest::newRow("unknown volume") << "gone"
                                    << "/tmp/korvix_mnt" << 0 << -2 << false;
    // /etc/hosts is written as a file below, so no directory can be created under it.
    QTest::newRow("file in the way") << "disc"
                                     << "/etc/hosts/mnt" << 0 << -3 << false;
}

void TestMediaManager::mountVolume()
{
    QFETCH(QString, volume);
    QFETCH(QString, mountPoint);
    QFETCH(int, mountExit);
    QFETCH(int, result);
    QFETCH(bool, runsMount);

    QString udi = QStringLiteral("/org/freedesktop/Hal/devices/volume_gone");
    if (volume == QLatin1String("disc"))
        udi = insertDisc(QStringLiteral("volume_label_m"), QStringLiteral("/dev/sr0"),
                         QStringLiteral("m"));
    m_root->write(QStringLiteral("/etc/hosts"), "127.0.0.1 localhost\n");
    // The fake mount prints nothing and exits with mountExit.
    m_fakes->setAnswer(QStringLiteral("mount"), QByteArray(), mountExit);
    // Mount points are passed as host paths inside the root; an empty one stays empty.
    const QString target = mountPoint.isEmpty() ? QString() : m_root->path(mountPoint);

    MediaManager media(nullptr);
    QCOMPARE(media.mountVolume(udi, target), result);
    if (runsMount) {
        // mount ran once with device and target, and the target directory exists with its parents.
        QCOMPARE(m_fakes->callLines(), QStringList{QStringLiteral("mount /dev/sr0 ") + target});
        QVERIFY(QFileInfo(target).isDir());
    } else {
        QCOMPARE(m_fakes->callLines(), QStringList());
        // Refused requests create no directory either.
        QVERIFY(!m_root->exists(QStringLiteral("/tmp/korvix_mnt")));
    }
}

// Any user may create a fixed path in /tmp first, to block the disc step or to be handed the
// mount: each run gets a directory of its own that nobody could have made before.
void TestMediaManager::installMountPointIsNewAndPrivate()
{
    // A link at the fixed name pointing into a user's directory.
    QVERIFY(m_root->mkdir(QStringLiteral("/home/eve/disc")));
    QVERIFY(m_root->symlink(m_root->path(QStringLiteral("/home/eve/disc")),
                            QStringLiteral("/tmp/korvix_mnt")));
    const QString first = MediaManager::createInstallMountPoint();
    // Two calls in one run already give two different directories.
    const QString second = MediaManager::createInstallMountPoint();
    QVERIFY(!first.isEmpty() && !second.isEmpty() && first != second);
    for (const QString &made : {first, second}) {
        // Each is a new name beginning with /tmp/korvix_mnt-, never the planted link itself.
        QVERIFY2(made.startsWith(m_root->path(QStringLiteral("/tmp/korvix_mnt-"))),
                 qPrintable(made));
        const QFileInfo info(made);
        QVERIFY(info.isDir() && !info.isSymLink());
        QCOMPARE(info.ownerId(), uint(geteuid()));
        // Mode is read through the system path, the host path minus the root prefix; 0700 keeps it
        // owner-only.
        QCOMPARE(m_root->mode(made.mid(m_root->root().size())), 0700);
    }

    const QString udi = insertDisc(QStringLiteral("volume_label_m"), QStringLiteral("/dev/sr0"),
                                   QStringLiteral("m"));
    MediaManager media(nullptr);
    QCOMPARE(media.mountVolume(udi, first), 0);
    QCOMPARE(m_fakes->callLines(), QStringList{QStringLiteral("mount /dev/sr0 ") + first});
    // The mount went to the new directory, and the linked directory stays empty.
    QVERIFY(QDir(m_root->path(QStringLiteral("/home/eve/disc"))).isEmpty());
}

void TestMediaManager::unmountVolume_data()
{
    QTest::addColumn<QString>("mountPoint");
    QTest::addColumn<bool>("lazy");
    QTest::addColumn<int>("umountExit");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("call"); // empty: nothing runs

    // An empty mount point gives -1 and runs nothing; otherwise umount's own exit code is
    // returned, with -l added when lazy.
    QTest::newRow("empty, lazy") << "" << true << 0 << -1 << "";
    QTest::newRow("empty") << "" << false << 0 << -1 << "";
    QTest::newRow("lazy") << "/tmp/korvix_mnt" << true << 0 << 0 << "umount -l /tmp/korvix_mnt";
    QTest::newRow("plain, busy") << "/tmp/korvix_mnt" << false << 1 << 1
                                 << "umount /tmp/korvix_mnt";
}

void TestMediaManager::unmountVolume()
{
    QFETCH(QString, mountPoint);
    QFETCH(bool, lazy);
    QFETCH(int, umountExit);
    QFETCH(int, result);
    QFETCH(QString, call);
    m_fakes->setAnswer(QStringLiteral("umount"), QByteArray(), umountExit);

    MediaManager media(nullptr);
    QCOMPARE(media.unmountVolume(mountPoint, lazy), result);
    // Exactly one umount call, or none.
    QCOMPARE(m_fakes->callLines(), call.isEmpty() ? QStringList() : QStringList{call});
}

void TestMediaManager::ejectVolume_data()
{
    QTest::addColumn<QString>("mountPoint"); // "-": HAL does not know the volume
    QTest::addColumn<int>("ejectExit");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("not mounted") << "" << 0 << true << QStringList{"eject /dev/sr1"};
    // A mounted volume is unmounted first, then its device is ejected.
    QTest::newRow("mounted") << "/media/cdrom" << 0 << true
                             << QStringList{"umount /media/cdrom", "eject /dev/sr1"};
    // A nonzero exit from eject turns into false.
    QTest::newRow("eject fails") << "" << 1 << false << QStringList{"eject /dev/sr1"};
    // For a volume HAL does not know, eject runs with no device and the result is still true.
    QTest::newRow("volume gone") << "-" << 0 << true << QStringList{"eject"};
}

void TestMediaManager::ejectVolume()
{
    QFETCH(QString, mountPoint);
    QFETCH(int, ejectExit);
    QFETCH(bool, result);
    QFETCH(QStringList, calls);
    QString udi = QStringLiteral("/org/freedesktop/Hal/devices/volume_gone");
    if (mountPoint != QLatin1String("-"))
        udi = insertDisc(QStringLiteral("volume_label_e"), QStringLiteral("/dev/sr1"),
                         QStringLiteral("e"), mountPoint);
    // The fake eject prints nothing and exits with ejectExit.
    m_fakes->setAnswer(QStringLiteral("eject"), QByteArray(), ejectExit);

    MediaManager media(nullptr);
    QCOMPARE(media.ejectVolume(udi), result);
    QCOMPARE(m_fakes->callLines(), calls);
}

QTEST_GUILESS_MAIN(TestMediaManager)
#include "tst_mediamanager.moc"
