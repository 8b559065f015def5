// SPDX-License-Identifier: GPL-2.0-or-later
#include "serviceparser.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using StringMap = QMap<int, QString>;

namespace {

const QString builtIn = QStringLiteral(":configs/services.xml");

QString writeTemp(QTemporaryDir &dir, const QString &relative, const QByteArray &content) {
    const QString path = dir.filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(content);
    return path;
}

StringMap countriesOf(ServiceParser &parser) {
    QSignalSpy spy(&parser, &ServiceParser::countriesMap);
    parser.getCountries();
    return spy.count() == 1 ? spy.at(0).at(0).value<StringMap>() : StringMap();
}

StringMap servicesOf(ServiceParser &parser, const QString &country) {
    QSignalSpy spy(&parser, &ServiceParser::servicesMap);
    parser.getServicesForCountry(country);
    return spy.count() == 1 ? spy.at(0).at(0).value<StringMap>() : StringMap();
}

// One sendServiceData emission as (VPI, VCI, protocol, DNS servers), or an empty list.
QVariantList dataOf(ServiceParser &parser, const QString &service) {
    QSignalSpy spy(&parser, &ServiceParser::sendServiceData);
    parser.requestServiceData(service);
    return spy.count() == 1 ? spy.at(0) : QVariantList();
}

} // namespace

class tst_ServiceParser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void builtInDatabase();
    void builtInRows_data();
    void builtInRows();
    void externalFileWins();
    void formatRules_data();
    void formatRules();
    void providerOfOtherCountry();
    void unusableLineSettingsAreRefused_data();
    void unusableLineSettingsAreRefused();
    void unreadableDatabase_data();
    void unreadableDatabase();
};

void tst_ServiceParser::initTestCase() {
    // The signals carry the map under this spelling.
    qRegisterMetaType<StringMap>("QMap<int,QString>");
}

void tst_ServiceParser::builtInDatabase() {
    ServiceParser parser(builtIn);
    const StringMap countries = countriesOf(parser);
    QCOMPARE(countries.size(), 24);
    QCOMPARE(countries.firstKey(), 1);
    QCOMPARE(countries.lastKey(), 24);
    QCOMPARE(countries.value(1), QStringLiteral("Argentina"));
    QCOMPARE(countries.value(24), QStringLiteral("Украї́на"));
    QVERIFY(countries.values().contains(QStringLiteral("Ελλάδα")));

    int providers = 0;
    QMap<QString, int> protocols;
    for (const QString &country : countries) {
        const StringMap services = servicesOf(parser, country);
        QVERIFY2(!services.isEmpty(), qPrintable(country));
        providers += services.size();
        for (const QString &service : services) {
            const QVariantList data = dataOf(parser, service);
            QVERIFY2(!data.isEmpty(), qPrintable(country + QStringLiteral(" / ") + service));
            ++protocols[data.at(2).toString()];
            QVERIFY(data.at(3).toStringList().isEmpty());
            QVERIFY(data.at(1).toInt() > 0);
        }
    }
    QCOMPARE(providers, 43);
    QCOMPARE(protocols.value(QStringLiteral("pppoa")), 23);
    QCOMPARE(protocols.value(QStringLiteral("pppoe")), 20);
    QCOMPARE(protocols.size(), 2);

    QCOMPARE(servicesOf(parser, QStringLiteral("Argentina")).size(), 3);
    QCOMPARE(servicesOf(parser, QStringLiteral("Polska")).size(), 7);
    QCOMPARE(servicesOf(parser, QStringLiteral("Украї́на")).size(), 1);

    // What the parser does not read, straight from the file.
    QFile file(builtIn);
    QDomDocument document;
    QVERIFY(document.setContent(&file, true));
    const QDomNodeList encapsulations = document.elementsByTagName(QStringLiteral("encapsulation"));
    QCOMPARE(encapsulations.count(), 2);
    for (int i = 0; i < encapsulations.count(); ++i)
        QCOMPARE(encapsulations.at(i).toElement().text(), QStringLiteral("llc"));
    QCOMPARE(document.documentElement().attribute(QStringLiteral("version")),
             QStringLiteral("1.0"));
    const QDomNodeList countryElements = document.elementsByTagName(QStringLiteral("country"));
    QCOMPARE(countryElements.at(23).toElement().attribute(QStringLiteral("en")),
             QStringLiteral("Ukraine"));
}

void tst_ServiceParser::builtInRows_data() {
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("provider");
    QTest::addColumn<int>("vpi");
    QTest::addColumn<int>("vci");
    QTest::addColumn<QString>("protocol");

    QTest::newRow("Neostrada TP") << "Polska"
                                  << "Neostrada TP" << 0 << 35 << "pppoa";
    QTest::newRow("DT") << "Deutschland"
                        << "DT" << 1 << 32 << "pppoe";
    QTest::newRow("Free") << "France"
                          << "Free dégroupé" << 8 << 36 << "pppoa";
    QTest::newRow("BT") << "Great Britain"
                        << "BT" << 0 << 38 << "pppoa";
    QTest::newRow("Sonera") << "Soumi"
                            << "Sonera" << 0 << 100 << "pppoa";
    QTest::newRow("Czech") << "Česká republika"
                           << "Český telecom" << 8 << 48 << "pppoa";
    QTest::newRow("Ukraine") << "Украї́на"
                             << "ОГО!" << 1 << 32 << "pppoe";
}

void tst_ServiceParser::builtInRows() {
    QFETCH(QString, country);
    QFETCH(QString, provider);
    QFETCH(int, vpi);
    QFETCH(int, vci);
    QFETCH(QString, protocol);

    ServiceParser parser(builtIn);
    QVERIFY(servicesOf(parser, country).values().contains(provider));
    const QVariantList data = dataOf(parser, provider);
    QCOMPARE(data.size(), 4);
    QCOMPARE(data.at(0).toInt(), vpi);
    QCOMPARE(data.at(1).toInt(), vci);
    QCOMPARE(data.at(2).toString(), protocol);
}

void tst_ServiceParser::externalFileWins() {
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("bin"));
    QDir().mkpath(program);
    QCOMPARE(ServiceParser::findDatabase(program), builtIn);

    const QByteArray one = "<address_book><country code=\"Outer\"/></address_book>";
    const QString outer = writeTemp(dir, QStringLiteral("configs/services.xml"), one);
    QCOMPARE(ServiceParser::findDatabase(program),
             program + QStringLiteral("/../configs/services.xml"));

    const QByteArray two = "<address_book><country code=\"Beside\"/></address_book>";
    writeTemp(dir, QStringLiteral("bin/configs/services.xml"), two);
    const QString found = ServiceParser::findDatabase(program);
    QCOMPARE(found, program + QStringLiteral("/configs/services.xml"));

    QTest::ignoreMessage(QtDebugMsg,
                         qPrintable(QStringLiteral("Using external file: \"%1\"").arg(found)));
    ServiceParser parser(found);
    const StringMap countries = countriesOf(parser);
    QCOMPARE(countries, (StringMap{{1, QStringLiteral("Beside")}}));
    QVERIFY(!outer.isEmpty());
}

void tst_ServiceParser::formatRules_data() {
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QStringList>("services");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QVariantList>("expected"); // VPI, VCI, protocol, DNS; empty: no emission
    QTest::addColumn<QString>("message");

    const QByteArray nested =
        "<address_book><region><group>"
        "<country code=\"Deep\"><list><service name=\"A\"><protocol>pppoe</protocol>"
        "<vpi>1</vpi><vci>32</vci></service></list><service name=\"B\"/></country>"
        "</group></region></address_book>";
    QTest::newRow("nested country and service")
        << nested << "Deep" << QStringList{"A", "B"} << "A"
        << QVariantList{1, 32, QStringLiteral("pppoe"), QStringList()} << "";

    QTest::newRow("country without services")
        << QByteArray("<address_book><country code=\"Empty\"/></address_book>") << "Empty"
        << QStringList() << "Anything" << QVariantList() << "";

    QTest::newRow("first DNS server only")
        << QByteArray("<address_book><country code=\"C\"><service name=\"S\"><protocol>pppoa"
                      "</protocol><vpi>0</vpi><vci>35</vci><dns_server_1>192.0.2.1</dns_server_1>"
                      "</service></country></address_book>")
        << "C" << QStringList{"S"} << "S"
        << QVariantList{0, 35, QStringLiteral("pppoa"), QStringList{"192.0.2.1"}}
        << "DNS Server 2 is empty!";

    QTest::newRow("only direct children carry values")
        << QByteArray("<address_book><country code=\"C\"><service name=\"S\"><x><vpi>8</vpi>"
                      "</x><vpi>0</vpi><vci>48</vci><vci>99</vci><protocol>pppoe</protocol>"
                      "</service></country></address_book>")
        << "C" << QStringList{"S"} << "S" << QVariantList{0, 48, QStringLiteral("pppoe"), QStringList()} << "";

    QTest::newRow("protocol without case and blanks")
        << QByteArray("<address_book><country code=\"C\"><service name=\"S\"><vpi> 8 </vpi>"
                      "<vci>65535</vci><protocol> PPPo A\n</protocol></service></country>"
                      "</address_book>")
        << "C" << QStringList{"S"} << "S" << QVariantList{8, 65535, QStringLiteral("pppoa"), QStringList()}
        << "";
    QTest::newRow("non-ASCII names match exactly")
        << QString::fromUtf8(
               "<address_book><country code=\"Česko\"><service name=\"Český telecom\">"
               "<vpi>8</vpi><vci>48</vci></service><service name=\"ОГО!\"><vpi>1</vpi>"
               "<vci>32</vci><protocol>pppoe</protocol></service></country></address_book>")
               .toUtf8()
        << "Česko" << QStringList{"Český telecom", "ОГО!"} << "ОГО!"
        << QVariantList{1, 32, QStringLiteral("pppoe"), QStringList()} << "";

    QTest::newRow("name compared case-sensitively")
        << QByteArray("<address_book><country code=\"C\"><service name=\"Sonera\"><vpi>0</vpi>"
                      "</service></country></address_book>")
        << "C" << QStringList{"Sonera"} << "sonera" << QVariantList() << "";
}

void tst_ServiceParser::formatRules() {
    QFETCH(QByteArray, xml);
    QFETCH(QString, country);
    QFETCH(QStringList, services);
    QFETCH(QString, request);
    QFETCH(QVariantList, expected);
    QFETCH(QString, message);

    QTemporaryDir dir;
    ServiceParser parser(writeTemp(dir, QStringLiteral("services.xml"), xml));

    QSignalSpy found(&parser, &ServiceParser::foundService);
    const StringMap map = servicesOf(parser, country);
    QCOMPARE(map.values(), services);
    QCOMPARE(found.count(), services.size());
    if (!services.isEmpty())
        QCOMPARE(map.firstKey(), 1);

    if (!message.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    const QVariantList data = dataOf(parser, request);
    if (expected.isEmpty()) {
        QVERIFY(data.isEmpty());
        return;
    }
    QCOMPARE(data.size(), 4);
    QCOMPARE(data.at(0).toInt(), expected.at(0).toInt());
    QCOMPARE(data.at(1).toInt(), expected.at(1).toInt());
    QCOMPARE(data.at(2).toString(), expected.at(2).toString());
    QCOMPARE(data.at(3).toStringList(), expected.at(3).toStringList());
}

void tst_ServiceParser::providerOfOtherCountry() {
    ServiceParser parser(builtIn);
    // Nothing chosen yet: nothing found.
    QVERIFY(dataOf(parser, QStringLiteral("BT")).isEmpty());
    servicesOf(parser, QStringLiteral("Polska"));
    QVERIFY(dataOf(parser, QStringLiteral("BT")).isEmpty());
    QVERIFY(!dataOf(parser, QStringLiteral("Neostrada TP")).isEmpty());
    QVERIFY(servicesOf(parser, QStringLiteral("Atlantis")).isEmpty());
}

void tst_ServiceParser::unusableLineSettingsAreRefused_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::newRow("VPI above 255") << QByteArray("<vpi>256</vpi><vci>35</vci><protocol>pppoa</protocol>");
    QTest::newRow("VCI above 65535") << QByteArray("<vpi>0</vpi><vci>65536</vci><protocol>pppoa</protocol>");
    QTest::newRow("negative") << QByteArray("<vpi>-1</vpi><vci>35</vci><protocol>pppoa</protocol>");
    QTest::newRow("hexadecimal") << QByteArray("<vpi>0x8</vpi><vci>35</vci><protocol>pppoa</protocol>");
    QTest::newRow("not a number") << QByteArray("<vpi>abc</vpi><vci>35</vci><protocol>pppoa</protocol>");
    QTest::newRow("missing VCI") << QByteArray("<vpi>0</vpi><protocol>pppoa</protocol>");
    QTest::newRow("unknown protocol") << QByteArray("<vpi>0</vpi><vci>35</vci><protocol>pppoatm</protocol>");
}

// Such a provider is refused with a reason, never configured as 0.0 or as the other protocol.
void tst_ServiceParser::unusableLineSettingsAreRefused() {
    QFETCH(QByteArray, settings);
    QTemporaryDir dir;
    ServiceParser parser(writeTemp(dir, QStringLiteral("services.xml"),
                                   "<address_book><country code=\"C\"><service name=\"S\">" +
                                       settings + "</service></country></address_book>"));
    servicesOf(parser, QStringLiteral("C"));
    QSignalSpy refused(&parser, &ServiceParser::serviceRefused);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unusable line settings for S")));
    QVERIFY(dataOf(parser, QStringLiteral("S")).isEmpty());
    QCOMPARE(refused.count(), 1);
    QVERIFY(refused.at(0).at(0).toString().contains(QLatin1String("VPI must be 0 to 255")));
}

void tst_ServiceParser::unreadableDatabase_data() {
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("empty") << QByteArray("", 0);
    QTest::newRow("truncated") << QByteArray("<address_book><country code=\"A\"><service");
    QTest::newRow("not XML") << QByteArray("\x00\x01 binary \xff", 12);
    QTest::newRow("no countries") << QByteArray("<address_book/>");
    QTest::newRow("nested 50000 deep")
        << QByteArray("<a>").repeated(50000) + QByteArray("</a>").repeated(50000);
}

// A file that cannot serve is reported and the built-in database is read instead.
void tst_ServiceParser::unreadableDatabase() {
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = QTest::currentDataTag() == QByteArray("missing")
                             ? dir.filePath(QStringLiteral("none.xml"))
                             : writeTemp(dir, QStringLiteral("bad.xml"), content);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be used")));
    ServiceParser parser(path);
    QVERIFY(parser.problem().contains(path));
    QCOMPARE(countriesOf(parser).size(), 24);
    QCOMPARE(servicesOf(parser, QStringLiteral("Polska")).size(), 7);
}

QTEST_GUILESS_MAIN(tst_ServiceParser)
#include "tst_serviceparser.moc"
