// SPDX-License-Identifier: GPL-2.0-or-later
// A whole configuration from the terminal: the real `korvix -c` in a system root, on a private bus
// with the simulated HAL, with fake package and kernel tools and the real tar and make.
#include "configfixture.h"
#include "fakecommands.h"
#include "privatebus.h"
#include "sysroot.h"
#include "textsession.h"

#include <QSettings>
#include <QtTest>
#include <unistd.h>

namespace {

using ConfigFixture::dpkgListingWithoutBuildTools;

// Each expected call, by its beginning, appears after the one before it.
void verifyOrder(const QStringList &calls, const QStringList &expected)
{
    const QString missing = ConfigFixture::missingInOrder(calls, expected);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

} // namespace

class TestTextMode : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dialogue_data();
    void dialogue();
    void sagemOnOldKernelBuildsTheDriver();
    void sagemOnAmd64Stops();
    void speedtouchBuildsNothing();
    void missingPackagesComeFromTheDisc();

private:
    void layOutSystem(const QString &machine);
    void layOutInstall();
    TextSession *startTool();
    // Starts the tool, answers the dialogue and plugs the modem in.
    TextSession *configure(int vendor, int product);
    void answerDialogue(TextSession &session, const QByteArray &login = "jan.kowalski@neostrada.pl");
    bool plugModem(TextSession &session, int vendor, int product);

    QScopedPointer<PrivateBus> m_bus;
    QScopedPointer<SysRoot> m_root;
    QScopedPointer<FakeCommands> m_fakes;
    QScopedPointer<QTemporaryDir> m_install;
    QStringList m_plugged;
    int m_devices = 0;
};

void TestTextMode::initTestCase()
{
    if (geteuid() != 0)
        QSKIP("the configuration tool runs only as root");
    m_bus.reset(new PrivateBus);
    QVERIFY2(m_bus->isValid(), qPrintable(m_bus->errorString()));
    QVERIFY2(m_bus->startSimulatedHal(), qPrintable(m_bus->errorString()));
}

void TestTextMode::init()
{
    m_root.reset(new SysRoot);
    m_fakes.reset(new FakeCommands(*m_root));
    m_install.reset(new QTemporaryDir);
    layOutInstall();
}

void TestTextMode::cleanup()
{
    for (const QString &udi : qAsConst(m_plugged))
        m_bus->unplug(udi);
    m_plugged.clear();
    m_fakes.reset();
    m_root.reset();
}

// The installed tool: the program with its configs, firmware and driver archives beside it.
void TestTextMode::layOutInstall()
{
    const QString dir = m_install->path();
    QVERIFY(QFile::copy(QStringLiteral(KORVIX_BUILD_BIN "/korvix"), dir + QStringLiteral("/korvix")));
    QVERIFY(ConfigFixture::layOutInstall(dir));
}

// An Ubuntu 7.10 system with kernel 2.6.22, the bus and HAL init scripts, and the PPP package.
void TestTextMode::layOutSystem(const QString &machine)
{
    QVERIFY(ConfigFixture::layOutSystem(*m_root, *m_fakes, machine));
}

TextSession *TestTextMode::startTool()
{
    QProcessEnvironment env = m_root->environment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return new TextSession(m_install->path() + QStringLiteral("/korvix"), {QStringLiteral("-c")}, env);
}

TextSession *TestTextMode::configure(int vendor, int product)
{
    TextSession *session = startTool();
    answerDialogue(*session);
    if (!QTest::currentTestFailed() && !plugModem(*session, vendor, product))
        QTest::qFail("the tool did not take the modem", __FILE__, __LINE__);
    return session;
}

void TestTextMode::answerDialogue(TextSession &session, const QByteArray &login)
{
    QVERIFY(session.waitFor("Enter login:"));
    session.send(login);
    QVERIFY(session.waitFor("Enter password:"));
    session.send("tajne\"haslo\\1");
    QVERIFY(session.waitFor("Please choose a country:"));
    const int country = session.menuNumber(QStringLiteral("Polska"));
    QVERIFY(country > 0);
    session.send(QByteArray::number(country));
    QVERIFY(session.waitFor("Please choose a service:"));
    const int service = session.menuNumber(QStringLiteral("Neostrada TP"));
    QVERIFY(service > 0);
    session.send(QByteArray::number(service));
    QVERIFY(session.waitFor("Are the above settings correct?"));
    session.send("1");
}

// Plugs the modem in once the tool asks for it. The tool listens only from its request on, and
// the request may reach us a moment before it listens, so an unanswered plug is tried again.
bool TestTextMode::plugModem(TextSession &session, int vendor, int product)
{
    if (!session.waitFor("Please plug your modem in"))
        return false;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QString udi = m_bus->plugUsbDevice(
            QStringLiteral("usb_device_%1_%2_%3").arg(vendor, 4, 16, QLatin1Char('0')).arg(product, 4, 16, QLatin1Char('0')).arg(++m_devices),
            vendor, product);
        if (udi.isEmpty())
            return false;
        m_plugged << udi;
        if (session.waitFor("Basic packages from CD", 9000))
            return true;
        m_bus->unplug(udi);
        m_plugged.removeAll(udi);
    }
    return false;
}

void TestTextMode::dialogue_data()
{
    QTest::addColumn<QList<QByteArray>>("answers");
    QTest::addColumn<QList<QByteArray>>("expected"); // in this order in the output
    QTest::addColumn<int>("countryLists");
    QTest::addColumn<QByteArray>("finalLogin");

    // Placeholders: %P is the number of Polska, %N of Neostrada TP.
    QTest::addRow("country as text and out of range asks again without the list")
        << QList<QByteArray>{"user", "pass", "Polska", "999", "%P", "%N", "1"}
        << QList<QByteArray>{"Please choose a country:", "Please choose a country:",
                             "Please choose a country:", "Please choose a service:"}
        << 1 << QByteArray("user");
    QTest::addRow("service 0, empty and text go back to the countries")
        << QList<QByteArray>{"user", "pass", "%P", "0", "%P", "", "%P", "abc", "%P", "%N", "1"}
        << QList<QByteArray>{"0. Back and choose another country", "Please choose a country:"}
        << 4 << QByteArray("user");
    QTest::addRow("answer 2 asks for the account again, 3 for the country")
        << QList<QByteArray>{"user", "pass", "%P", "%N", "2", "other", "word", "3", "%P", "%N", "7", "1"}
        << QList<QByteArray>{"Service login:\tuser.", "Enter login:", "Service login:\tother.",
                             "Please choose a country:", "Service login:\tother.",
                             "Service login:\tother."}
        << 2 << QByteArray("other");
    QTest::addRow("empty and control-character logins are asked again")
        << QList<QByteArray>{"", "a\tb", "user", "pass", "%P", "%N", "1"}
        << QList<QByteArray>{"Login can not be empty!", "control characters", "Enter password:"}
        << 1 << QByteArray("user");
    QTest::addRow("text outside Latin-1 is refused")
        << QList<QByteArray>{"\xc5\x82ukasz", "lukasz", "pass", "%P", "%N", "1"}
        << QList<QByteArray>{"Latin-1", "Enter password:"} << 1 << QByteArray("lukasz");
    // 98 bytes are kept, the 99th is dropped as if it were the line end, the rest is the password.
    QTest::addRow("a line over 99 bytes is cut")
        << QList<QByteArray>{QByteArray(98, 'u') + "XYZ", "%P", "%N", "1"}
        << QList<QByteArray>{"Enter password:", "Service password:\tYZ."} << 1 << QByteArray(98, 'u');
}

void TestTextMode::dialogue()
{
    QFETCH(QList<QByteArray>, answers);
    QFETCH(QList<QByteArray>, expected);
    QFETCH(int, countryLists);
    QFETCH(QByteArray, finalLogin);
    layOutSystem(QStringLiteral("i686"));

    QScopedPointer<TextSession> session(startTool());
    QVERIFY(session->waitFor("Enter login:"));
    // Answers go in one by one, each after the question it answers has been asked.
    for (QByteArray answer : answers) {
        if (answer == "%P" || answer == "%N") {
            QVERIFY(session->waitFor(answer == "%P" ? "Please choose a country:" : "Please choose a service:"));
            const int number = session->menuNumber(answer == "%P" ? QStringLiteral("Polska")
                                                                  : QStringLiteral("Neostrada TP"));
            QVERIFY(number > 0);
            answer = QByteArray::number(number);
        }
        session->send(answer);
    }
    QVERIFY(session->waitFor("Please plug your modem in"));
    session->kill();

    const QByteArray out = session->output();
    int at = 0;
    for (const QByteArray &text : expected) {
        at = out.indexOf(text, at);
        QVERIFY2(at >= 0, text.constData());
        at += text.size();
    }
    QCOMPARE(out.count("# 1.  Argentina"), countryLists);

    // The line data reach the daemon's settings when the worker is created.
    QSettings settings(m_root->path(QStringLiteral("/opt/korvix/.daemon_ng.ini")), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("protocol")).toString(), QStringLiteral("PPPoA"));
    QCOMPARE(settings.value(QStringLiteral("vpi")).toInt(), 0);
    QCOMPARE(settings.value(QStringLiteral("vci")).toInt(), 35);
    QCOMPARE(settings.value(QStringLiteral("service")).toString(), QStringLiteral("Neostrada TP"));
    QCOMPARE(settings.value(QStringLiteral("connect_at_boot")).toBool(), false);
    QVERIFY(out.contains("Service login:\t" + finalLogin + "."));
}

void TestTextMode::sagemOnOldKernelBuildsTheDriver()
{
    layOutSystem(QStringLiteral("i686"));
    QScopedPointer<TextSession> session(configure(0x1110, 0x9041));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(session->waitForExit());
    QVERIFY2(!session->crashed() && session->exitCode() == 0, session->errors().right(2000).constData());

    const QByteArray out = session->output();
    for (const char *text : {"# Sagem F@st 800 E4", "#   Kernel: 2.6.22-14-generic", "#   Compiling driver...",
                             "#   Installing driver", "# Creating scripts...", "# Setting OpenDSN as the default DNS servers...",
                             "# Running the Korvix Daemon..."})
        QVERIFY2(out.contains(text), (QByteArray(text) + " in:\n" + out.right(1500)).constData());
    QVERIFY(!out.contains("failed"));
    QVERIFY(!out.contains("Could not write"));

    // The driver was built from the shipped archive and installed for the running kernel.
    QVERIFY(m_root->read(QStringLiteral("/lib/modules/2.6.22-14-generic/kernel/drivers/usb/atm/ueagle-atm.ko"))
                .contains("static const char"));
    QCOMPARE(m_root->read(QStringLiteral("/lib/firmware/ueagle-atm/ueagle.bin")), QByteArray("firmware"));
    QCOMPARE(m_root->read(QStringLiteral("/lib/firmware/speedtch.bin")), QByteArray("firmware"));

    const QByteArray peer = m_root->read(QStringLiteral("/etc/ppp/peers/korvix"));
    QVERIFY(peer.contains("plugin pppoatm.so 0.35"));
    QVERIFY(peer.contains("jan.kowalski@neostrada.pl"));
    QVERIFY(m_root->read(QStringLiteral("/etc/ppp/peers/korvix_unicorn")).contains("nic-dsl0"));
    for (const char *secrets : {"/etc/ppp/pap-secrets", "/etc/ppp/chap-secrets"}) {
        const QByteArray content = m_root->read(QString::fromLatin1(secrets));
        QVERIFY2(content.contains("\"jan.kowalski@neostrada.pl\""), secrets);
        QVERIFY2(content.contains("tajne\\\"haslo\\\\1"), content.constData());
        QCOMPARE(m_root->mode(QString::fromLatin1(secrets)), 0400);
    }
    QVERIFY(m_root->read(QStringLiteral("/etc/modprobe.d/options")).contains("options unicorn_usb_eth"));
    QCOMPARE(m_root->read(QStringLiteral("/etc/resolv.conf")),
             QByteArray("nameserver 208.67.222.222\nnameserver 208.67.220.220\n"));
    QCOMPARE(m_root->read(QStringLiteral("/etc/resolv.conf_korvix")),
             QByteArray("search home\nnameserver 192.168.1.1\n"));
    QCOMPARE(m_root->mode(QStringLiteral("/etc/ppp/options")), 0400);
    QCOMPARE(m_root->mode(QStringLiteral("/etc/ppp/peers/korvix")), 0444);
    QCOMPARE(m_root->mode(QStringLiteral("/etc/ppp/peers/korvix_unicorn")), 0444);
    QVERIFY(QFileInfo(m_root->path(QStringLiteral("/etc/rc2.d/S90korvixd"))).isSymLink());
    QVERIFY(QFileInfo(m_root->path(QStringLiteral("/etc/rc0.d/K90korvixd"))).isSymLink());

    QSettings settings(m_root->path(QStringLiteral("/opt/korvix/.daemon_ng.ini")), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("protocol")).toString(), QStringLiteral("PPPoA"));
    QCOMPARE(settings.value(QStringLiteral("vpi")).toInt(), 0);
    QCOMPARE(settings.value(QStringLiteral("vci")).toInt(), 35);
    QCOMPARE(settings.value(QStringLiteral("service")).toString(), QStringLiteral("Neostrada TP"));
    QCOMPARE(settings.value(QStringLiteral("connect_at_boot")).toBool(), false);
    QCOMPARE(settings.value(QStringLiteral("connect_at_modem_plug")).toBool(), false);
    QCOMPARE(settings.value(QStringLiteral("modem")).toString(), QStringLiteral("Sagem F@st 800 E4"));
    QCOMPARE(settings.value(QStringLiteral("vendor_id")).toInt(), 0x1110);
    QCOMPARE(settings.value(QStringLiteral("product_id")).toInt(), 0x9041);
    QVERIFY(settings.value(QStringLiteral("udi")).toString().startsWith(QLatin1String("/org/freedesktop/Hal/devices/")));

    // The commands, in the order a configuration runs them.
    verifyOrder(m_fakes->callLines(),
                {QStringLiteral("dpkg"), QStringLiteral("modprobe -r -f ueagle-atm"),
                 QStringLiteral("modprobe ueagle-atm"), QStringLiteral("/etc/init.d/dbus restart"),
                 QStringLiteral("/etc/init.d/korvixd start")});
    QVERIFY(m_fakes->callsOf(QStringLiteral("apt-get")).isEmpty());
}

void TestTextMode::sagemOnAmd64Stops()
{
    layOutSystem(QStringLiteral("x86_64"));
    QScopedPointer<TextSession> session(configure(0x1110, 0x9041));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(session->waitForExit());
    QVERIFY(!session->crashed());
    QCOMPARE(session->exitCode(), 156);
    QVERIFY(session->output().contains("# Error! Your modem is incompatible with 64 bit architecture.\nIf you want "
                                       "to use this modem, you have to install 32 bit\nversion of your system. "
                                       "Aborting...\n"));
    for (const char *file : {"/etc/ppp/peers/korvix", "/etc/ppp/pap-secrets", "/etc/ppp/chap-secrets",
                             "/etc/ppp/peers/korvix_unicorn"})
        QVERIFY2(!m_root->exists(QString::fromLatin1(file)), file);
    QCOMPARE(m_root->read(QStringLiteral("/etc/resolv.conf")), QByteArray("search home\nnameserver 192.168.1.1\n"));
    QVERIFY(m_fakes->callsOf(QStringLiteral("modprobe")).isEmpty());
}

void TestTextMode::speedtouchBuildsNothing()
{
    layOutSystem(QStringLiteral("i686"));
    m_fakes->setAnswer(QStringLiteral("dpkg"), dpkgListingWithoutBuildTools);
    QScopedPointer<TextSession> session(configure(0x06b9, 0x4061));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(session->waitForExit());
    QVERIFY(!session->crashed());
    QCOMPARE(session->exitCode(), 0);

    const QByteArray out = session->output();
    QVERIFY(!out.contains("Installing development packages..."));
    QVERIFY(!out.contains("Compiling driver"));
    QVERIFY(!out.contains("Waiting for disc..."));
    QCOMPARE(m_root->read(QStringLiteral("/lib/modules/2.6.22-14-generic/kernel/drivers/usb/atm/ueagle-atm.ko")),
             QByteArray("old module"));
    QVERIFY(!m_root->exists(QStringLiteral("/tmp/ueagle-atm-1.4")));
    for (const QString &call : m_fakes->callLines())
        QVERIFY2(!call.contains(QLatin1String("build-essential")), qPrintable(call));
    QVERIFY(m_fakes->callLines().contains(QStringLiteral("modprobe speedtch")));
}

void TestTextMode::missingPackagesComeFromTheDisc()
{
    layOutSystem(QStringLiteral("i686"));
    m_fakes->setAnswer(QStringLiteral("dpkg"), dpkgListingWithoutBuildTools);
    m_fakes->setScript(QStringLiteral("apt-cache"), "echo 'W: Unable to locate package build-essential' >&2\n");
    QScopedPointer<TextSession> session(configure(0x1110, 0x9041));
    if (QTest::currentTestFailed())
        return;

    QVERIFY(session->waitFor("No volumes available."));
    QVERIFY(session->waitFor("Please insert a disc into drive and press Enter to refresh the list"));
    const QString disc = m_bus->insertDisc(QStringLiteral("volume_label_Ubuntu_7_10"), QStringLiteral("/dev/sr0"),
                                           QStringLiteral("Ubuntu 7.10 i386"));
    QVERIFY(!disc.isEmpty());
    m_plugged << disc;
    session->send("");
    QVERIFY(session->waitFor("# 1. Ubuntu 7.10 i386 /dev/sr0"));
    QVERIFY(session->waitFor("# 2. Refresh the volumes list"));
    QVERIFY(session->waitFor("Choose a volume:"));
    session->send("1");
    QVERIFY(session->waitForExit());
    QVERIFY(!session->crashed());

    const QString mountPoint = m_root->path(QStringLiteral("/tmp/korvix_mnt"));
    const QStringList calls = m_fakes->callLines();
    QVERIFY2(calls.contains(QStringLiteral("mount /dev/sr0 ") + mountPoint), qPrintable(calls.join(QLatin1Char('|'))));
    bool cdromAdded = false;
    for (const QStringList &call : m_fakes->callsOf(QStringLiteral("apt-cdrom")))
        cdromAdded = cdromAdded || (call.contains(QStringLiteral("add")) && call.contains(mountPoint));
    QVERIFY2(cdromAdded, qPrintable(calls.join(QLatin1Char('|'))));
    verifyOrder(calls, {QStringLiteral("dpkg -l"), QStringLiteral("mount /dev/sr0"),
                        QStringLiteral("apt-cache showpkg build-essential"), QStringLiteral("apt-cdrom"),
                        QStringLiteral("apt-get install"), QStringLiteral("modprobe -r -f ueagle-atm"),
                        QStringLiteral("modprobe ueagle-atm"), QStringLiteral("/etc/init.d/dbus restart"),
                        QStringLiteral("/etc/init.d/korvixd start")});
    bool installed = false;
    for (const QStringList &call : m_fakes->callsOf(QStringLiteral("apt-get")))
        installed = installed || call.contains(QStringLiteral("build-essential"));
    QVERIFY(installed);
}

QTEST_GUILESS_MAIN(TestTextMode)
#include "tst_textmode.moc"
