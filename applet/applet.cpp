// SPDX-License-Identifier: GPL-2.0-or-later
#include "applet.h"

#include "appletresources.h"
#include "daemonproxy.h"
#include "generatelog.h"
#include "monitor.h"
#include "monitorformat.h"
#include "servicestarter.h"
#include "settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QHash>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {
// Loads one menu-entry picture from the resources as ":/images/<name>.png" through appletPicture,
// with no per-size variants, unlike ownStatePicture.
QIcon picture(const QString &name)
{
    return QIcon(appletPicture(QStringLiteral(":/images/%1.png").arg(name)));
}

// Time in milliseconds after which the connecting blink stops and the picture stays; 60000 is one
// minute. It is shared by every Applet, read in connecting() and changed through setBlinkLimit.
int blinkFor = 60000;
// Taken as the starting value of m_trayAvailable in the constructor. When true, lookForTray
// returns at once, so the monitor is never opened as a window and no tray watch is started.
bool trayAssumed = false;

// Pixel sizes used for the per-size state pictures and for the dimmed copy of an icon.
const int iconSizes[] = {16, 22, 24, 32, 48};

// Our own drawing of a tray state, at every size it was drawn for.
QIcon ownStatePicture(const QString &name)
{
    // Each size comes from its own "<name>-<px>.png", so QIcon can choose the closest drawn size
    // when it paints, rather than scaling one picture.
    QIcon icon;
    for (int px : iconSizes)
        icon.addPixmap(appletPicture(QStringLiteral(":/images/%1-%2.png").arg(name).arg(px)));
    // The unsized picture is added last as one more candidate, for sizes that none of the per-size
    // files cover.
    icon.addPixmap(appletPicture(QStringLiteral(":/images/%1.png").arg(name)));
    return icon;
}

// An icon at lower opacity: the second picture of the blink.
QIcon dimmed(const QIcon &icon)
{
    // The result holds one pixmap for each entry of iconSizes, so a themed icon is fixed at those
    // sizes once it has been dimmed.
    QIcon result;
    for (int px : iconSizes) {
        QPixmap source = icon.pixmap(px, px);
        // A new QPixmap's contents are undefined, so it is filled with transparency first;
        // otherwise the 40% picture would sit on whatever was in memory.
        QPixmap faint(source.size());
        faint.fill(Qt::transparent);
        QPainter p(&faint);
        p.setOpacity(0.4);
        p.drawPixmap(0, 0, source);
        // Painting has to end before the pixmap is handed to addPixmap, so that the icon stores
        // the finished picture.
        p.end();
        result.addPixmap(faint);
    }
    return result;
}

// Runs then(reply) once an asynchronous call is answered, or has failed or timed out.
template <typename Reply, typename Then>
void whenAnswered(QObject *context, const Reply &call, Then then)
{
    // The watcher is a child of context, so it is freed along with context. The connection also
    // uses context, so then() never runs after context has been destroyed.
    auto *watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, then](QDBusPendingCallWatcher *) {
                         // deleteLater and not delete, because the watcher is still emitting
                         // finished while this lambda runs.
                         watcher->deleteLater();
                         // Reply(*watcher) builds the typed reply from the finished call, so
                         // then() can check isError() or read value() without blocking.
                         then(Reply(*watcher));
                     });
}

void setAvailable(QAction *action, bool available, const QString &why)
{
    // When the entry can be used, its tool tip is its text with the mnemonic markers taken out,
    // for example "&Connect" becomes "Connect". Otherwise the tool tip is the given reason.
    action->setEnabled(available);
    // The menu shows the tool tip of an entry that cannot be used: it says why.
    action->setToolTip(available ? action->text().remove(QLatin1Char('&')) : why);
}
} // namespace

// Reads the file-scope blink limit, so the value is shared by every Applet in the process.
int Applet::blinkLimit()
{
    return blinkFor;
}

// Takes effect on the next blink tick, because connecting() compares against blinkFor on every
// timeout.
void Applet::setBlinkLimit(int milliseconds)
{
    blinkFor = milliseconds;
}

// Only has an effect when it is called before an Applet is constructed, because the constructor
// copies the value once.
void Applet::setTrayAssumed(bool assumed)
{
    trayAssumed = assumed;
}

// The cache is a function-local static shared by every Applet. Entries for an earlier theme stay
// in it, and a theme change simply produces new keys.
QIcon Applet::stateIcon(const QString &name)
{
    // Made once per theme: the blink asks for its two pictures every second.
    static QHash<QString, QIcon> made;
    // The key includes the theme, for example "breeze/connected", so switching themes looks the
    // icon up again instead of reusing a picture from the old theme.
    const QString key = QIcon::themeName() + QLatin1Char('/') + name;
    auto found = made.constFind(key);
    if (found != made.constEnd())
        return *found;
    // For "connecting-dim", findStateIcon calls stateIcon("connecting") again. That caches the
    // plain picture under its own key first, so the recursion ends after one step.
    const QIcon icon = findStateIcon(name);
    made.insert(key, icon);
    return icon;
}

QIcon Applet::findStateIcon(const QString &name)
{
    // The desktop's own names for the states, where its icon theme has them: they follow the
    // panel's colours. "connecting-dim" is derived from whichever "connecting" picture is used.
    static const QHash<QString, QStringList> themeNames = {
        {QStringLiteral("connected"), {QStringLiteral("network-wired")}},
        {QStringLiteral("connecting"), {QStringLiteral("network-wired-acquiring")}},
        {QStringLiteral("disconnected"),
         {QStringLiteral("network-offline"), QStringLiteral("network-wired-disconnected")}},
        {QStringLiteral("nomodem"), {QStringLiteral("network-wired-offline")}},
        {QStringLiteral("nodaemon"), {QStringLiteral("network-error")}},
    };
    // An empty name() marks one of the applet's own drawings. Those come with a drawn dim picture,
    // while a theme icon has none and is dimmed here.
    if (name == QLatin1String("connecting-dim")) {
        const QIcon connecting = stateIcon(QStringLiteral("connecting"));
        return connecting.name().isEmpty() ? ownStatePicture(name) : dimmed(connecting);
    }
    // Names are tried in order, and the first exact theme match wins. A name missing from the
    // table, such as "log", gives an empty list, so the loop is skipped and the applet's own
    // picture is used.
    for (const QString &themeName : themeNames.value(name)) {
        // Only the very name: the theme's fallback from "network-wired-disconnected" to
        // "network-wired" would show a connection that is not there.
        if (QIcon::hasThemeIcon(themeName)) {
            const QIcon icon = QIcon::fromTheme(themeName);
            // fromTheme may hand back an inherited or fallback icon under another name. Comparing
            // name() keeps only the exact one.
            if (icon.name() == themeName)
                return icon;
        }
    }
    // Reached when no theme name matches, and for any state that has no entry in themeNames.
    return ownStatePicture(name);
}

// The menu, the monitor and the settings dialog get no QObject parent, so the destructor deletes
// them explicitly. Every other helper is a child of the applet.
Applet::Applet(QObject *parent)
    : QSystemTrayIcon(parent), m_daemon(DaemonProxy::create(this)), m_menu(new QMenu),
      m_watcher(new QDBusServiceWatcher(DaemonProxy::service, QDBusConnection::systemBus(),
                                        QDBusServiceWatcher::WatchForOwnerChange, this)),
      m_busyRetry(new QTimer(this)), m_trayCheck(new QTimer(this)), m_blinkTimer(new QTimer(this)),
      m_menuClock(new QTimer(this)),
      m_sounds(new Sounds(this)), m_monitor(new Monitor), m_generateLog(new GenerateLog(this)),
      m_settings(new Settings), m_starter(new ServiceStarter(this))
{
    // Without this the menu would not show the tool tips that setAvailable sets, and a disabled
    // entry would give no reason.
    m_menu->setToolTipsVisible(true);
    // The first entry is the state line. It is disabled so that it acts as a label, and
    // updateStateLine gives it its text.
    m_actionState = m_menu->addAction(QString());
    m_actionState->setEnabled(false);
    m_actionStartService = m_menu->addAction(tr("S&tart Korvix service"));
    // Kept hidden until updateActions sees the daemon as Gone.
    m_actionStartService->setVisible(false);
    m_menu->addSeparator();
    m_actionShow = m_menu->addAction(tr("&Show monitor"));
    m_actionShow->setCheckable(true);
    m_actionConnect = m_menu->addAction(tr("&Connect"));
    // Only records the picture name in a property at this point. The icon itself is set the first
    // time the menu is opened.
    setEntryPicture(m_actionConnect, QStringLiteral("connected"));
    m_actionReconnect = m_menu->addAction(tr("&Reconnect"));
    setEntryPicture(m_actionReconnect, QStringLiteral("connected"));
    m_menu->addSeparator();
    m_actionGenerateLog = m_menu->addAction(tr("&Generate log"));
    setEntryPicture(m_actionGenerateLog, QStringLiteral("log"));
    m_actionRestart = m_menu->addAction(tr("&Restart modem"));
    setEntryPicture(m_actionRestart, QStringLiteral("restart"));
    m_actionSettings = m_menu->addAction(tr("&Settings"));
    setEntryPicture(m_actionSettings, QStringLiteral("settings"));
    m_menu->addSeparator();
    m_actionQuit = m_menu->addAction(tr("&Quit"));
    setEntryPicture(m_actionQuit, QStringLiteral("quit"));
    setContextMenu(m_menu);

    connect(m_actionStartService, &QAction::triggered, this, &Applet::startService);
    connect(m_actionShow, &QAction::triggered, this, &Applet::showHideMonitor);
    connect(m_actionConnect, &QAction::triggered, m_monitor, &Monitor::connectDisconnect);
    connect(m_actionReconnect, &QAction::triggered, m_monitor, &Monitor::reconnect);
    // start() runs the diagnostic log in its own thread. The two connections below react to that
    // thread starting and finishing.
    connect(m_actionGenerateLog, &QAction::triggered, m_generateLog,
            [this] { m_generateLog->start(); });
    // Only this entry is disabled when the thread starts. When it finishes, updateActions
    // re-evaluates every entry and enableGenerateLog checks whether the program started.
    connect(m_generateLog, &QThread::started, this, &Applet::disableGenerateLog);
    connect(m_generateLog, &QThread::finished, this, &Applet::enableGenerateLog);
    connect(m_actionRestart, &QAction::triggered, this, &Applet::restartModem);
    connect(m_actionSettings, &QAction::triggered, this, &Applet::showSettings);
    connect(m_actionQuit, &QAction::triggered, this, &Applet::quit);
    // Every activation reaches clicked(), which acts on a plain click (Trigger) only. The context
    // menu is opened by Qt itself.
    connect(this, &QSystemTrayIcon::activated, this, &Applet::clicked);
    connect(m_monitor, &Monitor::showHide, this, &Applet::showHideMonitor);
    connect(m_monitor, &Monitor::enableConnectButton, this, &Applet::setConnectAllowed);
    connect(m_monitor, &Monitor::startService, this, &Applet::startService);
    // The menu's clock keeps time by itself; the daemon's ticks, heard while the monitor is
    // shown, set it right.
    connect(m_monitor, &Monitor::connectionTimeShown, this, &Applet::connectionTime);
    connect(m_settings, &Settings::save, this, &Applet::applySettings);
    connect(m_starter, &ServiceStarter::finished, this,
            [this](bool success, const QString &problem) {
                // Run first, so that the start entry is enabled again before anything else.
                updateActions();
                // After a successful start the daemon is asked for its state. A failure that comes
                // with an empty problem text shows nothing.
                if (success)
                    checkState(false);
                else if (!problem.isEmpty())
                    balloon(tr("Korvix service not started"), problem, Warning);
            });
    // The state line runs its clock only while someone can see it.
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        // The first opening of the menu turns every recorded "picture" property into a real icon.
        // Entries without a picture have an empty name, and setEntryPicture skips them.
        if (!m_menuPictures) {
            m_menuPictures = true;
            for (QAction *action : m_menu->actions())
                setEntryPicture(action, action->property("picture").toString());
        }
        updateActions();
        updateStateLine();
        // The clock only ticks when the start of the connection is known. Otherwise the state line
        // is refreshed once when the menu opens.
        if (m_connectedSince.isValid())
            m_menuClock->start();
    });
    // Closing the menu stops the one-second refresh, so the state line costs nothing while it
    // cannot be seen.
    connect(m_menu, &QMenu::aboutToHide, m_menuClock, &QTimer::stop);
    m_menuClock->setInterval(1000);
    connect(m_menuClock, &QTimer::timeout, this, &Applet::updateStateLine);

    // Signals are taken from the owner of the daemon's name at its path only: anyone on the bus
    // can send a signal with the daemon's interface name.
    connect(m_daemon, &ComKorvixDaemonInterface::connectionEstablished, this,
            &Applet::connectionEstablished);
    // QOverload<>::of selects the overload without arguments, which shows the "terminated" message
    // and plays the sound, unlike connectionTerminated(true).
    connect(m_daemon, &ComKorvixDaemonInterface::connectionTerminated, this,
            QOverload<>::of(&Applet::connectionTerminated));
    connect(m_daemon, &ComKorvixDaemonInterface::establishingConnection, this,
            &Applet::establishingConnection);
    connect(m_daemon, &ComKorvixDaemonInterface::restartModemStarted, this,
            &Applet::restartModemStarted);
    connect(m_daemon, &ComKorvixDaemonInterface::restartModemFinished, this,
            &Applet::restartModemFinished);
    connect(m_daemon, &ComKorvixDaemonInterface::connectionTimeout, this,
            &Applet::connectionTimeout);
    // connectionTimeout has two receivers, and both run on each signal in the order they were
    // connected: first the message and the state change, then the error sound.
    connect(m_daemon, &ComKorvixDaemonInterface::connectionTimeout, this, &Applet::playErrorSound);
    connect(m_daemon, &ComKorvixDaemonInterface::settingOpenDNS, this, &Applet::settingOpenDNS);
    connect(m_daemon, &ComKorvixDaemonInterface::incorrectDNS, this, &Applet::incorrectDNS);
    connect(m_daemon, &ComKorvixDaemonInterface::modemPlugged, this, &Applet::modemPlugged);
    connect(m_daemon, &ComKorvixDaemonInterface::newModemPlugged, this, &Applet::newModemPlugged);
    connect(m_daemon, &ComKorvixDaemonInterface::modemUnplugged, this, &Applet::modemUnplugged);
    connect(m_daemon, &ComKorvixDaemonInterface::newModemUnplugged, this,
            &Applet::newModemUnplugged);
    connect(m_daemon, &ComKorvixDaemonInterface::accountDataChanged, this,
            &Applet::accountDataChanged);
    connect(m_daemon, &ComKorvixDaemonInterface::compilationFinished, this,
            &Applet::compilationFinished);
    connect(m_daemon, &ComKorvixDaemonInterface::compilingDriver, this, &Applet::compilingDriver);
    connect(m_daemon, &ComKorvixDaemonInterface::synchronizing, this, &Applet::synchronizing);
    connect(m_daemon, &ComKorvixDaemonInterface::synchronizationFailed, this,
            &Applet::synchronizationFailed);
    connect(m_daemon, &ComKorvixDaemonInterface::invalidAccountData, this,
            &Applet::invalidAccountData);
    // The address is stored even when not connected, but stateLine only shows it in the connected
    // state.
    connect(m_daemon, &ComKorvixDaemonInterface::IP, this, [this](const QString &ip) {
        m_ip = ip;
        updateStateLine();
    });

    // The applet starts in the "no daemon" state, with its icon and an "Asking" state line, until
    // the first answer comes in.
    setStateIcon(QStringLiteral("nodaemon"));
    setToolTip(QCoreApplication::applicationName());
    updateActions();
    updateStateLine();

    // A desktop without a tray (plain GNOME) gets the monitor as an ordinary window instead,
    // until a tray appears: a panel's tray announces itself on the session bus; an embedding
    // tray cannot be heard arriving and is looked for now and then, while there is none.
    // Asked once the icon is on its way: asking costs a round trip the icon need not wait for.
    m_trayCheck->setInterval(30000);
    connect(m_trayCheck, &QTimer::timeout, this, &Applet::followTray);
    // m_trayAvailable only ever turns from false to true: lookForTray ORs it with the system
    // answer, and followTray sets it.
    m_trayAvailable = trayAssumed;
    // A zero-delay single shot runs once the event loop is running, after the constructor has
    // returned.
    QTimer::singleShot(0, this, &Applet::lookForTray);

    // One change a second at most, and only while someone can see the icon.
    m_blinkTimer->setInterval(1000);
    // Each timeout calls connecting(), which switches between the two pictures and stops the timer
    // after blinkFor.
    connect(m_blinkTimer, &QTimer::timeout, this, &Applet::connecting);

    // The daemon is followed by its name on the bus, not by asking it again and again: the bus
    // says when the name loses or gains an owner, and the state is asked once then. Between
    // the two the daemon's own signals tell everything.
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &owner) {
                // An empty new owner means that the daemon's name was released on the system bus.
                // Any other value means that a daemon took the name, and its state is asked once.
                if (owner.isEmpty())
                    daemonGone();
                else
                    checkState(false);
            });
    // A daemon that owns its name but does not answer (it builds a driver at start-up) is
    // asked again after a while, until it answers or goes.
    m_busyRetry->setSingleShot(true);
    // The timer is single-shot: applyState stops it, and daemonUnreachable starts it again for
    // every unanswered question while the daemon is seen as running.
    m_busyRetry->setInterval(3000);
    // The overload without arguments calls checkState(false), so a retry never shows the start-up
    // "Daemon error" message.
    connect(m_busyRetry, &QTimer::timeout, this, QOverload<>::of(&Applet::checkState));
    // The first question uses firstTime = true, so a daemon that is missing at start is reported
    // with the daemon error message instead of "connection lost".
    QTimer::singleShot(500, this, [this] { checkState(true); });
}

Applet::~Applet()
{
    // Destroying a QThread while it runs aborts the program, so the log thread is waited for
    // first.
    if (m_generateLog->isRunning())
        m_generateLog->wait();
    delete m_questionBox;
    delete m_invalidAccountBox;
    // These objects have no QObject parent, so they would otherwise never be freed.
    delete m_settings;
    delete m_monitor;
    delete m_menu;
}

// The blink is running exactly while its timer is active. connecting() stops the timer once
// blinkFor has passed.
bool Applet::isBlinking() const
{
    return m_blinkTimer->isActive();
}

void Applet::setStateIcon(const QString &name)
{
    // m_iconName holds the state that stateLine reads. m_shownPicture holds the picture on screen,
    // which connecting() switches to "connecting-dim" during the blink.
    m_iconName = name;
    m_shownPicture = name;
    setIcon(stateIcon(name));
    // Called because stateLine depends on m_iconName.
    updateStateLine();
}

void Applet::setEntryPicture(QAction *action, const QString &name)
{
    // The panel's menu gets its pictures as PNG data, and writing PNG makes Qt load every image
    // plugin: the pictures are given when the menu is first opened, not at start.
    action->setProperty("picture", name);
    // Before the first opening of the menu, only the property changes. After it, the icon is also
    // replaced at once, as for Connect and Disconnect.
    if (m_menuPictures && !name.isEmpty())
        action->setIcon(picture(name));
}

void Applet::setConnectAllowed(bool allowed)
{
    // Cleared by compilingDriver and set again by compilationFinished, applyState and
    // modemPlugged.
    m_connectAllowed = allowed;
    updateActions();
}

void Applet::updateActions()
{
    const bool up = m_daemonState == Daemon::Up;
    // why collects the first reason that blocks the modem actions. Service problems come first,
    // then a missing modem.
    QString why;
    if (m_daemonState == Daemon::Busy)
        why = tr("The Korvix service is busy and does not answer");
    else if (!up)
        why = tr("Korvix service is not running");
    // Settings depend only on the service, so they use the reason as it is before the modem check
    // is added.
    const QString serviceWhy = why;
    if (why.isEmpty() && !m_modemPlugged)
        why = tr("The modem is not plugged in");

    // For example, with the daemon Up, the modem plugged and m_connectAllowed false while a driver
    // is being built, why stays empty. Connect is then disabled with the "wait until finished"
    // reason.
    const bool canConnect = why.isEmpty() && m_connectAllowed;
    setAvailable(m_actionConnect, canConnect,
                 why.isEmpty() ? tr("Wait until the Korvix service has finished its current task")
                               : why);
    // Reuses the tool tip that Connect was given on the line before, so the two lines must keep
    // this order.
    setAvailable(m_actionReconnect, canConnect, m_actionConnect->toolTip());
    // With the service up and the modem plugged, the only reason left for Restart is a restart
    // already under way.
    setAvailable(m_actionRestart, why.isEmpty() && !m_restarting,
                 why.isEmpty() ? tr("The modem is being restarted") : why);
    setAvailable(m_actionSettings, up, serviceWhy);
    // The start entry is shown only for Gone. It is greyed out while a start is already in
    // progress.
    m_actionStartService->setVisible(m_daemonState == Daemon::Gone);
    m_actionStartService->setEnabled(!m_starter->isRunning());

    // When the program is installed but its entry is disabled, the log must be running, so that is
    // the reason given.
    const bool installed = GenerateLog::isInstalled();
    setAvailable(m_actionGenerateLog, installed && !m_generateLog->isRunning(),
                 installed ? tr("Korvix Diagnostic Log is running")
                           : tr("Korvix Diagnostic Log is not installed"));

    m_monitor->setConnectEnabled(canConnect);
    // Unknown, the state before any answer, is reported to the monitor as Running, the same as Up.
    m_monitor->setService(up                                ? Monitor::Service::Running
                          : m_daemonState == Daemon::Busy   ? Monitor::Service::Busy
                          : m_daemonState == Daemon::Gone   ? Monitor::Service::Stopped
                                                            : Monitor::Service::Running);
}

QString Applet::stateLine() const
{
    // Any daemon state other than Up returns here. Only an Up daemon goes on to describe the
    // connection.
    switch (m_daemonState) {
    case Daemon::Gone:
        return tr("Korvix service is not running");
    case Daemon::Busy:
        return tr("Korvix service is busy");
    case Daemon::Unknown:
        return tr("Asking the Korvix service");
    case Daemon::Up:
        break;
    }
    if (m_iconName == QLatin1String("nomodem"))
        return tr("Modem not plugged in");
    if (m_iconName == QLatin1String("connecting"))
        return tr("Connecting");
    // Every icon name other than nomodem, connecting and connected, including nodaemon, reads as
    // "Disconnected".
    if (m_iconName != QLatin1String("connected"))
        return tr("Disconnected");
    QStringList details;
    // "..." is the placeholder that connectionEstablished uses when the address is unknown, so it
    // is not shown.
    if (!m_ip.isEmpty() && m_ip != QLatin1String("..."))
        details << m_ip;
    if (m_connectedSince.isValid()) {
        // The elapsed time plus the offset from the daemon's clock. For example, an offset of
        // 3600000 (1:00:00) and 125000 elapsed give 3725 seconds, which is 1 h, 2 m and 5 s.
        const qint64 seconds = (m_connectedSince.elapsed() + m_connectedOffset) / 1000;
        details << MonitorFormat::connectionTime(int(seconds / 3600), int(seconds / 60 % 60),
                                                 int(seconds % 60));
    }
    if (details.isEmpty())
        return tr("Connected");
    // For example, "Connected — <ip>, <time>", or only one of the two details when the other is
    // unknown.
    return tr("Connected — %1").arg(details.join(QLatin1String(", ")));
}

void Applet::updateStateLine()
{
    m_actionState->setText(stateLine());
}

void Applet::connectionTime(int h, int m, int s)
{
    // A negative part means no usable time, and the clock is left as it was.
    if (h < 0 || m < 0 || s < 0)
        return;
    // The timer restarts at the daemon's tick, and the daemon's value becomes the offset that
    // stateLine adds. qint64 keeps large hour counts from overflowing the millisecond product.
    m_connectedSince.start();
    m_connectedOffset = (qint64(h) * 3600 + m * 60 + s) * 1000;
}

void Applet::setDaemon(Daemon daemon)
{
    m_daemonState = daemon;
    // Busy counts as lost too. daemonUnreachable reads this flag to decide whether a "connection
    // lost" balloon is still due.
    m_daemonLost = daemon == Daemon::Gone || daemon == Daemon::Busy;
    updateActions();
    updateStateLine();
}

void Applet::balloon(const QString &title, const QString &text, MessageIcon icon)
{
    // An empty title or text shows nothing and emits nothing.
    if (title.isEmpty() || text.isEmpty())
        return;
    // Emitted before delivery, whichever path then shows the message.
    emit messageShown(title, text, icon);
    // The desktop's notification service is asked directly where there is one, so warnings and
    // errors carry their urgency; Qt's own balloon is the fallback.
    const auto fallback = [this, title, text, icon] {
        // Qt's balloon needs a tray icon to attach to. Without a tray the message is only emitted.
        if (m_trayAvailable)
            QSystemTrayIcon::showMessage(title, text, icon, 10000);
    };
    // Without a session bus address there is no notification service to ask, so the fallback is
    // used at once.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        fallback();
        return;
    }
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // Urgency: 1 normal, 2 critical.
    const QVariantMap hints{
        {QStringLiteral("urgency"), QVariant::fromValue(uchar(icon == Critical ? 2 : 1))},
        {QStringLiteral("desktop-entry"), QStringLiteral("korvix-applet")}};
    // These are the arguments of the standard Notify call: the application name, 0 as replaces_id
    // (meaning a new notification), the icon name, the summary, the body, no actions, the hints,
    // and a 10000 ms timeout.
    notify << QCoreApplication::applicationName() << 0u
           << (icon == Warning    ? QStringLiteral("dialog-warning")
               : icon == Critical ? QStringLiteral("dialog-error")
                                  : QStringLiteral("dialog-information"))
           << title << text << QStringList() << hints << 10000;
    // The call is asynchronous. Only an error answer, for example when no notification service
    // owns the name, leads to Qt's balloon.
    whenAnswered(this, QDBusPendingReply<uint>(QDBusConnection::sessionBus().asyncCall(notify)),
                 [fallback](const QDBusPendingReply<uint> &answer) {
                     if (answer.isError())
                         fallback();
                 });
}

void Applet::showMessage(int type)
{
    // Each numeric code picks a title, a text and an icon. Any code that is not listed returns
    // without showing anything.
    QString title;
    QString text;
    MessageIcon icon = Information;
    switch (type) {
    case 0:
        title = tr("Establishing connection");
        text = tr("The connection is being established.");
        break;
    case 1:
        title = tr("Connection timeout");
        text = tr("Could not establish the connection: the provider does not respond.");
        icon = Warning;
        break;
    case 2:
        title = tr("Restarting modem");
        text = tr("The modem is being restarted.\nThis may take a few seconds.");
        break;
    case 3:
        title = tr("Connection terminated");
        text = tr("The connection has been terminated.");
        break;
    case 4:
        title = tr("Daemon error");
        // The text includes the command line from ServiceStarter, so the user can also start the
        // service by hand.
        text = tr("The Korvix service is not running, so this applet cannot do anything. Start "
                  "it with \"Start Korvix service\" in the applet's menu, or run: %1")
                   .arg(ServiceStarter::commandLine());
        icon = Critical;
        break;
    case 5:
        title = tr("Incorrect DNS servers");
        text = tr("Korvix has found a damaged DNS server configuration and is setting OpenDNS "
                  "as the default DNS servers.");
        icon = Warning;
        break;
    case 6:
        title = tr("OpenDNS set");
        text = tr("Korvix has set OpenDNS as the default DNS servers.");
        break;
    case 7:
        title = tr("Setting OpenDNS failed");
        text = tr("Korvix could not set OpenDNS as the default DNS servers.");
        icon = Warning;
        break;
    case 8:
        title = tr("Waiting for synchronization");
        text = tr("Please wait while the modem synchronizes with the line.");
        break;
    case 9:
        title = tr("Synchronization failed");
        text = tr("The connection could not be established because the modem failed to "
                  "synchronize.");
        icon = Warning;
        break;
    case 10:
        title = tr("Compiling driver");
        text = tr("Please wait while the modem's driver is being compiled.");
        break;
    case 11:
        title = tr("Compilation failed!");
        text = tr("The modem's driver could not be compiled, so most probably no connection can "
                  "be established. Please make a log with Korvix Diagnostic Log (Generate log "
                  "in the applet's menu) and send it to us: we will try to help you.");
        icon = Critical;
        break;
    case 12:
        title = tr("Compilation succeeded");
        text = tr("The modem's driver has been compiled. You should now be able to connect.");
        break;
    default:
        return;
    }
    balloon(title, text, icon);
}

void Applet::showHideMonitor()
{
    // Without a tray the monitor is minimized and never hidden, so that it stays reachable. A
    // minimized monitor is therefore treated like a hidden one and shown again.
    if (m_monitor->isHidden() || (!m_trayAvailable && m_monitor->isMinimized())) {
        m_monitor->showNormal();
        m_monitor->raise();
        m_monitor->activateWindow();
        // The menu's check mark follows the window on both branches, including when the monitor
        // asks for the toggle itself.
        m_actionShow->setChecked(true);
    } else {
        if (m_trayAvailable)
            m_monitor->hide();
        else
            m_monitor->showMinimized();
        m_actionShow->setChecked(false);
    }
}

void Applet::clicked(QSystemTrayIcon::ActivationReason reason)
{
    // Only a plain click toggles the monitor. Double, middle and context clicks are ignored here.
    if (reason == Trigger)
        showHideMonitor();
}

void Applet::checkState()
{
    // Slot without arguments for the retry timer and the other callers that are not at start-up.
    checkState(false);
}

void Applet::checkState(bool firstTime)
{
    // One question at a time: a slow daemon must not pile up calls.
    if (m_statePending)
        return;
    // Cleared on each of the three ends below: an error on the first call, and either result of
    // the second. Without that, no later question would be sent.
    m_statePending = true;
    // The two questions are chained: the modem question is sent only after the state has come
    // back. A failure of either call is treated as an unreachable daemon.
    whenAnswered(this, m_daemon->getConnectionState(),
                 [this, firstTime](const QDBusPendingReply<int> &state) {
                     if (state.isError()) {
                         m_statePending = false;
                         daemonUnreachable(firstTime);
                         return;
                     }
                     whenAnswered(this, m_daemon->getIsModemPlugged(),
                                  [this, firstTime, state](const QDBusPendingReply<bool> &plugged) {
                                      m_statePending = false;
                                      if (plugged.isError())
                                          daemonUnreachable(firstTime);
                                      else
                                          applyState(state.value(), plugged.value());
                                  });
                 });
}

void Applet::applyState(int state, bool modemPlugged)
{
    // An answer ends any retry loop that a busy daemon had started.
    m_busyRetry->stop();
    setDaemon(Daemon::Up);
    m_modemPlugged = modemPlugged;
    // Any lock from a driver build is dropped here, since a daemon that answers is taken as free
    // again.
    m_connectAllowed = true;
    updateActions();
    // When no modem is plugged in, the state code is not looked at, and the monitor is told that
    // the connection is over.
    if (!modemPlugged) {
        m_blinkTimer->stop();
        setStateIcon(QStringLiteral("nomodem"));
        setToolTip(tr("The modem is not plugged in."));
        m_monitor->connectionTerminated();
        balloon(tr("Modem unplugged"), tr("The modem is not plugged in."), Warning);
        return;
    }
    // In this switch, 0 means connected, 1 connecting and 2 disconnected. Any other value leaves
    // the icon and the monitor as they are.
    switch (state) {
    case 0:
        // connectionEstablished starts the clock from zero when the state was not connected yet.
        // That start is wrong for a connection that was already up, so it is undone on the next
        // line.
        connectionEstablished();
        // Since when is not known until the daemon's clock says so: its next tick is taken,
        // then the applet keeps time itself.
        m_connectedSince.invalidate();
        // Any earlier one-shot connection is dropped first, so that repeated state answers do not
        // stack handlers.
        disconnect(m_timeOnce);
        m_timeOnce = connect(m_daemon, &ComKorvixDaemonInterface::connectionTime, this,
                             [this](int h, int m, int s) {
                                 // Disconnecting inside the handler means that only the first tick
                                 // is taken. After it, the menu's own clock keeps the time.
                                 disconnect(m_timeOnce);
                                 connectionTime(h, m, s);
                             });
        m_monitor->connectionEstablished();
        break;
    case 1:
        establishingConnection();
        m_monitor->establishingConnection();
        break;
    case 2:
        // Silent: this is the state found by asking, not a connection that just ended, so there is
        // no message and no sound.
        connectionTerminated(true);
        m_monitor->connectionTerminated();
        break;
    default:
        break;
    }
}

void Applet::daemonUnreachable(bool firstTime)
{
    // Either way the liveness check must bring the applet back once the daemon answers, also
    // when it was never seen.
    const bool wasLost = m_daemonLost;
    // The bus still shows the daemon's name, so it is seen as busy and not gone. The single-shot
    // retry asks again in 3 s.
    if (DaemonProxy::isRunning()) {
        // Busy, not gone (it builds a driver at start-up): wait for it quietly.
        setDaemon(Daemon::Busy);
        m_busyRetry->start();
        return;
    }
    // At start-up, the daemon error message with the start command replaces the "lost" balloon.
    if (firstTime) {
        m_blinkTimer->stop();
        setDaemon(Daemon::Gone);
        showMessage(4);
        setToolTip(tr("Korvix service is not running"));
        setStateIcon(QStringLiteral("nodaemon"));
        m_monitor->daemonLost();
    } else if (!wasLost || m_daemonState == Daemon::Busy) {
        daemonLost();
    } else {
        m_daemonLost = true;
    }
}

void Applet::daemonLost()
{
    // The blink stops, so a missing daemon is never shown as connecting.
    m_blinkTimer->stop();
    setDaemon(Daemon::Gone);
    setStateIcon(QStringLiteral("nodaemon"));
    m_monitor->daemonLost();
    balloon(tr("Daemon connection lost"),
            tr("The applet has lost the connection with the Korvix service. Probably the "
               "service has been stopped."),
            Warning);
    setToolTip(tr("Daemon connection lost"));
}

void Applet::daemonGone()
{
    // A pending retry must not ask a daemon that has left the bus.
    m_busyRetry->stop();
    // Announced once, and only for a daemon that was there: at start-up the first question
    // tells the user.
    if (m_daemonState == Daemon::Up || m_daemonState == Daemon::Busy)
        daemonLost();
}

void Applet::checkDaemonConnection()
{
    // Asked on demand only: the bus tells when the daemon comes and goes.
    whenAnswered(this, m_daemon->reply(), [this](const QDBusPendingReply<bool> &answer) {
        if (!answer.isError()) {
            if (m_daemonState != Daemon::Up)
                checkState(false);
        } else if (!DaemonProxy::isRunning()) {
            daemonGone();
        }
    });
}

void Applet::lookForTray()
{
    // Once a tray has been seen, the applet keeps treating it as present, even if the system stops
    // reporting one.
    m_trayAvailable = m_trayAvailable || QSystemTrayIcon::isSystemTrayAvailable();
    m_monitor->setTrayAvailable(m_trayAvailable);
    if (m_trayAvailable)
        return;
    // With m_trayAvailable false, this shows a hidden monitor as an ordinary window, and restores
    // it if it was minimized.
    showHideMonitor();
    // The 30 s check goes on until followTray finds a tray.
    m_trayCheck->start();
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        // The watcher is a child of the applet and is created only here, for the case of no tray
        // at start.
        auto *trays = new QDBusServiceWatcher(
            QStringLiteral("org.kde.StatusNotifierWatcher"), QDBusConnection::sessionBus(),
            QDBusServiceWatcher::WatchForRegistration, this);
        connect(trays, &QDBusServiceWatcher::serviceRegistered, this, [this] {
            // Qt registers its icon with the new tray first.
            QTimer::singleShot(500, this, &Applet::followTray);
        });
    }
}

void Applet::followTray()
{
    // Returns when a tray is already known, or when the system still reports none.
    if (m_trayAvailable || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_trayCheck->stop();
    m_trayAvailable = true;
    m_monitor->setTrayAvailable(true);
    // The monitor moves into the tray.
    if (!m_monitor->isHidden())
        showHideMonitor();
    // establishingBlink did nothing while there was no tray, so the blink is started now for an
    // attempt that is still running.
    if (m_iconName == QLatin1String("connecting"))
        establishingBlink();
}

void Applet::startService()
{
    // updateActions runs right after, so the start entry is greyed out while m_starter runs.
    m_starter->start();
    updateActions();
}

void Applet::enableGenerateLog()
{
    updateActions();
    // Runs after the log thread has finished. When started() is false, the warning names the
    // program that could not be run.
    if (!m_generateLog->started())
        balloon(tr("Korvix Diagnostic Log"),
                tr("Korvix Diagnostic Log could not be started (%1).")
                    .arg(GenerateLog::program()),
                Warning);
}

void Applet::disableGenerateLog()
{
    // Only this entry is disabled. updateActions sets it again once the thread has finished.
    m_actionGenerateLog->setEnabled(false);
}

void Applet::establishingBlink()
{
    // Reset so that the first tick shows the dimmed picture.
    m_blinkDim = false;
    // Nobody sees an icon without a tray: it does not blink there.
    if (!m_trayAvailable || !isVisible())
        return;
    // m_blinkSince is measured against blinkFor on each tick.
    m_blinkSince.start();
    m_blinkTimer->start();
}

void Applet::establishingConnection()
{
    // setStateIcon comes before establishingBlink, so the blink begins from the plain connecting
    // picture.
    setStateIcon(QStringLiteral("connecting"));
    establishingBlink();
    showMessage(0);
    setToolTip(tr("Establishing connection..."));
}

void Applet::connecting()
{
    // Between the connecting picture and a dimmed one: never the connected picture, which
    // would tell of a connection that is not there yet.
    m_blinkDim = !m_blinkDim;
    // After a minute the picture stays: a long attempt is told by the tool tip and the menu.
    if (!m_blinkSince.isValid() || m_blinkSince.elapsed() >= blinkFor) {
        m_blinkTimer->stop();
        m_blinkDim = false;
    }
    // m_shownPicture follows what is on screen, while m_iconName stays "connecting".
    m_shownPicture = m_blinkDim ? QStringLiteral("connecting-dim") : QStringLiteral("connecting");
    setIcon(stateIcon(m_shownPicture));
}

void Applet::connectionEstablished()
{
    m_blinkTimer->stop();
    // The clock starts only when the state changes into connected, so a repeated signal does not
    // reset the time shown.
    if (m_iconName != QLatin1String("connected")) {
        m_connectedSince.start();
        m_connectedOffset = 0;
    }
    setStateIcon(QStringLiteral("connected"));
    setEntryPicture(m_actionConnect, QStringLiteral("disconnected"));
    m_actionConnect->setText(tr("&Disconnect"));
    m_monitor->setConnectMode(false);
    updateActions();
    m_sounds->play(Sounds::Connected);
    // The interface is asked first and the address second. Each one that fails becomes "...", and
    // the balloon waits for both answers.
    whenAnswered(this, m_daemon->getInterface(), [this](const QDBusPendingReply<QString> &iface) {
        whenAnswered(this, m_daemon->getIP(), [this, iface](const QDBusPendingReply<QString> &ip) {
            const QString interface = iface.isError() ? QStringLiteral("...") : iface.value();
            const QString address = ip.isError() ? QStringLiteral("...") : ip.value();
            m_monitor->setInterface(interface);
            // The address is stored and shown only when it is really known, so "..." never
            // replaces a value already sent by the IP signal.
            if (!ip.isError()) {
                m_monitor->setIP(address);
                m_ip = address;
                updateStateLine();
            }
            const QString title = tr("Connection established");
            QString text = tr("Interface:\t%1\nIP Address:\t%2").arg(interface, address);
            // Greek captions are longer than a tab stop.
            if (QLocale::system().country() == QLocale::Greece) {
                // Doubles only the first tab, the one after the interface caption.
                const int tab = text.indexOf(QLatin1Char('\t'));
                if (tab >= 0)
                    text.insert(tab, QLatin1Char('\t'));
            }
            balloon(title, text, Information);
            // The tool tip repeats the balloon's title and text, so the details stay visible after
            // the balloon has gone.
            setToolTip(title + QLatin1Char('\n') + text);
        });
    });
}

void Applet::connectionTerminated()
{
    // Slot without arguments for the daemon's signal. It is the path that shows the message and
    // plays the sound.
    connectionTerminated(false);
}

void Applet::connectionTerminated(bool justRun)
{
    m_blinkTimer->stop();
    // The clock and the address are cleared, so stateLine shows no stale details after a
    // reconnect.
    m_connectedSince.invalidate();
    m_ip.clear();
    setStateIcon(QStringLiteral("disconnected"));
    setEntryPicture(m_actionConnect, QStringLiteral("connected"));
    m_actionConnect->setText(tr("&Connect"));
    m_monitor->setConnectMode(true);
    updateActions();
    setToolTip(tr("Disconnected"));
    // true is used for states that were asked about and for timeouts, where there is either
    // nothing new to tell or a message of their own.
    if (!justRun) {
        showMessage(3);
        m_sounds->play(Sounds::Disconnected);
    }
}

void Applet::connectionTimeout()
{
    // The timeout message stands in for the "terminated" message, which the silent call below
    // leaves out.
    showMessage(1);
    connectionTerminated(true);
}

void Applet::restartModemStarted()
{
    showMessage(2);
    // While the flag is set, updateActions keeps Restart disabled with its "being restarted"
    // reason, until restartModemFinished clears it.
    m_restarting = true;
    updateActions();
}

void Applet::restartModemFinished()
{
    m_restarting = false;
    updateActions();
}

void Applet::restartModem()
{
    // Only sends the request. The daemon's restartModemStarted and restartModemFinished signals
    // drive the menu state.
    m_daemon->restartModem();
}

void Applet::playErrorSound()
{
    m_sounds->play(Sounds::Error);
}

void Applet::synchronizing()
{
    showMessage(8);
}

void Applet::synchronizationFailed()
{
    showMessage(9);
}

void Applet::modemPlugged(const QString &name)
{
    balloon(tr("Modem plugged"), tr("%1 has been plugged in.").arg(name), Information);
    // A plugged modem also lifts any connect lock, and the icon leaves nomodem for disconnected.
    m_modemPlugged = true;
    m_connectAllowed = true;
    updateActions();
    setToolTip(tr("Disconnected"));
    setStateIcon(QStringLiteral("disconnected"));
    m_sounds->play(Sounds::ModemPlugged);
}

void Applet::newModemPlugged(const QString &name)
{
    balloon(tr("New modem plugged in"), tr("%1 has been plugged in.").arg(name), Information);
    m_sounds->play(Sounds::ModemPlugged);
    // One question at a time: a repeated signal updates and raises the open box. The box is not
    // run in a nested event loop, so signals keep arriving while it waits.
    if (!m_questionBox) {
        m_questionBox = new QMessageBox;
        // Closing the box must not end the application while the monitor is hidden in the tray.
        m_questionBox->setAttribute(Qt::WA_QuitOnClose, false);
        m_questionBox->setAttribute(Qt::WA_DeleteOnClose);
        m_questionBox->setIcon(QMessageBox::Question);
        m_questionBox->setWindowTitle(tr("New modem plugged in"));
        m_questionBox->setTextFormat(Qt::PlainText);
        m_questionBox->setInformativeText(
            tr("The default modem is the one the Korvix service connects with."));
        QPushButton *no = m_questionBox->addButton(tr("&No"), QMessageBox::NoRole);
        QPushButton *yes = m_questionBox->addButton(tr("&Yes"), QMessageBox::YesRole);
        // Escape keeps the modem configured now.
        m_questionBox->setEscapeButton(no);
        m_questionBox->setDefaultButton(yes);
        connect(m_questionBox, &QMessageBox::buttonClicked, this, [this, yes](QAbstractButton *b) {
            // Only Yes sends useNewModem. No, or closing the box, sends nothing to the daemon.
            if (b == yes)
                m_daemon->useNewModem();
        });
    }
    m_questionBox->setText(
        tr("%1 has been plugged in. Do you want to set it as the default modem?").arg(name));
    m_questionBox->show();
    m_questionBox->raise();
    m_questionBox->activateWindow();
}

void Applet::modemUnplugged()
{
    m_blinkTimer->stop();
    m_modemPlugged = false;
    updateActions();
    setStateIcon(QStringLiteral("nomodem"));
    setToolTip(tr("The modem is not plugged in."));
    balloon(tr("Modem unplugged"), tr("The modem has been unplugged."), Warning);
    m_sounds->play(Sounds::ModemUnplugged);
}

void Applet::newModemUnplugged()
{
    balloon(tr("New modem unplugged"), tr("The new modem has been unplugged."), Warning);
    // The question is about a modem that is gone, so an open box is closed.
    if (m_questionBox)
        m_questionBox->close();
    m_sounds->play(Sounds::ModemUnplugged);
}

void Applet::incorrectDNS()
{
    showMessage(5);
}

void Applet::settingOpenDNS(bool success)
{
    // true shows message 6 and false shows message 7.
    showMessage(success ? 6 : 7);
}

void Applet::accountDataChanged(bool success)
{
    // The two results only differ in their balloon. No state is changed here.
    if (success)
        balloon(tr("Account data changed"), tr("The account data has been changed."),
                Information);
    else
        balloon(tr("Failed to change data"),
                tr("An error occurred while changing the account data."), Warning);
}

void Applet::invalidAccountData()
{
    // The box is built only while none is open. Later signals just bring the existing box to the
    // front.
    if (!m_invalidAccountBox) {
        m_invalidAccountBox = new QMessageBox;
        m_invalidAccountBox->setAttribute(Qt::WA_QuitOnClose, false);
        m_invalidAccountBox->setAttribute(Qt::WA_DeleteOnClose);
        // Application-modal, so the rest of the applet waits until the user answers.
        m_invalidAccountBox->setWindowModality(Qt::ApplicationModal);
        m_invalidAccountBox->setIcon(QMessageBox::Critical);
        m_invalidAccountBox->setTextFormat(Qt::PlainText);
        m_invalidAccountBox->setWindowTitle(tr("Invalid login and/or password!"));
        m_invalidAccountBox->setText(
            tr("The provider did not accept your login or password, so correct them in the "
               "settings and connect again."));
        QPushButton *open =
            m_invalidAccountBox->addButton(tr("&Open settings"), QMessageBox::AcceptRole);
        QPushButton *close = m_invalidAccountBox->addButton(tr("&Close"), QMessageBox::RejectRole);
        m_invalidAccountBox->setDefaultButton(open);
        m_invalidAccountBox->setEscapeButton(close);
        connect(m_invalidAccountBox, &QMessageBox::buttonClicked, this,
                [this, open](QAbstractButton *b) {
                    // Deferred by a zero-delay single shot, so the settings open after the box has
                    // finished handling the click.
                    if (b == open)
                        QTimer::singleShot(0, this, &Applet::showSettings);
                });
    }
    m_invalidAccountBox->show();
    m_invalidAccountBox->raise();
    m_invalidAccountBox->activateWindow();
}

void Applet::compilingDriver()
{
    showMessage(10);
    // Stops Connect until compilationFinished allows it again, whatever the result.
    setConnectAllowed(false);
}

void Applet::compilationFinished(bool success)
{
    setConnectAllowed(true);
    showMessage(success ? 12 : 11);
}

void Applet::showSettings()
{
    // A daemon that is known to be gone is not called at all. The dialog opens at once with the
    // "not running" problem.
    if (m_daemonState == Daemon::Gone) {
        m_settings->setUnavailable(Settings::Problem::NotRunning);
        m_settings->show();
        return;
    }
    // Short calls in a row, given up at the first one unanswered so a busy daemon costs one
    // timeout, not eleven. The account is for root and the group netdev only: without it the
    // rest is still shown, read-only.
    QDBusError failure;
    // Once one call has failed, the later ones are not waited for, and each returns an empty
    // string. They are still sent, since each argument is evaluated before text runs.
    const auto text = [&failure](QDBusPendingReply<QString> reply) {
        if (failure.isValid())
            return QString();
        reply.waitForFinished();
        if (reply.isError())
            failure = reply.error();
        return reply.isError() ? QString() : reply.value();
    };
    const QString service = text(m_daemon->getService());
    const QString protocol = text(m_daemon->getProtocol());
    const QString vpi = text(m_daemon->getVPI());
    const QString vci = text(m_daemon->getVCI());
    // Any failure among the four leaves the dialog without loaded values. The bus then decides
    // between busy and not running.
    if (failure.isValid()) {
        m_settings->setUnavailable(DaemonProxy::isRunning() ? Settings::Problem::Busy
                                                            : Settings::Problem::NotRunning);
        m_settings->show();
        return;
    }
    m_settings->setService(service, protocol, vpi, vci);

    Settings::Values values;
    bool accountAllowed = true;
    QDBusPendingReply<QStringList> account = m_daemon->getLoginAndPassword();
    account.waitForFinished();
    if (account.isError()) {
        // Only AccessDenied lets the dialog go on, read-only. Any other error stops it here, the
        // same way as above.
        accountAllowed = account.error().type() != QDBusError::AccessDenied;
        if (accountAllowed) {
            m_settings->setUnavailable(DaemonProxy::isRunning() ? Settings::Problem::Busy
                                                                : Settings::Problem::NotRunning);
            m_settings->show();
            return;
        }
    } else {
        // value(0) and value(1) give empty strings when the list is shorter, so a short reply
        // leaves the fields empty.
        values.login = account.value().value(0);
        values.password = account.value().value(1);
    }
    // All three calls are sent before waiting, so they run together and cost at most one wait. A
    // failure reads as false, or as 0 minutes.
    QDBusPendingReply<bool> boot = m_daemon->getConnectAtBoot();
    QDBusPendingReply<bool> plug = m_daemon->getConnectAtModemPlug();
    QDBusPendingReply<int> idle = m_daemon->getIdlenessTime();
    idle.waitForFinished();
    boot.waitForFinished();
    plug.waitForFinished();
    values.connectAtBoot = !boot.isError() && boot.value();
    values.connectAtModemPlug = !plug.isError() && plug.value();
    values.idleMinutes = idle.isError() ? 0 : idle.value();
    // The idle switch is derived: any positive number of minutes means it is on.
    values.idle = values.idleMinutes > 0;
    m_settings->setLoaded(values);
    m_settings->setUnavailable(accountAllowed ? Settings::Problem::None
                                              : Settings::Problem::NotAllowed);
    m_settings->show();
}

void Applet::applySettings()
{
    const Settings::Values before = m_settings->loaded();
    const Settings::Values now = m_settings->current();
    // With an empty login or password, nothing is sent and the dialog stays open.
    if (now.login.isEmpty() || now.password.isEmpty())
        return;
    QList<QDBusPendingCall> calls;
    // Only values that differ from the loaded ones are sent, so each call matches one change.
    if (now.login != before.login || now.password != before.password)
        calls << m_daemon->setAccountData(now.login, now.password);
    if (now.connectAtBoot != before.connectAtBoot)
        calls << m_daemon->setConnectAtBoot(now.connectAtBoot);
    if (now.connectAtModemPlug != before.connectAtModemPlug)
        calls << m_daemon->setConnectAtModemPlug(now.connectAtModemPlug);
    if (now.idleMinutes != before.idleMinutes)
        calls << m_daemon->setIdlenessTime(now.idleMinutes);
    else if (now.idle && !before.idle)
        // Ticking the box alone must switch the idle time on with the minutes shown.
        calls << m_daemon->setIdlenessTime(now.idleMinutes);
    // Switching the box off sends 0. For example, before on at 15 and now off at 15 sends only
    // setIdlenessTime(0).
    if (before.idle && !now.idle)
        calls << m_daemon->setIdlenessTime(0);
    if (calls.isEmpty()) {
        // With nothing changed, the dialog closes without calling the daemon.
        m_settings->accept();
        return;
    }
    // The dialog closes once the daemon has taken every change; a refusal keeps it open with
    // the edits, and says why.
    m_settings->setSaving(true);
    // The counter and the first error are shared by every callback. The last answer to arrive
    // decides the outcome.
    auto remaining = std::make_shared<int>(calls.size());
    auto problem = std::make_shared<QDBusError>();
    for (const QDBusPendingCall &call : qAsConst(calls)) {
        whenAnswered(this, QDBusPendingReply<>(call),
                     [this, now, remaining, problem](const QDBusPendingReply<> &answer) {
                         // Only the first error is kept. For example, with three calls where the
                         // second fails, its error is the one shown after the third answer.
                         if (answer.isError() && !problem->isValid())
                             *problem = answer.error();
                         if (--*remaining > 0)
                             return;
                         m_settings->setSaving(false);
                         if (!problem->isValid()) {
                             // The saved values become the new base, so the next save compares
                             // against them.
                             m_settings->setLoaded(now);
                             m_settings->accept();
                         } else if (problem->type() == QDBusError::AccessDenied) {
                             m_settings->setSaveError(
                                 tr("Only root and members of the group netdev may change the "
                                    "settings."));
                         } else {
                             m_settings->setSaveError(problem->message());
                         }
                     });
    }
}
