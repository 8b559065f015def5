// SPDX-License-Identifier: GPL-2.0-or-later
// The peer and options files as the library writes them, read by the real pppd: it must take
// every option, load the plug-in, find the device and read the login back as it was given.
//
// pppd runs only as a parsing check ("dryrun": it prints the options it took and exits), on a
// peer file from the test's own directory, inside new network and mount namespaces: a TAP
// device there stands for the bridge interface the PPPoE plug-in looks up, a private /dev holds
// a plain file in place of /dev/ppp (the kernel here has no PPP support, and pppd would stop at
// its plug-in without it), and the library's /etc/ppp is mounted over /etc/ppp so pppd reads
// the suite's global options instead of the machine's.
#include "scriptmanager.h"
#include "sysroot.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <unistd.h>

namespace {

const QString pppd = QStringLiteral("/usr/sbin/pppd");

// Sets up the namespaces and runs pppd on the peer file: $1 the /etc/ppp to use, $2 the peer
// file, $3 the interface the plug-in needs.
const QString isolatedDryRun = QStringLiteral("set -e\n"
                                              "ip tuntap add \"$3\" mode tap\n"
                                              "mount -t tmpfs korvix-dev /dev\n"
                                              "mknod /dev/null c 1 3\n"
                                              ": > /dev/ppp\n"
                                              "mount --bind \"$1\" /etc/ppp\n"
                                              "exec /usr/sbin/pppd file \"$2\" dryrun\n");

// What pppd lists under "pppd options in effect:", each without its "# (from ...)" note.
QStringList optionsTaken(const QByteArray &output)
{
    QStringList options;
    const QList<QByteArray> lines = output.split('\n');
    for (const QByteArray &line : lines) {
        const int note = line.lastIndexOf("\t# (from ");
        if (note > 0)
            options.append(QString::fromLatin1(line.left(note)).trimmed());
    }
    return options;
}

// pppd shows a word as the library quotes it, without the outer quotes.
QString shown(const QString &word)
{
    const QByteArray quoted = ScriptManager::quoteWord(word);
    return QString::fromLatin1(quoted.mid(1, quoted.size() - 2));
}

} // namespace

class TestPppdPeerFiles : public QObject
{
    Q_OBJECT
private slots:
    void acceptedByPppd_data();
    void acceptedByPppd();
};

void TestPppdPeerFiles::acceptedByPppd_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("vpi");
    QTest::addColumn<int>("vci");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QStringList>("expected"); // options pppd must list

    const QString plain = QStringLiteral("jan.kowalski@neostrada.pl");
    const QString awkward = QStringLiteral("jan \"kowal\\ski\" @isp");
    const QStringList pppoe = {QStringLiteral("plugin rp-pppoe.so"), QStringLiteral("nas0")};
    QTest::newRow("PPPoE") << QStringLiteral("PPPoE") << 0 << 0 << plain << pppoe;
    QTest::newRow("PPPoE, login with quote, backslash and blank")
        << QStringLiteral("PPPoE") << 0 << 0 << awkward << pppoe;
    const QList<QPair<int, int>> circuits = {{0, 35}, {8, 35}, {1, 32}, {0, 38}, {255, 65535}};
    for (const auto &circuit : circuits) {
        const QString address = QStringLiteral("%1.%2").arg(circuit.first).arg(circuit.second);
        QTest::addRow("PPPoA %s", qPrintable(address))
            << QStringLiteral("PPPoA") << circuit.first << circuit.second << plain
            << QStringList{QStringLiteral("plugin pppoatm.so"), address};
    }
    QTest::newRow("PPPoA, login with quote, backslash and blank")
        << QStringLiteral("PPPoA") << 8 << 35 << awkward
        << QStringList{QStringLiteral("plugin pppoatm.so"), QStringLiteral("8.35")};
    // The daemon replaces the user line when the account changes in the applet.
    QTest::newRow("PPPoE, account changed by the daemon")
        << QStringLiteral("PPPoE changed") << 0 << 0 << awkward << pppoe;
    QTest::newRow("unicorn") << QStringLiteral("unicorn") << 0 << 0 << awkward
                             << QStringList{QStringLiteral("plugin rp-pppoe.so"),
                                            QStringLiteral("dsl0")};
}

void TestPppdPeerFiles::acceptedByPppd()
{
    if (!QFile::exists(pppd))
        QSKIP("pppd is not installed (Debian package ppp)");
    if (geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("ip")).isEmpty())
        QSKIP("needs root, unshare and ip to run pppd in namespaces of its own");
    QFETCH(QString, kind);
    QFETCH(int, vpi);
    QFETCH(int, vci);
    QFETCH(QString, login);
    QFETCH(QStringList, expected);

    SysRoot root;
    QVERIFY(root.mkdir(QStringLiteral("/etc/ppp/peers")));
    ScriptManager scripts;
    QVERIFY(scripts.writeOptionsScript());
    QVERIFY(scripts.writeSecretScripts(login, QStringLiteral("secret")));
    QString peer = QStringLiteral("/etc/ppp/peers/korvix");
    QString device = QStringLiteral("nas0");
    if (kind == QLatin1String("PPPoE")) {
        QVERIFY(scripts.writePPPoEScript(login));
    } else if (kind == QLatin1String("PPPoE changed")) {
        QVERIFY(scripts.writePPPoEScript(QStringLiteral("old.login@isp")));
        QVERIFY(root.write(
            peer,
            ScriptManager::replaceAccount(root.read(peer), false, login, QStringLiteral("secret")),
            0640));
    } else if (kind == QLatin1String("PPPoA")) {
        QVERIFY(scripts.writePPPoAScript(quint16(vpi), quint16(vci), login));
    } else {
        QVERIFY(scripts.writeUnicornScript(login));
        peer = QStringLiteral("/etc/ppp/peers/korvix_unicorn");
        device = QStringLiteral("dsl0");
    }
    scripts.setScriptsPermissions();

    QProcess process;
    process.start(QStringLiteral("unshare"),
                  {QStringLiteral("--mount"), QStringLiteral("--net"), QStringLiteral("sh"),
                   QStringLiteral("-c"), isolatedDryRun, QStringLiteral("sh"),
                   root.path(QStringLiteral("/etc/ppp")), root.path(peer), device});
    QVERIFY(process.waitForFinished(30000));
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    const QByteArray transcript = "pppd printed:\n" + out + err;
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             transcript.constData());
    // Any option error or warning comes on standard error as "pppd: ...".
    QVERIFY2(err.trimmed().isEmpty(), transcript.constData());
    QVERIFY2(out.contains("pppd options in effect:"), transcript.constData());

    const QStringList taken = optionsTaken(out);
    expected << QStringLiteral("user ") + shown(login) << QStringLiteral("noauth")
             << QStringLiteral("persist") << QStringLiteral("defaultroute")
             << QStringLiteral("mtu 1492") << QStringLiteral("updetach")
             << QStringLiteral("replacedefaultroute");
    for (const QString &option : qAsConst(expected))
        QVERIFY2(taken.contains(option), qPrintable(option + QLatin1Char('\n') + transcript));
}

QTEST_GUILESS_MAIN(TestPppdPeerFiles)
#include "tst_pppdpeerfiles.moc"
