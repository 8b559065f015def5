// SPDX-License-Identifier: GPL-2.0-or-later
// The catalogue walked once, record by record: each record must hold together with itself, with
// the other records, and with the files and programs that act on it.
#include "modemcatalogue.h"

#include "compiler.h"
#include "scriptmanager.h"
#include "sysroot.h"

#include <QDir>
#include <QFileInfo>
#include <QRegExp>
#include <QRegularExpression>
#include <QtTest>

namespace {

// A message each driver writes once the line is up, as it stands in the kernel log.
QByteArray synchronizedMessage(const QString &module)
{
    if (module == QLatin1String("ueagle-atm"))
        return "usb 1-2: [ueagle-atm] modem operational";
    if (module == QLatin1String("speedtch"))
        return "ATM dev 0: ADSL line is up (8128 kb/s down | 832 kb/s up)";
    if (module == QLatin1String("unicorn_usb_eth"))
        return "unicorn_msw: Current Modem State (3): SHOWTIME_L0";
    if (module == QLatin1String("cxacru"))
        return "ATM dev 0: ADSL line: up (8128 kb/s down | 832 kb/s up)";
    return QByteArray();
}

// Whether pattern matches where anchor finds a driver message in message, the way the daemon
// tries the state patterns. The daemon's patterns must mean the same under QRegExp and
// QRegularExpression: *agree is false where they do not (or where one is not valid).
bool matchesAtAnchor(const QString &anchor, const QString &pattern, const QByteArray &message,
                     bool *agree)
{
    const QString text = QString::fromLatin1(message);
    const QRegularExpression modernAnchor(anchor);
    const QRegularExpression modern(pattern);
    const QRegularExpressionMatch found = modernAnchor.match(text);
    QRegExp oldAnchor(anchor);
    QRegExp old(pattern);
    const int at = found.hasMatch() ? found.capturedStart() : -1;
    *agree = modernAnchor.isValid() && modern.isValid() && oldAnchor.isValid() && old.isValid() &&
             oldAnchor.indexIn(text) == at;
    if (at < 0)
        return false;
    const bool matches = modern
                             .match(text, at, QRegularExpression::NormalMatch,
                                    QRegularExpression::AnchoredMatchOption)
                             .hasMatch();
    *agree = *agree && (old.indexIn(text, at) == at) == matches;
    return matches;
}

QStringList subfolders(const QString &parent)
{
    return QDir(QStringLiteral(KORVIX_SOURCE_DIR "/") + parent)
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestModemCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void record_data();
    void record();
    void everyShippedFolderIsNamed();
    void unknownVendorIsServedByTheLastDriver();
};

void TestModemCatalogue::record_data()
{
    QTest::addColumn<int>("index");
    const QList<ModemCatalogue::Modem> &modems = ModemCatalogue::modems();
    QVERIFY(!modems.isEmpty());
    for (int i = 0; i < modems.size(); ++i)
        QTest::newRow(qPrintable(modems.at(i).name)) << i;
}

void TestModemCatalogue::record()
{
    QFETCH(int, index);
    const QList<ModemCatalogue::Modem> &modems = ModemCatalogue::modems();
    const ModemCatalogue::Modem &modem = modems.at(index);
    QVERIFY(!modem.name.isEmpty() && !modem.driver.isEmpty() && !modem.module.isEmpty());
    QVERIFY(!modem.driverVersion.isEmpty() && !modem.ids.isEmpty());
    QVERIFY(modem.peer && modem.lineTexts);

    // Each USB id names this record alone; the daemon looks the module, the peer and the kernel
    // texts up by the vendor alone, so all records of a vendor must agree on them.
    for (const ModemCatalogue::UsbId &id : modem.ids) {
        QCOMPARE(ModemCatalogue::find(id.vendor, id.product), &modem);
        int times = 0;
        for (const ModemCatalogue::UsbId &other : modem.ids)
            times += other.vendor == id.vendor && other.product == id.product;
        QCOMPARE(times, 1);
        const ModemCatalogue::Modem &byVendor = ModemCatalogue::forVendor(id.vendor);
        QCOMPARE(byVendor.module, modem.module);
        QCOMPARE(byVendor.peer, modem.peer);
        QCOMPARE(byVendor.lineTexts, modem.lineTexts);
    }
    // One module is one driver, whatever modem it serves.
    for (const ModemCatalogue::Modem &other : modems) {
        if (other.module != modem.module)
            continue;
        QCOMPARE(other.driver, modem.driver);
        QCOMPARE(other.firmware, modem.firmware);
        QCOMPARE(other.peer, modem.peer);
        QCOMPARE(other.lineTexts, modem.lineTexts);
    }

    // A shipped source is in the source tree and builds the module the daemon loads.
    const QFileInfo sourceFolder(QStringLiteral(KORVIX_SOURCE_DIR "/drivers/") + modem.driverKey());
    QCOMPARE(sourceFolder.isDir(), modem.source != nullptr);
    if (modem.source) {
        bool built = false;
        for (const Compiler::ModemDriver &driver : Compiler::shippedDrivers(QStringLiteral("d"))) {
            if (driver.driverName != modem.driver || driver.driverVersion != modem.driverVersion)
                continue;
            built = true;
            QCOMPARE(driver.compiledDriverName, modem.module + QStringLiteral(".ko"));
            QCOMPARE(driver.driverBundlePath, QStringLiteral("d/") + sourceFolder.fileName() +
                                                  QStringLiteral(".tar"));
            QCOMPARE(driver.architectureFlag, !modem.source->buildsOn64Bit);
        }
        QVERIFY(built);
    }
    if (modem.firmware) {
        QVERIFY(subfolders(QStringLiteral("firmware")).contains(modem.firmware->archive));
        QVERIFY(modem.firmware->destination.startsWith(QLatin1String("/lib/firmware")));
    }

    // The daemon brings up the device the peer file names, and only the driver that makes its
    // own device is given the line data.
    SysRoot root;
    QVERIFY(root.mkdir(QStringLiteral("/etc/ppp/peers")));
    ScriptManager scripts;
    QVERIFY(scripts.writePPPoEScript(QStringLiteral("jan")));
    QVERIFY(scripts.writeUnicornScript(QStringLiteral("jan")));
    const QByteArray peerFile = root.read(QStringLiteral("/etc/ppp/peers/") + modem.peer->name);
    QVERIFY2(peerFile.contains("\nnic-" + modem.peer->device.toLatin1() + '\n'), peerFile.constData());
    QCOMPARE(modem.peer->deviceFromDriver, ModemCatalogue::lineDataModule() == modem.module);

    // The kernel texts tell the driver's own "line up" message, and no other driver's.
    const QByteArray own = synchronizedMessage(modem.module);
    QVERIFY2(!own.isEmpty(), "the test needs a synchronized message of this driver");
    const ModemCatalogue::LineTexts &texts = *modem.lineTexts;
    bool literal = false;
    for (const QByteArray &text : texts.literals)
        literal = literal || own.contains(text);
    QVERIFY(literal);
    bool agree = false;
    QVERIFY(matchesAtAnchor(texts.anchor, texts.synchronized, own, &agree));
    QVERIFY(agree);
    for (const QString &pattern : {texts.synchronizing, texts.booting, texts.error}) {
        QVERIFY2(pattern.isEmpty() || !matchesAtAnchor(texts.anchor, pattern, own, &agree),
                 qPrintable(pattern));
        QVERIFY2(pattern.isEmpty() || agree, qPrintable(pattern));
    }
    for (const ModemCatalogue::Modem &other : modems) {
        if (other.lineTexts == modem.lineTexts)
            continue;
        QVERIFY2(!matchesAtAnchor(texts.anchor, texts.synchronized,
                                  synchronizedMessage(other.module), &agree),
                 qPrintable(other.name));
        QVERIFY(agree);
    }
}

void TestModemCatalogue::everyShippedFolderIsNamed()
{
    // Each folder becomes an archive; one no record names would be shipped for nothing.
    QStringList drivers;
    QStringList firmware;
    for (const ModemCatalogue::Modem &modem : ModemCatalogue::modems()) {
        if (modem.source)
            drivers << modem.driverKey();
        if (modem.firmware)
            firmware << modem.firmware->archive;
    }
    for (const QString &folder : subfolders(QStringLiteral("drivers")))
        QVERIFY2(drivers.contains(folder), qPrintable(folder));
    for (const QString &folder : subfolders(QStringLiteral("firmware")))
        QVERIFY2(firmware.contains(folder), qPrintable(folder));
    // The firmware is installed once each, in catalogue order.
    QStringList installed;
    for (const auto &entry : ModemCatalogue::firmware())
        installed << entry.second->archive;
    firmware.removeDuplicates();
    QCOMPARE(installed, firmware);
}

void TestModemCatalogue::unknownVendorIsServedByTheLastDriver()
{
    // The last driver stands for the modems of many makers: a vendor the catalogue does not know
    // is restarted and watched as one of them, but never taken for a supported modem.
    const ModemCatalogue::Modem &last = ModemCatalogue::modems().constLast();
    QCOMPARE(&ModemCatalogue::forVendor(0x046d), &last);
    QCOMPARE(ModemCatalogue::find(0x046d, 0xc52b), nullptr);
    QCOMPARE(ModemCatalogue::find(last.ids.first().vendor, 0x0001), nullptr);
}

QTEST_GUILESS_MAIN(TestModemCatalogue)
#include "tst_modemcatalogue.moc"
