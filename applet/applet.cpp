// SPDX-License-Identifier: GPL-2.0-or-later
#include "applet.h"

#include "daemonproxy.h"
#include "generatelog.h"
#include "monitor.h"
#include "settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {
QIcon picture(const QString &name)
{
    return QIcon(QStringLiteral(":/images/%1.png").arg(name));
}

// Runs then(reply) once an asynchronous call is answered, or has failed or timed out.
template <typename Reply, typename Then>
void whenAnswered(QObject *context, const Reply &call, Then then)
{
    auto *watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, then](QDBusPendingCallWatcher *) {
                         watcher->deleteLater();
                         then(Reply(*watcher));
                     });
}
} // namespace

Applet::Applet(QObject *parent)
    : QSystemTrayIcon(parent), m_daemon(DaemonProxy::create(this)), m_menu(new QMenu),
      m_checkTimer(new QTimer(this)), m_blinkTimer(new QTimer(this)), m_sounds(new Sounds(this)),
      m_monitor(new Monitor), m_generateLog(new GenerateLog(this)), m_settings(new Settings)
{
    m_actionShow = m_menu->addAction(picture(QStringLiteral("show")), tr("&Show"));
    m_actionConnect = m_menu->addAction(picture(QStringLiteral("connected")), tr("&Connect"));
    m_actionReconnect = m_menu->addAction(picture(QStringLiteral("connected")), tr("&Reconnect"));
    m_menu->addSeparator();
    m_actionGenerateLog = m_menu->addAction(picture(QStringLiteral("log")), tr("&Generate log"));
    m_actionRestart = m_menu->addAction(picture(QStringLiteral("restart")), tr("&Restart modem"));
    m_actionSettings = m_menu->addAction(picture(QStringLiteral("settings")), tr("&Settings"));
    m_menu->addSeparator();
    m_actionQuit = m_menu->addAction(picture(QStringLiteral("quit")), tr("&Quit"));
    setContextMenu(m_menu);
    setConnectEnabled(false);

    connect(m_actionShow, &QAction::triggered, this, &Applet::showHideMonitor);
    connect(m_actionConnect, &QAction::triggered, m_monitor, &Monitor::connectDisconnect);
    connect(m_actionReconnect, &QAction::triggered, m_monitor, &Monitor::reconnect);
    connect(m_actionGenerateLog, &QAction::triggered, m_generateLog,
            [this] { m_generateLog->start(); });
    connect(m_generateLog, &QThread::started, this, &Applet::disableGenerateLog);
    connect(m_generateLog, &QThread::finished, this, &Applet::enableGenerateLog);
    connect(m_actionRestart, &QAction::triggered, this, &Applet::restartModem);
    connect(m_actionSettings, &QAction::triggered, this, &Applet::showSettings);
    connect(m_actionQuit, &QAction::triggered, this, &Applet::quit);
    connect(this, &QSystemTrayIcon::activated, this, &Applet::clicked);
    connect(m_monitor, &Monitor::showHide, this, &Applet::showHideMonitor);
    connect(m_monitor, &Monitor::enableConnectButton, m_actionConnect, &QAction::setEnabled);
    connect(m_settings, &Settings::save, this, &Applet::applySettings);

    // Signals are taken from the owner of the daemon's name at its path only: anyone on the bus
    // can send a signal with the daemon's interface name.
    connect(m_daemon, &ComKorvixDaemonInterface::connectionEstablished, this,
            &Applet::connectionEstablished);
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

    setStateIcon(QStringLiteral("nodaemon"));
    setToolTip(QCoreApplication::applicationName());

    // A desktop without a tray (plain GNOME) gets the monitor as an ordinary window instead.
    m_trayAvailable = QSystemTrayIcon::isSystemTrayAvailable();
    m_monitor->setTrayAvailable(m_trayAvailable);
    if (!m_trayAvailable)
        showHideMonitor();

    m_blinkTimer->setInterval(500);
    connect(m_blinkTimer, &QTimer::timeout, this, &Applet::connecting);
    m_checkTimer->setInterval(2000);
    connect(m_checkTimer, &QTimer::timeout, this, &Applet::checkDaemonConnection);
    QTimer::singleShot(500, this, [this] { checkState(true); });
}

Applet::~Applet()
{
    if (m_generateLog->isRunning())
        m_generateLog->wait();
    delete m_questionBox;
    delete m_invalidAccountBox;
    delete m_settings;
    delete m_monitor;
    delete m_menu;
}

bool Applet::isBlinking() const
{
    return m_blinkTimer->isActive();
}

void Applet::setStateIcon(const QString &name)
{
    m_iconName = name;
    setIcon(picture(name));
}

void Applet::setConnectEnabled(bool enable)
{
    m_actionConnect->setEnabled(enable);
    m_monitor->setConnectEnabled(enable);
}

void Applet::balloon(const QString &title, const QString &text, MessageIcon icon)
{
    if (title.isEmpty() || text.isEmpty())
        return;
    emit messageShown(title, text, icon);
    if (m_trayAvailable) {
        // Qt hands it to the desktop's notification service where there is one.
        QSystemTrayIcon::showMessage(title, text, icon, 10000);
        return;
    }
    // Without a tray Qt has nowhere to show it: ask the notification service directly.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    notify << QCoreApplication::applicationName() << 0u
           << (icon == Warning    ? QStringLiteral("dialog-warning")
               : icon == Critical ? QStringLiteral("dialog-error")
                                  : QStringLiteral("dialog-information"))
           << title << text << QStringList() << QVariantMap() << 10000;
    QDBusConnection::sessionBus().asyncCall(notify);
}

void Applet::showMessage(int type)
{
    QString title;
    QString text;
    switch (type) {
    case 0:
        title = tr("Establishing connection");
        text = tr("Connection is being established...");
        break;
    case 1:
        title = tr("Connection timeout");
        text = tr("Could not establish connection - provider does not respond.");
        break;
    case 2:
        title = tr("Restarting modem");
        text = tr("Modem is being restarted.\nThis may take few seconds...");
        break;
    case 3:
        title = tr("Connection terminated");
        text = tr("Connection has been terminated...");
        break;
    case 4:
        title = tr("Daemon error");
        text = tr("Probably the Korvix Daemon is not running. Please run it if you want to use "
                  "this applet.");
        break;
    case 5:
        title = tr("Incorrect DNS servers");
        text = tr("Korvix has detected damaged DNS servers configuration. Trying to set OpenDNS "
                  "as the default DNS servers...");
        break;
    case 6:
        title = tr("OpenDNS set");
        text = tr("Korvix has successfully set OpenDNS as the default DNS servers...");
        break;
    case 7:
        title = tr("Setting OpenDNS failed");
        text = tr("Korvix could not set OpenDNS as the default DNS servers...");
        break;
    case 8:
        title = tr("Waiting for synchronization");
        text = tr("Please wait while modem is now synchronizing...");
        break;
    case 9:
        title = tr("Synchronization failed");
        text = tr("Connection could not be established because modem failed to synchronize...");
        break;
    case 10:
        title = tr("Compiling driver");
        text = tr("Please wait while the modem's driver is being compiled...");
        break;
    case 11:
        title = tr("Compilation failed!");
        text = tr("Compilation has failed and most probably you will not be able to establish "
                  "connection. Please generate and send us the log - we will try to help you "
                  "out.");
        break;
    case 12:
        title = tr("Compilation succeed");
        text = tr("Compilation has been finished successfully. You should now be able to "
                  "establish connection...");
        break;
    default:
        return;
    }
    balloon(title, text, Information);
}

void Applet::showHideMonitor()
{
    if (m_monitor->isHidden() || (!m_trayAvailable && m_monitor->isMinimized())) {
        m_monitor->showNormal();
        m_monitor->raise();
        m_monitor->activateWindow();
        m_actionShow->setText(tr("&Hide"));
        m_actionShow->setIcon(picture(QStringLiteral("hide")));
    } else {
        if (m_trayAvailable)
            m_monitor->hide();
        else
            m_monitor->showMinimized();
        m_actionShow->setText(tr("&Show"));
        m_actionShow->setIcon(picture(QStringLiteral("show")));
    }
}

void Applet::clicked(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == Trigger)
        showHideMonitor();
}

void Applet::checkState()
{
    checkState(false);
}

void Applet::checkState(bool firstTime)
{
    if (firstTime)
        m_checkTimer->start();
    // One question at a time: a slow daemon must not pile up calls.
    if (m_statePending)
        return;
    m_statePending = true;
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
    m_daemonLost = false;
    setConnectEnabled(modemPlugged);
    if (!modemPlugged) {
        m_blinkTimer->stop();
        setStateIcon(QStringLiteral("nomodem"));
        setToolTip(tr("Modem is unplugged..."));
        m_monitor->connectionTerminated();
        balloon(tr("Modem unplugged"), tr("Modem is unplugged..."), Warning);
        return;
    }
    switch (state) {
    case 0:
        connectionEstablished();
        m_monitor->connectionEstablished();
        break;
    case 1:
        establishingConnection();
        m_monitor->establishingConnection();
        break;
    case 2:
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
    m_daemonLost = true;
    if (DaemonProxy::isRunning()) {
        // Busy, not gone (it builds a driver at start-up): wait for it quietly.
        return;
    }
    if (firstTime) {
        m_blinkTimer->stop();
        showMessage(4);
        setConnectEnabled(false);
        setToolTip(tr("Failed to connect to the daemon!"));
        setStateIcon(QStringLiteral("nodaemon"));
        m_monitor->daemonLost();
    } else if (!wasLost) {
        m_daemonLost = false;
        daemonLost();
    }
}

void Applet::daemonLost()
{
    m_daemonLost = true;
    m_blinkTimer->stop();
    setStateIcon(QStringLiteral("nodaemon"));
    setConnectEnabled(false);
    m_monitor->daemonLost();
    balloon(tr("Daemon connection lost"),
            tr("The applet has lost the connection with Korvix daemon. Probably the daemon had "
               "been terminated."),
            Warning);
    setToolTip(tr("Daemon connection lost"));
}

void Applet::checkDaemonConnection()
{
    followTray();
    // At most one liveness question in flight: a daemon busy for 25 s gets one, not twelve.
    if (m_replyPending)
        return;
    m_replyPending = true;
    whenAnswered(this, m_daemon->reply(), [this](const QDBusPendingReply<bool> &answer) {
        m_replyPending = false;
        if (!answer.isError()) {
            if (m_daemonLost)
                checkState(false);
            return;
        }
        if (m_daemonLost || DaemonProxy::isRunning())
            return;
        daemonLost();
    });
}

void Applet::followTray()
{
    // Only a desktop that had no tray is watched for one appearing (asking is not free).
    if (m_trayAvailable || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_trayAvailable = true;
    m_monitor->setTrayAvailable(true);
    // The monitor moves into the tray.
    if (!m_monitor->isHidden())
        showHideMonitor();
}

void Applet::enableGenerateLog()
{
    m_actionGenerateLog->setEnabled(true);
}

void Applet::disableGenerateLog()
{
    m_actionGenerateLog->setEnabled(false);
}

void Applet::establishingConnection()
{
    m_blinkTimer->start();
    setStateIcon(QStringLiteral("connecting"));
    showMessage(0);
    setToolTip(tr("Establishing connection..."));
}

void Applet::connecting()
{
    setIcon(picture(m_blinkConnected ? QStringLiteral("connected") : QStringLiteral("connecting")));
    m_blinkConnected = !m_blinkConnected;
}

void Applet::connectionEstablished()
{
    m_blinkTimer->stop();
    setStateIcon(QStringLiteral("connected"));
    m_actionConnect->setIcon(picture(QStringLiteral("disconnected")));
    m_actionConnect->setText(tr("&Disconnect"));
    m_monitor->setConnectButtonText(m_actionConnect->text().toLower());
    m_sounds->play(Sounds::Connected);
    whenAnswered(this, m_daemon->getInterface(), [this](const QDBusPendingReply<QString> &iface) {
        whenAnswered(this, m_daemon->getIP(), [this, iface](const QDBusPendingReply<QString> &ip) {
            const QString interface = iface.isError() ? QStringLiteral("...") : iface.value();
            const QString address = ip.isError() ? QStringLiteral("...") : ip.value();
            m_monitor->setInterface(interface);
            if (!ip.isError())
                m_monitor->setIP(address);
            const QString title = tr("Connection established");
            QString text = tr("Interface:\t%1\nIP Address:\t%2").arg(interface, address);
            // Greek captions are longer than a tab stop.
            if (QLocale::system().country() == QLocale::Greece) {
                const int tab = text.indexOf(QLatin1Char('\t'));
                if (tab >= 0)
                    text.insert(tab, QLatin1Char('\t'));
            }
            balloon(title, text, Information);
            setToolTip(title + QLatin1Char('\n') + text);
        });
    });
}

void Applet::connectionTerminated()
{
    connectionTerminated(false);
}

void Applet::connectionTerminated(bool justRun)
{
    m_blinkTimer->stop();
    setStateIcon(QStringLiteral("disconnected"));
    m_actionConnect->setIcon(picture(QStringLiteral("connected")));
    m_actionConnect->setText(tr("&Connect"));
    m_monitor->setConnectButtonText(m_actionConnect->text().toLower());
    setToolTip(tr("Disconnected"));
    if (!justRun) {
        showMessage(3);
        m_sounds->play(Sounds::Disconnected);
    }
}

void Applet::connectionTimeout()
{
    showMessage(1);
    connectionTerminated(true);
}

void Applet::restartModemStarted()
{
    showMessage(2);
    m_actionRestart->setEnabled(false);
}

void Applet::restartModemFinished()
{
    m_actionRestart->setEnabled(true);
}

void Applet::restartModem()
{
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
    balloon(tr("Modem plugged"), tr("%1 has been plugged in...").arg(name), Information);
    setConnectEnabled(true);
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
        m_questionBox->setAttribute(Qt::WA_QuitOnClose, false);
        m_questionBox->setAttribute(Qt::WA_DeleteOnClose);
        m_questionBox->setIcon(QMessageBox::Question);
        m_questionBox->setWindowTitle(tr("New modem plugged in"));
        m_questionBox->setTextFormat(Qt::PlainText);
        m_questionBox->addButton(tr("&No"), QMessageBox::NoRole);
        QPushButton *yes = m_questionBox->addButton(tr("&Yes"), QMessageBox::YesRole);
        connect(m_questionBox, &QMessageBox::buttonClicked, this, [this, yes](QAbstractButton *b) {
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
    setStateIcon(QStringLiteral("nomodem"));
    setToolTip(tr("Modem is unplugged..."));
    setConnectEnabled(false);
    balloon(tr("Modem unplugged"), tr("Modem has been unplugged..."), Warning);
    m_sounds->play(Sounds::ModemUnplugged);
}

void Applet::newModemUnplugged()
{
    balloon(tr("New modem unplugged"), tr("New modem has been unplugged..."), Warning);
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
    showMessage(success ? 6 : 7);
}

void Applet::accountDataChanged(bool success)
{
    if (success)
        balloon(tr("Account data changed"), tr("Account data changed successfully..."),
                Information);
    else
        balloon(tr("Failed to change data"),
                tr("An error has occured while changing the account data..."), Information);
}

void Applet::invalidAccountData()
{
    if (!m_invalidAccountBox) {
        m_invalidAccountBox = new QMessageBox;
        m_invalidAccountBox->setAttribute(Qt::WA_QuitOnClose, false);
        m_invalidAccountBox->setAttribute(Qt::WA_DeleteOnClose);
        m_invalidAccountBox->setWindowModality(Qt::ApplicationModal);
        m_invalidAccountBox->setIcon(QMessageBox::Critical);
        m_invalidAccountBox->setTextFormat(Qt::PlainText);
        m_invalidAccountBox->setWindowTitle(tr("Invalid login and/or password!"));
        m_invalidAccountBox->setText(
            tr("You have entered an invalid login and/or password and the connection could not "
               "be established. Please open the Settings dialog (right click on the Applet's "
               "icon and choose the right position from the menu, or, click the Open Settings "
               "button below) and change your service's login and pssword to correct ones. "
               "After you did this, you can try to connect again."));
        QPushButton *open =
            m_invalidAccountBox->addButton(tr("&Open Settings"), QMessageBox::ActionRole);
        m_invalidAccountBox->addButton(QMessageBox::Ok);
        connect(m_invalidAccountBox, &QMessageBox::buttonClicked, this,
                [this, open](QAbstractButton *b) {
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
    setConnectEnabled(false);
}

void Applet::compilationFinished(bool success)
{
    setConnectEnabled(true);
    showMessage(success ? 12 : 11);
}

void Applet::showSettings()
{
    // Short calls in a row, given up at the first one unanswered so a busy daemon costs one
    // timeout, not eleven.
    bool answering = true;
    const auto text = [&answering](QDBusPendingReply<QString> reply) {
        if (!answering)
            return QString();
        reply.waitForFinished();
        answering = !reply.isError();
        return answering ? reply.value() : QString();
    };
    const QString service = text(m_daemon->getService());
    const QString protocol = text(m_daemon->getProtocol());
    const QString vpi = text(m_daemon->getVPI());
    const QString vci = text(m_daemon->getVCI());
    m_settings->setService(service, protocol, vpi, vci);

    Settings::Values values;
    if (answering) {
        QDBusPendingReply<QStringList> account = m_daemon->getLoginAndPassword();
        account.waitForFinished();
        answering = !account.isError();
        const QStringList entries = answering ? account.value() : QStringList();
        values.login = entries.value(0);
        values.password = entries.value(1);
    }
    if (answering) {
        QDBusPendingReply<bool> boot = m_daemon->getConnectAtBoot();
        QDBusPendingReply<bool> plug = m_daemon->getConnectAtModemPlug();
        QDBusPendingReply<int> idle = m_daemon->getIdlenessTime();
        idle.waitForFinished();
        boot.waitForFinished();
        plug.waitForFinished();
        values.connectAtBoot = !boot.isError() && boot.value();
        values.connectAtModemPlug = !plug.isError() && plug.value();
        values.idleMinutes = idle.isError() ? 0 : idle.value();
        values.idle = values.idleMinutes > 0;
    }
    m_settings->setLoaded(values);
    m_settings->show();
}

void Applet::applySettings()
{
    const Settings::Values before = m_settings->loaded();
    const Settings::Values now = m_settings->current();
    if (now.login.isEmpty() || now.password.isEmpty())
        return;
    if (now.login != before.login || now.password != before.password)
        m_daemon->setAccountData(now.login, now.password);
    if (now.connectAtBoot != before.connectAtBoot)
        m_daemon->setConnectAtBoot(now.connectAtBoot);
    if (now.connectAtModemPlug != before.connectAtModemPlug)
        m_daemon->setConnectAtModemPlug(now.connectAtModemPlug);
    if (now.idleMinutes != before.idleMinutes)
        m_daemon->setIdlenessTime(now.idleMinutes);
    else if (now.idle && !before.idle)
        // Ticking the box alone must switch the idle time on with the minutes shown.
        m_daemon->setIdlenessTime(now.idleMinutes);
    if (before.idle && !now.idle)
        m_daemon->setIdlenessTime(0);
    m_settings->setLoaded(now);
}
