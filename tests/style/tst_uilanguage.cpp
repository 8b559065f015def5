// SPDX-License-Identifier: GPL-2.0-or-later
// The language loader: the user's languages in their order, each looked for in every place
// before the next language, English first meaning no file at all.
#include "uilanguage.h"

#include <QTranslator>
#include <QtTest>

class TestUiLanguage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void candidates_data();
    void candidates();
    void order_data();
    void order();

private:
    QTemporaryDir m_dir;
    QStringList m_places;
};

void TestUiLanguage::initTestCase()
{
    // Two places: the first holds Polish, the second French and Polish.
    QVERIFY(m_dir.isValid());
    for (const char *place : {"first", "second"})
        QVERIFY(QDir(m_dir.path()).mkpath(QLatin1String(place)));
    const QString built = QStringLiteral(KORVIX_QM_DIR);
    QVERIFY(QFile::copy(built + QStringLiteral("/Quillet_pl.qm"),
                        m_dir.filePath(QStringLiteral("first/Quillet_pl.qm"))));
    QVERIFY(QFile::copy(built + QStringLiteral("/Quillet_fr.qm"),
                        m_dir.filePath(QStringLiteral("second/Quillet_fr.qm"))));
    QVERIFY(QFile::copy(built + QStringLiteral("/Quillet_pl.qm"),
                        m_dir.filePath(QStringLiteral("second/Quillet_pl.qm"))));
    m_places = QStringList{m_dir.filePath(QStringLiteral("first/")),
                           m_dir.filePath(QStringLiteral("second/"))};
}

void TestUiLanguage::candidates_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");
    QTest::addRow("pl-PL") << "pl-PL" << QStringList{"Quillet_pl_PL", "Quillet_pl"};
    QTest::addRow("fr") << "fr" << QStringList{"Quillet_fr"};
    QTest::addRow("sr-Latn-RS") << "sr-Latn-RS"
                                << QStringList{"Quillet_sr_Latn_RS", "Quillet_sr_Latn", "Quillet_sr"};
    QTest::addRow("an old LANGUAGE value") << "pl_PL.UTF-8" << QStringList{"Quillet_pl_PL", "Quillet_pl"};
}

void TestUiLanguage::candidates()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    QCOMPARE(korvixTranslationCandidates(QStringLiteral("Quillet"), language), names);
}

void TestUiLanguage::order_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("loaded"); // place/file, or empty
    QTest::addRow("Polish: the first place") << QStringList{"pl-PL"} << "first/Quillet_pl.qm";
    // The first language wins over the first place.
    QTest::addRow("French before Polish")
        << QStringList{"fr-FR", "pl-PL"} << "second/Quillet_fr.qm";
    QTest::addRow("German has no file: the next language")
        << QStringList{"de-DE", "pl"} << "first/Quillet_pl.qm";
    QTest::addRow("English first: none") << QStringList{"en-GB", "pl-PL"} << "";
    QTest::addRow("C: none") << QStringList{"C"} << "";
    // Qt's word for a language it does not know (LANGUAGE=xx:fr): not a choice of English.
    QTest::addRow("an unknown language, then French")
        << QStringList{"C", "fr"} << "second/Quillet_fr.qm";
    QTest::addRow("nothing known") << QStringList{"de-DE", "ja"} << "";
}

void TestUiLanguage::order()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, loaded);
    QTranslator translator;
    const QString file =
        korvixLoadTranslation(translator, QStringLiteral("Quillet"), m_places, languages);
    QCOMPARE(file, loaded.isEmpty() ? QString() : m_dir.filePath(loaded));
    QCOMPARE(translator.isEmpty(), loaded.isEmpty());
}

QTEST_GUILESS_MAIN(TestUiLanguage)
#include "tst_uilanguage.moc"
