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
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>
#include <memory>
#include <phonon/MediaSource>

namespace {
const QString established = QStringLiteral("Interface:\tppp0\nIP Address:\t10.1.2.3");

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
    Applet *startApplet(bool plugged = true, int state = 2)
    {
        m_daemon->setAnswer(QStringLiteral("getIsModemPlugged"), plugged);
        m_daemon->setAnswer(QStringLiteral("getConnectionState"), state);
        m_applet.reset(new Applet);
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
                                       << "Failed to connect to the daemon!"
                                       << "Daemon error" << false << "&Connect" << false;
        QTest::newRow("modem absent") << true << false << 2 << "nomodem"
                                      << "Modem is unplugged..."
                                      << "Modem unplugged" << false << "&Connect" << false;
        QTest::newRow("connected") << true << true << 0 << "connected"
                                   << "Connection established\n" + established
                                   << "Connection established" << true << "&Disconnect" << false;
        QTest::newRow("connecting") << true << true << 1 << "connecting"
                                    << "Establishing connection..."
                                    << "Establishing connection" << true << "&Connect" << true;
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
        QCOMPARE(m_applet->monitor()->connectButtonText(), connectText.toLower());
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
            << balloon("Connection terminated", "Connection has been terminated...")
            << "disconnected" << QStringList{"&Connect", "on"}
            << QStringList{"labelState=disconnected", "labelIP=...", "labelRxRate=..."};
        QTest::newRow("establishingConnection")
            << 2 << true << none << "establishingConnection" << QVariantList() << "connecting"
            << "Establishing connection..."
            << balloon("Establishing connection", "Connection is being established...") << QString()
            << QStringList{"&Connect", "on"} << QStringList{"labelState=connecting"};
        QTest::newRow("connectionTimeout")
            << 1 << true << none << "connectionTimeout" << QVariantList() << "disconnected"
            << "Disconnected"
            << balloon("Connection timeout",
                       "Could not establish connection - provider does not respond.")
            << "error" << QStringList{"&Connect", "on"} << QStringList();
        QTest::newRow("restartModemStarted")
            << 2 << true << none << "restartModemStarted" << QVariantList() << QString()
            << "Disconnected"
            << balloon("Restarting modem",
                       "Modem is being restarted.\nThis may take few seconds...")
            << QString() << QStringList{"&Restart modem", "off"} << QStringList();
        QTest::newRow("restartModemFinished")
            << 2 << true << QStringList{"restartModemStarted"} << "restartModemFinished"
            << QVariantList() << QString() << "Disconnected" << QStringList() << QString()
            << QStringList{"&Restart modem", "on"} << QStringList();
        QTest::newRow("synchronizing") << 1 << true << none << "synchronizing" << QVariantList()
                                       << QString() << "Establishing connection..."
                                       << balloon("Waiting for synchronization",
                                                  "Please wait while modem is now synchronizing...")
                                       << QString() << QStringList() << QStringList();
        QTest::newRow("synchronizationFailed")
            << 1 << true << none << "synchronizationFailed" << QVariantList() << QString()
            << "Establishing connection..."
            << balloon("Synchronization failed", "Connection could not be established because "
                                                 "modem failed to synchronize...")
            << QString() << QStringList() << QStringList();
        QTest::newRow("modemPlugged")
            << 2 << false << none << "modemPlugged" << QVariantList{modem} << "disconnected"
            << "Disconnected" << balloon("Modem plugged", modem + " has been plugged in...")
            << "modem_plugged" << QStringList{"&Connect", "on"} << QStringList();
        QTest::newRow("modemUnplugged")
            << 2 << true << none << "modemUnplugged" << QVariantList() << "nomodem"
            << "Modem is unplugged..."
            << balloon("Modem unplugged", "Modem has been unplugged...", 2) << "modem_unplugged"
            << QStringList{"&Connect", "off"} << QStringList();
        QTest::newRow("newModemPlugged")
            << 0 << true << none << "newModemPlugged" << QVariantList{modem} << "connected"
            << QString() << balloon("New modem plugged in", modem + " has been plugged in.")
            << "modem_plugged" << QStringList{"&Disconnect", "on"} << QStringList();
        QTest::newRow("newModemUnplugged")
            << 2 << true << none << "newModemUnplugged" << QVariantList() << "disconnected"
            << "Disconnected"
            << balloon("New modem unplugged", "New modem has been unplugged...", 2)
            << "modem_unplugged" << QStringList() << QStringList();
        QTest::newRow("incorrectDNS")
            << 0 << true << none << "incorrectDNS" << QVariantList() << "connected" << QString()
            << balloon("Incorrect DNS servers",
                       "Korvix has detected damaged DNS servers configuration. Trying to set "
                       "OpenDNS as the default DNS servers...")
            << QString() << QStringList() << QStringList();
        QTest::newRow("settingOpenDNS true")
            << 0 << true << none << "settingOpenDNS" << QVariantList{true} << "connected"
            << QString()
            << balloon("OpenDNS set",
                       "Korvix has successfully set OpenDNS as the default DNS servers...")
            << QString() << QStringList() << QStringList();
        QTest::newRow("settingOpenDNS false")
            << 0 << true << none << "settingOpenDNS" << QVariantList{false} << "connected"
            << QString()
            << balloon("Setting OpenDNS failed",
                       "Korvix could not set OpenDNS as the default DNS servers...")
            << QString() << QStringList() << QStringList();
        QTest::newRow("accountDataChanged true")
            << 2 << true << none << "accountDataChanged" << QVariantList{true} << QString()
            << "Disconnected"
            << balloon("Account data changed", "Account data changed successfully...") << QString()
            << QStringList() << QStringList();
        QTest::newRow("accountDataChanged false")
            << 2 << true << none << "accountDataChanged" << QVariantList{false} << QString()
            << "Disconnected"
            << balloon("Failed to change data",
                       "An error has occured while changing the account data...")
            << QString() << QStringList() << QStringList();
        QTest::newRow("compilingDriver")
            << 2 << true << none << "compilingDriver" << QVariantList() << QString()
            << "Disconnected"
            << balloon("Compiling driver",
                       "Please wait while the modem's driver is being compiled...")
            << QString() << QStringList{"&Connect", "off"} << QStringList();
        QTest::newRow("compilationFinished true")
            << 2 << true << QStringList{"compilingDriver"} << "compilationFinished"
            << QVariantList{true} << QString() << "Disconnected"
            << balloon("Compilation succeed", "Compilation has been finished successfully. You "
                                              "should now be able to establish connection...")
            << QString() << QStringList{"&Connect", "on"} << QStringList();
        QTest::newRow("compilationFinished false")
            << 2 << true << QStringList{"compilingDriver"} << "compilationFinished"
            << QVariantList{false} << QString() << "Disconnected"
            << balloon("Compilation failed!",
                       "Compilation has failed and most probably you will not be able to "
                       "establish connection. Please generate and send us the log - we will try "
                       "to help you out.")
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
            if (entry == applet->contextMenu()->actions().at(1)) {
                auto *button = applet->monitor()->findChild<QPushButton *>("btnConnect");
                QCOMPARE(button->text(), menu[0].toLower());
                QCOMPARE(button->isEnabled(), entry->isEnabled());
            }
        }
        for (const QString &expected : labels) {
            const QString name = expected.section(QLatin1Char('='), 0, 0);
            QTRY_COMPARE(label(applet, name), expected.section(QLatin1Char('='), 1));
        }
    }

    // The blink alternates the connected and connecting pictures and ends with the connection.
    void blinking()
    {
        Applet *applet = startApplet(true, 1);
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
        QCOMPARE(label(applet, QStringLiteral("labelState")), QStringLiteral("error"));
        QVERIFY(!applet->contextMenu()->actions().at(1)->isEnabled());
        // Shown once, not at every liveness check.
        QTest::qWait(4500);
        QCOMPARE(titles(balloons), QStringList{"Daemon connection lost"});
        QCOMPARE(applet->iconName(), QStringLiteral("nodaemon"));

        m_daemon->setAnswer(QStringLiteral("getConnectionState"), 0);
        QVERIFY(m_daemon->start());
        QVERIFY(m_daemon->setAnswer(QStringLiteral("getConnectionState"), 0));
        QTRY_COMPARE_WITH_TIMEOUT(applet->iconName(), QStringLiteral("connected"), 6000);
        QVERIFY(applet->contextMenu()->actions().at(1)->isEnabled());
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
        QVERIFY(m_applet->contextMenu()->actions().at(1)->isEnabled());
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
        QCOMPARE(menu.size(), 9);
        QStringList texts;
        for (QAction *a : menu)
            texts << a->text();
        // No tray offscreen: the monitor is open from the start.
        QCOMPARE(texts, (QStringList{"&Hide", "&Connect", "&Reconnect", "", "&Generate log",
                                     "&Restart modem", "&Settings", "", "&Quit"}));

        menu[1]->trigger();
        QTRY_COMPARE(m_daemon->actions(), QStringList{"establishConnection()"});
        m_daemon->clearCalls();
        QVERIFY(m_daemon->emitSignal(QStringLiteral("connectionEstablished")));
        QTRY_COMPARE(menu[1]->text(), QStringLiteral("&Disconnect"));
        menu[1]->trigger();
        QTRY_COMPARE(m_daemon->actions(), QStringList{"terminateConnection()"});
        m_daemon->clearCalls();

        menu[5]->trigger();
        QTRY_COMPARE(m_daemon->actions(), QStringList{"restartModem()"});
        m_daemon->clearCalls();

        // Reconnect: terminate now, establish a second later.
        QElapsedTimer clock;
        clock.start();
        menu[2]->trigger();
        QTRY_COMPARE(m_daemon->actions(), QStringList{"terminateConnection()"});
        QVERIFY(clock.elapsed() < 900);
        QTRY_COMPARE(m_daemon->actions(),
                     (QStringList{"terminateConnection()", "establishConnection()"}));
        QVERIFY(clock.elapsed() >= 1000);

        QSignalSpy quit(applet, &Applet::quit);
        menu[8]->trigger();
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

    void monitorButtonCalls()
    {
        Applet *applet = startApplet(true, 0);
        auto *button = applet->monitor()->findChild<QPushButton *>("btnConnect");
        QCOMPARE(button->text(), QStringLiteral("&disconnect"));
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
            if (b->text() == QLatin1String("&Open Settings"))
                open = b;
        }
        QVERIFY(open);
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
        QVERIFY(translator.translate("Applet", "%1 has been plugged in...").contains("%1"));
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
