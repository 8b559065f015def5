// SPDX-License-Identifier: GPL-2.0-or-later
// Every translation of the configuration tool and of the log wizard is complete: lupdate, run
// over the sources into a copy of each file, finds no text that is new or gone, and no message is
// left unfinished. A text changed in the sources without its translations fails here.
#include <QtTest>

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void complete_data();
    void complete();
};

void TestTranslations::complete_data()
{
    QTest::addColumn<QString>("folder"); // the program's sources, below the source tree
    QTest::addColumn<QStringList>("more"); // library sources whose texts the program shows
    QTest::addColumn<QString>("file");
    const QString source = QStringLiteral(KORVIX_SOURCE_DIR);
    const QStringList languages{"el", "es", "fr", "pl", "ro", "ru"};
    for (const auto &program : {qMakePair(QStringLiteral("tool"), QStringLiteral("korvix")),
                                qMakePair(QStringLiteral("quillet"), QStringLiteral("Quillet"))}) {
        for (const QString &language : languages) {
            const QString file = QStringLiteral("%1/translations/%2_%3.ts")
                                     .arg(program.first, program.second, language);
            // The wizard and the text mode explain a refused account in the library's words.
            const QStringList more = program.first == QLatin1String("tool")
                                         ? QStringList{"../lib/connection/account.cpp"}
                                         : QStringList();
            QTest::addRow("%s", qPrintable(file)) << program.first << more << file;
        }
    }
}

void TestTranslations::complete()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, more);
    QFETCH(QString, file);
    const QDir source(QStringLiteral(KORVIX_SOURCE_DIR));
    QVERIFY2(QFile::exists(source.filePath(file)), qPrintable(file + " is missing"));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QFileInfo(file).fileName());
    QVERIFY(QFile::copy(source.filePath(file), copy));
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QProcess lupdate;
    lupdate.setWorkingDirectory(source.filePath(folder));
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    const QStringList sources = QDir(source.filePath(folder))
                                    .entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                                               QDir::Files, QDir::Name) +
                                more;
    lupdate.start(QStringLiteral(KORVIX_LUPDATE),
                  QStringList{QStringLiteral("-locations"), QStringLiteral("none")} + sources +
                      QStringList{QStringLiteral("-ts"), copy});
    QVERIFY2(lupdate.waitForFinished(60000), qPrintable(lupdate.errorString()));
    const QString said = QString::fromLocal8Bit(lupdate.readAll());
    QCOMPARE(lupdate.exitCode(), 0);
    QVERIFY2(said.contains(QStringLiteral(" (0 new and ")), qPrintable(said));

    QFile result(copy);
    QVERIFY(result.open(QIODevice::ReadOnly));
    const QByteArray ts = result.readAll();
    for (const char *left : {"type=\"unfinished\"", "type=\"vanished\"", "type=\"obsolete\""}) {
        const int at = ts.indexOf(left);
        QVERIFY2(at < 0, (file + QStringLiteral(": ") + QString::fromUtf8(ts.mid(qMax(0, at - 300), 340)))
                             .toUtf8()
                             .constData());
    }
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
