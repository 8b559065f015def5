// SPDX-License-Identifier: GPL-2.0-or-later
// The tray applet in process (offscreen) against korvixd-fake on a private bus: start-up
// states, the reaction to each daemon signal, losing and finding the daemon, the menu's calls.
#include "applet.h"
#include "appletresources.h"
#include "appletsession.h"
#include "daemonproxy.h"
#include "helpdialog.h"
#include "monitor.h"
#include "settings.h"
#include "sysroot.h"

#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>
#include <QDir>
#include <QImage>
#include <QtTest>
#include <memory>
#include <phonon/MediaSource>

namespace {
const QString established = QStringLiteral("Interface:\tppp0\nIP Address:\t10.1.2.3");

// The menu's entries by position: the state line, "Start Korvix service", a separator, then
// the entries proper.
enum Entry { StateLine = 0, StartService = 1, ShowMonitor = 3, Connect = 4, Reconnect = 5,
             GenerateLogEntry = 7, RestartModem = 8, SettingsEntry = 9, Quit = 11 };

QAction *entry(Applet *applet, Entry which)
{
    return applet->contextMenu()->actions().at(which);
}

QAction *action(Applet *applet, const QString &text)
{
    for (QAction *a : applet->contextMenu()->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

QString label(Applet *applet, const QString &name)
{
    auto *l = applet->monitor()->findChild<QLabel *>(name);
    return l ? l->text() : QStringLiteral("<no label %1>").arg(name);
}

bool hasBalloon(const QSignalSpy &spy, const QString &title, const QString &text, int icon)
{
    for (const QList<QVariant> &b : spy) {
        if (b.at(0).toString() == title && b.at(1).toString() == text && b.at(2).toInt() == icon)
            return true;
    }
    return false;
}

QStringList titles(const QSignalSpy &spy)
{
    QStringList result;
    for (const QList<QVariant> &b : spy)
        result << b.at(0).toString();
    return result;
}

QString iconFor(bool plugged, int state)
{
    if (!plugged)
        return QStringLiteral("nomodem");
    static const char *const names[] = {"connected", "connecting", "disconnected"};
    return QLatin1String(names[state]);
}
} // namespace

class tst_Applet : public AppletFixture
{
    Q_OBJECT
private:
    int m_sync = 0;

    // The applet as it starts, once it knows the daemon's state.
    // With tray, as on a desktop with one: the icon is shown and the monitor starts hidden.
    Applet *startApplet(bool plugged = true, int state = 2, bool tray = false)
    {
        m_daemon->setAnswer(QStringLiteral("getIsModemPlugged"), plugged);
        m_daemon->setAnswer(QStringLiteral("getConnectionState"), state);
        Applet::setTrayAssumed(tray);
        m_applet.reset(new Applet);
        Applet::setTrayAssumed(false);
        if (tray)
            m_applet->show();
        const QString icon = iconFor(plugged, state);
        [&] {
            QTRY_COMPARE(m_applet->iconName(), icon);
            // Connected: the balloon waits for the interface and address; let it pass.
            if (icon == QLatin1String("connected"))
                QTRY_VERIFY(
                    m_applet->toolTip().startsWith(QLatin1String("Connection established")));
        }();
        m_daemon->clearCalls();
        return m_applet.get();
    }

    // Every signal the fake sent before this has reached the applet once this returns: one
    // sender's signals arrive in order, and this one leaves a mark on the monitor.
    // The mark goes into the error counters, or into the clock when those are under test.
    void sync(bool onClock = false)
    {
        const uint mark = 100000 + ++m_sync;
        if (onClock) {
            QVERIFY(m_daemon->emitSignal(QStringLiteral("connectionTime"), {int(mark), 0, 0}));
            QTRY_COMPARE(label(m_applet.get(), QStringLiteral("labelTime")),
                         QString::number(mark) + QLatin1String(":00:00"));
            return;
        }
        QVERIFY(m_daemon->emitSignal(QStringLiteral("transmissionErrors"), {mark, mark}));
        QTRY_COMPARE(label(m_applet.get(), QStringLiteral("labelRxErrors")), QString::number(mark));
    }

private slots:
    void startUp_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("plugged");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("balloon");
        QTest::addColumn<bool>("connectEnabled");
        QTest::addColumn<QString>("connectText");
        QTest::addColumn<bool>("blinking");
        QTest::newRow("daemon absent") << false << true << 2 << "nodaemon"
                                       << "Korvix service is not running"
                                       << "Daemon error" << false << "&Connect" << false;
        QTest::newRow("modem absent") << true << false << 2 << "nomodem"
                                      << "The modem is not plugged in."
                                      << "Modem unplugged" << false << "&Connect" << false;
        QTest::newRow("connected") << true << true << 0 << "connected"
                                   << "Connection established\n" + established
                                   << "Connection established" << true << "&Disconnect" << false;
        // Offscreen there is no tray: nobody would see a blink.
        QTest::newRow("connecting") << true << true << 1 << "connecting"
                                    << "Establishing connection..."
                                    << "Establishing connection" << true << "&Connect" << false;
        QTest::newRow("disconnected") << true << true << 2 << "disconnected"
                                      << "Disconnected" << QString() << true << "&Connect" << false;
    }
    void startUp()
    {
        QFETCH(bool, running);
        QFETCH(bool, plugged);
        QFETCH(int, state);
        QFETCH(QString, icon);
        QFETCH(QString, toolTip);
        QFETCH(QString, balloon);
        QFETCH(bool, connectEnabled);
        QFETCH(QString, connectText);
        QFETCH(bool, blinking);

        m_daemon->setAnswer(QStringLiteral("getIsModemPlugged"), plugged);
        m_daemon->setAnswer(QStringLiteral("getConnectionState"), state);
        if (!running)
            m_daemon->stop();
        m_applet.reset(new Applet);
        QSignalSpy balloons(m_applet.get(), &Applet::messageShown);
        QTRY_COMPARE(m_applet->iconName(), icon);
        QTRY_COMPARE(m_applet->toolTip(), toolTip);
        QAction *connect = action(m_applet.get(), connectText);
        QVERIFY(connect);
        QCOMPARE(connect->isEnabled(), connectEnabled);
        QCOMPARE(m_applet->monitor()->findChild<QPushButton *>("btnConnect")->isEnabled(),
                 connectEnabled);
        QCOMPARE(m_applet->monitor()->connectButtonText(), connectText);
        QCOMPARE(m_applet->isBlinking(), blinking);
        if (balloon.isEmpty())
            QCOMPARE(balloons.count(), 0);
        else
            QTRY_COMPARE(titles(balloons), QStringList{balloon});
    }

    void daemonSignal_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("plugged");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QStringList>("balloon"); // title, text, icon number
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QStringList>("menu");   // entry text, "on" or "off"
        QTest::addColumn<QStringList>("labels"); // monitor label=text

        const QStringList none;
        const auto balloon = [](const QString &title, const QString &text, int icon = 1) {
            return QStringList{title, text, QString::number(icon)};
        };
        const QString modem = QStringLiteral("Sagem F@st 800");

        QTest::newRow("connectionEstablished")
            << 2 << true << none << "connectionEstablished" << QVariantList() << "connected"
            << "Connection established\n" + established
            << balloon("Connection established", established) << "connected"
            << QStringList{"&Disconnect", "on"}
            << QStringList{"labelState=connected", "labelInterface=ppp0", "labelIP=10.1.2.3"};
        QTest::newRow("connectionTerminated")
            << 0 << true << none << "connectionTerminated" << QVariantList() << "disconnected"
            << "Disconnected"
            << balloon("Connection terminated", "The connection has been terminated.")
            << "disconnected" << QStringList{"&Connect", "on"}
            << QStringList{"labelState=disconnected", "labelIP=...", "labelRxRate=..."};
        QTest::newRow("establishingConnection")
            << 2 << true << none << "establishingConnection" << QVariantList() << "connecting"
            << "Establishing connection..."
            << balloon("Establishing connection", "The connection is being established.")
            << QString()
            << QStringList{"&Connect", "on"} << QStringList{"labelState=connecting"};
        QTest::newRow("connectionTimeout")
            << 1 << true << none << "connectionTimeout" << QVariantList() << "disconnected"
            << "Disconnected"
            << balloon("Connection timeout",
                       "Could not establish the connection: the provider does not respond.", 2)
            << "error" << QStringList{"&Connect", "on"} << QStringList();
        QTest::newRow("restartModemStarted")
            << 2 << true << none << "restartModemStarted" << QVariantList() << QString()
            << "Disconnected"
            << balloon("Restarting modem",
                       "The modem is being restarted.\nThis may take a few seconds.")
            << QString() << QStringList{"&Restart modem", "off"} << QStringList();
        QTest::newRow("restartModemFinished")
            << 2 << true << QStringList{"restartModemStarted"} << "restartModemFinished"
            << QVariantList() << QString() << "Disconnected" << QStringList() << QString()
            << QStringList{"&Restart modem", "on"} << QStringList();
        QTest::newRow("synchronizing") << 1 << true << none << "synchronizing" << QVariantList()
                                       << QString() << "Establishing connection..."
                                       << balloon("Waiting for synchronization",
                                                  "Please wait while the modem synchronizes with "
                                                  "the line.")
                                       << QString() << QStringList() << QStringList();
        QTest::newRow("synchronizationFailed")
            << 1 << true << none << "synchronizationFailed" << QVariantList() << QString()
            << "Establishing connection..."
            << balloon("Synchronization failed", "The connection could not be established "
                                                 "because the modem failed to synchronize.",
                       2)
            << QString() << QStringList() << QStringList();
        QTest::newRow("modemPlugged")
            << 2 << false << none << "modemPlugged" << QVariantList{modem} << "disconnected"
            << "Disconnected" << balloon("Modem plugged", modem + " has been plugged in.")
            << "modem_plugged" << QStringList{"&Connect", "on"} << QStringList();
        QTest::newRow("modemUnplugged")
            << 2 << true << none << "modemUnplugged" << QVariantList() << "nomodem"
            << "The modem is not plugged in."
            << balloon("Modem unplugged", "The modem has been unplugged.", 2) << "modem_unplugged"
            << QStringList{"&Connect", "off"} << QStringList();
        QTest::newRow("newModemPlugged")
            << 0 << true << none << "newModemPlugged" << QVariantList{modem} << "connected"
            << QString() << balloon("New modem plugged in", modem + " has been plugged in.")
            << "modem_plugged" << QStringList{"&Disconnect", "on"} << QStringList();
        QTest::newRow("newModemUnplugged")
            << 2 << true << none << "newModemUnplugged" << QVariantList() << "disconnected"
            << "Disconnected"
            << balloon("New modem unplugged", "The new modem has been unplugged.", 2)
            << "modem_unplugged" << QStringList() << QStringList();
        QTest::newRow("incorrectDNS")
            << 0 << true << none << "incorrectDNS" << QVariantList() << "connected" << QString()
            << balloon("Incorrect DNS servers",
                       "Korvix has found a damaged DNS server configuration and is setting "
                       "OpenDNS as the default DNS servers.",
                       2)
            << QString() << QStringList() << QStringList();
        QTest::newRow("settingOpenDNS true")
            << 0 << true << none << "settingOpenDNS" << QVariantList{true} << "connected"
            << QString()
            << balloon("OpenDNS set", "Korvix has set OpenDNS as the default DNS servers.")
            << QString() << QStringList() << QStringList();
        QTest::newRow("settingOpenDNS false")
            << 0 << true << none << "settingOpenDNS" << QVariantList{false} << "connected"
            << QString()
            << balloon("Setting OpenDNS failed",
                       "Korvix could not set OpenDNS as the default DNS servers.", 2)
            << QString() << QStringList() << QStringList();
        QTest::newRow("accountDataChanged true")
            << 2 << true << none << "accountDataChanged" << QVariantList{true} << QString()
            << "Disconnected"
            << balloon("Account data changed", "The account data has been changed.") << QString()
            << QStringList() << QStringList();
        QTest::newRow("accountDataChanged false")
            << 2 << true << none << "accountDataChanged" << QVariantList{false} << QString()
            << "Disconnected"
            << balloon("Failed to change data",
                       "An error occurred while changing the account data.", 2)
            << QString() << QStringList() << QStringList();
        QTest::newRow("compilingDriver")
            << 2 << true << none << "compilingDriver" << QVariantList() << QString()
            << "Disconnected"
            << balloon("Compiling driver", "Please wait while the modem's driver is being compiled.")
            << QString() << QStringList{"&Connect", "off"} << QStringList();
        QTest::newRow("compilationFinished true")
            << 2 << true << QStringList{"compilingDriver"} << "compilationFinished"
            << QVariantList{true} << QString() << "Disconnected"
            << balloon("Compilation succeeded",
                       "The modem's driver has been compiled. You should now be able to connect.")
            << QString() << QStringList{"&Connect", "on"} << QStringList();
        QTest::newRow("compilationFinished false")
            << 2 << true << QStringList{"compilingDriver"} << "compilationFinished"
            << QVariantList{false} << QString() << "Disconnected"
            << balloon("Compilation failed!",
                       "The modem's driver could not be compiled, so most probably no connection "
                       "can be established. Please make a log with Korvix Diagnostic Log "
                       "(Generate log in the applet's menu) and send it to us: we will try to "
                       "help you.",
                       3)
            << QString() << QStringList{"&Connect", "on"} << QStringList();
        QTest::newRow("setEnabledConnect false")
            << 2 << true << none << "setEnabledConnect" << QVariantList{false} << QString()
            << "Disconnected" << QStringList() << QString() << QStringList{"&Connect", "off"}
            << QStringList();
        QTest::newRow("transmissionSpeed")
            << 0 << true << none << "transmissionSpeed" << QVariantList{1023u, 1024u} << QString()
            << QString() << QStringList() << QString() << QStringList()
            << QStringList{"labelRxRate=1023 B/s", "labelTxRate=1 KB/s"};
        QTest::newRow("transmissionBytes")
            << 0 << true << none << "transmissionBytes" << QVariantList{1.5 * 1048576, 0.0}
            << QString() << QString() << QStringList() << QString() << QStringList()
            << QStringList{"labelRxBytes=1.50 MB", "labelTxBytes=0.00 MB"};
        QTest::newRow("transmissionErrors")
            << 0 << true << none << "transmissionErrors" << QVariantList{3u, 4u} << QString()
            << QString() << QStringList() << QString() << QStringList()
            << QStringList{"labelRxErrors=3", "labelTxErrors=4"};
        QTest::newRow("IP and route")
            << 0 << true << QStringList{"defaultRoute:ppp1"} << "IP"
            << QVariantList{QStringLiteral("<b>83.1.2.3</b>")} << QString() << QString()
            << QStringList() << QString() << QStringList()
            << QStringList{"labelIP=<b>83.1.2.3</b>", "labelRoute=ppp1"};
        QTest::newRow("connectionTime")
            << 0 << true << none << "connectionTime" << QVariantList{1, 2, 3} << QString()
            << QString() << QStringList() << QString() << QStringList()
            << QStringList{"labelTime=01:02:03"};
        QTest::newRow("connectionTime invalid")
            << 0 << true << QStringList{"connectionTime:1:2:3"} << "connectionTime"
            << QVariantList{1, 60, 0} << QString() << QString() << QStringList() << QString()
            << QStringList() << QStringList{"labelTime=..."};
        QTest::newRow("connectionState")
            << 2 << true << none << "connectionState" << QVariantList{1} << QString() << QString()
            << QStringList() << QString() << QStringList() << QStringList{"labelState=connecting"};
    }
    void daemonSignal()
    {
        QFETCH(int, state);
        QFETCH(bool, plugged);
        QFETCH(QStringList, before);
        QFETCH(QString, signal);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, icon);
        QFETCH(QString, toolTip);
        QFETCH(QStringList, balloon);
        QFETCH(QString, sound);
        QFETCH(QStringList, menu);
        QFETCH(QStringList, labels);

        Applet *applet = startApplet(plugged, state);
        QVERIFY(!QTest::currentTestFailed());
        for (const QString &earlier : before) {
            // "name" or "name:arg:arg" with string or integer arguments.
            QStringList parts = earlier.split(QLatin1Char(':'));
            QVariantList args;
            for (const QString &part : parts.mid(1)) {
                bool number = false;
                const int value = part.toInt(&number);
                args << (number ? QVariant(value) : QVariant(part));
            }
            QVERIFY(m_daemon->emitSignal(parts.first(), args));
        }
        sync();
        const QString iconBefore = applet->iconName();
        const QString toolTipBefore = applet->toolTip();
        QSignalSpy balloons(applet, &Applet::messageShown);
        QSignalSpy sounds(applet->sounds(), &Sounds::played);

        QVERIFY(m_daemon->emitSignal(signal, arguments));
        sync(signal == QLatin1String("transmissionErrors"));

        QTRY_COMPARE(applet->iconName(), icon.isEmpty() ? iconBefore : icon);
        QTRY_COMPARE(applet->toolTip(), toolTip.isEmpty() ? toolTipBefore : toolTip);
        if (balloon.isEmpty()) {
            QCOMPARE(titles(balloons), QStringList());
        } else {
            QTRY_VERIFY2(hasBalloon(balloons, balloon[0], balloon[1], balloon[2].toInt()),
                         qPrintable(titles(balloons).join(QLatin1String(", "))));
            QCOMPARE(balloons.count(), 1);
        }
        if (sound.isEmpty()) {
            QCOMPARE(sounds.count(), 0);
        } else {
            QCOMPARE(sounds.count(), 1);
            QCOMPARE(sounds.at(0).at(0).toUrl(),
                     QUrl(QStringLiteral("qrc:///sounds/%1.wav").arg(sound)));
        }
        if (!menu.isEmpty()) {
            QAction *entry = action(applet, menu[0]);
            QVERIFY2(entry, qPrintable(menu[0]));
            QCOMPARE(entry->isEnabled(), menu[1] == QLatin1String("on"));
            if (entry == ::entry(applet, Connect)) {
                auto *button = applet->monitor()->findChild<QPushButton *>("btnConnect");
                QCOMPARE(button->text(), menu[0]);
                QCOMPARE(button->isEnabled(), entry->isEnabled());
            }
        }
        for (const QString &expected : labels) {
            const QString name = expected.section(QLatin1Char('='), 0, 0);
            QTRY_COMPARE(label(applet, name), expected.section(QLatin1Char('='), 1));
        }
    }

    // The blink ends with the connection.
    void blinking()
    {
        Applet *applet = startApplet(true, 1, true);
        QVERIFY(applet->isBlinking());
        QVERIFY(m_daemon->emitSignal(QStringLiteral("connectionEstablished")));
        QTRY_VERIFY(!applet->isBlinking());
        QCOMPARE(applet->iconName(), QStringLiteral("connected"));
    }

    void forgedSignalChangesNothing()
    {
        Applet *applet = startApplet(true, 2);
        QSignalSpy balloons(applet, &Applet::messageShown);
        QDBusConnection forger = QDBusConnection::connectToBus(m_bus->address(), "forger");
        QVERIFY(forger.isConnected());
        const auto forge = [&](const QString &name, const QVariantList &args) {
            QDBusMessage message = QDBusMessage::createSignal(
                QStringLiteral("/com/korvix/Daemon"), QStringLiteral("com.korvix.Daemon"), name);
            message.setArguments(args);
            QVERIFY(forger.send(message));
        };
        forge(QStringLiteral("connectionEstablished"), {});
        forge(QStringLiteral("newModemPlugged"), {QStringLiteral("Click <a href=x>here</a>")});
        forge(QStringLiteral("transmissionSpeed"), {5000u, 5000u});
        // A round trip on the forger's connection: the bus has routed the forgeries before it.
        QVERIFY(forger.interface()->isServiceRegistered(QStringLiteral("com.korvix.Daemon")));
        // The bus delivers in the order it received: the fake's mark comes after the forgeries.
        sync();
        QCOMPARE(applet->iconName(), QStringLiteral("disconnected"));
        QCOMPARE(applet->toolTip(), QStringLiteral("Disconnected"));
        QCOMPARE(balloons.count(), 0);
        QVERIFY(!applet->questionBox());
        QCOMPARE(label(applet, QStringLiteral("labelRxRate")), QStringLiteral("..."));
        QDBusConnection::disconnectFromBus("forger");
    }

    void lostAndFound()
    {
        Applet *applet = startApplet(true, 1);
        QSignalSpy balloons(applet, &Applet::messageShown);
        m_daemon->stop();
        QTRY_COMPARE(applet->iconName(), QStringLiteral("nodaemon"));
        QVERIFY(!applet->isBlinking());
        QCOMPARE(applet->toolTip(), QStringLiteral("Daemon connection lost"));
        QCOMPARE(label(applet, QStringLiteral("labelState")),
                 QStringLiteral("Korvix service is not running"));
        QCOMPARE(applet->stateLine(), QStringLiteral("Korvix service is not running"));
        QVERIFY(!entry(applet, Connect)->isEnabled());
        // Shown once, not at every liveness check.
        QTest::qWait(4500);
        QCOMPARE(titles(balloons), QStringList{"Daemon connection lost"});
        QCOMPARE(applet->iconName(), QStringLiteral("nodaemon"));

        // The daemon comes back connected: the applet asks once, as soon as the name has an
        // owner again.
        QVERIFY(m_daemon->start({QStringLiteral("--state"), QStringLiteral("0")}));
        QTRY_COMPARE(applet->iconName(), QStringLiteral("connected"));
        QVERIFY(entry(applet, Connect)->isEnabled());
        QVERIFY(!entry(applet, StartService)->isVisible());
        // The restarted daemon's signals reach the applet: it follows the name's new owner.
        QVERIFY(m_daemon->emitSignal(QStringLiteral("connectionTerminated")));
        QTRY_COMPARE(applet->iconName(), QStringLiteral("disconnected"));
    }

    void absentAtStartIsFoundLater()
    {
        m_daemon->stop();
        m_applet.reset(new Applet);
        QTRY_COMPARE(m_applet->iconName(), QStringLiteral("nodaemon"));
        QSignalSpy balloons(m_applet.get(), &Applet::messageShown);
        QVERIFY(m_daemon->start());
        QTRY_COMPARE_WITH_TIMEOUT(m_applet->iconName(), QStringLiteral("disconnected"), 6000);
        QVERIFY(entry(m_applet.get(), Connect)->isEnabled());
        QCOMPARE(titles(balloons), QStringList());
    }

    // A daemon that owns its name but answers late (building a driver) is busy, not lost.
    void busyIsNotLost()
    {
        Applet *applet = startApplet(true, 0);
        QSignalSpy balloons(applet, &Applet::messageShown);
        QVERIFY(m_daemon->setDelay(QStringLiteral("reply"), 2500));
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 7000) {
            QTest::qWait(200);
            QCOMPARE(applet->iconName(), QStringLiteral("connected"));
        }
        QCOMPARE(titles(balloons), QStringList());
        QVERIFY(!applet->isDaemonLost());
    }

    void busyAtStartIsNotAbsent()
    {
        QVERIFY(m_daemon->setDelay(QStringLiteral("getConnectionState"), 1500));
        m_applet.reset(new Applet);
        QSignalSpy balloons(m_applet.get(), &Applet::messageShown);
        QTest::qWait(2000);
        QVERIFY(!titles(balloons).contains(QStringLiteral("Daemon error")));
        QVERIFY(m_daemon->setDelay(QStringLiteral("getConnectionState"), 0));
        QTRY_COMPARE_WITH_TIMEOUT(m_applet->iconName(), QStringLiteral("disconnected"), 8000);
    }

    void menuCalls()
    {
        Applet *applet = startApplet(true, 2);
        QList<QAction *> menu = applet->contextMenu()->actions();
        QCOMPARE(menu.size(), 12);
        QStringList texts;
        for (QAction *a : menu)
            texts << (a->isVisible() ? a->text() : QStringLiteral("(hidden)"));
        QCOMPARE(texts, (QStringList{"Disconnected", "(hidden)", "", "&Show monitor", "&Connect",
                                     "&Reconnect", "", "&Generate log", "&Restart modem",
                                     "&Settings", "", "&Quit"}));
        QVERIFY(!menu[StateLine]->isEnabled());
        // No tray offscreen: the monitor is open from the start, and the entry says so.
        QVERIFY(menu[ShowMonitor]->isCheckable());
        QVERIFY(menu[ShowMonitor]->isChecked());
        menu[ShowMonitor]->trigger();
        QVERIFY(!menu[ShowMonitor]->isChecked());
        QTRY_VERIFY(applet->monitor()->isMinimized());
        menu[ShowMonitor]->trigger();
        QVERIFY(menu[ShowMonitor]->isChecked());

        menu[Connect]->trigger();
        QTRY_COMPARE(m_daemon->actions(), QStringList{"establishConnection()"});
        m_daemon->clearCalls();
        QVERIFY(m_daemon->emitSignal(QStringLiteral("connectionEstablished")));
        QTRY_COMPARE(menu[Connect]->text(), QStringLiteral("&Disconnect"));
        menu[Connect]->trigger();
        QTRY_COMPARE(m_daemon->actions(), QStringList{"terminateConnection()"});
        m_daemon->clearCalls();

        menu[RestartModem]->trigger();
        QTRY_COMPARE(m_daemon->actions(), QStringList{"restartModem()"});
        m_daemon->clearCalls();

        // Reconnect: terminate now, establish a second later.
        QElapsedTimer clock;
        clock.start();
        menu[Reconnect]->trigger();
        QTRY_COMPARE(m_daemon->actions(), QStringList{"terminateConnection()"});
        QVERIFY(clock.elapsed() < 900);
        QTRY_COMPARE(m_daemon->actions(),
                     (QStringList{"terminateConnection()", "establishConnection()"}));
        QVERIFY(clock.elapsed() >= 1000);

        QSignalSpy quit(applet, &Applet::quit);
        menu[Quit]->trigger();
        QCOMPARE(quit.count(), 1);
    }

    // The log wizard runs from the system root; its entry is off until the wizard ends.
    void generateLog()
    {
        SysRoot root;
        QVERIFY(root.write(QStringLiteral("/opt/korvix/bin/Quillet"),
                           "#!/bin/sh\nsleep 1\necho \"$@\" > \"$KORVIX_SYSROOT/ran\"\n", 0755));
        Applet *applet = startApplet(true, 2);
        QAction *entry = action(applet, QStringLiteral("&Generate log"));
        QVERIFY(entry);
        entry->trigger();
        QTRY_VERIFY(!entry->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(entry->isEnabled(), 10000);
        QCOMPARE(root.read(QStringLiteral("/ran")), QByteArray("\n"));
    }

    // Without the wizard the entry could do nothing: it is off and says why.
    void generateLogNotInstalled()
    {
        SysRoot root;
        Applet *applet = startApplet(true, 2);
        QAction *log = entry(applet, GenerateLogEntry);
        QVERIFY(!log->isEnabled());
        QCOMPARE(log->toolTip(), QStringLiteral("Korvix Diagnostic Log is not installed"));
        // Installed later: found when the menu opens next.
        QVERIFY(root.write(QStringLiteral("/opt/korvix/bin/Quillet"), "#!/bin/sh\n", 0755));
        emit applet->contextMenu()->aboutToShow();
        QVERIFY(log->isEnabled());
    }

    // What cannot work is off, with the reason as its tool tip; the menu's first line and the
    // monitor say what is going on, and the service can be started from both.
    void unavailableActions_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("plugged");
        QTest::addColumn<QString>("stateLine");
        QTest::addColumn<QString>("why");
        QTest::addColumn<bool>("settings");
        QTest::newRow("no service") << false << true << "Korvix service is not running"
                                    << "Korvix service is not running" << false;
        QTest::newRow("no modem") << true << false << "Modem not plugged in"
                                  << "The modem is not plugged in" << true;
    }
    void unavailableActions()
    {
        QFETCH(bool, running);
        QFETCH(bool, plugged);
        QFETCH(QString, stateLine);
        QFETCH(QString, why);
        QFETCH(bool, settings);
        m_daemon->setAnswer(QStringLiteral("getIsModemPlugged"), plugged);
        if (!running)
            m_daemon->stop();
        m_applet.reset(new Applet);
        Applet *applet = m_applet.get();
        QTRY_COMPARE(applet->stateLine(), stateLine);
        QCOMPARE(entry(applet, StateLine)->text(), stateLine);
        for (Entry which : {Connect, Reconnect, RestartModem}) {
            QVERIFY2(!entry(applet, which)->isEnabled(), qPrintable(entry(applet, which)->text()));
            QCOMPARE(entry(applet, which)->toolTip(), why);
        }
        QCOMPARE(entry(applet, SettingsEntry)->isEnabled(), settings);
        QCOMPARE(entry(applet, StartService)->isVisible(), !running);
        auto *start = applet->monitor()->findChild<QPushButton *>("btnStartService");
        auto *connect = applet->monitor()->findChild<QPushButton *>("btnConnect");
        QCOMPARE(start->isVisible(), !running);
        QCOMPARE(connect->isVisible(), running);
        QVERIFY(!connect->isEnabled());
        if (!running) {
            QCOMPARE(label(applet, QStringLiteral("labelState")),
                     QStringLiteral("Korvix service is not running"));
            QCOMPARE(entry(applet, SettingsEntry)->toolTip(),
                     QStringLiteral("Korvix service is not running"));
        }
    }

    // "Start Korvix service" asks for the administrator through pkexec: systemd's unit where
    // systemd runs, the init script otherwise; once the daemon is there, the applet follows.
    void startService_data()
    {
        QTest::addColumn<bool>("systemd");
        QTest::addColumn<QString>("command");
        QTest::newRow("systemd") << true << "systemctl start korvixd.service";
        QTest::newRow("init script") << false << "%1/etc/init.d/korvixd start";
    }
    void startService()
    {
        QFETCH(bool, systemd);
        QFETCH(QString, command);
        SysRoot root;
        if (systemd)
            QVERIFY(root.mkdir(QStringLiteral("/run/systemd/system")));
        QTemporaryDir bin;
        QFile pkexec(bin.filePath(QStringLiteral("pkexec")));
        QVERIFY(pkexec.open(QIODevice::WriteOnly));
        pkexec.write("#!/bin/sh\necho \"$@\" > \"$KORVIX_SYSROOT/pkexec.args\"\n");
        pkexec.close();
        pkexec.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toLocal8Bit() + ':' + path);

        m_daemon->stop();
        m_applet.reset(new Applet);
        Applet *applet = m_applet.get();
        QSignalSpy balloons(applet, &Applet::messageShown);
        QTRY_VERIFY(entry(applet, StartService)->isVisible());
        // The balloon says how, also to someone who does not open the menu.
        QTRY_VERIFY(!balloons.isEmpty());
        QVERIFY2(balloons.first().at(1).toString().contains(
                     QStringLiteral("pkexec ") + command.arg(root.root())),
                 qPrintable(balloons.first().at(1).toString()));
        QCOMPARE(balloons.first().at(2).toInt(), int(QSystemTrayIcon::Critical));
        applet->monitor()->findChild<QPushButton *>("btnStartService")->click();
        QTRY_COMPARE(root.read(QStringLiteral("/pkexec.args")).trimmed(),
                     command.arg(root.root()).toLocal8Bit());
        qputenv("PATH", path);
        QVERIFY(m_daemon->start());
        QTRY_COMPARE_WITH_TIMEOUT(applet->iconName(), QStringLiteral("disconnected"), 6000);
        QVERIFY(!entry(applet, StartService)->isVisible());
    }

    // The menu's first line tells the state; connected, with the address and how long.
    void stateLine()
    {
        Applet *applet = startApplet(true, 2);
        QCOMPARE(entry(applet, StateLine)->text(), QStringLiteral("Disconnected"));
        QVERIFY(m_daemon->emitSignal(QStringLiteral("establishingConnection")));
        QTRY_COMPARE(applet->stateLine(), QStringLiteral("Connecting"));
        QVERIFY(m_daemon->emitSignal(QStringLiteral("connectionEstablished")));
        QTRY_COMPARE(applet->stateLine(), QStringLiteral("Connected — 10.1.2.3, 00:00:00"));
        QVERIFY(m_daemon->emitSignal(QStringLiteral("connectionTime"), {2, 13, 5}));
        QTRY_COMPARE(applet->stateLine(), QStringLiteral("Connected — 10.1.2.3, 02:13:05"));
        // The clock goes on between the daemon's ticks.
        QTRY_COMPARE_WITH_TIMEOUT(applet->stateLine(),
                                  QStringLiteral("Connected — 10.1.2.3, 02:13:06"), 3000);
        emit applet->contextMenu()->aboutToShow();
        QCOMPARE(entry(applet, StateLine)->text(), applet->stateLine());
    }

    void monitorButtonCalls()
    {
        Applet *applet = startApplet(true, 0);
        auto *button = applet->monitor()->findChild<QPushButton *>("btnConnect");
        QCOMPARE(button->text(), QStringLiteral("&Disconnect"));
        button->click();
        QTRY_COMPARE(m_daemon->actions(), QStringList{"terminateConnection()"});
    }

    void newModemQuestion_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("yes") << "&Yes" << QStringList{"useNewModem()"};
        QTest::newRow("no") << "&No" << QStringList();
    }
    void newModemQuestion()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, calls);
        Applet *applet = startApplet(true, 2);
        QVERIFY(m_daemon->emitSignal(QStringLiteral("newModemPlugged"), {QStringLiteral("A")}));
        QVERIFY(m_daemon->emitSignal(QStringLiteral("newModemPlugged"),
                                     {QStringLiteral("<b>Sagem</b>")}));
        sync();
        QMessageBox *box = applet->questionBox();
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());
        // One box, showing the latest modem's name as plain text.
        int boxes = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            boxes += qobject_cast<QMessageBox *>(w) && w->isVisible();
        QCOMPARE(boxes, 1);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->text(), QStringLiteral("<b>Sagem</b> has been plugged in. Do you want to "
                                             "set it as the default modem?"));
        // What "default modem" means, in one line; Escape answers no.
        QVERIFY(!box->informativeText().isEmpty());
        QVERIFY(!box->informativeText().contains(QLatin1Char('\n')));
        QCOMPARE(box->escapeButton()->text(), QStringLiteral("&No"));
        QAbstractButton *button = nullptr;
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == answer)
                button = b;
        }
        QVERIFY(button);
        button->click();
        sync();
        QCOMPARE(m_daemon->actions(), calls);
        QTRY_VERIFY(!applet->questionBox());
    }

    void newModemUnpluggedClosesQuestion()
    {
        Applet *applet = startApplet(true, 2);
        QVERIFY(m_daemon->emitSignal(QStringLiteral("newModemPlugged"), {QStringLiteral("A")}));
        sync();
        QVERIFY(applet->questionBox());
        QVERIFY(m_daemon->emitSignal(QStringLiteral("newModemUnplugged")));
        QTRY_VERIFY(!applet->questionBox());
        QCOMPARE(m_daemon->actions(), QStringList());
    }

    void invalidAccountDataOnce()
    {
        Applet *applet = startApplet(true, 2);
        QVERIFY(m_daemon->emitSignal(QStringLiteral("invalidAccountData")));
        QVERIFY(m_daemon->emitSignal(QStringLiteral("invalidAccountData")));
        sync();
        QMessageBox *box = applet->invalidAccountBox();
        QVERIFY(box);
        int boxes = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            boxes += qobject_cast<QMessageBox *>(w) && w->isVisible();
        QCOMPARE(boxes, 1);
        QCOMPARE(box->windowTitle(), QStringLiteral("Invalid login and/or password!"));
        QAbstractButton *open = nullptr;
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == QLatin1String("&Open settings"))
                open = b;
        }
        QVERIFY(open);
        // One sentence; Enter opens the settings, Escape closes the box.
        QCOMPARE(box->text().count(QLatin1Char('.')), 1);
        QCOMPARE(box->defaultButton(), open);
        QVERIFY(box->escapeButton());
        QCOMPARE(box->buttonRole(box->escapeButton()), QMessageBox::RejectRole);
        open->click();
        QTRY_VERIFY(applet->settingsDialog()->isVisible());
        QVERIFY(!applet->settingsDialog()->testAttribute(Qt::WA_QuitOnClose));
    }

    void soundsAreResources()
    {
        for (Sounds::Sound sound : {Sounds::Connected, Sounds::Disconnected, Sounds::Error,
                                    Sounds::ModemPlugged, Sounds::ModemUnplugged}) {
            const QUrl url = Sounds::url(sound);
            QVERIFY2(QFile::exists(QLatin1Char(':') + url.path()), qPrintable(url.toString()));
            // The media framework opens it as a stream from the resources, not a missing file.
            QCOMPARE(Phonon::MediaSource(url).type(), Phonon::MediaSource::Stream);
            QFile wav(QLatin1Char(':') + url.path());
            QVERIFY(wav.open(QIODevice::ReadOnly));
            QVERIFY(wav.read(4) == "RIFF");
        }
    }

    void translations_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("quit");
        QTest::newRow("el") << "el"
                            << "Έ&ξοδος";
        QTest::newRow("es") << "es"
                            << "&Salir";
        QTest::newRow("fr") << "fr"
                            << "&Quitter";
        QTest::newRow("pl") << "pl"
                            << "&Zakończ";
        QTest::newRow("ro") << "ro"
                            << "I&eșire";
        QTest::newRow("ru") << "ru"
                            << "&Выход";
    }
    void translations()
    {
        QFETCH(QString, language);
        QFETCH(QString, quit);
        QTranslator translator;
        // The loader falls back from language and country to the language alone.
        QVERIFY(translator.load(QStringLiteral("Korvix_Applet_") + language + QStringLiteral("_XX"),
                                QStringLiteral(":translations/")));
        QCOMPARE(translator.translate("Applet", "&Quit"), quit);
        // Every text with place holders keeps them, and the balloon keeps its two columns.
        const QString established =
            translator.translate("Applet", "Interface:\t%1\nIP Address:\t%2");
        QCOMPARE(established.count(QLatin1Char('\t')), 2);
        QVERIFY(established.contains(QLatin1String("%1")) &&
                established.contains(QLatin1String("%2")));
        QVERIFY(translator.translate("Applet", "%1 has been plugged in.").contains("%1"));
        QVERIFY(!translator.translate("Monitor", "&Connect").isEmpty());
    }

    void statePicturesDiffer()
    {
        QSet<QByteArray> seen;
        for (const char *name :
             {"connected", "connecting", "disconnected", "nodaemon", "nomodem"}) {
            QFile file(QStringLiteral(":/images/%1.png").arg(QLatin1String(name)));
            QVERIFY2(file.open(QIODevice::ReadOnly), name);
            seen.insert(file.readAll());
        }
        QCOMPARE(seen.size(), 5);
        QVERIFY(QFile::exists(QStringLiteral(":/LICENSE")));
    }

    // The figures' columns are as wide as the widest figure they can show: the window does not
    // jump as the figures change.
    void monitorKeepsItsWidth()
    {
        Applet *applet = startApplet(true, 0);
        Monitor *monitor = applet->monitor();
        const auto feed = [this](uint rate, double bytes, uint errors, int hours) {
            QVERIFY(m_daemon->emitSignal(QStringLiteral("transmissionSpeed"), {rate, rate}));
            QVERIFY(m_daemon->emitSignal(QStringLiteral("transmissionBytes"), {bytes, bytes}));
            QVERIFY(m_daemon->emitSignal(QStringLiteral("connectionTime"), {hours, 59, 59}));
            QVERIFY(m_daemon->emitSignal(QStringLiteral("transmissionErrors"), {errors, errors}));
            QTRY_COMPARE(label(m_applet.get(), QStringLiteral("labelRxErrors")),
                         QString::number(errors));
        };
        feed(0, 0, 0, 0);
        const int width = monitor->sizeHint().width();
        const int least = monitor->minimumSizeHint().width();
        feed(4294967295u, 5e13, 4294967295u, 9999);
        QCOMPARE(monitor->sizeHint().width(), width);
        QCOMPARE(monitor->minimumSizeHint().width(), least);
    }

    // The applet takes the desktop's colours (a dark theme stays dark) and keeps its own only
    // for the traffic figures, chosen to read on the desktop's window colour.
    void followsDesktopPalette()
    {
        const QPalette before = QApplication::palette();
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(35, 38, 41));
        dark.setColor(QPalette::WindowText, QColor(239, 240, 241));
        dark.setColor(QPalette::Base, QColor(27, 30, 32));
        dark.setColor(QPalette::Text, QColor(239, 240, 241));
        QApplication::setPalette(dark);
        Applet *applet = startApplet(true, 0);
        for (QWidget *w : {static_cast<QWidget *>(applet->monitor()),
                           static_cast<QWidget *>(applet->contextMenu()),
                           static_cast<QWidget *>(applet->settingsDialog())})
            QCOMPARE(w->palette().color(QPalette::Window), QColor(35, 38, 41));
        QVERIFY(applet->monitor()->styleSheet().isEmpty());
        auto *rx = applet->monitor()->findChild<QLabel *>(QStringLiteral("labelRxRate"));
        QVERIFY(rx->palette().color(QPalette::WindowText).lightness() > 150);
        QApplication::setPalette(before);
        QVERIFY(rx->palette().color(QPalette::WindowText).lightness() < 100);
    }

    // The desktop's icon theme is used where it has the state's very name; a state it lacks
    // gets our picture, never the theme's nearest relative (which could claim a connection).
    void themeIcons()
    {
        QTemporaryDir themes;
        const QString dir = themes.filePath(QStringLiteral("korvix-test/22x22/status"));
        QVERIFY(QDir().mkpath(dir));
        QFile index(themes.filePath(QStringLiteral("korvix-test/index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=korvix-test\nDirectories=22x22/status\n\n"
                    "[22x22/status]\nSize=22\nType=Fixed\n");
        index.close();
        QImage picture(22, 22, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(dir + QStringLiteral("/network-wired.png")));
        const QStringList paths = QIcon::themeSearchPaths();
        const QString theme = QIcon::themeName();
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("korvix-test"));
        const QIcon connected = Applet::stateIcon(QStringLiteral("connected"));
        const QIcon disconnected = Applet::stateIcon(QStringLiteral("disconnected"));
        const QIcon dim = Applet::stateIcon(QStringLiteral("connecting-dim"));
        const QString connectedName = connected.name();
        const QString disconnectedName = disconnected.name();
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(theme);
        QCOMPARE(connectedName, QStringLiteral("network-wired"));
        QVERIFY(disconnectedName.isEmpty());
        QVERIFY(disconnected.availableSizes().contains(QSize(22, 22)));
        QVERIFY(!dim.isNull());
    }

    // While connecting the icon alternates between "connecting" and a dimmed "connecting", at
    // most once a second, and stays still after the blink's time is up.
    void blinkNeverShowsConnected()
    {
        Applet::setBlinkLimit(3500);
        const auto restore = qScopeGuard([] { Applet::setBlinkLimit(60000); });
        Applet *applet = startApplet(true, 1, true);
        QVERIFY(applet->isBlinking());
        QSet<QString> shown;
        int changes = 0;
        QString last = applet->shownPicture();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 3300) {
            const QString now = applet->shownPicture();
            changes += now != last;
            last = now;
            shown.insert(now);
            QTest::qWait(20);
        }
        QCOMPARE(shown, (QSet<QString>{"connecting", "connecting-dim"}));
        QVERIFY2(changes <= 4, qPrintable(QString::number(changes)));
        QTRY_VERIFY_WITH_TIMEOUT(!applet->isBlinking(), 3000);
        QCOMPARE(applet->shownPicture(), QStringLiteral("connecting"));
    }

    // An idle applet asks the daemon nothing: it follows the name on the bus and the signals.
    void noPolling()
    {
        startApplet(true, 2);
        QTest::qWait(5000);
        QCOMPARE(m_daemon->calls(), QStringList());
    }

    // The four figures a second are listened to only while the monitor can be seen: hidden, the
    // match rules are gone from the bus, so the bus sends nothing; shown again, the figures are
    // back and what came meanwhile is asked once.
    void figuresOnlyWhileShown()
    {
        const auto rules = [] {
            QDBusMessage call = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus.Debug.Stats"),
                QStringLiteral("GetAllMatchRules"));
            const QDBusMessage answer = QDBusConnection::systemBus().call(call);
            QStringList mine;
            if (answer.type() != QDBusMessage::ReplyMessage)
                return QStringList{QStringLiteral("(no statistics)")};
            const QDBusArgument all = answer.arguments().value(0).value<QDBusArgument>();
            QMap<QString, QStringList> byConnection;
            all >> byConnection;
            for (const QString &rule :
                 byConnection.value(QDBusConnection::systemBus().baseService())) {
                if (rule.contains(QLatin1String("member='transmission")) ||
                    rule.contains(QLatin1String("member='connectionTime'")))
                    mine << rule;
            }
            return mine;
        };
        if (rules() == QStringList{QStringLiteral("(no statistics)")})
            QSKIP("the bus keeps no statistics");
        Applet *applet = startApplet(true, 0);
        QTRY_COMPARE(rules().size(), 4);
        applet->showHideMonitor();
        QTRY_VERIFY(applet->monitor()->isMinimized());
        // The applet takes one tick of the clock for its menu (the time was not known at start).
        QVERIFY(m_daemon->emitSignal(QStringLiteral("connectionTime"), {0, 0, 1}));
        QTRY_COMPARE(rules(), QStringList());
        QVERIFY(!applet->monitor()->followsFigures());
        m_daemon->clearCalls();
        applet->showHideMonitor();
        QTRY_COMPARE(rules().size(), 4);
        QTRY_COMPARE(m_daemon->calls().size(), 3);
        QVERIFY(m_daemon->calls().contains(QStringLiteral("getDefaultRoute()")));
        sync();
    }

    // Without a tray (offscreen has none) the monitor is an ordinary window that minimises.
    void monitorWithoutTray()
    {
        Applet *applet = startApplet(true, 2);
        Monitor *monitor = applet->monitor();
        QVERIFY(!monitor->trayAvailable());
        QTRY_VERIFY(monitor->isVisible());
        QVERIFY(monitor->close() == false);
        QVERIFY(monitor->isVisible());
        QTRY_VERIFY(monitor->isMinimized());
    }

    void helpDialog_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("not marked ok")
            << QByteArray("[Item_1]\nproblem=P\nsolution=S\n") << QStringList();
        QTest::newRow("marked false")
            << QByteArray("[General]\nfile_ok=false\n[Item_1]\nproblem=P\n") << QStringList();
        QTest::newRow("items") << QByteArray("[General]\nfile_ok=true\n[Item_1]\nproblem=No "
                                             "link\nsolution=Plug it\n[Item_1234]\nproblem=Too "
                                             "long\n[item_2]\nproblem=Lower\n[Item_7]\nproblem="
                                             "DNS\nsolution=Check\n")
                               << QStringList{"No link", "DNS"};
    }
    void helpDialog()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, problems);
        QTemporaryDir dir;
        QFile help(dir.filePath(QStringLiteral("help.ini")));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.write(file);
        help.close();
        HelpDialog dialog(help.fileName());
        auto *list = dialog.findChild<QListWidget *>("listProblems");
        auto *text = dialog.findChild<QTextEdit *>("textSolution");
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        QCOMPARE(shown, problems);
        if (problems.isEmpty()) {
            QCOMPARE(text->toPlainText(), QStringLiteral("Failed to load help file!"));
        } else {
            list->setCurrentRow(0);
            QCOMPARE(text->toPlainText(), QStringLiteral("Plug it"));
        }
    }
};

QTEST_MAIN(tst_Applet)
#include "tst_applet.moc"
