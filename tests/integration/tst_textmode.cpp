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
#include <sys/resource.h>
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
    void menusGoBackAndForthWithoutLimit();
    void providerDatabaseBesideTheProgram();
    void dialogue_data();
    void dialogue();
    void lastAnswerWithoutLineFeed();
    void sagemOnOldKernelBuildsTheDriver();
    void sagemOnAmd64Stops();
    void speedtouchBuildsNothing();
    void unwritableFilesFailTheRun_data();
    void unwritableFilesFailTheRun();
    void missingPackagesComeFromTheDisc();
    void unsignedDiscOnlyWhenAgreed_data();
    void unsignedDiscOnlyWhenAgreed();
    void discAnswersThatNoLongerFitAskAgain();
    void currentDebian_data();
    void currentDebian();
    void currentDebianAsksForDiscWhenPackagesAreUnavailable();

private:
    void layOutSystem(const QString &machine);
    void layOutDebian12(const QString &pppPlugin);
    void layOutInstall();
    TextSession *startTool();
    // Starts the tool, answers the dialogue and plugs the modem in.
    TextSession *configure(int vendor, int product);
    void answerDialogue(TextSession &session, const QByteArray &login = "jan.kowalski@neostrada.pl");
    // taken: what the tool prints once it has the modem.
    bool plugModem(TextSession &session, int vendor, int product,
                   const QByteArray &taken = "Basic packages from CD");
    void insertAndChooseDisc(TextSession &session);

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

// A Debian 12 machine as a user has it today: kernel 6.1 on x86_64, systemd, resolv.conf managed
// by resolved, no init scripts, none of the connection's packages installed. The package
// sources offer everything but the firmware, whose component is not enabled.
void TestTextMode::layOutDebian12(const QString &pppPlugin)
{
    m_root->setKernel(QStringLiteral("6.1.0-18-amd64"), QStringLiteral("x86_64"));
    m_root->write(QStringLiteral("/etc/debian_version"), "12.5\n");
    m_root->write(QStringLiteral("/usr/lib/os-release"),
                  "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
                  "VERSION_ID=\"12\"\nVERSION=\"12 (bookworm)\"\nID=debian\n");
    m_root->symlink(QStringLiteral("../usr/lib/os-release"), QStringLiteral("/etc/os-release"));
    m_root->mkdir(QStringLiteral("/run/systemd/system"));
    m_root->write(QStringLiteral("/run/systemd/resolve/stub-resolv.conf"),
                  "nameserver 127.0.0.53\noptions edns0 trust-ad\nsearch .\n");
    m_root->symlink(QStringLiteral("../run/systemd/resolve/stub-resolv.conf"),
                    QStringLiteral("/etc/resolv.conf"));
    m_root->mkdir(QStringLiteral("/tmp"));
    QFile::setPermissions(m_root->path(QStringLiteral("/tmp")), QFileDevice::Permissions(0x7777));
    m_root->write(QStringLiteral("/var/lib/dpkg/lock"), QByteArray(), 0640);
    m_root->mkdir(QStringLiteral("/etc/ppp/peers"));
    m_root->mkdir(QStringLiteral("/etc/modprobe.d"));
    m_root->write(pppPlugin, "ELF");
    m_fakes->setAnswer(
        QStringLiteral("dpkg"),
        "||/ Name                Version        Description\n"
        "+++-===================-==============-===================================\n"
        "ii  iproute2            6.1.0-3        networking and traffic control tools\n");
    // apt 2.x prints nothing for a name it does not know.
    m_fakes->setScript(
        QStringLiteral("apt-cache"),
        "shift\nfor p in \"$@\"; do\n"
        "  [ \"$p\" = firmware-misc-nonfree ] || printf 'Package: %s\\nVersions: \\n' \"$p\"\n"
        "done\n");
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
bool TestTextMode::plugModem(TextSession &session, int vendor, int product, const QByteArray &taken)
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
        if (session.waitFor(taken, 9000))
            return true;
        m_bus->unplug(udi);
        m_plugged.removeAll(udi);
    }
    return false;
}

// Back from the services to the countries thousands of times, on a small stack: the dialogue
// loops, it does not recurse.
void TestTextMode::menusGoBackAndForthWithoutLimit()
{
    layOutSystem(QStringLiteral("i686"));
    struct rlimit previous;
    getrlimit(RLIMIT_STACK, &previous);
    struct rlimit small = previous;
    small.rlim_cur = 1024 * 1024;
    setrlimit(RLIMIT_STACK, &small);
    QScopedPointer<TextSession> session(startTool());
    setrlimit(RLIMIT_STACK, &previous);

    QVERIFY(session->waitFor("Enter login:"));
    session->send("jan");
    QVERIFY(session->waitFor("Enter password:"));
    session->send("haslo");
    QVERIFY(session->waitFor("Please choose a country:"));
    const QByteArray country = QByteArray::number(session->menuNumber(QStringLiteral("Polska")));
    session->send(country);
    QVERIFY(session->waitFor("Please choose a service:"));
    const QByteArray service = QByteArray::number(session->menuNumber(QStringLiteral("Neostrada TP")));
    session->send(QByteArray("0\n" + country + '\n').repeated(3000) + service);
    QVERIFY(session->waitFor("Are the above settings correct?", 90000));
    QVERIFY(!session->crashed());
    session->kill();
}

// A broken database beside the program gives way to the built-in one; a provider whose line
// settings are out of range is refused with the reason, and the question is asked again.
void TestTextMode::providerDatabaseBesideTheProgram()
{
    layOutSystem(QStringLiteral("i686"));
    const QString beside = m_install->path() + QStringLiteral("/configs/services.xml");
    QFile file(beside);
    QVERIFY(file.open(QIODevice::WriteOnly)); // empty
    file.close();
    QScopedPointer<TextSession> session(startTool());
    QVERIFY(session->waitFor("cannot be used"));
    QVERIFY(session->waitFor("Enter login:"));
    session->kill();

    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<address_book><country code=\"Polska\">"
               "<service name=\"Hex\"><vpi>0x8</vpi><vci>35</vci><protocol>pppoa</protocol></service>"
               "<service name=\"Neostrada TP\"><vpi>0</vpi><vci>35</vci><protocol> PPPoA </protocol>"
               "</service></country></address_book>");
    file.close();
    session.reset(startTool());
    QVERIFY(session->waitFor("Enter login:"));
    session->send("jan");
    QVERIFY(session->waitFor("Enter password:"));
    session->send("haslo");
    QVERIFY(session->waitFor("Please choose a country:"));
    QVERIFY(!session->output().contains("cannot be used"));
    session->send("1");
    QVERIFY(session->waitFor("Please choose a service:"));
    session->send("1");
    QVERIFY(session->waitFor("unusable line settings for Hex"));
    QVERIFY(session->waitFor("Please choose a service:"));
    session->send("2");
    QVERIFY(session->waitFor("Are the above settings correct?"));
    session->send("1");
    QVERIFY(session->waitFor("Please plug your modem in"));
    QVERIFY(session->errors().contains("0, 0, 35")); // PPPoA, VPI, VCI as the worker gets them
    session->kill();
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
        << QList<QByteArray>{"Login cannot be empty!", "control characters", "Enter password:"}
        << 1 << QByteArray("user");
    QTest::addRow("text outside Latin-1 is refused")
        << QList<QByteArray>{"\xc5\x82ukasz", "lukasz", "pass", "%P", "%N", "1"}
        << QList<QByteArray>{"Latin-1", "Enter password:"} << 1 << QByteArray("lukasz");
    // 98 bytes are kept, the 99th is dropped as if it were the line end, the rest is the password.
    QTest::addRow("a line over 99 bytes is cut")
        << QList<QByteArray>{QByteArray(98, 'u') + "XYZ", "%P", "%N", "1"}
        << QList<QByteArray>{"Enter password:", "Service password:\tYZ."} << 1 << QByteArray(98, 'u');
    QTest::addRow("a password naming a file is refused")
        << QList<QByteArray>{"user", "@/etc/shadow", "p@ss", "%P", "%N", "1"}
        << QList<QByteArray>{"must not begin with \"@\"", "Enter password:", "Service password:\tp@ss."}
        << 1 << QByteArray("user");
    QTest::addRow("a NUL is refused like any control character")
        << QList<QByteArray>{QByteArray("us\0er", 5), "user", "pass", "%P", "%N", "1"}
        << QList<QByteArray>{"control characters", "Enter password:"} << 1 << QByteArray("user");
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

// Answers piped from a file whose last line has no line feed: the last answer is whole.
void TestTextMode::lastAnswerWithoutLineFeed()
{
    layOutSystem(QStringLiteral("i686"));
    QScopedPointer<TextSession> session(startTool());
    QVERIFY(session->waitFor("Enter login:"));
    session->send("user");
    session->send("pass");
    QVERIFY(session->waitFor("Please choose a country:"));
    session->send(QByteArray::number(session->menuNumber(QStringLiteral("Polska"))));
    QVERIFY(session->waitFor("Please choose a service:"));
    session->send(QByteArray::number(session->menuNumber(QStringLiteral("Neostrada TP"))), false);
    session->closeInput();
    QVERIFY(session->waitFor("Are the above settings correct?"));
    QVERIFY(session->output().contains("Chosen service:\tNeostrada TP."));
    session->kill();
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
                             "#   Installing driver", "# Creating scripts...", "# Setting OpenDNS as the default DNS servers...",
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

void TestTextMode::unwritableFilesFailTheRun_data()
{
    QTest::addColumn<QString>("blocked"); // a directory stands where this file must go
    QTest::addColumn<QByteArray>("said");
    QTest::addColumn<QByteArray>("step"); // as the closing list names it
    QTest::addRow("connection script") << "/etc/ppp/peers/korvix" << QByteArray("Could not write PPPoA connection script!")
                                       << QByteArray("Writing the connection files");
    QTest::addRow("secrets") << "/etc/ppp/pap-secrets" << QByteArray("Could not write authorization scripts!")
                             << QByteArray("Writing the connection files");
    QTest::addRow("resolv.conf") << "/etc/resolv.conf" << QByteArray("Could not set the DNS servers!")
                                 << QByteArray("Setting the DNS servers");
    QTest::addRow("daemon settings") << "/opt/korvix/.daemon_ng.ini" << QByteArray("Could not write the daemon settings")
                                     << QByteArray("Saving the connection settings");
}

// A file the connection needs that cannot be written is said on the screen and fails the run.
void TestTextMode::unwritableFilesFailTheRun()
{
    QFETCH(QString, blocked);
    QFETCH(QByteArray, said);
    QFETCH(QByteArray, step);
    layOutSystem(QStringLiteral("i686"));
    m_fakes->setAnswer(QStringLiteral("dpkg"), dpkgListingWithoutBuildTools);
    QFile::remove(m_root->path(blocked));
    QVERIFY(m_root->mkdir(blocked + QStringLiteral("/in-the-way")));
    QScopedPointer<TextSession> session(configure(0x06b9, 0x4061));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(session->waitForExit());
    QVERIFY(!session->crashed());
    QVERIFY2(session->output().contains(said), session->output().right(2000).constData());
    QCOMPARE(session->exitCode(), 3);
    // At the end, the failed step once more with what to do, and where the log goes.
    const QByteArray end = session->output().mid(session->output().lastIndexOf("these steps failed"));
    QVERIFY2(end.contains("\n#   - " + step + ": "), end.constData());
    QVERIFY(end.contains("support@korvix.org"));
}

void TestTextMode::insertAndChooseDisc(TextSession &session)
{
    QVERIFY(session.waitFor("No volumes available."));
    QVERIFY(session.waitFor("Please insert a disc into the drive and press Enter to refresh the list."));
    const QString disc =
        m_bus->insertDisc(QStringLiteral("volume_label_Ubuntu_7_10"), QStringLiteral("/dev/sr0"),
                          QStringLiteral("Ubuntu 7.10 i386"));
    QVERIFY(!disc.isEmpty());
    m_plugged << disc;
    session.send("");
    QVERIFY(session.waitFor("# 1. Ubuntu 7.10 i386 /dev/sr0"));
    QVERIFY(session.waitFor("# 2. Refresh the volumes list"));
    QVERIFY(session.waitFor("Choose a volume:"));
    session.send("1");
}

void TestTextMode::unsignedDiscOnlyWhenAgreed_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("installed");
    QTest::addRow("agreed") << QByteArray("1") << true;
    QTest::addRow("refused") << QByteArray("2") << false;
}

// Packages from a disc without a signature are installed only when the user agrees, after being
// told which packages come from the disc and which from elsewhere; asked once for the disc, the
// answer holds for both package lists taken from it.
void TestTextMode::unsignedDiscOnlyWhenAgreed()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, installed);
    layOutSystem(QStringLiteral("i686"));
    // A basic package from the disc as well.
    QFile systems(m_install->path() + QStringLiteral("/configs/system.ini"));
    QVERIFY(systems.open(QIODevice::ReadWrite));
    QByteArray list = systems.readAll();
    const int section = list.indexOf("[Ubuntu_7.10]\n");
    QVERIFY(section >= 0);
    list.replace(list.indexOf("basic_from_cd=\n", section), 15, "basic_from_cd=pppoe\n");
    QVERIFY(systems.seek(0) && systems.write(list) == list.size());
    systems.close();
    m_fakes->setAnswer(QStringLiteral("dpkg"), dpkgListingWithoutBuildTools);
    m_fakes->setScript(QStringLiteral("apt-cache"),
                       "echo 'W: Unable to locate package build-essential' >&2\n");
    m_fakes->setScript(QStringLiteral("apt-get"), ConfigFixture::unsignedDiscApt);
    QScopedPointer<TextSession> session(startTool());
    answerDialogue(*session);
    QVERIFY(plugModem(*session, 0x1110, 0x9041, "Waiting for disc..."));
    insertAndChooseDisc(*session);
    if (QTest::currentTestFailed())
        return;
    for (const QByteArray &text :
         {QByteArray("# These packages cannot be authenticated: pppoe."),
          QByteArray("# The installation disc carries no valid signature"),
          QByteArray("# Where the packages come from:"),
          QByteArray(
              "#   the disc \"Ubuntu 7.10 _Gutsy Gibbon_ - Release i386 (20071016)\": pppoe"),
          QByteArray("#   http://archive.ubuntu.com: dpkg-dev"),
          QByteArray("# Install them without verification?"),
          QByteArray("# 2. No, do not install them.")})
        QVERIFY2(session->waitFor(text),
                 (text + " in:\n" + session->output().right(1500)).constData());
    // Nothing is let through before the answer.
    QTest::qWait(300);
    for (const QStringList &call : m_fakes->callsOf(QStringLiteral("apt-get")))
        QVERIFY(!call.contains(QStringLiteral("--allow-unauthenticated")));
    session->send(answer);
    QVERIFY(session->waitForExit());
    QVERIFY(!session->crashed());

    QStringList installs;
    for (const QStringList &call : m_fakes->callsOf(QStringLiteral("apt-get")))
        if (!call.contains(QStringLiteral("--print-uris")))
            installs << call.join(QLatin1Char(' '));
    const QStringList expected =
        installed ? QStringList{"apt-get install -y pppoe",
                                "apt-get install -y --allow-unauthenticated pppoe",
                                "apt-get install -y build-essential",
                                "apt-get install -y --allow-unauthenticated build-essential"}
                  : QStringList{"apt-get install -y pppoe", "apt-get install -y build-essential"};
    QCOMPARE(installs, expected);
    const QByteArray out = session->output();
    QCOMPARE(out.count("# Install them without verification?"), 1);
    for (const QByteArray &text :
         installed
             ? QList<QByteArray>{"#   Installing without verification, as agreed: pppoe.",
                                 "#   Installing without verification, as agreed: build-essential.",
                                 "# Development packages from CD installed successfully"}
             : QList<QByteArray>{
                   "#   Not installed, as they cannot be authenticated: pppoe.",
                   "#   Not installed, as they cannot be authenticated: build-essential.",
                   "# Development packages from CD installation failed!"})
        QVERIFY2(out.contains(text), (text + " in:\n" + out.right(1500)).constData());
    QCOMPARE(session->exitCode(), installed ? 0 : 3);
}

void TestTextMode::missingPackagesComeFromTheDisc()
{
    layOutSystem(QStringLiteral("i686"));
    m_fakes->setAnswer(QStringLiteral("dpkg"), dpkgListingWithoutBuildTools);
    m_fakes->setScript(QStringLiteral("apt-cache"), "echo 'W: Unable to locate package build-essential' >&2\n");
    QScopedPointer<TextSession> session(configure(0x1110, 0x9041));
    if (QTest::currentTestFailed())
        return;

    insertAndChooseDisc(*session);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(session->waitForExit());
    QVERIFY(!session->crashed());

    const QStringList calls = m_fakes->callLines();
    const QString mountPoint = ConfigFixture::discMountPoint(*m_fakes, *m_root);
    QVERIFY2(!mountPoint.isEmpty(), qPrintable(calls.join(QLatin1Char('|'))));
    bool cdromAdded = false;
    for (const QStringList &call : m_fakes->callsOf(QStringLiteral("apt-cdrom")))
        cdromAdded = cdromAdded || (call.contains(QStringLiteral("add")) && call.contains(mountPoint));
    QVERIFY2(cdromAdded, qPrintable(calls.join(QLatin1Char('|'))));
    verifyOrder(calls,
                {QStringLiteral("dpkg -l"), QStringLiteral("mount /dev/sr0"),
                 QStringLiteral("apt-cache showpkg build-essential"), QStringLiteral("apt-cdrom"),
                 QStringLiteral("apt-get install"), QStringLiteral("modprobe -r -f ueagle-atm"),
                 QStringLiteral("modprobe ueagle-atm"), QStringLiteral("/etc/init.d/dbus restart"),
                 QStringLiteral("/etc/init.d/korvixd start"),
                 QStringLiteral("umount -l ") + mountPoint});
    // The directory made for the disc goes with the run.
    QVERIFY(!QFileInfo::exists(mountPoint));
    bool installed = false;
    for (const QStringList &call : m_fakes->callsOf(QStringLiteral("apt-get")))
        installed = installed || call.contains(QStringLiteral("build-essential"));
    QVERIFY(installed);
}

// A disc taken out before the answer, and one that cannot be mounted, both lead back to the
// question. What another user left at a fixed place in /tmp is never used: each try mounts on a
// new directory of the run's own, which goes again when it is not used.
void TestTextMode::discAnswersThatNoLongerFitAskAgain()
{
    layOutSystem(QStringLiteral("i686"));
    m_fakes->setAnswer(QStringLiteral("dpkg"), dpkgListingWithoutBuildTools);
    m_fakes->setScript(QStringLiteral("apt-cache"), "echo 'W: Unable to locate package build-essential' >&2\n");
    QVERIFY(m_root->mkdir(QStringLiteral("/home/eve/disc")));
    QVERIFY(m_root->symlink(QStringLiteral("/home/eve/disc"), QStringLiteral("/tmp/korvix_mnt")));
    QScopedPointer<TextSession> session(configure(0x1110, 0x9041));
    if (QTest::currentTestFailed())
        return;
    const QString label = QStringLiteral("Ubuntu 7.10 i386");
    const QString id = QStringLiteral("volume_label_Ubuntu_7_10");
    const QString device = QStringLiteral("/dev/sr0");

    QVERIFY(session->waitFor("No volumes available."));
    QString disc = m_bus->insertDisc(id, device, label);
    QVERIFY(!disc.isEmpty());
    session->send("");
    QVERIFY(session->waitFor("Choose a volume:"));
    QVERIFY(m_bus->unplug(disc));
    session->send("1");
    QVERIFY(session->waitFor("The chosen volume is no longer available."));
    QVERIFY(session->waitFor("No volumes available."));

    disc = m_bus->insertDisc(id, device, label);
    QVERIFY(!disc.isEmpty());
    m_plugged << disc;
    m_fakes->setAnswer(QStringLiteral("mount"), "mount: wrong fs type\n", 32);
    session->send("");
    QVERIFY(session->waitFor("Choose a volume:"));
    session->send("1");
    QVERIFY(session->waitFor("could not be mounted"));
    QVERIFY(session->waitFor("Choose a volume:"));
    QCOMPARE(m_fakes->callsOf(QStringLiteral("mount")).size(), 1);
    QVERIFY(!ConfigFixture::discMountPoint(*m_fakes, *m_root).isEmpty());
    QVERIFY(m_fakes->callsOf(QStringLiteral("apt-cdrom")).isEmpty());
    QCOMPARE(QDir(m_root->path(QStringLiteral("/tmp"))).entryList({QStringLiteral("korvix_mnt-*")}),
             QStringList());

    // Where the disc is mounted, and how that directory looks then.
    m_fakes->setScript(QStringLiteral("mount"),
                       "stat -c '%a %u' \"$2\" > \"$KORVIX_SYSROOT/.fakes/mount-dir\"\n");
    session->send("1");
    QVERIFY(session->waitForExit());
    QVERIFY(!session->crashed());
    QCOMPARE(m_fakes->callsOf(QStringLiteral("mount")).size(), 2);
    const QString mountPoint = ConfigFixture::discMountPoint(*m_fakes, *m_root);
    QVERIFY(!mountPoint.isEmpty());
    QCOMPARE(m_root->read(QStringLiteral("/.fakes/mount-dir")),
             "700 " + QByteArray::number(geteuid()) + '\n');
    QVERIFY(QDir(m_root->path(QStringLiteral("/home/eve/disc"))).isEmpty());
    QVERIFY(QFileInfo(m_root->path(QStringLiteral("/tmp/korvix_mnt"))).isSymLink());
}

void TestTextMode::currentDebian_data()
{
    QTest::addColumn<QString>("pppPlugin");
    QTest::addColumn<QByteArray>("pluginLine");
    QTest::addColumn<int>("vendor");
    QTest::addColumn<int>("product");
    QTest::addColumn<QByteArray>("modem");
    QTest::addColumn<QString>("module");
    QTest::addColumn<bool>("pluggedBefore");

    QTest::addRow("Speedtouch plugged in before the start, pppd 2.4.9")
        << "/usr/lib/pppd/2.4.9/rp-pppoe.so" << QByteArray("plugin rp-pppoe.so") << 0x06b9 << 0x4061
        << QByteArray("Thomson Speedtouch 330") << "speedtch" << true;
    // Kernel 6.1 has the Sagem's driver: nothing is built and a 64-bit system is no obstacle.
    QTest::addRow("Sagem on 64-bit 6.1, pppd 2.5")
        << "/usr/lib/x86_64-linux-gnu/pppd/2.5.1/pppoe.so" << QByteArray("plugin pppoe.so")
        << 0x1110 << 0x9041 << QByteArray("Sagem F@st 800 E4") << "ueagle-atm" << false;
}

void TestTextMode::currentDebian()
{
    QFETCH(QString, pppPlugin);
    QFETCH(QByteArray, pluginLine);
    QFETCH(int, vendor);
    QFETCH(int, product);
    QFETCH(QByteArray, modem);
    QFETCH(QString, module);
    QFETCH(bool, pluggedBefore);
    layOutDebian12(pppPlugin);

    QScopedPointer<TextSession> session;
    if (pluggedBefore) {
        const QString udi = m_bus->plugUsbDevice(QStringLiteral("usb_device_%1_%2_early")
                                                     .arg(vendor, 4, 16, QLatin1Char('0'))
                                                     .arg(product, 4, 16, QLatin1Char('0')),
                                                 vendor, product);
        QVERIFY(!udi.isEmpty());
        m_plugged << udi;
        session.reset(startTool());
        answerDialogue(*session);
        // Taken at once, without a plug event and without the settle time of one.
        QVERIFY(session->waitFor("Basic packages from CD", 4000));
    } else {
        session.reset(configure(vendor, product));
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(session->waitForExit());
    QVERIFY2(!session->crashed() && session->exitCode() == 0,
             session->errors().right(2000).constData());

    const QByteArray out = session->output();
    for (const QByteArray &text : QList<QByteArray>{
             "#   Kernel: 6.1.0-18-amd64", "#   System: Debian 12", "# " + modem,
             "# Basic packages from CD installed successfully", "# Running the Korvix Daemon..."})
        QVERIFY2(out.contains(text), (text + " in:\n" + out.right(1500)).constData());
    for (const char *text : {"Waiting for disc...", "Compiling driver", "incompatible",
                             "Could not write", "Restarting the DBus daemon", "Failed to"})
        QVERIFY2(!out.contains(text), (QByteArray(text) + " in:\n" + out.right(1500)).constData());
    // The firmware's component is not enabled: the user is told how to enable it.
    const int firmwareStep = out.indexOf("# Installing firmware packages...\n");
    QVERIFY(firmwareStep > 0);
    QVERIFY2(
        out.indexOf(
            "#   Could not install the firmware packages firmware-misc-nonfree: they are in the "
            "non-free-firmware component",
            firmwareStep) > firmwareStep,
        out.mid(firmwareStep, 400).constData());

    const QStringList calls = m_fakes->callLines();
    const QString all = calls.join(QStringLiteral(" | "));
    QVERIFY2(calls.contains(QStringLiteral("apt-get install -y ppp br2684ctl net-tools psmisc")),
             qPrintable(all));
    // No disc, no driver build, no firmware install attempt, and the bus is never restarted.
    for (const char *never : {"apt-cdrom", "mount", "/etc/init.d/", "systemctl restart dbus"})
        for (const QString &call : calls)
            QVERIFY2(!call.startsWith(QLatin1String(never)),
                     qPrintable(never + QStringLiteral(" in ") + all));
    for (const char *never : {"linux-headers", "build-essential", "apt-get install -y firmware"})
        QVERIFY2(!all.contains(QLatin1String(never)),
                 qPrintable(never + QStringLiteral(" in ") + all));
    verifyOrder(calls,
                {QStringLiteral("apt-cache showpkg ppp br2684ctl net-tools psmisc"),
                 QStringLiteral("apt-get install -y ppp br2684ctl net-tools psmisc"),
                 QStringLiteral("apt-cache showpkg firmware-misc-nonfree"),
                 QStringLiteral("systemctl try-reload-or-restart systemd-resolved.service"),
                 QStringLiteral("modprobe -r -f ") + module, QStringLiteral("modprobe ") + module,
                 QStringLiteral("systemctl reload dbus.service"),
                 QStringLiteral("systemctl enable korvixd.service"),
                 QStringLiteral("systemctl restart korvixd.service")});

    // Module options only in a file current modprobe reads.
    QVERIFY(m_root->read(QStringLiteral("/etc/modprobe.d/korvix.conf"))
                .contains("options unicorn_usb_eth"));
    QVERIFY(!m_root->exists(QStringLiteral("/etc/modprobe.d/options")));
    // The PPPoE plug-in the installed pppd has.
    const QByteArray unicorn = m_root->read(QStringLiteral("/etc/ppp/peers/korvix_unicorn"));
    QVERIFY2(unicorn.contains("\n" + pluginLine + "\n"), unicorn.constData());
    QVERIFY(
        m_root->read(QStringLiteral("/etc/ppp/peers/korvix")).contains("plugin pppoatm.so 0.35"));
    // DNS went to resolved; its stub file and the link stay as they were.
    const QByteArray dropIn =
        m_root->read(QStringLiteral("/etc/systemd/resolved.conf.d/korvix.conf"));
    QVERIFY2(dropIn.contains("[Resolve]\nDNS=208.67.222.222 208.67.220.220\n"), dropIn.constData());
    QVERIFY(QFileInfo(m_root->path(QStringLiteral("/etc/resolv.conf"))).isSymLink());
    QCOMPARE(m_root->read(QStringLiteral("/run/systemd/resolve/stub-resolv.conf")),
             QByteArray("nameserver 127.0.0.53\noptions edns0 trust-ad\nsearch .\n"));
    QVERIFY(!m_root->exists(QStringLiteral("/etc/resolv.conf_korvix")));
    QSettings settings(m_root->path(QStringLiteral("/opt/korvix/.daemon_ng.ini")),
                       QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("modem")).toByteArray(), modem);
}

// No network source knows the packages: only then is the disc asked for, after the check.
void TestTextMode::currentDebianAsksForDiscWhenPackagesAreUnavailable()
{
    layOutDebian12(QStringLiteral("/usr/lib/pppd/2.4.9/rp-pppoe.so"));
    m_fakes->setAnswer(QStringLiteral("apt-cache"), "");
    const QString udi =
        m_bus->plugUsbDevice(QStringLiteral("usb_device_06b9_4061_disc"), 0x06b9, 0x4061);
    QVERIFY(!udi.isEmpty());
    m_plugged << udi;
    QScopedPointer<TextSession> session(startTool());
    answerDialogue(*session);
    QVERIFY(session->waitFor("Waiting for disc..."));
    QVERIFY(session->waitFor("No volumes available."));
    session->kill();
    verifyOrder(m_fakes->callLines(),
                {QStringLiteral("dpkg -l"),
                 QStringLiteral("apt-cache showpkg ppp br2684ctl net-tools psmisc")});
    QVERIFY(m_fakes->callsOf(QStringLiteral("apt-get")).isEmpty());
}

QTEST_GUILESS_MAIN(TestTextMode)
#include "tst_textmode.moc"
