// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "sounds.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QSystemTrayIcon>

class ComKorvixDaemonInterface;
class GenerateLog;
class Monitor;
class QAction;
class QMenu;
class QDBusServiceWatcher;
class QTimer;
class ServiceStarter;
class Settings;

// The tray icon: shows the connection state, announces the daemon's events with balloons and
// sounds, and offers the menu. Every action is a call on the daemon's bus interface; every
// display follows the daemon's signals.
class Applet : public QSystemTrayIcon
{
    Q_OBJECT
public:
    explicit Applet(QObject *parent = nullptr);
    ~Applet() override;

    using QSystemTrayIcon::showMessage;
    // One of the applet's numbered balloons; unknown numbers show nothing.
    void showMessage(int type);

    Monitor *monitor() const { return m_monitor; }
    Settings *settingsDialog() const { return m_settings; }
    Sounds *sounds() const { return m_sounds; }
    // The state picture shown now: "connected", "connecting", "disconnected", "nodaemon",
    // "nomodem"; while blinking, the picture of the current tick ("connecting-dim" between).
    QString iconName() const { return m_iconName; }
    QString shownPicture() const { return m_shownPicture; }
    bool isBlinking() const;
    bool isDaemonLost() const { return m_daemonLost; }
    QMessageBox *questionBox() const { return m_questionBox; }
    QMessageBox *invalidAccountBox() const { return m_invalidAccountBox; }
    // The menu's first line: the state in words.
    QString stateLine() const;

    // The tray picture of a state: the desktop theme's icon where it has one for the state,
    // otherwise ours, drawn for the sizes panels use.
    static QIcon stateIcon(const QString &name);
    // How long the icon blinks while connecting before it stays still; tests shorten it.
    static int blinkLimit();
    static void setBlinkLimit(int milliseconds);
    // Tests without a display: behave as on a desktop with a tray.
    static void setTrayAssumed(bool assumed);

signals:
    void quit();
    // Every balloon, as it is shown (tests and the notification service see the same).
    void messageShown(const QString &title, const QString &text, int icon);

public slots:
    void showHideMonitor();
    void clicked(QSystemTrayIcon::ActivationReason reason);
    void checkState(bool firstTime);
    void checkState();
    void enableGenerateLog();
    void disableGenerateLog();
    void establishingConnection();
    void connectionTimeout();
    void connectionEstablished();
    void restartModemStarted();
    void restartModemFinished();
    void restartModem();
    void connectionTerminated(bool justRun);
    void connectionTerminated();
    void showSettings();
    void applySettings();
    void checkDaemonConnection();
    void connecting();
    void playErrorSound();
    void synchronizing();
    void synchronizationFailed();
    void modemPlugged(const QString &name);
    void newModemPlugged(const QString &name);
    void modemUnplugged();
    void incorrectDNS();
    void settingOpenDNS(bool success);
    void newModemUnplugged();
    void accountDataChanged(bool success);
    void invalidAccountData();
    void compilingDriver();
    void compilationFinished(bool success);
    void startService();

private:
    enum class Daemon { Unknown, Up, Busy, Gone };

    void balloon(const QString &title, const QString &text, MessageIcon icon);
    void setStateIcon(const QString &name);
    void setConnectAllowed(bool allowed);
    void setEntryPicture(QAction *action, const QString &name);
    void updateActions();
    void updateStateLine();
    void setDaemon(Daemon daemon);
    void daemonUnreachable(bool firstTime);
    void daemonLost();
    void daemonGone();
    static QIcon findStateIcon(const QString &name);
    void establishingBlink();
    void applyState(int state, bool modemPlugged);
    void lookForTray();
    void followTray();
    void connectionTime(int h, int m, int s);

    ComKorvixDaemonInterface *m_daemon;
    QMenu *m_menu;
    QAction *m_actionState;
    QAction *m_actionStartService;
    QAction *m_actionShow;
    QAction *m_actionConnect;
    QAction *m_actionReconnect;
    QAction *m_actionGenerateLog;
    QAction *m_actionRestart;
    QAction *m_actionSettings;
    QAction *m_actionQuit;
    QPointer<QMessageBox> m_questionBox;
    QPointer<QMessageBox> m_invalidAccountBox;
    QDBusServiceWatcher *m_watcher;
    QTimer *m_busyRetry;
    QTimer *m_trayCheck;
    QTimer *m_blinkTimer;
    QElapsedTimer m_blinkSince;
    QMetaObject::Connection m_timeOnce;
    QTimer *m_menuClock;
    Sounds *m_sounds;
    Monitor *m_monitor;
    GenerateLog *m_generateLog;
    Settings *m_settings;
    ServiceStarter *m_starter;
    QString m_iconName;
    QString m_shownPicture;
    QString m_ip;
    QElapsedTimer m_connectedSince;
    qint64 m_connectedOffset = 0;
    Daemon m_daemonState = Daemon::Unknown;
    bool m_daemonLost = false;
    bool m_modemPlugged = true;
    bool m_connectAllowed = true;
    bool m_restarting = false;
    bool m_statePending = false;
    bool m_blinkDim = false;
    bool m_menuPictures = false;
    bool m_trayAvailable = true;
};
