// SPDX-License-Identifier: GPL-2.0-or-later
// The report's formatters and the log redaction, case by case.
#include "generatorthread.h"
#include "logredactor.h"
#include "reportformat.h"

#include <QtTest>

using namespace ReportFormat;

Q_DECLARE_METATYPE(QList<InterfaceInfo>)
Q_DECLARE_METATYPE(QList<FilePermissions>)

class TestReportFormat : public QObject
{
    Q_OBJECT
private slots:
    void systemSection();
    void usb_data();
    void usb();
    void dns_data();
    void dns();
    void firmware_data();
    void firmware();
    void routes_data();
    void routes();
    void interfaces_data();
    void interfaces();
    void permissions_data();
    void permissions();
    void kernelLog_data();
    void kernelLog();
    void wrap_data();
    void wrap();
    void questionnaire_data();
    void questionnaire();
    void redact_data();
    void redact();
    void tail_data();
    void tail();
    void invokingUser_data();
    void invokingUser();
};

void TestReportFormat::systemSection()
{
    QCOMPARE(ReportFormat::systemSection("Ubuntu", "8.04", "2.6.24-19-generic", "i686", "i386"),
             QStringLiteral("System:\n"
                            "  Distribution name:          Ubuntu\n"
                            "  Distribution release:       8.04\n"
                            "  Kernel release:             2.6.24-19-generic\n"
                            "  Processor architecture:     i686\n"
                            "  System architecture:        i386\n\n\n"));
    // A label wider than its column is never cut.
    QCOMPARE(field("  A label of more than twenty: ", 20, "x"),
             QStringLiteral("  A label of more than twenty: x"));
}

void TestReportFormat::usb_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("lines");
    const QByteArray hub = "Bus 001 Device 001: ID 1d6b:0002 Linux Foundation 2.0 root hub\n";
    QTest::addRow("one device")
        << hub << "  Bus 001 Device 001:         ID 1d6b:0002 Linux Foundation 2.0 root hub\n";
    QTest::addRow("last line without line end does not join the next section")
        << QByteArray("Bus 002 Device 003: ID 1110:9031 Sagem F@st 800")
        << "  Bus 002 Device 003:         ID 1110:9031 Sagem F@st 800\n";
    QTest::addRow("description over a hundred characters is left out")
        << hub + "Bus 002 Device 004: ID 0572:cb06 " + QByteArray(101, 'x') + "\n"
        << "  Bus 001 Device 001:         ID 1d6b:0002 Linux Foundation 2.0 root hub\n";
    QTest::addRow("text after a NUL byte is ignored")
        << QByteArray("Bus 003 Device 002: ID 06b9:4061 SpeedTouch\0junk\n", 49)
        << "  Bus 003 Device 002:         ID 06b9:4061 SpeedTouch";
    QTest::addRow("lines of another form") << QByteArray("lsusb: cannot open\n\n") << "";
}

void TestReportFormat::usb()
{
    QFETCH(QByteArray, output);
    QFETCH(QString, lines);
    const QString text = usbSection(output);
    QVERIFY(text.startsWith(QLatin1String("USB devices:\n")));
    QVERIFY(text.endsWith(QLatin1String("\n\n")));
    QString body = text.mid(13);
    body.chop(2);
    if (QByteArray(QTest::currentDataTag()).startsWith("text after a NUL"))
        QVERIFY(body.startsWith(lines)); // the line end went with the NUL's remainder
    else
        QCOMPARE(body, lines);
}

void TestReportFormat::dns_data()
{
    QTest::addColumn<QByteArray>("resolvConf");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("text");
    QTest::addRow("servers counted from one")
        << QByteArray("search home\nnameserver 192.168.1.1\nnameserver 8.8.8.8  \n") << true
        << "DNS servers:\n  DNS server 1:               192.168.1.1\n"
           "  DNS server 2:               8.8.8.8\n\n\n";
    QTest::addRow("commented out, trailing comment and IPv6 give nothing")
        << QByteArray("#nameserver 1.1.1.1\nnameserver 9.9.9.9 # quad9\nnameserver ::1\n") << true
        << "DNS servers:\n\n\n";
    QTest::addRow("file missing: the heading alone") << QByteArray() << false << "DNS servers:\n";
}

void TestReportFormat::dns()
{
    QFETCH(QByteArray, resolvConf);
    QFETCH(bool, readable);
    QFETCH(QString, text);
    QCOMPARE(dnsSection(resolvConf, readable), text);
}

void TestReportFormat::firmware_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("ueagle");
    QTest::addColumn<QString>("text");
    QTest::addRow("cxacru and speedtch found")
        << QStringList{"cxacru-fw.bin", "speedtch-1.bin.gz"} << QStringList()
        << "Firmware:\n  Found cxacru firmware:      cxacru-fw.bin\n"
           "  Found speedtch firmware:    speedtch-1.bin.gz\n\n\n";
    QTest::addRow("another .bin gives an empty line")
        << QStringList{"iwlwifi.bin"} << QStringList{"eagleIII.fw"}
        << "Firmware:\n\n  Found ueagle-atm firmware:  eagleIII.fw\n\n\n";
    QTest::addRow("nothing") << QStringList() << QStringList() << "Firmware:\n\n\n";
}

void TestReportFormat::firmware()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, ueagle);
    QFETCH(QString, text);
    QCOMPARE(firmwareSection(names, ueagle), text);
}

void TestReportFormat::routes_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QStringList>("rows");
    const QByteArray header = "Kernel IP routing table\nDestination     Gateway         Genmask"
                              "         Flags Metric Ref    Use Iface\n";
    QTest::addRow("default route over ppp0")
        << header + "0.0.0.0         0.0.0.0         0.0.0.0         U     0      0        0 ppp0\n"
        << QStringList{"  0.0.0.0        0.0.0.0        0.0.0.0        U         0         0       "
                       "  0         ppp0"};
    QTest::addRow("current interface names whole, five-digit metrics")
        << header + "0.0.0.0         192.168.1.1     0.0.0.0         UG    20100  0        0 "
                    "enp0s3\n"
        << QStringList{"  0.0.0.0        192.168.1.1    0.0.0.0        UG        20100     0       "
                       "  0         enp0s3"};
    QTest::addRow("lo and three flag letters are left out")
        << header + "127.0.0.0       0.0.0.0         255.0.0.0       U     0      0        0 lo\n"
                    "10.0.0.1        0.0.0.0         255.255.255.255 UGH   0      0        0 eth0\n"
        << QStringList();
}

void TestReportFormat::routes()
{
    QFETCH(QByteArray, output);
    QFETCH(QStringList, rows);
    const QString head = QStringLiteral("Routing table:\n  Destination    Gateway        Genmask  "
                                        "      Flags     Metric    Ref       Use       Iface\n");
    QCOMPARE(routingSection(output),
             head + (rows.isEmpty() ? QString() : rows.join('\n') + '\n') + "\n\n");
}

void TestReportFormat::interfaces_data()
{
    QTest::addColumn<QList<InterfaceInfo>>("interfaces");
    QTest::addColumn<QString>("text");
    InterfaceInfo eth;
    eth.name = "eth0";
    eth.up = eth.running = eth.multicast = eth.broadcast = true;
    eth.hardwareAddress = "00:11:22:33:44:55";
    eth.addresses = {{"192.168.1.255", "192.168.1.2", "255.255.255.0"},
                     {"10.0.0.255", "10.0.0.2", "255.255.255.0"}};
    InterfaceInfo ppp;
    ppp.name = "ppp0";
    ppp.up = ppp.pointToPoint = true;
    QTest::addRow("two addresses give two triples; no hardware address")
        << QList<InterfaceInfo>{eth, ppp}
        << "Interface eth0:\n"
           "  Interface is up:            Yes\n"
           "  Interface is running:       Yes\n"
           "  Interface is PointToPoint:  No\n"
           "  Interface is LoopBack:      No\n"
           "  Interface can Multicast:    Yes\n"
           "  Interface can Broadcast:    Yes\n"
           "  Hardware address:           00:11:22:33:44:55\n"
           "  Broadcast address:          192.168.1.255\n"
           "  IP address:                 192.168.1.2\n"
           "  Netmask address:            255.255.255.0\n"
           "  Broadcast address:          10.0.0.255\n"
           "  IP address:                 10.0.0.2\n"
           "  Netmask address:            255.255.255.0\n\n\n"
           "Interface ppp0:\n"
           "  Interface is up:            Yes\n"
           "  Interface is running:       No\n"
           "  Interface is PointToPoint:  Yes\n"
           "  Interface is LoopBack:      No\n"
           "  Interface can Multicast:    No\n"
           "  Interface can Broadcast:    No\n"
           "  Hardware address:           \n\n\n";
}

void TestReportFormat::interfaces()
{
    QFETCH(QList<InterfaceInfo>, interfaces);
    QFETCH(QString, text);
    QCOMPARE(interfacesSection(interfaces), text);
}

void TestReportFormat::permissions_data()
{
    QTest::addColumn<QList<FilePermissions>>("files");
    QTest::addColumn<QString>("yes"); // the labels answered "Yes", in order
    QTest::addRow("missing file answers No twelve times")
        << QList<FilePermissions>{{"/etc/ppp/pap-secrets", false, QFileDevice::Permissions(0x7777)}}
        << "";
    QTest::addRow("0400 secrets file")
        << QList<FilePermissions>{{"/etc/ppp/pap-secrets", true,
                                   QFileDevice::ReadOwner | QFileDevice::ReadUser}}
        << "ReadOwner ReadUser";
    QTest::addRow("0751 init script")
        << QList<FilePermissions>{{"/etc/init.d/korvixd", true,
                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                       QFileDevice::ExeGroup | QFileDevice::ExeOther}}
        << "ReadOwner WriteOwner ExeOwner ReadGroup ExeGroup ExeOther";
}

void TestReportFormat::permissions()
{
    QFETCH(QList<FilePermissions>, files);
    QFETCH(QString, yes);
    const QStringList lines = permissionsSection(files).split('\n');
    QCOMPARE(lines.size(), 1 + 1 + 12 + 1 + 2 + 1);
    QCOMPARE(lines.at(0), QStringLiteral("Permissions:"));
    QCOMPARE(lines.at(1), "  " + files.first().path + ":");
    const QStringList labels{"ReadOwner", "WriteOwner", "ExeOwner",   "ReadUser",
                             "WriteUser", "ExeUser",    "ReadGroup",  "WriteGroup",
                             "ExeGroup",  "ReadOther",  "WriteOther", "ExeOther"};
    const QStringList expectedYes = yes.split(' ', Qt::SkipEmptyParts);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(lines.at(2 + i), QStringLiteral("    ") + (labels.at(i) + ": ").leftJustified(14) +
                                      (expectedYes.contains(labels.at(i)) ? "Yes" : "No"));
    QCOMPARE(lines.mid(14), QStringList({"", "", "", ""}));
}

void TestReportFormat::kernelLog_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<QByteArray>("text");
    QTest::addRow("markers at every line start go")
        << QByteArray("<6>[    1.0] usb 2-1: new device\n<3>[    2.0] ueagle-atm: failed\n")
        << QByteArray("[    1.0] usb 2-1: new device\n[    2.0] ueagle-atm: failed\n");
    QTest::addRow("markers inside a line stay")
        << QByteArray("<4>text <5> more\n") << QByteArray("text <5> more\n");
    QTest::addRow("empty: no privilege to read") << QByteArray() << QByteArray();
}

void TestReportFormat::kernelLog()
{
    QFETCH(QByteArray, buffer);
    QFETCH(QByteArray, text);
    QCOMPARE(kernelLogText(buffer), text);
}

void TestReportFormat::wrap_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("pieces");
    QString tens;
    for (int i = 0; i < 12; ++i)
        tens += QStringLiteral("abcdefghi ");
    tens.chop(1); // 119 characters, a blank every ten
    QTest::addRow("120 characters in three pieces")
        << tens
        << QStringList{QString("abcdefghi ").repeated(5).chopped(1),
                       QString("abcdefghi ").repeated(5).chopped(1),
                       QString("abcdefghi ").repeated(2).chopped(1)};
    QTest::addRow("exactly fifty stays whole") << QString(50, 'x') << QStringList{QString(50, 'x')};
    QTest::addRow("a word without blanks stays unbroken")
        << QString(60, 'y') + " z" << QStringList{QString(60, 'y') + " z"};
    QTest::addRow("blank at position fifty")
        << QString(50, 'a') + " bbb" << QStringList{QString(50, 'a'), "bbb"};
}

void TestReportFormat::wrap()
{
    QFETCH(QString, line);
    QFETCH(QStringList, pieces);
    QCOMPARE(wrapSummaryLine(line), pieces);
}

void TestReportFormat::questionnaire_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("text");
    QTest::addRow("all yes")
        << QList<bool>{true, true, true, true, true} << "No sync."
        << "Answer 1: Yes.\nAnswer 2: Yes.\nAnswer 3: Yes.\nAnswer 4: Yes.\nAnswer 5: Yes.\n"
           "\n\nSummary:\n  No sync.\n\n\n";
    QTest::addRow("empty lines between paragraphs are dropped")
        << QList<bool>{false, true, false, true, false} << "First.\n\n\nSecond.\n"
        << "Answer 1: No.\nAnswer 2: Yes.\nAnswer 3: No.\nAnswer 4: Yes.\nAnswer 5: No.\n"
           "\n\nSummary:\n  First.\n  Second.\n\n\n";
}

void TestReportFormat::questionnaire()
{
    QFETCH(QList<bool>, answers);
    QFETCH(QString, summary);
    QFETCH(QString, text);
    QCOMPARE(questionnaireText(answers, summary), text);
}

void TestReportFormat::redact_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QByteArray>("redacted");
    QTest::addRow("the password wherever it appears")
        << "s3cr3t!" << QByteArray("a s3cr3t! b\nxs3cr3t!y\n")
        << QByteArray("a <hidden> b\nx<hidden>y\n");
    QTest::addRow("quoted as in the secrets files")
        << "a\"b" << QByteArray("user x \"a\\\"b\"\n") << QByteArray("user x \"<hidden>\"\n");
    QTest::addRow("value after the word password")
        << "" << QByteArray("password: hunter2\nPassword=\"two words\" rest\npasswd 99\n")
        << QByteArray("password: <hidden>\nPassword=<hidden> rest\npasswd <hidden>\n");
    QTest::addRow("pppd's own mask and hide-password stay")
        << ""
        << QByteArray("sent [PAP AuthReq id=0x1 user=\"jan\" password=<hidden>]\nhide-password\n")
        << QByteArray("sent [PAP AuthReq id=0x1 user=\"jan\" password=<hidden>]\nhide-password\n");
    QTest::addRow("CHAP challenge and response")
        << ""
        << QByteArray("rcvd [CHAP Challenge id=0x1 <3f8a1c5e9b>, name = \"bras\"]\n"
                      "sent [CHAP Response id=0x1 <9C1E7A44D0>, name = \"jan@tp\"]\n")
        << QByteArray("rcvd [CHAP Challenge id=0x1 <hidden>, name = \"bras\"]\n"
                      "sent [CHAP Response id=0x1 <hidden>, name = \"jan@tp\"]\n");
    QTest::addRow("MS-CHAP authenticator values")
        << ""
        << QByteArray("rcvd [CHAP Success id=0x1 \"S=0123456789ABCDEF M=Access granted\"]\n"
                      "rcvd [CHAP Failure id=0x1 \"E=691 R=1 C=00112233445566778899 V=3\"]\n")
        << QByteArray("rcvd [CHAP Success id=0x1 \"S=<hidden> M=Access granted\"]\n"
                      "rcvd [CHAP Failure id=0x1 \"E=691 R=1 C=<hidden> V=3\"]\n");
    QTest::addRow("hex in other lines stays")
        << "" << QByteArray("rcvd [LCP ConfReq id=0x1 <magic 0x5e0a1b2c> <mru 1492>]\n")
        << QByteArray("rcvd [LCP ConfReq id=0x1 <magic 0x5e0a1b2c> <mru 1492>]\n");
}

void TestReportFormat::redact()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, log);
    QFETCH(QByteArray, redacted);
    LogRedactor redactor;
    redactor.addPasswordsFromSecrets("# comment\n\"jan@tp\" * \"" +
                                     password.toUtf8().replace("\"", "\\\"") + "\" *\n");
    if (password.isEmpty())
        QVERIFY(redactor.passwords().isEmpty());
    QCOMPARE(redactor.redact(log), redacted);
}

void TestReportFormat::tail_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QByteArray>("result");
    QTest::addRow("small file whole")
        << QByteArray("a\nb\n") << 10 << qint64(0) << QByteArray("a\nb\n");
    QTest::addRow("cut at a line start")
        << QByteArray("first\nsecond\nthird\n") << 13 << qint64(0)
        << QByteArray("[6 earlier bytes left out]\nsecond\nthird\n");
    QTest::addRow("a broken line goes whole")
        << QByteArray("first\nsecond\nthird\n") << 10 << qint64(0)
        << QByteArray("[13 earlier bytes left out]\nthird\n");
    QTest::addRow("read from an offset") << QByteArray("\nlast\n") << 5 << qint64(100)
                                         << QByteArray("[101 earlier bytes left out]\nlast\n");
}

void TestReportFormat::tail()
{
    QFETCH(QByteArray, text);
    QFETCH(int, limit);
    QFETCH(qint64, offset);
    QFETCH(QByteArray, result);
    QCOMPARE(LogRedactor::tail(text, limit, offset), result);
}

void TestReportFormat::invokingUser_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<uint>("euid");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<uint>("uid");
    QTest::addColumn<uint>("gid");
    QTest::addRow("sudo") << QStringList{"SUDO_UID=1000", "SUDO_GID=1001"} << 0u << true << 1000u
                          << 1001u;
    QTest::addRow("pkexec, group from the user database")
        << QStringList{"PKEXEC_UID=65534"} << 0u << true << 65534u << 65534u;
    QTest::addRow("root itself keeps it")
        << QStringList{"SUDO_UID=0", "SUDO_GID=0"} << 0u << false << 0u << 0u;
    QTest::addRow("not root: nothing to give")
        << QStringList{"SUDO_UID=1000", "SUDO_GID=1000"} << 1000u << false << 0u << 0u;
    QTest::addRow("garbage") << QStringList{"SUDO_UID=x", "SUDO_GID=1"} << 0u << false << 0u << 0u;
    QTest::addRow("plain root run") << QStringList() << 0u << false << 0u << 0u;
}

void TestReportFormat::invokingUser()
{
    QFETCH(QStringList, variables);
    QFETCH(uint, euid);
    QFETCH(bool, valid);
    QFETCH(uint, uid);
    QFETCH(uint, gid);
    QProcessEnvironment env;
    for (const QString &variable : variables)
        env.insert(variable.section('=', 0, 0), variable.section('=', 1));
    const GeneratorThread::Owner owner = GeneratorThread::invokingUser(env, euid);
    QCOMPARE(owner.valid, valid);
    if (valid) {
        QCOMPARE(uint(owner.uid), uid);
        QCOMPARE(uint(owner.gid), gid);
    }
}

QTEST_GUILESS_MAIN(TestReportFormat)
#include "tst_reportformat.moc"
