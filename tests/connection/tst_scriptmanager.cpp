// SPDX-License-Identifier: GPL-2.0-or-later
#include "scriptmanager.h"

#include "account.h"
#include "sysroot.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QByteArray pppoeLines = "lock\n"
                              "noipdefault\n"
                              "defaultroute\n"
                              "hide-password\n"
                              "lcp-echo-interval 20\n"
                              "lcp-echo-failure 3\n"
                              "connect /bin/true\n"
                              "noauth\n"
                              "persist\n"
                              "mtu 1492\n"
                              "noaccomp\n"
                              "default-asyncmap\n"
                              "noaccomp\n"
                              "holdoff 4\n"
                              "plugin rp-pppoe.so\n"
                              "nic-nas0\n"
                              "user \"jan@example.pl\"\n";

const QByteArray pppoaLines = "lock\n"
                              "noipdefault\n"
                              "defaultroute\n"
                              "hide-password\n"
                              "lcp-echo-interval 20\n"
                              "lcp-echo-failure 3\n"
                              "connect /bin/true\n"
                              "noauth\n"
                              "persist\n"
                              "mtu 1492\n"
                              "noaccomp\n"
                              "holdoff 4\n"
                              "default-asyncmap\n"
                              "plugin pppoatm.so 0.35\n"
                              "user \"jan@example.pl\"\n";

const QString peer = QStringLiteral("/etc/ppp/peers/korvix");
const QString unicornPeer = QStringLiteral("/etc/ppp/peers/korvix_unicorn");
const QString pap = QStringLiteral("/etc/ppp/pap-secrets");
const QString chap = QStringLiteral("/etc/ppp/chap-secrets");
const QString options = QStringLiteral("/etc/ppp/options");
const QString modprobe = QStringLiteral("/etc/modprobe.d/options");

QString linkTarget(const QString &path) {
    char buffer[4096];
    const ssize_t length = readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
    return length < 0 ? QString() : QFile::decodeName(QByteArray(buffer, int(length)));
}

} // namespace

class tst_ScriptManager : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void replaceAccount_data();
    void replaceAccount();

    void peerFiles();
    void pppoePlugin_data();
    void pppoePlugin();
    void secretsAndOptions();
    void unwritableSecrets_data();
    void unwritableSecrets();
    void missingDirectory();
    void failedWriteKeepsOldFile();
    void accountRoundTrip_data();
    void accountRoundTrip();
    void refusedAccount_data();
    void refusedAccount();
    void parseSecretsLine_data();
    void parseSecretsLine();
    void unicornOption_data();
    void unicornOption();
    void generalFileOperations();
    void permissions();
    void rcDir_data();
    void rcDir();
    void runlevelLinks();
    void runlevelLinksInsideInitDir();
    void ownHalServiceIsLinked();

private:
    QStringList entries(const QString &systemDir) const;
    std::unique_ptr<SysRoot> m_root;
};

void tst_ScriptManager::init() {
    m_root.reset(new SysRoot);
    QVERIFY(m_root->isValid());
    QVERIFY(m_root->mkdir(QStringLiteral("/etc/ppp/peers")));
}

void tst_ScriptManager::cleanup() {
    m_root.reset();
}

QStringList tst_ScriptManager::entries(const QString &systemDir) const {
    return QDir(m_root->path(systemDir))
        .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                   QDir::Name);
}

void tst_ScriptManager::peerFiles() {
    ScriptManager manager;
    const QString login = QStringLiteral("jan@example.pl");

    QVERIFY(manager.writePPPoEScript(login));
    QCOMPARE(m_root->read(peer), pppoeLines);
    QCOMPARE(m_root->mode(peer), 0444);

    // Replaced as a whole: nothing of the PPPoE file remains.
    QVERIFY(manager.writePPPoAScript(0, 35, login));
    QCOMPARE(m_root->read(peer), pppoaLines);

    QVERIFY(manager.writeUnicornScript(login));
    QByteArray unicorn = pppoeLines;
    unicorn.replace("nic-nas0", "nic-dsl0");
    QCOMPARE(m_root->read(unicornPeer), unicorn);
    QCOMPARE(m_root->mode(unicornPeer), 0444);

    QVERIFY(manager.writePPPoAScript(8, 65535, login));
    QVERIFY(m_root->read(peer).contains("\nplugin pppoatm.so 8.65535\n"));

    // No temporary files are left beside the peers.
    QCOMPARE(entries(QStringLiteral("/etc/ppp/peers")),
             (QStringList{QStringLiteral("korvix"), QStringLiteral("korvix_unicorn")}));
}

void tst_ScriptManager::pppoePlugin_data()
{
    QTest::addColumn<QStringList>("plugins");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("no pppd plug-in directory") << QStringList{} << QByteArray("rp-pppoe.so");
    QTest::newRow("pppd 2.4.9 on Debian 12")
        << QStringList{"/usr/lib/pppd/2.4.9/rp-pppoe.so", "/usr/lib/pppd/2.4.9/pppoatm.so"}
        << QByteArray("rp-pppoe.so");
    QTest::newRow("pppd 2.5 in the multiarch directory")
        << QStringList{"/usr/lib/x86_64-linux-gnu/pppd/2.5.1/pppoe.so",
                       "/usr/lib/x86_64-linux-gnu/pppd/2.5.1/pppoatm.so"}
        << QByteArray("pppoe.so");
    QTest::newRow("pppd 2.5 in lib64")
        << QStringList{"/usr/lib64/pppd/2.5.0/pppoe.so"} << QByteArray("pppoe.so");
    QTest::newRow("an older pppd beside still has rp-pppoe.so")
        << QStringList{"/usr/lib/pppd/2.4.9/rp-pppoe.so", "/usr/lib64/pppd/2.5.0/pppoe.so"}
        << QByteArray("rp-pppoe.so");
}

void tst_ScriptManager::pppoePlugin()
{
    QFETCH(QStringList, plugins);
    QFETCH(QByteArray, expected);
    for (const QString &plugin : plugins)
        QVERIFY(m_root->write(plugin, "ELF"));
    ScriptManager manager;
    QVERIFY(manager.writePPPoEScript(QStringLiteral("jan@example.pl")));
    QVERIFY(manager.writeUnicornScript(QStringLiteral("jan@example.pl")));
    for (const QString &file : {peer, unicornPeer}) {
        const QByteArray content = m_root->read(file);
        QVERIFY2(content.contains("\nplugin " + expected + "\n"), content.constData());
        QCOMPARE(content.count("plugin "), 1);
    }
}

void tst_ScriptManager::secretsAndOptions() {
    QVERIFY(m_root->write(pap, "\"old\" * \"one\" *\n# comment\n\"other\" * \"two\" *\n", 0644));
    QVERIFY(m_root->write(options, "lock\nasyncmap 0\n", 0644));

    ScriptManager manager;
    QVERIFY(manager.writeOptionsScript());
    QVERIFY(manager.writeSecretScripts(QStringLiteral("jan"), QStringLiteral("tajne")));

    // Final modes before setScriptsPermissions ever runs.
    QCOMPARE(m_root->mode(pap), 0400);
    QCOMPARE(m_root->mode(chap), 0400);
    QCOMPARE(m_root->mode(options), 0400);

    QCOMPARE(m_root->read(pap), QByteArray("\"jan\" * \"tajne\" *\n"));
    QCOMPARE(m_root->read(chap), QByteArray("\"jan\" * \"tajne\" *\n"));
    QCOMPARE(m_root->read(options), QByteArray("replacedefaultroute\nupdetach\n"));
    QCOMPARE(entries(QStringLiteral("/etc/ppp")),
             (QStringList{QStringLiteral("chap-secrets"), QStringLiteral("options"),
                          QStringLiteral("pap-secrets"), QStringLiteral("peers")}));
}

void tst_ScriptManager::unwritableSecrets_data() {
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<QString>("written");
    QTest::newRow("CHAP") << chap << pap;
    QTest::newRow("PAP") << pap << chap;
}

void tst_ScriptManager::unwritableSecrets() {
    QFETCH(QString, blocked);
    QFETCH(QString, written);
    // A directory in its place cannot be replaced, not even by root.
    QVERIFY(m_root->mkdir(blocked));

    ScriptManager manager;
    QVERIFY(!manager.writeSecretScripts(QStringLiteral("jan"), QStringLiteral("tajne")));
    QVERIFY(!manager.lastError().isEmpty());
    QCOMPARE(m_root->read(written), QByteArray("\"jan\" * \"tajne\" *\n"));
}

void tst_ScriptManager::missingDirectory() {
    QVERIFY(QDir(m_root->path(QStringLiteral("/etc/ppp/peers"))).removeRecursively());
    ScriptManager manager;
    QVERIFY(!manager.writePPPoEScript(QStringLiteral("jan")));
    QVERIFY(!manager.writeUnicornScript(QStringLiteral("jan")));
    QVERIFY(!manager.lastError().isEmpty());
    QVERIFY(!m_root->exists(QStringLiteral("/etc/ppp/peers")));
}

void tst_ScriptManager::failedWriteKeepsOldFile() {
    const QByteArray oldSecrets = "\"old\" * \"secret\" *\n";
    QVERIFY(m_root->write(pap, oldSecrets, 0400));
    QVERIFY(m_root->write(chap, oldSecrets, 0400));
    QVERIFY(m_root->write(peer, "old peer\n", 0444));

    // A file size limit stands for a full disk: writes past it fail part-way, even for root.
    struct rlimit previous;
    QVERIFY(getrlimit(RLIMIT_FSIZE, &previous) == 0);
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = previous;
    limit.rlim_cur = 24;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);

    ScriptManager manager;
    const bool secrets =
        manager.writeSecretScripts(QStringLiteral("jan"), QString(64, QLatin1Char('x')));
    const bool peerFile = manager.writePPPoEScript(QStringLiteral("jan"));

    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previousHandler);

    QVERIFY(!secrets);
    QVERIFY(!peerFile);
    QVERIFY(!manager.lastError().isEmpty());
    QCOMPARE(m_root->read(pap), oldSecrets);
    QCOMPARE(m_root->read(chap), oldSecrets);
    QCOMPARE(m_root->read(peer), QByteArray("old peer\n"));
    QCOMPARE(entries(QStringLiteral("/etc/ppp/peers")), QStringList{QStringLiteral("korvix")});
    QCOMPARE(entries(QStringLiteral("/etc/ppp")),
             (QStringList{QStringLiteral("chap-secrets"), QStringLiteral("pap-secrets"),
                          QStringLiteral("peers")}));
}

void tst_ScriptManager::accountRoundTrip_data() {
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("userLine");
    QTest::addColumn<QString>("readLogin");
    QTest::addColumn<QString>("readPassword");

    QTest::newRow("plain") << "jan"
                           << "tajne" << QByteArray("user \"jan\"") << "jan"
                           << "tajne";
    QTest::newRow("double quote") << "a\"b"
                                  << "p\"w \"" << QByteArray("user \"a\\\"b\"") << "a\"b"
                                  << "p\"w \"";
    QTest::newRow("backslash") << "dom\\jan"
                               << "x\\" << QByteArray("user \"dom\\\\jan\"") << "dom\\jan"
                               << "x\\";
    QTest::newRow("blanks, hash and quote")
        << "jan kowalski"
        << "#'* \"\\\"" << QByteArray("user \"jan kowalski\"") << "jan kowalski"
        << "#'* \"\\\"";
    QTest::newRow("Latin-1") << "zoë"
                             << "café" << QByteArray("user \"zo\xeb\"") << "zoë"
                             << "café";
    QTest::newRow("outside Latin-1") << "łukasz"
                                     << "ОГО" << QByteArray("user \"?ukasz\"") << "?ukasz"
                                     << "???";
    QTest::newRow("empty password") << "jan"
                                    << "" << QByteArray("user \"jan\"") << "jan"
                                    << "";
}

void tst_ScriptManager::accountRoundTrip() {
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QByteArray, userLine);
    QFETCH(QString, readLogin);
    QFETCH(QString, readPassword);

    ScriptManager manager;
    QVERIFY(manager.writeSecretScripts(login, password));
    QVERIFY(manager.writePPPoEScript(login));

    const QByteArray secrets = m_root->read(pap);
    QCOMPARE(secrets.count('\n'), 1);
    QCOMPARE(m_root->read(chap), secrets);
    QString gotLogin, gotPassword;
    QVERIFY(ScriptManager::parseSecretsLine(secrets, &gotLogin, &gotPassword));
    QCOMPARE(gotLogin, readLogin);
    QCOMPARE(gotPassword, readPassword);

    const QList<QByteArray> lines = m_root->read(peer).split('\n');
    QCOMPARE(lines.size(), 18); // seventeen lines and the empty rest after the last line feed
    QCOMPARE(lines.at(16), userLine);
}

void tst_ScriptManager::refusedAccount_data() {
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::newRow("line feed in login") << "jan\n\"evil\" * \"x\" *"
                                        << "tajne";
    QTest::newRow("carriage return in password") << "jan"
                                                 << "taj\rne";
    QTest::newRow("NUL in password") << "jan" << QString(QStringLiteral("taj") + QChar(0) + "ne");
    QTest::newRow("tab in login") << "ja\tn"
                                  << "tajne";
}

void tst_ScriptManager::refusedAccount() {
    QFETCH(QString, login);
    QFETCH(QString, password);
    const QByteArray oldSecrets = "\"old\" * \"secret\" *\n";
    QVERIFY(m_root->write(pap, oldSecrets, 0400));
    QVERIFY(m_root->write(chap, oldSecrets, 0400));
    QVERIFY(m_root->write(peer, "old peer\n", 0444));
    QVERIFY(m_root->write(unicornPeer, "old unicorn\n", 0444));

    ScriptManager manager;
    QVERIFY(!manager.writeSecretScripts(login, password));
    QVERIFY(manager.lastError().contains(QStringLiteral("control character")));
    const bool loginBad = !Account::fitsOneLine(login);
    QCOMPARE(manager.writePPPoEScript(login), !loginBad);
    if (loginBad) {
        QVERIFY(!manager.writePPPoAScript(0, 35, login));
        QVERIFY(!manager.writeUnicornScript(login));
        QCOMPARE(m_root->read(peer), QByteArray("old peer\n"));
        QCOMPARE(m_root->read(unicornPeer), QByteArray("old unicorn\n"));
    }
    QCOMPARE(m_root->read(pap), oldSecrets);
    QCOMPARE(m_root->read(chap), oldSecrets);
}

void tst_ScriptManager::parseSecretsLine_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");

    QTest::newRow("written form") << QByteArray("\"jan\" * \"tajne\" *\n") << true << "jan"
                                  << "tajne";
    QTest::newRow("unquoted, tabs") << QByteArray("jan\t*\ttajne") << true << "jan"
                                    << "tajne";
    QTest::newRow("single quotes") << QByteArray("'a\"b' * 'c d' *") << true << "a\"b"
                                   << "c d";
    QTest::newRow("escapes") << QByteArray("\"a\\\"b\" * \"c\\\\\" *") << true << "a\"b"
                             << "c\\";
    QTest::newRow("empty password") << QByteArray("\"jan\" * \"\" *") << true << "jan"
                                    << "";
    QTest::newRow("leading blanks, CR LF") << QByteArray("  \"jan\" * \"x\" *\r\n") << true << "jan"
                                           << "x";
    QTest::newRow("comment") << QByteArray("# \"jan\" * \"x\" *") << false << ""
                             << "";
    QTest::newRow("blank") << QByteArray("  \n") << false << ""
                           << "";
    QTest::newRow("two words") << QByteArray("\"jan\" *") << false << ""
                               << "";
    QTest::newRow("unterminated quote") << QByteArray("\"jan\" * \"tajne *") << false << ""
                                        << "";
    QTest::newRow("trailing backslash") << QByteArray("\"jan\" * tajne\\") << false << ""
                                        << "";
    // Hand-edited lines, read as the connection reads them.
    QTest::newRow("comment right after a word") << QByteArray("jan#x * tajne") << false << ""
                                                << "";
    QTest::newRow("comment after the password") << QByteArray("jan * tajne#comment *") << true
                                                << "jan" << "tajne";
    QTest::newRow("# inside quotes") << QByteArray("\"j#n\" * \"ta#jne\"") << true << "j#n"
                                     << "ta#jne";
    QTest::newRow("pppd escapes in quotes")
        << QByteArray("\"a\\sb\" * \"\\101\\x42\\t\\q\\7\" *") << true << "a b"
        << QString::fromLatin1("AB\tq\x07");
}

void tst_ScriptManager::parseSecretsLine() {
    QFETCH(QByteArray, line);
    QFETCH(bool, ok);
    QFETCH(QString, login);
    QFETCH(QString, password);
    QString gotLogin = QStringLiteral("unchanged"), gotPassword = QStringLiteral("unchanged");
    QCOMPARE(ScriptManager::parseSecretsLine(line, &gotLogin, &gotPassword), ok);
    if (ok) {
        QCOMPARE(gotLogin, login);
        QCOMPARE(gotPassword, password);
    }
}

void tst_ScriptManager::unicornOption_data() {
    QTest::addColumn<QByteArray>("before"); // null: no file
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QByteArray>("after");

    const QByteArray pppoa =
        "options unicorn_usb_eth ActivationMode=3 VPI=8 VCI=35 PROTOCOL=pppoatm ENCAPS=vc-encaps\n";
    const QByteArray pppoe =
        "options unicorn_usb_eth ActivationMode=3 VPI=8 VCI=35 PROTOCOL=pppoe ENCAPS=llcc-encaps\n";

    QTest::newRow("missing file") << QByteArray() << 0 << pppoa;
    QTest::newRow("replace, keep others")
        << QByteArray("alias eth0 e100\noptions unicorn_usb_eth VPI=0\noptions snd x=1\n"
                      "options unicorn_usb_eth old\n")
        << 1 << QByteArray("alias eth0 e100\noptions snd x=1\n") + pppoe;
    QTest::newRow("no final line feed")
        << QByteArray("alias eth0 e100") << 0 << QByteArray("alias eth0 e100\n") + pppoa;
    QTest::newRow("empty file") << QByteArray("") << 7 << pppoe;
}

void tst_ScriptManager::unicornOption() {
    QFETCH(QByteArray, before);
    QFETCH(int, protocol);
    QFETCH(QByteArray, after);
    QVERIFY(m_root->mkdir(QStringLiteral("/etc/modprobe.d")));
    if (!before.isNull())
        QVERIFY(m_root->write(modprobe, before, 0640));

    ScriptManager manager;
    int vpi = 8, vci = 35;
    manager.writeUnicornOption(modprobe, vpi, vci, protocol);
    QCOMPARE(m_root->read(modprobe), after);
    QCOMPARE(m_root->mode(modprobe), before.isNull() ? 0644 : 0640);
}

void tst_ScriptManager::generalFileOperations() {
    const QString file = QStringLiteral("/etc/modules");
    QVERIFY(m_root->write(file, "snd-pcm\nusbcore autosuspend=1", 0600));
    ScriptManager manager;

    // A substring of an existing line counts as present.
    QTest::ignoreMessage(QtDebugMsg, "ScriptManager::writeToFile(): There is already such line.");
    manager.writeToFile(file, QStringLiteral("usbcore"));
    QCOMPARE(m_root->read(file), QByteArray("snd-pcm\nusbcore autosuspend=1"));

    manager.writeToFile(file, QStringLiteral("speedtch"));
    QCOMPARE(m_root->read(file), QByteArray("snd-pcm\nusbcore autosuspend=1\nspeedtch\n"));
    QCOMPARE(m_root->mode(file), 0600);

    manager.writeToFile(QStringLiteral("/etc/missing"), QStringLiteral("x"));
    QVERIFY(!m_root->exists(QStringLiteral("/etc/missing")));

    manager.replaceInFile(file, QStringLiteral("s"), QStringLiteral("S"));
    QCOMPARE(m_root->read(file), QByteArray("Snd-pcm\nuSbcore autoSuSpend=1\nSpeedtch\n\n"));

    QTest::ignoreMessage(QtWarningMsg, "ScriptManager::replaceInFile(): couldn't open file "
                                       "\"/etc/missing\" in read only mode!");
    manager.replaceInFile(QStringLiteral("/etc/missing"), QStringLiteral("a"), QStringLiteral("b"));
    QVERIFY(!m_root->exists(QStringLiteral("/etc/missing")));

    QVERIFY(m_root->write(file, "a\nb\na\na\nab\nc\na", 0600));
    manager.removeFromFile(file, QStringLiteral("a"));
    QCOMPARE(m_root->read(file), QByteArray("b\nab\nc\na"));
    manager.removeFromFile(file, QString());
    QCOMPARE(m_root->read(file), QByteArray("b\nab\nc\na"));
}

void tst_ScriptManager::permissions() {
    const QList<QPair<QString, int>> expected = {
        {options, 0400}, {pap, 0400},         {chap, 0400},
        {peer, 0444},    {unicornPeer, 0444}, {QStringLiteral("/etc/init.d/korvixd"), 0751}};
    for (const auto &entry : expected)
        QVERIFY(m_root->write(entry.first, "x\n", 0666));
    // Missing files are skipped without being created.
    QVERIFY(QFile::remove(m_root->path(unicornPeer)));

    ScriptManager manager;
    manager.setScriptsPermissions();
    for (const auto &entry : expected) {
        if (entry.first == unicornPeer)
            QVERIFY(!m_root->exists(unicornPeer));
        else
            QCOMPARE(m_root->mode(entry.first), entry.second);
    }
}

void tst_ScriptManager::rcDir_data() {
    QTest::addColumn<QStringList>("dirs");
    QTest::addColumn<QString>("expected");
    QTest::newRow("/etc") << QStringList{"/etc/rc3.d"} << "/etc";
    QTest::newRow("/etc/init.d") << QStringList{"/etc/init.d/rc3.d"} << "/etc/init.d";
    QTest::newRow("both") << QStringList{"/etc/rc3.d", "/etc/init.d/rc3.d"} << "/etc/init.d";
    QTest::newRow("neither") << QStringList{"/etc/rc2.d"} << "";
}

void tst_ScriptManager::rcDir() {
    QFETCH(QStringList, dirs);
    QFETCH(QString, expected);
    for (const QString &dir : dirs)
        QVERIFY(m_root->mkdir(dir));
    QVERIFY(m_root->write(QStringLiteral("/etc/init.d/dbus"), "#!/bin/sh\n", 0755));

    ScriptManager manager;
    QCOMPARE(manager.getRcDir(), expected);
    if (expected.isEmpty()) {
        manager.addDaemonToStart(90);
        QCOMPARE(entries(QStringLiteral("/etc/rc2.d")), QStringList());
    }
}

void tst_ScriptManager::runlevelLinks() {
    for (int level = 0; level <= 6; ++level)
        QVERIFY(m_root->mkdir(QStringLiteral("/etc/rc%1.d").arg(level)));
    for (const char *script : {"hal", "hald", "dbus", "korvixd"})
        QVERIFY(m_root->write(QStringLiteral("/etc/init.d/") + QLatin1String(script), "#!/bin/sh\n",
                              0755));
    QVERIFY(m_root->symlink(QStringLiteral("/etc/init.d/korvixd"),
                            QStringLiteral("/etc/rc2.d/S20korvixd")));
    QVERIFY(m_root->symlink(QStringLiteral("/etc/init.d/korvixd"),
                            QStringLiteral("/etc/rc6.d/K5korvixd")));
    QVERIFY(
        m_root->symlink(QStringLiteral("/etc/init.d/dbus"), QStringLiteral("/etc/rc0.d/K02dbus")));
    QVERIFY(
        m_root->symlink(QStringLiteral("/etc/init.d/hal"), QStringLiteral("/etc/rc1.d/K16hal")));
    QVERIFY(
        m_root->symlink(QStringLiteral("/etc/init.d/dbus"), QStringLiteral("/etc/rc2.d/S48dbus")));
    QVERIFY(
        m_root->symlink(QStringLiteral("/etc/init.d/hal"), QStringLiteral("/etc/rc5.d/S24hal")));
    // A stale link whose script is gone is cleaned up as well.
    QVERIFY(m_root->symlink(QStringLiteral("/etc/init.d/gone"),
                            QStringLiteral("/etc/rc4.d/S99korvixd")));
    QVERIFY(m_root->write(QStringLiteral("/etc/rc3.d/README"), "x\n"));
    QVERIFY(m_root->mkdir(QStringLiteral("/etc/rc3.d/S10korvixd")));

    const QMap<int, QStringList> expected = {
        {0, {"K90korvixd", "S11dbus", "S12hal"}},
        {1, {"K90korvixd", "S11dbus", "S12hal"}},
        {2, {"S12hal", "S48dbus", "S90korvixd"}},
        {3, {"README", "S10korvixd", "S11dbus", "S12hal", "S90korvixd"}},
        {4, {"S11dbus", "S12hal", "S90korvixd"}},
        {5, {"S11dbus", "S24hal", "S90korvixd"}},
        {6, {"K90korvixd", "S11dbus", "S12hal"}},
    };

    ScriptManager manager;
    for (int run = 0; run < 2; ++run) {
        manager.addDaemonToStart(90);
        for (int level = 0; level <= 6; ++level) {
            const QString dir = QStringLiteral("/etc/rc%1.d").arg(level);
            QCOMPARE(entries(dir), expected.value(level));
        }
    }
    QCOMPARE(linkTarget(m_root->path(QStringLiteral("/etc/rc3.d/S90korvixd"))),
             QStringLiteral("/etc/init.d/korvixd"));
    QCOMPARE(linkTarget(m_root->path(QStringLiteral("/etc/rc0.d/K90korvixd"))),
             QStringLiteral("/etc/init.d/korvixd"));
    QCOMPARE(linkTarget(m_root->path(QStringLiteral("/etc/rc4.d/S11dbus"))),
             QStringLiteral("/etc/init.d/dbus"));
    QCOMPARE(linkTarget(m_root->path(QStringLiteral("/etc/rc4.d/S12hal"))),
             QStringLiteral("/etc/init.d/hal"));

    // Another number replaces the daemon's links.
    manager.addDaemonToStart(7);
    QCOMPARE(entries(QStringLiteral("/etc/rc2.d")),
             (QStringList{"S12hal", "S48dbus", "S7korvixd"}));
    QCOMPARE(entries(QStringLiteral("/etc/rc6.d")),
             (QStringList{"K7korvixd", "S11dbus", "S12hal"}));
}

void tst_ScriptManager::runlevelLinksInsideInitDir() {
    for (int level = 0; level <= 6; ++level)
        QVERIFY(m_root->mkdir(QStringLiteral("/etc/init.d/rc%1.d").arg(level)));
    QVERIFY(m_root->mkdir(QStringLiteral("/etc/rc3.d")));
    QVERIFY(m_root->write(QStringLiteral("/etc/init.d/haldaemon"), "#!/bin/sh\n", 0755));
    QVERIFY(m_root->write(QStringLiteral("/lib/dbus-init"), "#!/bin/sh\n", 0755));
    // A link in /etc/init.d is not taken for the script itself.
    QVERIFY(m_root->symlink(QStringLiteral("/lib/dbus-init"), QStringLiteral("/etc/init.d/dbus")));
    QVERIFY(m_root->symlink(QStringLiteral("/lib/dbus-init"), QStringLiteral("/etc/init.d/hal")));

    ScriptManager manager;
    manager.addDaemonToStart(90);
    for (int level = 0; level <= 6; ++level) {
        const QString daemonLink = QStringLiteral("%1%2korvixd")
                                       .arg(level == 0 || level == 1 || level == 6 ? "K" : "S")
                                       .arg(90);
        QStringList expected{daemonLink, QStringLiteral("S12haldaemon")};
        expected.sort();
        QCOMPARE(entries(QStringLiteral("/etc/init.d/rc%1.d").arg(level)), expected);
    }
    QCOMPARE(linkTarget(m_root->path(QStringLiteral("/etc/init.d/rc2.d/S12haldaemon"))),
             QStringLiteral("/etc/init.d/haldaemon"));
    QCOMPARE(entries(QStringLiteral("/etc/rc3.d")), QStringList());
}

void tst_ScriptManager::ownHalServiceIsLinked() {
    QVERIFY(m_root->mkdir(QStringLiteral("/etc/rc3.d")));
    QVERIFY(m_root->write(QStringLiteral("/etc/init.d/korvix-hald"), "#!/bin/sh\n", 0755));
    ScriptManager manager;
    manager.addDaemonToStart(90);
    QCOMPARE(entries(QStringLiteral("/etc/rc3.d")),
             (QStringList{"S12korvix-hald", "S90korvixd"}));
    QCOMPARE(linkTarget(m_root->path(QStringLiteral("/etc/rc3.d/S12korvix-hald"))),
             QStringLiteral("/etc/init.d/korvix-hald"));
}

void tst_ScriptManager::replaceAccount_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("secrets");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("secrets: first entry replaced, the rest kept")
        << QByteArray("\"jan\" * \"old\" *\nother * pw 10.0.0.1\n") << true
        << QByteArray("\"a\\\"b\" * \"new pw\" *\nother * pw 10.0.0.1\n");
    QTest::newRow("secrets: a comment first gets the entry before it")
        << QByteArray("# PAP secrets\n\"jan\" * \"old\" *\n") << true
        << QByteArray("\"a\\\"b\" * \"new pw\" *\n# PAP secrets\n\"jan\" * \"old\" *\n");
    QTest::newRow("secrets: empty file") << QByteArray() << true
                                         << QByteArray("\"a\\\"b\" * \"new pw\" *\n");
    QTest::newRow("peer: user line replaced")
        << QByteArray("noauth\nuser \"jan\"\npersist\n") << false
        << QByteArray("noauth\nuser \"a\\\"b\"\npersist\n");
    QTest::newRow("peer: user line added, last line without line feed")
        << QByteArray("noauth\npersist") << false
        << QByteArray("noauth\npersist\nuser \"a\\\"b\"\n");
}

void tst_ScriptManager::replaceAccount()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, secrets);
    QFETCH(QByteArray, expected);
    QCOMPARE(ScriptManager::replaceAccount(content, secrets, QStringLiteral("a\"b"),
                                           QStringLiteral("new pw")),
             expected);
}

QTEST_GUILESS_MAIN(tst_ScriptManager)
#include "tst_scriptmanager.moc"
