// SPDX-License-Identifier: GPL-2.0-or-later
// The applet's translation files are complete: lupdate finds no text in the sources that a file
// lacks, no message is unfinished or left over, and every translation keeps the place markers,
// line breaks and the one keyboard shortcut of its source.
#include <QDir>
#include <QDomDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class tst_AppletTranslations : public QObject
{
    Q_OBJECT
private:
    static QStringList sources()
    {
        const QDir dir(QStringLiteral(KORVIX_APPLET_SOURCES));
        QStringList files;
        for (const QString &name :
             dir.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files))
            files << dir.filePath(name);
        return files;
    }

private slots:
    void complete_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"el", "es", "fr", "pl", "ro", "ru"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void complete()
    {
        QFETCH(QString, language);
        const QString name = QStringLiteral("Korvix_Applet_%1.ts").arg(language);
        const QString original = QStringLiteral(KORVIX_APPLET_SOURCES "/translations/") + name;
        QTemporaryDir dir;
        const QString copy = dir.filePath(name);
        QVERIFY(QFile::copy(original, copy));

        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(KORVIX_LUPDATE),
                      QStringList{QStringLiteral("-locations"), QStringLiteral("none")} +
                          sources() + QStringList{QStringLiteral("-ts"), copy});
        QVERIFY(lupdate.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(lupdate.readAll());
        QCOMPARE(lupdate.exitCode(), 0);
        QVERIFY2(output.contains(QLatin1String("(0 new and")), qPrintable(output));

        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument ts;
        QVERIFY(ts.setContent(&file));
        const QDomNodeList messages = ts.elementsByTagName(QStringLiteral("message"));
        QVERIFY(messages.count() > 100);
        const QRegularExpression marker(QStringLiteral("%\\d"));
        for (int i = 0; i < messages.count(); ++i) {
            const QDomElement message = messages.at(i).toElement();
            const QString source = message.firstChildElement(QStringLiteral("source")).text();
            const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
            const QString text = translation.text();
            const QString where = language + QLatin1String(": ") + source;
            // Unfinished, or a message the sources no longer have (lupdate marks it so).
            QVERIFY2(!translation.hasAttribute(QStringLiteral("type")),
                     qPrintable(where + QLatin1String(" is ") +
                                translation.attribute(QStringLiteral("type"))));
            QVERIFY2(!text.isEmpty(), qPrintable(where));
            QStringList wanted;
            QStringList found;
            for (auto m = marker.globalMatch(source); m.hasNext();)
                wanted << m.next().captured();
            for (auto m = marker.globalMatch(text); m.hasNext();)
                found << m.next().captured();
            wanted.sort();
            found.sort();
            QVERIFY2(wanted == found, qPrintable(where));
            QVERIFY2(source.count(QLatin1Char('\n')) == text.count(QLatin1Char('\n')),
                     qPrintable(where));
            const auto shortcuts = [](QString s) {
                return s.remove(QLatin1String("&&")).count(QLatin1Char('&'));
            };
            QVERIFY2(shortcuts(source) == shortcuts(text), qPrintable(where));
        }
    }
};

QTEST_GUILESS_MAIN(tst_AppletTranslations)
#include "tst_applettranslations.moc"
