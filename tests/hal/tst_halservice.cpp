// SPDX-License-Identifier: GPL-2.0-or-later
// The HAL serving code, as callers see it on the bus, with the simulated back end behind it.
#include "halsignals.h"
#include "privatebus.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QSignalSpy>
#include <QtTest>

namespace {
const QString hal = QStringLiteral("org.freedesktop.Hal");
const QString managerPath = QStringLiteral("/org/freedesktop/Hal/Manager");
const QString managerInterface = QStringLiteral("org.freedesktop.Hal.Manager");

QDBusMessage managerCall(const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(hal, managerPath, managerInterface, method);
    call.setArguments(arguments);
    return QDBusConnection::systemBus().call(call);
}

QDBusMessage getProperty(const QString &udi, const QString &key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        hal, udi, QStringLiteral("org.freedesktop.Hal.Device"), QStringLiteral("GetProperty"));
    call << key;
    return QDBusConnection::systemBus().call(call);
}
} // namespace

class TestHalService : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void managerCalls();
    void properties_data();
    void properties();
    void signalsFollowPlugging();
    void controlRefusesBadRequests();

private:
    QScopedPointer<PrivateBus> m_bus;
    QString m_modem;
    QString m_disc;
    QString m_stick;
};

void TestHalService::initTestCase()
{
    m_bus.reset(new PrivateBus);
    QVERIFY2(m_bus->isValid(), qPrintable(m_bus->errorString()));
    QVERIFY2(m_bus->startSimulatedHal(), qPrintable(m_bus->errorString()));
    m_modem = m_bus->plugUsbDevice(QStringLiteral("usb_device_1110_9041_noserial"), 0x1110, 0x9041);
    m_disc = m_bus->insertDisc(QStringLiteral("volume_label_Debian"), QStringLiteral("/dev/sr0"),
                               QStringLiteral("Debian 4.0"));
    m_stick = m_bus->addDevice(QStringLiteral("volume_uuid_1234"),
                               {{QStringLiteral("info.capabilities"),
                                 QStringList{QStringLiteral("volume"), QStringLiteral("block")}},
                                {QStringLiteral("block.device"), QStringLiteral("/dev/sdb1")},
                                {QStringLiteral("volume.is_disc"), false}});
    QVERIFY2(!m_modem.isEmpty() && !m_disc.isEmpty() && !m_stick.isEmpty(),
             qPrintable(m_bus->errorString()));
    QCOMPARE(m_modem, QStringLiteral("/org/freedesktop/Hal/devices/usb_device_1110_9041_noserial"));
}

void TestHalService::managerCalls()
{
    const QStringList all{m_modem, m_disc, m_stick};
    QCOMPARE(QDBusReply<QStringList>(managerCall(QStringLiteral("GetAllDevices"))).value(), all);
    // Some callers pass an argument to GetAllDevices; it is ignored.
    QCOMPARE(QDBusReply<QStringList>(
                 managerCall(QStringLiteral("GetAllDevices"), {QStringLiteral("udi")}))
                 .value(),
             all);

    QCOMPARE(QDBusReply<QStringList>(managerCall(QStringLiteral("FindDeviceByCapability"),
                                                 {QStringLiteral("volume.disc")}))
                 .value(),
             QStringList{m_disc});
    QCOMPARE(QDBusReply<QStringList>(
                 managerCall(QStringLiteral("FindDeviceByCapability"), {QStringLiteral("volume")}))
                 .value(),
             (QStringList{m_disc, m_stick}));
    QCOMPARE(QDBusReply<QStringList>(
                 managerCall(QStringLiteral("FindDeviceByCapability"), {QStringLiteral("net")}))
                 .value(),
             QStringList());

    QCOMPARE(QDBusReply<bool>(managerCall(QStringLiteral("DeviceExists"), {m_modem})).value(),
             true);
    QCOMPARE(QDBusReply<bool>(managerCall(QStringLiteral("DeviceExists"),
                                          {QStringLiteral("/org/freedesktop/Hal/devices/none")}))
                 .value(),
             false);
    QCOMPARE(managerCall(QStringLiteral("DeviceExists")).type(), QDBusMessage::ErrorMessage);
    QCOMPARE(managerCall(QStringLiteral("Reboot")).type(), QDBusMessage::ErrorMessage);
}

void TestHalService::properties_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value"); // invalid: an error is expected
    QTest::addColumn<QString>("error");

    QTest::newRow("vendor id, int32") << "modem"
                                      << "usb_device.vendor_id" << QVariant(0x1110) << "";
    QTest::newRow("product id, int32") << "modem"
                                       << "usb_device.product_id" << QVariant(0x9041) << "";
    QTest::newRow("block device") << "disc"
                                  << "block.device" << QVariant(QStringLiteral("/dev/sr0")) << "";
    QTest::newRow("label") << "disc"
                           << "volume.label" << QVariant(QStringLiteral("Debian 4.0")) << "";
    QTest::newRow("is disc, boolean") << "disc"
                                      << "volume.is_disc" << QVariant(true) << "";
    QTest::newRow("not a disc") << "stick"
                                << "volume.is_disc" << QVariant(false) << "";
    QTest::newRow("is mounted") << "disc"
                                << "volume.is_mounted" << QVariant(false) << "";
    QTest::newRow("mount point") << "disc"
                                 << "volume.mount_point" << QVariant(QString()) << "";
    QTest::newRow("unknown property")
        << "modem"
        << "volume.is_disc" << QVariant() << "org.freedesktop.Hal.NoSuchProperty";
    QTest::newRow("unknown device")
        << "none"
        << "block.device" << QVariant() << "org.freedesktop.Hal.NoSuchDevice";
}

void TestHalService::properties()
{
    QFETCH(QString, device);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QString, error);
    const QMap<QString, QString> udis{
        {QStringLiteral("modem"), m_modem},
        {QStringLiteral("disc"), m_disc},
        {QStringLiteral("stick"), m_stick},
        {QStringLiteral("none"), QStringLiteral("/org/freedesktop/Hal/devices/none")}};

    const QDBusMessage reply = getProperty(udis.value(device), key);
    if (!error.isEmpty()) {
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(reply.errorName(), error);
        return;
    }
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    // Each value travels with its own type, so typed replies can read it.
    QCOMPARE(reply.signature(),
             QString::fromLatin1(QDBusMetaType::typeToSignature(value.userType())));
    QCOMPARE(reply.arguments().value(0), value);
}

void TestHalService::signalsFollowPlugging()
{
    HalSignals hal;
    QVERIFY(hal.isConnected());
    QSignalSpy added(&hal, &HalSignals::deviceAdded);
    QSignalSpy removed(&hal, &HalSignals::deviceRemoved);

    const QString udi =
        m_bus->plugUsbDevice(QStringLiteral("usb_device_06b9_4061"), 0x06B9, 0x4061);
    QVERIFY(!udi.isEmpty());
    QVERIFY(added.wait(5000));
    QCOMPARE(added.at(0).value(0).toString(), udi);

    QVERIFY(m_bus->unplug(udi));
    QVERIFY(removed.wait(5000));
    QCOMPARE(removed.at(0).value(0).toString(), udi);
    QCOMPARE(added.count(), 1);
    QCOMPARE(QDBusReply<bool>(managerCall(QStringLiteral("DeviceExists"), {udi})).value(), false);
}

void TestHalService::controlRefusesBadRequests()
{
    QVERIFY(m_bus->plugUsbDevice(QStringLiteral("usb_device_1110_9041_noserial"), 1, 2).isEmpty());
    QVERIFY(m_bus->errorString().contains(QStringLiteral("exists already")));
    QVERIFY(m_bus->plugUsbDevice(QStringLiteral("usb device"), 1, 2).isEmpty());
    QVERIFY(m_bus->plugUsbDevice(QStringLiteral("/org/freedesktop/Hal/Manager"), 1, 2).isEmpty());
    QVERIFY(!m_bus->unplug(QStringLiteral("usb_device_none")));
    // The refused plug left the device as it was.
    QCOMPARE(QDBusReply<int>(getProperty(m_modem, QStringLiteral("usb_device.vendor_id"))).value(),
             0x1110);
}

QTEST_GUILESS_MAIN(TestHalService)
#include "tst_halservice.moc"
