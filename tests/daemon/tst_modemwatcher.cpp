// SPDX-License-Identifier: GPL-2.0-or-later
// Modems coming and going in process, without a bus: a fake device source plugs them.
#include "fakedevicesource.h"
#include "modemwatcher.h"
#include "sysroot.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

// Each test gets a fresh sysroot, a settings file naming the Sagem modem, a fake device source and
// a watcher from init(). Only start() sets the watcher going, so a test can plug devices or change
// settings first.
class TestModemWatcher : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void presenceAtStart_data();
    void presenceAtStart();
    void configuredModemArrives_data();
    void configuredModemArrives();
    void anotherModemIsOffered_data();
    void anotherModemIsOffered();
    void unknownDevicesChangeNothing();
    void removals();

private:
    void setting(const QString &key, const QVariant &value);

    QScopedPointer<SysRoot> m_root;
    QString m_settingsPath;
    QScopedPointer<FakeDeviceSource> m_source;
    // A plain pointer to the object m_source owns, handed to the watcher. cleanup() resets the
    // watcher before the source, so the watcher never holds it dangling.
    FakeDeviceSource *m_devices = nullptr;
    QScopedPointer<ModemWatcher> m_watcher;
};

namespace {
// Its ids, 0x1110 and 0x9031, are the ones init() writes as vendor_id and product_id, so this is
// the configured modem.
const QString sagem = QStringLiteral("/org/freedesktop/Hal/devices/usb_device_1110_9031");
// A child device of the Sagem modem: it shares the modem's udi as a prefix and is plugged with -1
// ids.
const QString sagemInterface = sagem + QStringLiteral("_if0");
// A modem the settings do not name; the tests expect the watcher to offer it as "Thomson
// Speedtouch 330".
const QString speedtouch = QStringLiteral("/org/freedesktop/Hal/devices/usb_device_6b9_4061");
} // namespace

void TestModemWatcher::init()
{
    m_root.reset(new SysRoot);
    QVERIFY(m_root->mkdir(QStringLiteral("/opt/korvix")));
    // The settings file lives inside the sysroot, so no test touches a real /opt/korvix.
    m_settingsPath = m_root->path(QStringLiteral("/opt/korvix/.daemon_ng.ini"));
    setting(QStringLiteral("modem"), QStringLiteral("Sagem F@st 800"));
    setting(QStringLiteral("vendor_id"), 0x1110);
    setting(QStringLiteral("product_id"), 0x9031);
    setting(QStringLiteral("udi"), sagem);
    m_source.reset(new FakeDeviceSource);
    m_devices = m_source.data();
    m_watcher.reset(new ModemWatcher(m_devices, m_settingsPath));
    // A short settle time keeps most tests fast; configuredModemArrives raises it for its timing
    // check.
    m_watcher->setSettleMs(100);
}

void TestModemWatcher::cleanup()
{
    // The watcher goes first because it still points at the source's object.
    m_watcher.reset();
    m_source.reset();
    m_root.reset();
}

void TestModemWatcher::setting(const QString &key, const QVariant &value)
{
    // The QSettings is destroyed at the end of the call and writes the file then, so each value is
    // on disk before the watcher reads it.
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    settings.setValue(key, value);
}

void TestModemWatcher::presenceAtStart_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("halAnswers");
    QTest::addColumn<bool>("plugged");
    QTest::newRow("modem there") << true << true << true;
    QTest::newRow("modem away") << false << true << false;
    // The device is plugged but the source gives no answer, so the watcher must report the modem
    // as away.
    QTest::newRow("no HAL") << true << false << false;
}

void TestModemWatcher::presenceAtStart()
{
    QFETCH(bool, present);
    QFETCH(bool, halAnswers);
    QFETCH(bool, plugged);
    // Plugged before start(), so only the check that start() makes can find it.
    if (present)
        m_devices->plug(sagem, 0x1110, 0x9031);
    m_devices->setAnswers(halAnswers);
    QSignalSpy checked(m_watcher.data(), &ModemWatcher::presenceChecked);
    m_watcher->start();
    // presenceChecked carries the result of the check as its first argument.
    QVERIFY(checked.wait(2000));
    QCOMPARE(checked.first().first().toBool(), plugged);
    QCOMPARE(m_watcher->isModemPlugged(), plugged);
    // The log line appears only when the device source gives no answer.
    QCOMPARE(m_root->read(QStringLiteral("/opt/korvix/daemon.log"))
                 .contains("getIsModemPlugged(): invalid dbus reply, returning false!"),
             !halAnswers);
}

void TestModemWatcher::configuredModemArrives_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("connects");
    // An empty key writes nothing, so neither autoconnect nor connect_at_modem_plug is set and no
    // connect is requested.
    QTest::newRow("no connecting on plug") << QString() << false;
    QTest::newRow("autoconnect") << "autoconnect" << true;
    QTest::newRow("connect at modem plug") << "connect_at_modem_plug" << true;
}

// A modem shows up as several devices at once: it is checked once, a while after the last.
void TestModemWatcher::configuredModemArrives()
{
    QFETCH(QString, key);
    QFETCH(bool, connects);
    if (!key.isEmpty())
        setting(key, true);
    // A settle time long beside the pause between the two batches, so the check below fails only
    // for a watcher that counts from the first addition: a loaded machine makes every timer
    // later, never earlier.
    m_watcher->setSettleMs(400);
    m_watcher->start();
    QSignalSpy plugged(m_watcher.data(), &ModemWatcher::modemPlugged);
    QSignalSpy connect(m_watcher.data(), &ModemWatcher::connectRequested);
    // The first batch arrives at 0 ms. The second arrives at about 250 ms and includes a duplicate
    // of the modem's own udi.
    m_devices->plug(sagem, 0x1110, 0x9031);
    m_devices->plug(sagemInterface, -1, -1);
    QTest::qWait(250);
    m_devices->plug(sagem + QStringLiteral("_if1"), -1, -1);
    m_devices->plug(sagem, 0x1110, 0x9031);
    // 450 ms after the first addition: checked by now if counted from the first, not yet if
    // counted from the last (at 650 ms or later).
    QTest::qWait(200);
    QCOMPARE(plugged.size(), 0);
    // Waiting another 300 ms after the first modemPlugged shows that the duplicate and the later
    // batch raise no second one.
    QVERIFY(plugged.wait(2000));
    QTest::qWait(300);
    QCOMPARE(plugged.size(), 1);
    QCOMPARE(plugged.first().first().toString(), QStringLiteral("Sagem F@st 800"));
    // Either setting alone is enough for one connectRequested.
    QCOMPARE(connect.size(), connects ? 1 : 0);
    QVERIFY(m_watcher->isModemPlugged());
}

void TestModemWatcher::anotherModemIsOffered_data()
{
    QTest::addColumn<bool>("connectAtPlug");
    QTest::newRow("taken") << false;
    QTest::newRow("taken, connecting at plug") << true;
}

// A supported modem other than the configured one (which is away) is offered; taken, it
// becomes the configured one.
void TestModemWatcher::anotherModemIsOffered()
{
    QFETCH(bool, connectAtPlug);
    setting(QStringLiteral("connect_at_modem_plug"), connectAtPlug);
    m_watcher->start();
    QSignalSpy offered(m_watcher.data(), &ModemWatcher::newModemPlugged);
    QSignalSpy plugged(m_watcher.data(), &ModemWatcher::modemPlugged);
    QSignalSpy connect(m_watcher.data(), &ModemWatcher::connectRequested);
    // 0x06b9 is 1721 and 0x4061 is 16481, the values the settings must hold once the modem is
    // taken.
    m_devices->plug(speedtouch, 0x06b9, 0x4061);
    QVERIFY(offered.wait(2000));
    QCOMPARE(offered.first().first().toString(), QStringLiteral("Thomson Speedtouch 330"));
    // The counts are read straight after the call with no wait, so taking the offered modem emits
    // modemPlugged and connectRequested inside useNewModem().
    m_watcher->useNewModem();
    QCOMPARE(plugged.size(), 1);
    QCOMPARE(plugged.first().first().toString(), QStringLiteral("Thomson Speedtouch 330"));
    QCOMPARE(connect.size(), connectAtPlug ? 1 : 0);
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("vendor_id")).toInt(), 1721);
    QCOMPARE(settings.value(QStringLiteral("product_id")).toInt(), 16481);
    QCOMPARE(settings.value(QStringLiteral("udi")).toString(), speedtouch);
    QCOMPARE(settings.value(QStringLiteral("modem")).toString(),
             QStringLiteral("Thomson Speedtouch 330"));
    QVERIFY(m_watcher->isModemPlugged());
    // Taken once; there is nothing more on offer.
    m_watcher->useNewModem();
    QCOMPARE(plugged.size(), 1);
}

void TestModemWatcher::unknownDevicesChangeNothing()
{
    m_watcher->start();
    QSignalSpy offered(m_watcher.data(), &ModemWatcher::newModemPlugged);
    QSignalSpy plugged(m_watcher.data(), &ModemWatcher::modemPlugged);
    // An unknown vendor/product pair and a non-USB device: neither may be offered or taken as the
    // modem.
    m_devices->plug(QStringLiteral("/org/freedesktop/Hal/devices/usb_device_1234_5678"), 0x1234,
                    0x5678);
    m_devices->plug(QStringLiteral("/org/freedesktop/Hal/devices/volume_uuid_1"), -1, -1);
    // 400 ms is four times the 100 ms settle time, so any check would have run by now.
    QTest::qWait(400);
    QCOMPARE(offered.size(), 0);
    QCOMPARE(plugged.size(), 0);
}

void TestModemWatcher::removals()
{
    m_watcher->start();
    QSignalSpy unplugged(m_watcher.data(), &ModemWatcher::modemUnplugged);
    QSignalSpy disconnect(m_watcher.data(), &ModemWatcher::disconnectRequested);
    QSignalSpy offeredGone(m_watcher.data(), &ModemWatcher::newModemUnplugged);
    QSignalSpy offered(m_watcher.data(), &ModemWatcher::newModemPlugged);
    m_devices->plug(speedtouch, 0x06b9, 0x4061);
    QVERIFY(offered.wait(2000));
    // Both counts are read with no wait, so removal is reported as soon as the device goes. An
    // offered modem that was never taken raises no disconnect.
    m_devices->unplug(speedtouch);
    QCOMPARE(offeredGone.size(), 1);
    QCOMPARE(disconnect.size(), 0);
    // Gone, it can no longer be taken.
    m_watcher->useNewModem();
    QVERIFY(m_root->read(QStringLiteral("/opt/korvix/daemon.log"))
                .contains("Korvix_Daemon::useNewModem(): no new modem is plugged in."));

    m_devices->plug(sagem, 0x1110, 0x9031);
    // Polled, because the configured modem is only taken after the settle time.
    QTRY_VERIFY(m_watcher->isModemPlugged());
    // Removing the configured modem raises modemUnplugged and disconnectRequested at once and
    // clears isModemPlugged().
    m_devices->unplug(sagem);
    QCOMPARE(unplugged.size(), 1);
    QCOMPARE(disconnect.size(), 1);
    QVERIFY(!m_watcher->isModemPlugged());
}

QTEST_GUILESS_MAIN(TestModemWatcher)
#include "tst_modemwatcher.moc"
