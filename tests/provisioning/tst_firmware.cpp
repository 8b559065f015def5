// SPDX-License-Identifier: GPL-2.0-or-later
#include "firmware.h"

#include "sysroot.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestFirmware : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void installFirmware_data();
    void installFirmware();

private:
    // Lives for the whole class: the archive is built once in initTestCase and copied into each
    // row's root.
    QTemporaryDir m_work;
    QString m_archive;
};

// Builds an archive with a single top-level entry eagleI.fw holding "new firmware"; -C keeps the
// content directory out of the entry name.
void TestFirmware::initTestCase()
{
    QVERIFY(m_work.isValid());
    QDir().mkpath(m_work.filePath(QStringLiteral("content")));
    QFile fw(m_work.filePath(QStringLiteral("content/eagleI.fw")));
    QVERIFY(fw.open(QIODevice::WriteOnly));
    fw.write("new firmware");
    fw.close();
    m_archive = m_work.filePath(QStringLiteral("ueagle-firmware.tar"));
    QCOMPARE(QProcess::execute(QStringLiteral("tar"),
                               {QStringLiteral("-C"), m_work.filePath(QStringLiteral("content")),
                                QStringLiteral("-cf"), m_archive, QStringLiteral("eagleI.fw")}),
             0);
}

void TestFirmware::installFirmware_data()
{
    QTest::addColumn<QString>("archive"); // "good", "relative", "damaged", "missing" or "empty"
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QByteArray>("existing"); // what lies at the destination before
    QTest::addColumn<bool>("expected");

    // A destination that does not exist yet must be created.
    QTest::newRow("destination created") << "good"
                                         << "/lib/firmware/ueagle-atm" << QByteArray() << true;
    QTest::newRow("archive relative to the current directory")
        << "relative"
        << "/lib/firmware/ueagle-atm" << QByteArray() << true;
    // An existing eagleI.fw at the destination is replaced.
    QTest::newRow("existing file overwritten") << "good"
                                               << "/lib/firmware" << QByteArray("old") << true;
    QTest::newRow("damaged archive") << "damaged"
                                     << "/lib/firmware" << QByteArray() << false;
    QTest::newRow("missing archive") << "missing"
                                     << "/lib/firmware/ueagle-atm" << QByteArray() << false;
    QTest::newRow("empty archive path") << "empty"
                                        << "/lib/firmware/ueagle-atm" << QByteArray() << false;
}

void TestFirmware::installFirmware()
{
    QFETCH(QString, archive);
    QFETCH(QString, destination);
    QFETCH(QByteArray, existing);
    QFETCH(bool, expected);
    // A fresh root for every row.
    SysRoot root;
    const QString target = destination + QStringLiteral("/eagleI.fw");
    if (!existing.isEmpty())
        root.write(target, existing);

    // Absolute archive paths are system paths, like the destination.
    QVERIFY(QDir().mkpath(root.path(QStringLiteral("/opt/korvix/firmware"))));
    QVERIFY(QFile::copy(m_archive,
                        root.path(QStringLiteral("/opt/korvix/firmware/ueagle-firmware.tar"))));
    // Stays empty in the "empty" row.
    QString given;
    if (archive == QLatin1String("good")) {
        given = QStringLiteral("/opt/korvix/firmware/ueagle-firmware.tar");
    } else if (archive == QLatin1String("relative")) {
        // The configuration tool names its archives from its own directory.
        QDir::setCurrent(root.path(QStringLiteral("/opt/korvix")));
        given = QStringLiteral("firmware/ueagle-firmware.tar");
    } else if (archive == QLatin1String("damaged")) {
        // 2048 bytes of 'x' do not form a valid tar archive.
        root.write(QStringLiteral("/opt/korvix/firmware/broken.tar"), QByteArray(2048, 'x'));
        given = QStringLiteral("/opt/korvix/firmware/broken.tar");
    } else if (archive == QLatin1String("missing")) {
        given = QStringLiteral("/opt/korvix/firmware/none.tar");
    }

    Firmware firmware(nullptr);
    const bool installed = firmware.installFirmware(given, destination);
    // Reset before any check, since a failing QCOMPARE returns at once and would leave later rows
    // in a directory that is about to be deleted.
    QDir::setCurrent(QDir::tempPath());
    QCOMPARE(installed, expected);
    if (archive == QLatin1String("missing") || archive == QLatin1String("empty")) {
        // Without an archive nothing is created, not even /lib.
        QVERIFY(!root.exists(QStringLiteral("/lib")));
        return;
    }
    // For a damaged archive the destination still exists though installation failed.
    QVERIFY(root.exists(destination));
    if (expected)
        QCOMPARE(root.read(target), QByteArray("new firmware"));
}

QTEST_GUILESS_MAIN(TestFirmware)
#include "tst_firmware.moc"
