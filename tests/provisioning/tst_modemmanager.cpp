// SPDX-License-Identifier: GPL-2.0-or-later
#include "modemmanager.h"
#include "privatebus.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

class TestModemManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void emptyBeforeVerification();
    void matchesTable_data();
    void matchesTable();
    void deviceWithoutUsbIdsChangesNothing();
    void verifiesLastOfBurstAfterSettling();
    void deviceGoneBeforeSettlingIsNotReported();
    void findsModemPluggedBeforeListening();

private:
    QString plug(const QString &udi, int vendor, int product);

    QScopedPointer<PrivateBus> m_bus;
    QStringList m_plugged;
};

void TestModemManager::initTestCase()
{
    m_bus.reset(new PrivateBus);
    QVERIFY2(m_bus->isValid(), qPrintable(m_bus->errorString()));
    QVERIFY2(m_bus->startSimulatedHal(), qPrintable(m_bus->errorString()));
}

void TestModemManager::cleanup()
{
    for (const QString &udi : qAsConst(m_plugged))
        m_bus->unplug(udi);
    m_plugged.clear();
}

QString TestModemManager::plug(const QString &udi, int vendor, int product)
{
    const QString full = m_bus->plugUsbDevice(udi, vendor, product);
    if (!full.isEmpty())
        m_plugged.append(full);
    return full;
}

void TestModemManager::emptyBeforeVerification()
{
    ModemManager manager;
    QCOMPARE(manager.getIsModemFound(), false);
    QCOMPARE(manager.getVendorID(), 0);
    QCOMPARE(manager.getProductID(), 0);
    QCOMPARE(manager.getModemName(), QString());
    QCOMPARE(manager.getDriverName(), QString());
    QCOMPARE(manager.getDriverVersion(), QString());
    QCOMPARE(manager.getUDI(), QString());
}

void TestModemManager::matchesTable_data()
{
    QTest::addColumn<int>("vendor");
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("name"); // empty: no match
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("version");

    QTest::newRow("Sagem E4") << 0x1110 << 0x9041 << "Sagem F@st 800 E4"
                              << "ueagle-atm"
                              << "1.4";
    QTest::newRow("Sagem, last pair") << 0x1110 << 0x9032 << "Sagem F@st 800"
                                      << "ueagle-atm"
                                      << "default";
    QTest::newRow("Speedtouch") << 0x06B9 << 0x4061 << "Thomson Speedtouch 330"
                                << "speedtch"
                                << "default";
    QTest::newRow("ZTE") << 0x0483 << 0x0138 << "ZTE ZXDSL 852"
                         << "unicorn"
                         << "neo";
    QTest::newRow("CXACRU 100D:CB01") << 0x100D << 0xCB01 << "CXACRU modem"
                                      << "cxacru"
                                      << "neo";
    QTest::newRow("CXACRU 0572:CB01") << 0x0572 << 0xCB01 << "CXACRU modem"
                                      << "cxacru"
                                      << "neo";
    QTest::newRow("100D:CB00 unknown") << 0x100D << 0xCB00 << ""
                                       << ""
                                       << "";
    // A product id of one vendor under another vendor is no match.
    QTest::newRow("1110:4061 unknown") << 0x1110 << 0x4061 << ""
                                       << ""
                                       << "";
    QTest::newRow("mouse") << 0x046D << 0xC52B << ""
                           << ""
                           << "";
}

// The match itself, through the real HAL calls, without waiting for the settle timer.
void TestModemManager::matchesTable()
{
    QFETCH(int, vendor);
    QFETCH(int, product);
    QFETCH(QString, name);
    QFETCH(QString, driver);
    QFETCH(QString, version);

    const QString udi = plug(QStringLiteral("usb_device_%1_%2")
                                 .arg(vendor, 4, 16, QLatin1Char('0'))
                                 .arg(product, 4, 16, QLatin1Char('0')),
                             vendor, product);
    QVERIFY2(!udi.isEmpty(), qPrintable(m_bus->errorString()));

    ModemManager manager;
    QSignalSpy found(&manager, &ModemManager::foundModem);
    manager.deviceAdded(udi);
    QCOMPARE(manager.getVendorID(), vendor);
    QCOMPARE(manager.getProductID(), product);
    QCOMPARE(manager.getUDI(), udi);
    manager.verifyDevice();

    QCOMPARE(found.count(), name.isEmpty() ? 0 : 1);
    QCOMPARE(manager.getIsModemFound(), !name.isEmpty());
    QCOMPARE(manager.getModemName(), name);
    QCOMPARE(manager.getDriverName(), driver);
    QCOMPARE(manager.getDriverVersion(), version);
}

void TestModemManager::deviceWithoutUsbIdsChangesNothing()
{
    const QString modem = plug(QStringLiteral("usb_device_1110_9041_a"), 0x1110, 0x9041);
    const QString disc = m_bus->insertDisc(QStringLiteral("volume_label_disc"),
                                           QStringLiteral("/dev/sr0"), QStringLiteral("disc"));
    m_plugged << disc;
    const QString noVendor = m_bus->addDevice(QStringLiteral("usb_device_no_vendor"),
                                              {{QStringLiteral("usb_device.product_id"), 0x9041}});
    m_plugged << noVendor;
    QVERIFY(!modem.isEmpty() && !disc.isEmpty() && !noVendor.isEmpty());

    ModemManager manager;
    manager.deviceAdded(modem);
    for (const QString &udi : {disc, noVendor, QStringLiteral("/org/freedesktop/Hal/devices/gone"),
                               QStringLiteral("not a path")})
        manager.deviceAdded(udi);
    QCOMPARE(manager.getUDI(), modem);
    QCOMPARE(manager.getVendorID(), 0x1110);
    QCOMPARE(manager.getProductID(), 0x9041);
}

// A modem appears as several devices at once: only the last USB device is checked, 5 seconds
// after it appeared; devices without USB ids in between neither replace it nor restart the wait.
void TestModemManager::verifiesLastOfBurstAfterSettling()
{
    ModemManager manager;
    manager.connectToDBus();
    QSignalSpy found(&manager, &ModemManager::foundModem);

    QVERIFY(!plug(QStringLiteral("usb_device_046d_c52b"), 0x046D, 0xC52B).isEmpty());
    QVERIFY(!plug(QStringLiteral("usb_device_100d_cb01"), 0x100D, 0xCB01).isEmpty());
    const QString modem = plug(QStringLiteral("usb_device_1110_9041"), 0x1110, 0x9041);
    QVERIFY(!modem.isEmpty());
    QElapsedTimer sinceLastUsb;
    sinceLastUsb.start();
    const QString disc = m_bus->insertDisc(QStringLiteral("volume_label_burst"),
                                           QStringLiteral("/dev/sr0"), QStringLiteral("burst"));
    QVERIFY(!disc.isEmpty());
    m_plugged << disc;

    QTRY_COMPARE(manager.getUDI(), modem);
    QCOMPARE(found.count(), 0);
    QVERIFY(found.wait(10000));
    // Qt's coarse timers may fire up to 5 % early.
    QVERIFY2(sinceLastUsb.elapsed() >= 4700, "verified before the device settled");
    QCOMPARE(found.count(), 1);
    QCOMPARE(manager.getIsModemFound(), true);
    QCOMPARE(manager.getUDI(), modem);
    QCOMPARE(manager.getModemName(), QStringLiteral("Sagem F@st 800 E4"));
    QCOMPARE(manager.getDriverName(), QStringLiteral("ueagle-atm"));
    QCOMPARE(manager.getDriverVersion(), QStringLiteral("1.4"));
}

void TestModemManager::deviceGoneBeforeSettlingIsNotReported()
{
    ModemManager manager;
    manager.connectToDBus();
    QSignalSpy found(&manager, &ModemManager::foundModem);

    const QString modem =
        m_bus->plugUsbDevice(QStringLiteral("usb_device_1110_9041_brief"), 0x1110, 0x9041);
    QVERIFY(!modem.isEmpty());
    QTRY_COMPARE(manager.getUDI(), modem);
    QVERIFY(m_bus->unplug(modem));

    QVERIFY(!found.wait(6000));
    QCOMPARE(manager.getIsModemFound(), false);
    QCOMPARE(manager.getModemName(), QString());
}

// Most users plug the modem in before they start: it is taken from HAL's device list at once.
void TestModemManager::findsModemPluggedBeforeListening()
{
    ModemManager manager;
    QSignalSpy found(&manager, &ModemManager::foundModem);
    QVERIFY(!manager.findPluggedModem());
    QCOMPARE(found.count(), 0);

    QVERIFY(!plug(QStringLiteral("usb_device_046d_c52b_early"), 0x046D, 0xC52B).isEmpty());
    const QString disc = m_bus->insertDisc(QStringLiteral("volume_label_early"),
                                           QStringLiteral("/dev/sr0"), QStringLiteral("disc"));
    m_plugged << disc;
    QVERIFY(!manager.findPluggedModem());
    QCOMPARE(found.count(), 0);

    const QString modem = plug(QStringLiteral("usb_device_06b9_4061_early"), 0x06B9, 0x4061);
    QVERIFY(!modem.isEmpty());
    QVERIFY(manager.findPluggedModem());
    QCOMPARE(found.count(), 1);
    QVERIFY(manager.getIsModemFound());
    QCOMPARE(manager.getModemName(), QStringLiteral("Thomson Speedtouch 330"));
    QCOMPARE(manager.getDriverName(), QStringLiteral("speedtch"));
    QCOMPARE(manager.getDriverVersion(), QStringLiteral("default"));
    QCOMPARE(manager.getVendorID(), 0x06B9);
    QCOMPARE(manager.getProductID(), 0x4061);
    QCOMPARE(manager.getUDI(), modem);
}

QTEST_GUILESS_MAIN(TestModemManager)
#include "tst_modemmanager.moc"
