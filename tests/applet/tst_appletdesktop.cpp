// SPDX-License-Identifier: GPL-2.0-or-later
// The installed program as a desktop sees it: Korvix_Applet under Xvfb, with a small tray host
// and notification service on a private session bus and korvixd-fake on a private system bus.
// The test looks at the tray icon, its tool tip and its menu over the bus the way a panel does,
// clicks the icon, and reads the notifications.
//
// KORVIX_APPLET_SCREENSHOT=<file.png> keeps the picture of the monitor it takes;
// KORVIX_APPLET_THEME=dark gives the desktop a dark colour scheme (as a KDE session hands it to
// Qt programs) and KORVIX_APPLET_SCALE=2 a screen scaled twice, for pictures of those.
#include "appletsession.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>
#include <sys/prctl.h>

#include "childprocess.h"

namespace {
// The interface name used both to read the item's properties and to call Activate on the tray
// item.
const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");

// One menu entry as a panel would list it. collectEntries appends them depth first, so a submenu's
// entries follow the entry that holds them.
struct MenuEntry
{
    // The dbusmenu id. It is sent back in an Event call to click the entry, as quitFromMenu does.
    int id;
    QString label; // "-" for a separator
    // True when the node carries no enabled property.
    bool enabled;
    int toggled; // -1: not a toggle
};

// The menu layout of com.canonical.dbusmenu: (id, properties, children as variants), nested.
void collectEntries(const QDBusArgument &node, QList<MenuEntry> *entries)
{
    int id = 0;
    QVariantMap properties;
    // Each node is a struct of id, property map and an array of children. The children must be
    // read inside the open struct, or the argument stream loses its place.
    node.beginStructure();
    node >> id >> properties;
    // A missing property takes the dbusmenu default: enabled and visible are true. A missing
    // toggle-state becomes -1, which matches MenuEntry's "not a toggle".
    const bool enabled = properties.value(QStringLiteral("enabled"), true).toBool();
    const int toggled = properties.value(QStringLiteral("toggle-state"), -1).toInt();
    // A hidden node adds no entry, yet its children are still walked below. A node that is neither
    // a separator nor labelled also adds nothing.
    if (!properties.value(QStringLiteral("visible"), true).toBool())
        ; // hidden entries are not drawn
    else if (properties.value(QStringLiteral("type")).toString() == QLatin1String("separator"))
        entries->append({id, QStringLiteral("-"), enabled, toggled});
    else if (properties.contains(QStringLiteral("label")))
        entries->append({id, properties.value(QStringLiteral("label")).toString(), enabled,
                         toggled});
    // Each child is a variant wrapping another node, so it is unwrapped and recursed into. The
    // list therefore comes out in pre-order.
    node.beginArray();
    while (!node.atEnd()) {
        QDBusVariant child;
        node >> child;
        collectEntries(child.variant().value<QDBusArgument>(), entries);
    }
    // The array and the struct are closed in the reverse of the order they were opened.
    node.endArray();
    node.endStructure();
}

// An a(iiay) of icon pictures, its pixels joined.
QByteArray readPixmaps(const QDBusArgument &pixmaps)
{
    QByteArray all;
    // The width and height are read only to step past them. The result is every picture's bytes
    // back to back, enough for iconPixels to notice a change and for toolTipTitle to skip the
    // pictures.
    pixmaps.beginArray();
    while (!pixmaps.atEnd()) {
        int w = 0, h = 0;
        QByteArray data;
        pixmaps.beginStructure();
        pixmaps >> w >> h >> data;
        pixmaps.endStructure();
        all += data;
    }
    pixmaps.endArray();
    return all;
}
} // namespace

class tst_AppletDesktop : public QObject
{
    Q_OBJECT
private:
    // Built first and destroyed last: m_daemon is constructed on it, so cleanupTestCase resets
    // m_daemon before it.
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<FakeDaemonSession> m_daemon;
    // Holds XDG_RUNTIME_DIR, the dark configuration folder and the default screenshots; it is
    // removed with the object. desktop() reads it, so it must exist before desktop() is called.
    std::unique_ptr<QTemporaryDir> m_runtime;
    // The session dbus-daemon, Xvfb, tray host and applet, all shared by the test functions. They
    // are started in initTestCase and stopped in cleanupTestCase.
    ChildProcess m_sessionBus;
    ChildProcess m_xvfb;
    ChildProcess m_host;
    ChildProcess m_applet;
    // The address printed by the session dbus-daemon. The test's own connection named "session" is
    // attached to it.
    QString m_sessionAddress;
    QString m_display;
    // The host's report of the item: a bus name, optionally followed by an object path. For
    // example, ":1.7/some/path" splits into ":1.7" and "/some/path".
    QString m_item;

    // Looks up the named connection opened in initTestCase rather than the default session bus, so
    // every call goes to the private bus.
    QDBusConnection session() const { return QDBusConnection(QStringLiteral("session")); }

    // Reads one property through org.freedesktop.DBus.Properties.Get. Without a '/' in m_item the
    // path falls back to /StatusNotifierItem. An error or a 5 s timeout gives an invalid QVariant,
    // so callers see an empty value.
    QVariant itemProperty(const QString &name)
    {
        const int dash = m_item.indexOf(QLatin1Char('/'));
        const QString service = dash < 0 ? m_item : m_item.left(dash);
        const QString path = dash < 0 ? QStringLiteral("/StatusNotifierItem") : m_item.mid(dash);
        QDBusMessage get = QDBusMessage::createMethodCall(
            service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        get << itemInterface << name;
        const QDBusMessage answer = session().call(get, QDBus::Block, 5000);
        if (answer.type() != QDBusMessage::ReplyMessage)
            return QVariant();
        // The reply's one argument is a variant wrapping the value, which is unwrapped once.
        return answer.arguments().value(0).value<QDBusVariant>().variant();
    }

    QDBusMessage callItem(const QString &path, const QString &interface, const QString &method,
                          const QVariantList &arguments)
    {
        // Only the bus-name part of m_item is used, the text before the first '/'; the path is the
        // caller's. Errors come back as an error message after at most 5 s.
        QDBusMessage call = QDBusMessage::createMethodCall(m_item.section(QLatin1Char('/'), 0, 0),
                                                           path, interface, method);
        call.setArguments(arguments);
        return session().call(call, QDBus::Block, 5000);
    }

    // The entries of the tray menu as the panel would draw them.
    QList<MenuEntry> menuEntries()
    {
        // The menu's object path is itself an item property, so it is fetched afresh on each read.
        const QString menuPath =
            itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
        // parentId 0 and depth -1 ask for the whole tree from the root. Only the properties that
        // collectEntries looks at are requested.
        const QDBusMessage layout = callItem(
            menuPath, QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("GetLayout"),
            {0, -1,
             QStringList{QStringLiteral("label"), QStringLiteral("type"), QStringLiteral("visible"),
                         QStringLiteral("enabled"), QStringLiteral("toggle-state")}});
        QList<MenuEntry> entries;
        // The reply is (revision, layout) and only the layout is walked. An error or any other
        // shape gives an empty list.
        if (layout.type() == QDBusMessage::ReplyMessage && layout.arguments().size() == 2)
            collectEntries(layout.arguments().at(1).value<QDBusArgument>(), &entries);
        return entries;
    }

    // Labels in menu order with "-" for each separator. trayIconAndMenu compares them as a whole
    // list.
    QStringList menuLabels()
    {
        QStringList labels;
        for (const MenuEntry &entry : menuEntries())
            labels << entry.label;
        return labels;
    }

    QString toolTipTitle()
    {
        // ToolTip is (icon name, pixmaps, title, text). The pixmaps are read and discarded only to
        // reach the title.
        const QDBusArgument tip = itemProperty(QStringLiteral("ToolTip")).value<QDBusArgument>();
        QString icon, title, text;
        tip.beginStructure();
        tip >> icon;
        readPixmaps(tip);
        tip >> title >> text;
        tip.endStructure();
        return title;
    }

    QByteArray iconPixels()
    {
        // The raw bytes of every IconPixmap picture. They are compared for change only and never
        // decoded.
        return readPixmaps(itemProperty(QStringLiteral("IconPixmap")).value<QDBusArgument>());
    }

    // The environment of a program on the test's desktop with this session bus.
    QProcessEnvironment desktop(const QString &sessionAddress) const
    {
        // Starts from the test's own environment and overrides what places a child on this
        // desktop. grabScreen passes an empty address, which sets DBUS_SESSION_BUS_ADDRESS to an
        // empty string.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress);
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime->path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        // Both are cleared so the surrounding session cannot change how a child draws. Only the
        // dark case below puts a desktop name back.
        env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        env.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
        // The three KDE variables together with the folder from darkScheme make the child see a
        // KDE 5 session whose kdeglobals holds the colours. darkScheme rewrites that file on each
        // call.
        if (qEnvironmentVariable("KORVIX_APPLET_THEME") == QLatin1String("dark")) {
            env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
            env.insert(QStringLiteral("KDE_SESSION_VERSION"), QStringLiteral("5"));
            env.insert(QStringLiteral("KDE_FULL_SESSION"), QStringLiteral("true"));
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), darkScheme());
        }
        // Passed through as given, for example "2". When unset or empty, Qt keeps its default
        // scale.
        const QString scale = qEnvironmentVariable("KORVIX_APPLET_SCALE");
        if (!scale.isEmpty())
            env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
        return env;
    }

    // A configuration folder holding a dark colour scheme in the desktop's own format.
    QString darkScheme() const
    {
        // The folder sits inside the runtime directory, so it is removed with it. If the open
        // fails, no file is written and no error is reported.
        const QString dir = m_runtime->filePath(QStringLiteral("config"));
        QDir().mkpath(dir);
        QFile scheme(dir + QStringLiteral("/kdeglobals"));
        if (scheme.open(QIODevice::WriteOnly))
            scheme.write("[Colors:Button]\nBackgroundNormal=49,54,59\nForegroundNormal=239,240,241\n"
                         "[Colors:Selection]\nBackgroundNormal=61,174,233\n"
                         "ForegroundNormal=252,252,252\n"
                         "[Colors:Tooltip]\nBackgroundNormal=49,54,59\nForegroundNormal=239,240,241\n"
                         "[Colors:View]\nBackgroundNormal=27,30,32\nBackgroundAlternate=35,38,41\n"
                         "ForegroundNormal=239,240,241\nForegroundInactive=161,169,177\n"
                         "[Colors:Window]\nBackgroundNormal=42,46,50\nForegroundNormal=239,240,241\n"
                         "ForegroundInactive=161,169,177\n");
        return dir;
    }

    static QString startBus(QProcess *bus)
    {
        // --nofork keeps the daemon a child of this QProcess, so stopping the process stops the
        // bus. --print-address=1 writes the address to stdout, where waitForLine reads it.
        bus->start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=" KORVIX_BUS_CONFIG), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
        // Empty when the program fails to start; every caller checks for that.
        return bus->waitForStarted() ? waitForLine(bus, QString()) : QString();
    }

    static void startApplet(QProcess *applet, const QProcessEnvironment &env)
    {
        applet->setProcessEnvironment(env);
        // The applet's stderr goes into the test log and its stdout is discarded. language()
        // starts its applet by hand instead, because it must capture stderr to search it.
        applet->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        applet->setStandardOutputFile(QProcess::nullDevice());
        applet->start(QStringLiteral(KORVIX_BUILD_BIN "/Korvix_Applet"), QStringList());
    }

    // Saves the screen, cropped to what is drawn on it; korvix-screengrab's count of lit pixels.
    QString grabScreen(const QString &picture) const
    {
        QProcess grab;
        // The grabber gets the desktop's display but an empty session bus address.
        grab.setProcessEnvironment(desktop(QString()));
        grab.start(QStringLiteral(KORVIX_BUILD_BIN "/korvix-screengrab"),
                   {QStringLiteral("--crop"), picture});
        // On a 20 s timeout or a non-zero exit the result still starts with "0". The lit-pixel
        // checks then fail, with the reason shown in the message.
        if (!grab.waitForFinished(20000) || grab.exitCode() != 0)
            return QStringLiteral("0 (korvix-screengrab failed)");
        return QString::fromLocal8Bit(grab.readAllStandardOutput()).trimmed();
    }

private slots:
    void initTestCase()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        // With no Xvfb the whole test is skipped, not failed.
        if (xvfb.isEmpty())
            QSKIP("Xvfb is not installed");
        // The order matters: the daemon's bus and the daemon come first, then the session bus,
        // Xvfb and the tray host. The applet starts last, since it uses all of them from its
        // start.
        m_bus.reset(new PrivateBus);
        QVERIFY2(m_bus->isValid(), qPrintable(m_bus->errorString()));
        m_daemon.reset(new FakeDaemonSession(*m_bus));
        QVERIFY2(m_daemon->start(), qPrintable(m_daemon->error()));

        // The desktop's own bus, as private as the system one.
        m_sessionAddress = startBus(&m_sessionBus);
        QVERIFY(!m_sessionAddress.isEmpty());
        // The name "session" is the one session() looks up.
        QVERIFY(QDBusConnection::connectToBus(m_sessionAddress, QStringLiteral("session"))
                    .isConnected());

        // Xvfb picks a free display and tells which.
        m_xvfb.setProcessChannelMode(QProcess::SeparateChannels);
        // -displayfd 1 makes Xvfb choose a free display and write its number to stdout. The screen
        // is 1920x1080 at depth 24.
        m_xvfb.start(
            xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp"), QStringLiteral("-nolisten"), QStringLiteral("unix")});
        QVERIFY(m_xvfb.waitForStarted());
        const QString number = waitForLine(&m_xvfb, QString());
        // On failure, Xvfb's stderr becomes the test message.
        QVERIFY2(!number.isEmpty(), m_xvfb.readAllStandardError().constData());
        // For example, the number 99 gives DISPLAY ":99".
        m_display = QLatin1Char(':') + number;

        // Created here, before the first desktop() call, which reads m_runtime->path().
        m_runtime.reset(new QTemporaryDir);
        QVERIFY(m_runtime->isValid());
        const QProcessEnvironment env = desktop(m_sessionAddress);
        m_host.setProcessEnvironment(env);
        m_host.start(QStringLiteral(KORVIX_BUILD_BIN "/korvix-fake-trayhost"), QStringList());
        // The applet starts only after the host has printed its "ready" line.
        QVERIFY(!waitForLine(&m_host, QStringLiteral("ready")).isNull());

        startApplet(&m_applet, env);
        QVERIFY(m_applet.waitForStarted());
        // The host prints an "item " line when an icon registers. The rest of that line names what
        // itemProperty and callItem address.
        m_item = waitForLine(&m_host, QStringLiteral("item "));
        QVERIFY2(!m_item.isEmpty(), "the applet put no icon into the tray");
        // The state is known half a second after the start; no balloon for a plain disconnect.
        QTRY_COMPARE(toolTipTitle(), QStringLiteral("Disconnected"));
    }

    void cleanupTestCase()
    {
        // Stopped in the reverse order of starting. The applet goes before the host, the test's
        // bus connection before its dbus-daemon, and the daemon before the bus it was built on.
        stopChild(&m_applet, 5000);
        stopChild(&m_host, 5000);
        QDBusConnection::disconnectFromBus(QStringLiteral("session"));
        stopChild(&m_sessionBus, 5000);
        stopChild(&m_xvfb, 5000);
        m_daemon.reset();
        m_bus.reset();
    }

    void trayIconAndMenu()
    {
        // Kept so the icon can be checked for a change after connecting.
        const QByteArray disconnected = iconPixels();
        QVERIFY(!disconnected.isEmpty());
        // The exact menu in order: "_" marks a mnemonic and "-" a separator, and the first entry
        // is the status line.
        QCOMPARE(menuLabels(),
                 (QStringList{"Disconnected", "-", "_Show monitor", "_Connect", "_Reconnect", "-",
                              "_Generate log", "_Restart modem", "_Settings", "-", "_Quit"}));
        // The status line is only a label, so it must be disabled.
        QVERIFY(!menuEntries().first().enabled);

        // The icon, the menu and a notification are all expected to follow this one signal.
        QVERIFY(m_daemon->emitSignal(QStringLiteral("connectionEstablished")));
        QTRY_VERIFY(iconPixels() != disconnected);
        QTRY_VERIFY(menuLabels().contains(QStringLiteral("_Disconnect")));
        // The host's line has fields separated by tabs, with tabs and newlines inside the body
        // shown escaped. The last field is the freedesktop urgency, where 1 is normal.
        QCOMPARE(waitForLine(&m_host, QStringLiteral("notify ")),
                 QStringLiteral(
                     "Connection established\tInterface:\\tppp0\\nIP Address:\\t10.1.2.3\t1"));
    }

    void notification()
    {
        QVERIFY(m_daemon->emitSignal(QStringLiteral("connectionTimeout")));
        QCOMPARE(waitForLine(&m_host, QStringLiteral("notify ")),
                 QStringLiteral("Connection timeout\tCould not establish the connection: the "
                                "provider does not respond.\t1"));
        // An error is critical.
        QVERIFY(m_daemon->emitSignal(QStringLiteral("compilationFinished"), {false}));
        QVERIFY(waitForLine(&m_host, QStringLiteral("notify ")).endsWith(QLatin1String("\t2")));
    }

    void clickShowsMonitor()
    {
        // These figures are sent before the click so the monitor window has content to draw.
        // connectionEstablished comes last to leave the state connected.
        QVERIFY(m_daemon->emitSignal(QStringLiteral("transmissionSpeed"), {182000u, 1023u}));
        QVERIFY(m_daemon->emitSignal(QStringLiteral("transmissionErrors"), {0u, 2u}));
        QVERIFY(
            m_daemon->emitSignal(QStringLiteral("transmissionBytes"), {770703360.0, 61131980.0}));
        QVERIFY(m_daemon->emitSignal(QStringLiteral("connectionTime"), {3, 25, 41}));
        QVERIFY(m_daemon->emitSignal(QStringLiteral("IP"), {QStringLiteral("83.24.117.9")}));
        QVERIFY(m_daemon->emitSignal(QStringLiteral("defaultRoute"), {QStringLiteral("ppp0")}));
        QVERIFY(m_daemon->emitSignal(QStringLiteral("connectionEstablished")));

        // Activate(x, y) is sent to the fixed /StatusNotifierItem path, not to the path taken from
        // m_item.
        const QDBusMessage click = callItem(QStringLiteral("/StatusNotifierItem"), itemInterface,
                                            QStringLiteral("Activate"), {10, 10});
        QCOMPARE(click.type(), QDBusMessage::ReplyMessage);
        // "_Show monitor" is a toggle, and state 1 means the window is shown. QTRY_VERIFY
        // re-evaluates the whole expression, so the lambda reads the menu again on each try.
        QTRY_VERIFY([this] {
            for (const MenuEntry &entry : menuEntries()) {
                if (entry.label == QLatin1String("_Show monitor"))
                    return entry.toggled == 1;
            }
            return false;
        }());

        // The screen is black but for the monitor window.
        QString picture = qEnvironmentVariable("KORVIX_APPLET_SCREENSHOT");
        // The default picture goes in the runtime directory, so it is removed after the run.
        if (picture.isEmpty())
            picture = m_runtime->filePath(QStringLiteral("monitor.png"));
        QTest::qWait(1500); // let the window map and the next figures arrive
        const QString counts = grabScreen(picture);
        // The first word of the grabber's output is the lit-pixel count. More than 200 * 150 =
        // 30000 lit pixels on a black screen means a window of at least that area is drawn.
        QVERIFY2(counts.section(QLatin1Char(' '), 0, 0).toLongLong() > 200 * 150,
                 qPrintable(counts));
        QImage shot(picture);
        QVERIFY(shot.width() >= 200 && shot.height() >= 150);

        // The process is still alive: closing or hiding a window never ends it.
        QCOMPARE(m_applet.state(), QProcess::Running);
    }

    void quitFromMenu()
    {
        // The menu's last entry ends the program, as a click in the panel's menu would.
        int quitId = -1;
        // The id is looked up rather than assumed, since the applet assigns its own ids.
        for (const MenuEntry &entry : menuEntries()) {
            if (entry.label == QLatin1String("_Quit"))
                quitId = entry.id;
        }
        QVERIFY(quitId >= 0);
        const QString menuPath =
            itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
        // The arguments are id, event name, variant data and timestamp. The reply is ignored;
        // success is judged below by the process exiting normally with code 0 within 10 s.
        callItem(menuPath, QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Event"),
                 {quitId, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(QVariant(0))),
                  0u});
        QVERIFY(m_applet.waitForFinished(10000));
        QCOMPARE(m_applet.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_applet.exitCode(), 0);
    }

    // The user's language comes from LANGUAGE (the desktop's list of languages) and the
    // built-in translations; only a language no place has a file for is reported.
    void language_data()
    {
        // Each row gives the LANGUAGE value, the expected notify line, and whether stderr should
        // contain "Failed to load the".
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("notification");
        QTest::addColumn<bool>("reported");
        // Polish is listed first and the notification comes out in Polish, with nothing reported.
        QTest::newRow("polish first")
            << "pl:fr"
            << "Przekroczono czas połączenia\tNie można nawiązać połączenia: dostawca nie "
               "odpowiada.\t1"
            << false;
        // With English first, the English text appears and nothing is reported, even though French
        // follows.
        QTest::newRow("english, then french")
            << "en:fr"
            << "Connection timeout\tCould not establish the connection: the provider does "
               "not respond.\t1"
            << false;
        // "xx" is found nowhere, so the English text is used and the failure is reported.
        QTest::newRow("none known")
            << "xx" << "Connection timeout\tCould not establish the connection: the provider does "
                       "not respond.\t1"
            << true;
    }
    void language()
    {
        QFETCH(QString, language);
        QFETCH(QString, notification);
        QFETCH(bool, reported);
        // Each row gets a fresh bus, host and applet, so that LANGUAGE is in place when the applet
        // starts. The fake daemon on the system bus is shared with the other tests.
        ChildProcess bus;
        ChildProcess host;
        ChildProcess applet;
        const QString address = startBus(&bus);
        QVERIFY(!address.isEmpty());
        QProcessEnvironment env = desktop(address);
        env.insert(QStringLiteral("LANGUAGE"), language);
        host.setProcessEnvironment(env);
        host.start(QStringLiteral(KORVIX_BUILD_BIN "/korvix-fake-trayhost"), QStringList());
        QVERIFY(!waitForLine(&host, QStringLiteral("ready")).isNull());
        applet.setProcessEnvironment(env);
        // stderr stays a separate captured channel, unlike in startApplet, so it can be searched
        // below.
        applet.setStandardOutputFile(QProcess::nullDevice());
        applet.start(QStringLiteral(KORVIX_BUILD_BIN "/Korvix_Applet"), QStringList());
        QVERIFY(applet.waitForStarted());
        QVERIFY(!waitForLine(&host, QStringLiteral("item ")).isEmpty());
        QString notified;
        // The early signals may arrive before the applet listens, so the signal is re-sent up to
        // 20 times with 500 ms waits, about 10 s at most. The loop stops at the first line that is
        // not null.
        for (int i = 0; i < 20 && notified.isNull(); ++i) {
            QVERIFY(m_daemon->emitSignal(QStringLiteral("connectionTimeout")));
            notified = waitForLine(&host, QStringLiteral("notify "), 500);
        }
        QCOMPARE(notified, notification);
        // The applet is stopped before its stderr is read, so all of its output is there to
        // search.
        stopChild(&applet, 5000);
        const QString errors = QString::fromLocal8Bit(applet.readAllStandardError());
        QCOMPARE(errors.contains(QLatin1String("Failed to load the")), reported);
        stopChild(&host, 5000);
        stopChild(&bus, 5000);
    }

    // A desktop with a notification service and no tray (plain GNOME): the monitor is an
    // ordinary window from the start, and the events still reach the notification service.
    void withoutTray()
    {
        // This relies on quitFromMenu having run first, since QtTest runs the slots in declaration
        // order.
        QCOMPARE(m_applet.state(), QProcess::NotRunning); // the tray's applet has quit
        ChildProcess bus;
        ChildProcess host;
        ChildProcess applet;
        const QString address = startBus(&bus);
        QVERIFY(!address.isEmpty());
        host.setProcessEnvironment(desktop(address));
        // With --no-tray no "item " line is awaited; only notifications are expected from the
        // host.
        host.start(QStringLiteral(KORVIX_BUILD_BIN "/korvix-fake-trayhost"),
                   {QStringLiteral("--no-tray")});
        QVERIFY(!waitForLine(&host, QStringLiteral("ready")).isNull());
        startApplet(&applet, desktop(address));
        QVERIFY(applet.waitForStarted());

        // Sent until the applet listens: it subscribes to the daemon's signals as it starts.
        QString notified;
        for (int i = 0; i < 20 && notified.isNull(); ++i) {
            QVERIFY(m_daemon->emitSignal(QStringLiteral("connectionTimeout")));
            notified = waitForLine(&host, QStringLiteral("notify "), 500);
        }
        QCOMPARE(notified, QStringLiteral("Connection timeout\tCould not establish the connection: "
                                          "the provider does not respond.\t1"));
        // No click happens here, so the lit pixels show that the monitor window opened on its own.
        // The earlier applet has already quit, so the window is not left over from it.
        const QString counts = grabScreen(m_runtime->filePath(QStringLiteral("notray.png")));
        QVERIFY2(counts.section(QLatin1Char(' '), 0, 0).toLongLong() > 200 * 150,
                 qPrintable(counts));
        stopChild(&applet, 5000);
        stopChild(&host, 5000);
        stopChild(&bus, 5000);
    }
};

// A core application is enough, because every window lives in a child process on the Xvfb display.
QTEST_GUILESS_MAIN(tst_AppletDesktop)
#include "tst_appletdesktop.moc"
