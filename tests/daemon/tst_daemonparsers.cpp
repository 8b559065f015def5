// SPDX-License-Identifier: GPL-2.0-or-later
// The daemon's readers of outside text, as pure functions: kernel log, routing table, ps, pid
// files, pppd's lines and exit codes, the process table, log lines, rates, and who may change
// things.
#include "access.h"
#include "daemonlog.h"
#include "linestate.h"
#include "modemcatalogue.h"
#include "monitoring.h"
#include "pppd.h"
#include "supervision.h"

#include <QtTest>

class TestDaemonParsers : public QObject
{
    Q_OBJECT
private slots:
    void lineState_data();
    void lineState();
    void defaultRoute_data();
    void defaultRoute();
    void elapsedTime_data();
    void elapsedTime();
    void processAge_data();
    void processAge();
    void pidFromText_data();
    void pidFromText();
    void ratesSurviveLargeCountersAndResets();
    void sanitize_data();
    void sanitize();
    void mayChange_data();
    void mayChange();
    void modemTable();
    void pppdLines_data();
    void pppdLines();
    void pppdExitCodes();
    void pppdArguments_data();
    void pppdArguments();
    void pppdMask_data();
    void pppdMask();
    void pppdTranscripts_data();
    void pppdTranscripts();
    void linkPppd_data();
    void linkPppd();
};

Q_DECLARE_METATYPE(Pppd::Line)
Q_DECLARE_METATYPE(Supervision::Process)

namespace {
// Lines as klogctl hands them out: level, time stamp, device, text.
QByteArray kernelLog(const QList<QByteArray> &messages)
{
    QByteArray log =
        "<6>[    0.000000] Linux version 6.1.0-18-amd64\n"
        "<6>[    1.204811] usb 1-2: new full-speed USB device number 3 using xhci_hcd\n";
    double time = 2.0;
    for (const QByteArray &message : messages) {
        log += "<6>[" + QByteArray::number(time, 'f', 6).rightJustified(12, ' ') + "] " + message +
               '\n';
        time += 0.5;
    }
    return log;
}
const QByteArray ueagleFound =
    "usb 1-2: [ueagle-atm] ADSL device founded vid (0X1110) pid (0X9031) Rev (0X0000): Eagle IV";
} // namespace

void TestDaemonParsers::lineState_data()
{
    QTest::addColumn<int>("vendor");
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<int>("state");

    const int ueagle = 0x1110, speedtouch = 0x06b9, unicorn = 0x0483, cxacru = 0x0572;
    QTest::newRow("ueagle operational")
        << ueagle
        << kernelLog({ueagleFound, "usb 1-2: [ueagle-atm] (re)booting started",
                      "usb 1-2: [ueagle-atm] modem operational"})
        << 0;
    QTest::newRow("ueagle booting")
        << ueagle << kernelLog({ueagleFound, "usb 1-2: [ueagle-atm] (re)booting started"}) << 3;
    QTest::newRow("ueagle waiting for the line")
        << ueagle << kernelLog({"usb 1-2: [ueagle-atm] Modem started, waiting synchronization"})
        << 3;
    QTest::newRow("ueagle rebooted after operational")
        << ueagle
        << kernelLog({"usb 1-2: [ueagle-atm] modem operational",
                      "usb 1-2: [ueagle-atm] (re)booting started"})
        << 3;
    QTest::newRow("state four messages back")
        << ueagle
        << kernelLog({"usb 1-2: [ueagle-atm] modem operational", ueagleFound, ueagleFound,
                      ueagleFound, ueagleFound})
        << 0;
    QTest::newRow("state five messages back is too old")
        << ueagle
        << kernelLog({"usb 1-2: [ueagle-atm] modem operational", ueagleFound, ueagleFound,
                      ueagleFound, ueagleFound, ueagleFound})
        << 5;
    QTest::newRow("no driver message") << ueagle << kernelLog({}) << 5;
    QTest::newRow("empty log") << ueagle << QByteArray() << 5;
    QTest::newRow("speedtouch up")
        << speedtouch
        << kernelLog({"ATM dev 0: ADSL line is synchronising",
                      "ATM dev 0: ADSL line is up (8128 kb/s down | 832 kb/s up)"})
        << 0;
    QTest::newRow("speedtouch synchronising")
        << speedtouch << kernelLog({"ATM dev 0: ADSL line is synchronising"}) << 1;
    QTest::newRow("speedtouch firmware failed")
        << speedtouch
        << kernelLog({"speedtch 1-2:1.0: speedtch_heavy_init: firmware upload failed"}) << 4;
    QTest::newRow("unicorn showtime")
        << unicorn
        << kernelLog({"unicorn_msw: Current Modem State (2): ACTIVATING",
                      "unicorn_msw: Current Modem State (3): SHOWTIME_L0"})
        << 0;
    QTest::newRow("unicorn initializing")
        << unicorn << kernelLog({"unicorn_msw: Event Reported (1): Initializing"}) << 3;
    QTest::newRow("cxacru up") << cxacru
                               << kernelLog(
                                      {"ATM dev 0: ADSL line: attempting to activate",
                                       "ATM dev 0: ADSL line: up (8128 kb/s down | 832 kb/s up)"})
                               << 0;
    QTest::newRow("cxacru activating")
        << cxacru << kernelLog({"ATM dev 0: ADSL line: attempting to activate"}) << 1;
    QTest::newRow("cxacru initializing")
        << cxacru << kernelLog({"ATM dev 0: ADSL line: initializing"}) << 3;
    QTest::newRow("another driver's messages")
        << cxacru << kernelLog({"usb 1-2: [ueagle-atm] modem operational"}) << 5;
}

void TestDaemonParsers::lineState()
{
    QFETCH(int, vendor);
    QFETCH(QByteArray, log);
    QFETCH(int, state);
    QCOMPARE(LineState::fromKernelLog(log, vendor), state);
}

void TestDaemonParsers::defaultRoute_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("iface");
    const QByteArray header =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU"
        "\tWindow\tIRTT\n";
    QTest::newRow("default route before other lines")
        << header + "ppp0\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n"
                    "eth0\t0000A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
        << "ppp0";
    QTest::newRow("default route last")
        << header + "eth0\t0000A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
                    "enp0s3\t00000000\t0100A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
        << "enp0s3";
    QTest::newRow("no default route: last interface")
        << header + "eth0\t0000A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
                    "ppp0\t0200000A\t00000000\t0005\t0\t0\t0\tFFFFFFFF\t0\t0\t0\n"
        << "ppp0";
    QTest::newRow("header only") << header << "...";
    QTest::newRow("nothing") << QByteArray() << "...";
}

void TestDaemonParsers::defaultRoute()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, iface);
    QCOMPARE(Monitoring::defaultRouteInterface(table), iface);
}

void TestDaemonParsers::elapsedTime_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QTime>("time");
    QTest::newRow("minutes and seconds") << QByteArray("      05:07\n") << QTime(0, 5, 7);
    QTest::newRow("hours") << QByteArray("   02:03:04\n") << QTime(2, 3, 4);
    QTest::newRow("a day wraps") << QByteArray(" 1-02:03:04\n") << QTime(2, 3, 4);
    QTest::newRow("nothing") << QByteArray("") << QTime();
    QTest::newRow("no time") << QByteArray("ELAPSED\n") << QTime();
}

void TestDaemonParsers::elapsedTime()
{
    QFETCH(QByteArray, line);
    QFETCH(QTime, time);
    QCOMPARE(Monitoring::parseElapsedTime(line), time);
}

void TestDaemonParsers::processAge_data()
{
    QTest::addColumn<QByteArray>("stat");
    QTest::addColumn<QByteArray>("uptime");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("shown");
    // Fields 3 to 21 of /proc/<pid>/stat, then the start time (22) and the rest.
    const QByteArray middle = " S 1 4321 4321 0 -1 4194560 120 0 0 0 0 0 0 0 20 0 1 0 ";
    QTest::newRow("pppd") << "4321 (pppd)" + middle + "5000 12345 678\n"
                          << QByteArray("150.37 290.10\n") << qint64(100) << "00:01:40";
    QTest::newRow("a name with blanks and parentheses")
        << "4321 (a) b (c)" + middle + "5000 12345 678\n" << QByteArray("150.37 290.10\n")
        << qint64(100) << "00:01:40";
    // Days are dropped, as the applet expects: one day, one hour, one minute and one second.
    QTest::newRow("a day and more") << "4321 (pppd)" + middle + "0 1 2\n"
                                    << QByteArray("90061.5 1.0\n") << qint64(90061) << "01:01:01";
    QTest::newRow("no start time") << QByteArray("4321 (pppd) S 1") << QByteArray("150.37 1\n")
                                   << qint64(-1) << QString();
    QTest::newRow("no uptime") << "4321 (pppd)" + middle + "5000 1\n" << QByteArray()
                               << qint64(-1) << QString();
}

void TestDaemonParsers::processAge()
{
    QFETCH(QByteArray, stat);
    QFETCH(QByteArray, uptime);
    QFETCH(qint64, seconds);
    QFETCH(QString, shown);
    QCOMPARE(Monitoring::secondsSinceStart(stat, uptime, 100), seconds);
    if (seconds >= 0)
        QCOMPARE(Monitoring::clockTime(seconds).toString(QStringLiteral("hh:mm:ss")), shown);
}

void TestDaemonParsers::pidFromText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("pid");
    QTest::newRow("pppd's file") << QByteArray("1234\nppp0\n") << qint64(1234);
    QTest::newRow("blanks first") << QByteArray("   42\n") << qint64(42);
    QTest::newRow("empty") << QByteArray() << qint64(0);
    QTest::newRow("no number") << QByteArray("ppp\n") << qint64(0);
    QTest::newRow("too large") << QByteArray("99999999999\n") << qint64(0);
}

void TestDaemonParsers::pidFromText()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, pid);
    QCOMPARE(Monitoring::pidFromText(text), pid);
}

void TestDaemonParsers::ratesSurviveLargeCountersAndResets()
{
    Monitoring::RateMeter meter;
    // The first sample only starts the series.
    QCOMPARE(meter.sample(5000, 700).rx, 0u);
    const auto second = meter.sample(6000, 900);
    QCOMPARE(second.rx, quint64(1000));
    QCOMPARE(second.tx, quint64(200));
    // Past 4 GiB the difference is still right.
    meter.sample(Q_UINT64_C(4294967000), 0);
    QCOMPARE(meter.sample(Q_UINT64_C(4294968000), 0).rx, quint64(1000));
    // A counter that went down (a new link) gives 0, not a wrapped difference.
    QCOMPARE(meter.sample(100, 0).rx, quint64(0));
    QCOMPARE(meter.sample(400, 0).rx, quint64(300));
    // A new connection starts a new series.
    meter.restart();
    QCOMPARE(meter.sample(100000, 0).rx, quint64(0));
}

void TestDaemonParsers::sanitize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("logged");
    QTest::newRow("plain") << "Connect: ppp0 <--> /dev/pts/1"
                           << "Connect: ppp0 <--> /dev/pts/1";
    QTest::newRow("line breaks") << "a\nb\rc"
                                 << "a\\nb\\rc";
    QTest::newRow("escape and C1") << QString::fromUtf8("x\x1b[2Jy\xc2\x85z") << "x\\x1b[2Jy\\x85z";
    QTest::newRow("backslash") << "a\\nb"
                               << "a\\\\nb";
    QTest::newRow("password=") << "user=joe password=s3cr3t,"
                               << "user=joe password=****,";
    QTest::newRow("quoted password") << "Password: \"top secret\" end"
                                     << "Password: **** end";
    QTest::newRow("password then word") << "sent password hunter2"
                                        << "sent password ****";
    QTest::newRow("word that only begins so") << "passwordless login"
                                              << "passwordless login";
    QTest::newRow("long line") << QString(5000, QLatin1Char('x'))
                               << QString(DaemonLog::maxLineLength, QLatin1Char('x')) + " [cut]";
}

void TestDaemonParsers::sanitize()
{
    QFETCH(QString, text);
    QFETCH(QString, logged);
    QCOMPARE(DaemonLog::sanitize(text), logged);
}

void TestDaemonParsers::mayChange_data()
{
    QTest::addColumn<uint>("uid");
    QTest::addColumn<QList<uint>>("groups");
    QTest::addColumn<int>("netdev");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("root") << 0u << QList<uint>{0} << 108 << true;
    QTest::newRow("root without netdev on the system") << 0u << QList<uint>{} << -1 << true;
    QTest::newRow("user in netdev") << 1000u << QList<uint>{1000, 108} << 108 << true;
    QTest::newRow("user outside netdev") << 1000u << QList<uint>{1000, 24} << 108 << false;
    QTest::newRow("no netdev group") << 1000u << QList<uint>{1000} << -1 << false;
    QTest::newRow("nobody") << 65534u << QList<uint>{65534} << 108 << false;
}

void TestDaemonParsers::mayChange()
{
    QFETCH(uint, uid);
    QFETCH(QList<uint>, groups);
    QFETCH(int, netdev);
    QFETCH(bool, allowed);
    QCOMPARE(Access::mayChange(uid, groups, netdev), allowed);
}

void TestDaemonParsers::modemTable()
{
    auto find = [](int vendor, int product) -> QString {
        const ModemCatalogue::Modem *modem = ModemCatalogue::find(vendor, product);
        return modem ? modem->name + QLatin1Char('/') + modem->module : QString();
    };
    QCOMPARE(find(1721, 16481), QStringLiteral("Thomson Speedtouch 330/speedtch"));
    QCOMPARE(find(0x1110, 0x9042), QStringLiteral("Sagem F@st 800 E4/ueagle-atm"));
    QCOMPARE(find(0x1110, 0x900f), QStringLiteral("Sagem F@st 800/ueagle-atm"));
    QCOMPARE(find(0x0483, 0x0138), QStringLiteral("ZTE ZXDSL 852/unicorn_usb_eth"));
    QCOMPARE(find(0x100d, 0x3342), QStringLiteral("CXACRU modem/cxacru"));
    QCOMPARE(find(0x1110, 0x0001), QString());
}

void TestDaemonParsers::pppdLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Pppd::Line>("kind");
    QTest::addColumn<QString>("detail");
    using L = Pppd::Line;
    // As pppd 2.4.9 prints them with "debug" against a real PPPoE server.
    QTest::newRow("PPPoE unit") << "Connect: ppp0 <--> nas0" << L::Connecting << "ppp0";
    QTest::newRow("PPPoA unit") << "Connect: ppp1 <--> 0.35" << L::Connecting << "ppp1";
    QTest::newRow("IPv4 up") << "local  IP address 10.64.64.1" << L::LocalAddress
                             << "10.64.64.1";
    QTest::newRow("remote address") << "remote IP address 10.64.64.2" << L::Other << QString();
    QTest::newRow("IPv6 up") << "local  LL address fe80::2d3c:4b5a:6978:8796" << L::Other
                             << QString();
    QTest::newRow("detaching") << "updetach is set. Now detaching." << L::Other << QString();
    // A refusal in pppd's own words, whatever the provider said.
    QTest::newRow("CHAP with the server's text")
        << "CHAP authentication failed: Access denied" << L::AuthenticationRefused << QString();
    QTest::newRow("CHAP") << "CHAP authentication failed" << L::AuthenticationRefused
                          << QString();
    QTest::newRow("PAP") << "PAP authentication failed" << L::AuthenticationRefused << QString();
    QTest::newRow("MS-CHAP")
        << "MS-CHAP authentication failed: E=691 Authentication failure"
        << L::AuthenticationRefused << QString();
    QTest::newRow("MS-CHAP, unknown code")
        << "Unknown MS-CHAP authentication failure: E=999" << L::AuthenticationRefused
        << QString();
    QTest::newRow("EAP") << "EAP: peer reports authentication failure"
                         << L::AuthenticationRefused << QString();
    // The provider's message is not pppd's word: it may say anything.
    QTest::newRow("server's CHAP failure packet")
        << "rcvd [CHAP Failure id=0x1 \"Access denied\"]" << L::Other << QString();
    QTest::newRow("server's text that looks like pppd's")
        << "rcvd [CHAP Failure id=0x1 \"CHAP authentication failed\"]" << L::Other << QString();
    QTest::newRow("PAP server's message") << "Remote message: PAP authentication failed"
                                          << L::Other << QString();
    QTest::newRow("succeeded") << "CHAP authentication succeeded" << L::Other << QString();
    QTest::newRow("no offer") << "Timeout waiting for PADO packets" << L::DiscoveryTimeout
                              << QString();
    // Packet dumps start with a blank and carry the server's tags.
    QTest::newRow("dump of tags")
        << " [AC-name Timeout waiting for PADO packets] [service-name]" << L::Other << QString();
    QTest::newRow("dump of addresses") << " dst FF:FF:FF:FF:FF:FF  src 02:4B:56:00:00:01"
                                       << L::Other << QString();
}

void TestDaemonParsers::pppdLines()
{
    QFETCH(QString, line);
    QFETCH(Pppd::Line, kind);
    QFETCH(QString, detail);
    QString found;
    QCOMPARE(Pppd::classify(line, &found), kind);
    QCOMPARE(found, detail);
}

void TestDaemonParsers::pppdExitCodes()
{
    QCOMPARE(Pppd::exitCodeMeaning(0),
             QStringLiteral("detached, or the link ended at the peer's request"));
    QCOMPARE(Pppd::exitCodeMeaning(Pppd::exitUserRequest), QStringLiteral("ended by a signal"));
    QCOMPARE(Pppd::exitCodeMeaning(16), QStringLiteral("the modem hung up"));
    QCOMPARE(Pppd::exitCodeMeaning(Pppd::exitAuthenticationFailed),
             QStringLiteral("authentication to the peer failed"));
    QCOMPARE(Pppd::exitCodeMeaning(-1), QStringLiteral("an unknown exit status"));
    QCOMPARE(Pppd::exitCodeMeaning(77), QStringLiteral("an unknown exit status"));
}

void TestDaemonParsers::pppdArguments_data()
{
    QTest::addColumn<int>("vendor");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("device");
    const int atm = int(Pppd::Device::Atm);
    QTest::newRow("PPPoA") << 0x1110 << "PPPoA" << QStringList()
                           << "debug linkname korvix call korvix nopersist" << atm;
    QTest::newRow("protocol missing") << 0x1110 << "" << QStringList()
                                      << "debug linkname korvix call korvix nopersist" << atm;
    QTest::newRow("PPPoE") << 0x06b9 << "PPPoE" << QStringList()
                           << "debug linkname korvix call korvix nopersist"
                           << int(Pppd::Device::Bridge);
    QTest::newRow("unicorn, whatever the protocol")
        << 1155 << "PPPoE" << QStringList() << "debug linkname korvix call korvix_unicorn nopersist"
        << int(Pppd::Device::DriverDevice);
    // The extra arguments cannot switch persist back on: nopersist comes after them.
    QTest::newRow("extra arguments") << 0x1110 << "PPPoA"
                                     << QStringList{"mru", "1400", "persist"}
                                     << "debug linkname korvix call korvix mru 1400 persist "
                                        "nopersist"
                                     << atm;
}

// The modem's peer from the catalogue, the rest from the settings.
void TestDaemonParsers::pppdArguments()
{
    QFETCH(int, vendor);
    QFETCH(QString, protocol);
    QFETCH(QStringList, extra);
    QFETCH(QString, command);
    QFETCH(int, device);
    const ModemCatalogue::Peer &peer = *ModemCatalogue::forVendor(vendor).peer;
    Pppd::LineSettings line;
    line.peer = peer.name;
    line.deviceFromDriver = peer.deviceFromDriver;
    line.protocol = protocol;
    line.extraArguments = extra;
    QCOMPARE(Pppd::arguments(line).join(QLatin1Char(' ')), command);
    QCOMPARE(int(Pppd::deviceFor(line)), device);
}

void TestDaemonParsers::pppdMask_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("logged");
    QTest::newRow("no secret known") << "sent [PAP AuthReq id=0x1 user=\"jan\" password=x]"
                                     << QString() << "sent [PAP AuthReq id=0x1 user=\"jan\" password=x]";
    QTest::newRow("as it is") << "sent [PAP AuthReq id=0x1 user=\"jan\" password=tajne]"
                              << "tajne" << "sent [PAP AuthReq id=0x1 user=\"jan\" password=****]";
    QTest::newRow("as pppd quotes it") << "password \"a\\\"b\\\\c\"" << "a\"b\\c"
                                       << "password \"****\"";
    QTest::newRow("twice") << "tajne tajne" << "tajne" << "**** ****";
}

void TestDaemonParsers::pppdMask()
{
    QFETCH(QString, line);
    QFETCH(QString, secret);
    QFETCH(QString, logged);
    QCOMPARE(Pppd::mask(line, secret), logged);
}

void TestDaemonParsers::pppdTranscripts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("PPPoE, CHAP, up")
        << "pppoe-chap-up.txt" << QStringList{"connecting ppp0", "address 10.64.64.1"};
    // IPv6CP first: the foreground detaches before it could tell the IPv4 address.
    QTest::newRow("PPPoE, IPv6 first") << "pppoe-ipv6-first.txt"
                                       << QStringList{"connecting ppp0"};
    // pppd's two lines of one refusal; the provider's text is no event.
    QTest::newRow("PPPoE, CHAP refused")
        << "pppoe-chap-refused.txt" << QStringList{"connecting ppp0", "refused", "refused"};
    QTest::newRow("PPPoA, PAP refused, with a provider's text like pppd's")
        << "pppoa-pap-refused.txt" << QStringList{"connecting ppp0", "refused"};
    QTest::newRow("PPPoE, MS-CHAPv2 refused")
        << "pppoe-mschap-refused.txt" << QStringList{"connecting ppp1", "refused", "refused"};
    QTest::newRow("PPPoE, no offer") << "pppoe-no-offer.txt" << QStringList{"no offer"};
}

// Whole transcripts line by line, as the daemon reads them: only the lines that matter count.
void TestDaemonParsers::pppdTranscripts()
{
    QFETCH(QString, file);
    QFETCH(QStringList, events);
    QFile transcript(QStringLiteral(KORVIX_FIXTURES_DIR "/pppd/") + file);
    QVERIFY(transcript.open(QIODevice::ReadOnly));
    QStringList seen;
    while (!transcript.atEnd()) {
        const QString line = QString::fromLatin1(transcript.readLine()).chopped(1);
        QString detail;
        switch (Pppd::classify(line, &detail)) {
        case Pppd::Line::Connecting:
            seen << QStringLiteral("connecting ") + detail;
            break;
        case Pppd::Line::LocalAddress:
            seen << QStringLiteral("address ") + detail;
            break;
        case Pppd::Line::AuthenticationRefused:
            seen << QStringLiteral("refused");
            break;
        case Pppd::Line::DiscoveryTimeout:
            seen << QStringLiteral("no offer");
            break;
        case Pppd::Line::Other:
            break;
        }
    }
    QCOMPARE(seen, events);
}

void TestDaemonParsers::linkPppd_data()
{
    using P = Supervision::Process;
    QTest::addColumn<QList<P>>("processes");
    QTest::addColumn<QList<qint64>>("sessions");
    // As /proc/<pid>/cmdline holds them: each word ended by a NUL.
    auto cmdline = [](const QList<QByteArray> &words) {
        QByteArray text;
        for (const QByteArray &word : words)
            text += word + '\0';
        return text;
    };
    const QByteArray ours = cmdline({"pppd", "debug", "linkname", "korvix", "call", "korvix"});
    const QByteArray other = cmdline({"pppd", "linkname", "vpn", "call", "vpn"});
    QTest::newRow("one") << QList<P>{{100, 1, "pppd\n", ours}} << QList<qint64>{100};
    // The foreground that detaches and its child, an ip-up script child of the child.
    QTest::newRow("detaching, with a script") << QList<P>{{100, 50, "pppd\n", ours},
                                                          {101, 100, "pppd\n", ours},
                                                          {102, 101, "pppd\n", ours}}
                                              << QList<qint64>{100};
    QTest::newRow("two sessions")
        << QList<P>{{100, 1, "pppd\n", ours}, {200, 1, "pppd\n", ours}}
        << QList<qint64>{100, 200};
    QTest::newRow("another link") << QList<P>{{300, 1, "pppd\n", other}} << QList<qint64>{};
    QTest::newRow("a zombie") << QList<P>{{400, 1, "pppd\n", QByteArray()}} << QList<qint64>{};
    QTest::newRow("a script that replaced the child")
        << QList<P>{{100, 1, "pppd\n", ours}, {101, 100, "ip-up\n", cmdline({"/bin/sh", "/etc/ppp/ip-up"})}}
        << QList<qint64>{100};
}

void TestDaemonParsers::linkPppd()
{
    QFETCH(QList<Supervision::Process>, processes);
    QFETCH(QList<qint64>, sessions);
    QCOMPARE(Supervision::linkPppd(processes), sessions);
}

QTEST_GUILESS_MAIN(TestDaemonParsers)
#include "tst_daemonparsers.moc"
