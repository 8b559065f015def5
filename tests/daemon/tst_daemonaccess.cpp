// SPDX-License-Identifier: GPL-2.0-or-later
// Who may do what with the daemon on a bus that denies by default and takes the packaged policy
// files, called as root and as the user nobody.
#include "daemonsession.h"
#include "fakecommands.h"
#include "privatebus.h"
#include "scriptmanager.h"
#include "sysroot.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QProcess>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <unistd.h>

class TestDaemonAccess : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void asNobody_data();
    void asNobody();
    void asRoot_data();
    void asRoot();
    void signalsReachEveryone();

private:
    QScopedPointer<PrivateBus> m_bus;
    QScopedPointer<SysRoot> m_root;
    QScopedPointer<FakeCommands> m_fakes;
    QScopedPointer<DaemonSession> m_daemon;
};

namespace {
const char *const listenSwitch = "--wait-for-account-signal";

// Run as nobody in a child: waits for the daemon's accountDataChanged and prints it.
int waitForAccountSignal()
{
    QCoreApplication app(*new int(0), nullptr);
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.connect(QStringLiteral("com.korvix.Daemon"), QStringLiteral("/com/korvix/Daemon"),
                     QStringLiteral("com.korvix.Daemon"), QStringLiteral("accountDataChanged"),
                     &app, SLOT(quit())))
        return 2;
    printf("listening\n");
    fflush(stdout);
    QTimer::singleShot(15000, [] { QCoreApplication::exit(1); });
    return app.exec();
}
} // namespace

void TestDaemonAccess::initTestCase()
{
    if (geteuid() != 0)
        QSKIP("needs root to own the names under the packaged policy and to call as nobody");
    m_bus.reset(new PrivateBus(PrivateBus::Policy::Strict));
    QVERIFY2(m_bus->isValid(), qPrintable(m_bus->errorString()));
    QVERIFY2(m_bus->startSimulatedHal(), qPrintable(m_bus->errorString()));
    m_root.reset(new SysRoot);
    m_fakes.reset(new FakeCommands(*m_root));
    m_root->write(QStringLiteral("/etc/ppp/pap-secrets"),
                  ScriptManager::secretsLine(QStringLiteral("jan"), QStringLiteral("sekret")),
                  0600);
    m_daemon.reset(new DaemonSession(*m_bus, *m_root));
    QVERIFY2(m_daemon->start(), qPrintable(m_daemon->error()));
}

void TestDaemonAccess::cleanupTestCase()
{
    m_daemon.reset();
    m_fakes.reset();
    m_root.reset();
    m_bus.reset();
}

void TestDaemonAccess::asNobody_data()
{
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("allowed");
    const QString daemon = QStringLiteral("com.korvix.Daemon");
    QTest::newRow("introspect") << "org.freedesktop.DBus.Introspectable"
                                << "Introspect" << QStringList() << true;
    QTest::newRow("reply") << daemon << "reply" << QStringList() << true;
    QTest::newRow("getIP") << daemon << "getIP" << QStringList() << true;
    QTest::newRow("getIP interface") << daemon << "getIP" << QStringList{"string:lo"} << true;
    for (const char *getter :
         {"getDefaultRoute", "getIsModemPlugged", "getIsCompiling", "getConnectAtBoot",
          "getConnectAtModemPlug", "getVPI", "getVCI", "getProtocol", "getService", "getInterface",
          "getConnectionState", "getIdlenessTime"})
        QTest::newRow(getter) << daemon << getter << QStringList() << true;
    QTest::newRow("getLoginAndPassword")
        << daemon << "getLoginAndPassword" << QStringList() << false;
    QTest::newRow("setAccountData")
        << daemon << "setAccountData" << QStringList{"string:evil", "string:x"} << false;
    QTest::newRow("setConnectAtBoot")
        << daemon << "setConnectAtBoot" << QStringList{"boolean:true"} << false;
    QTest::newRow("setConnectAtModemPlug")
        << daemon << "setConnectAtModemPlug" << QStringList{"boolean:true"} << false;
    QTest::newRow("setIdlenessTime")
        << daemon << "setIdlenessTime" << QStringList{"int32:5"} << false;
    for (const char *action :
         {"establishConnection", "terminateConnection", "restartModem", "useNewModem"})
        QTest::newRow(action) << daemon << action << QStringList() << false;
}

void TestDaemonAccess::asNobody()
{
    QFETCH(QString, interface);
    QFETCH(QString, method);
    QFETCH(QStringList, arguments);
    QFETCH(bool, allowed);
    QByteArray output;
    const int status = DaemonSession::run(
        DaemonSession::asNobody(DaemonSession::dbusSend(method, arguments, interface)), &output);
    QVERIFY2((status == 0) == allowed, output.constData());
    if (!allowed)
        QVERIFY2(output.contains("org.freedesktop.DBus.Error.AccessDenied"), output.constData());
    QVERIFY(!output.contains("sekret"));
    // Nothing changed behind the refusal.
    QCOMPARE(DaemonSession::value(QStringLiteral("getConnectAtBoot")), QVariant(false));
    QCOMPARE(DaemonSession::value(QStringLiteral("getIdlenessTime")), QVariant(0));
}

void TestDaemonAccess::asRoot_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("getLoginAndPassword") << "getLoginAndPassword" << QStringList();
    QTest::newRow("setIdlenessTime") << "setIdlenessTime" << QStringList{"int32:0"};
    QTest::newRow("setConnectAtBoot") << "setConnectAtBoot" << QStringList{"boolean:false"};
}

void TestDaemonAccess::asRoot()
{
    QFETCH(QString, method);
    QFETCH(QStringList, arguments);
    QByteArray output;
    QCOMPARE(DaemonSession::run(DaemonSession::dbusSend(method, arguments), &output), 0);
    if (method == QLatin1String("getLoginAndPassword"))
        QVERIFY2(output.contains("\"sekret\""), output.constData());
}

void TestDaemonAccess::signalsReachEveryone()
{
    QProcess listener;
    listener.setProcessChannelMode(QProcess::MergedChannels);
    const QStringList command = DaemonSession::asNobody(
        {QCoreApplication::applicationFilePath(), QLatin1String(listenSwitch)});
    listener.start(command.first(), command.mid(1));
    QVERIFY(listener.waitForStarted());
    QByteArray heard;
    while (!heard.contains("listening") && listener.waitForReadyRead(10000))
        heard += listener.readAll();
    QVERIFY2(heard.contains("listening"), heard.constData());
    // Root changes the account; the answer is broadcast (false here: no peer file exists).
    QCOMPARE(DaemonSession::call(QStringLiteral("setAccountData"),
                                 {QStringLiteral("jan"), QStringLiteral("new")})
                 .type(),
             QDBusMessage::ReplyMessage);
    QVERIFY(listener.waitForFinished(15000));
    QVERIFY2(listener.exitCode() == 0, listener.readAll().constData());
}

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], listenSwitch) == 0)
        return waitForAccountSignal();
    QCoreApplication app(argc, argv);
    TestDaemonAccess test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_daemonaccess.moc"
