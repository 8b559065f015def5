// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "sounds.h"

#include <QMessageBox>
#include <QPointer>
#include <QSystemTrayIcon>

class ComKorvixDaemonInterface;
class GenerateLog;
class Monitor;
class QAction;
class QMenu;
class QTimer;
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
    // "nomodem".
    QString iconName() const { return m_iconName; }
    bool isBlinking() const;
    bool isDaemonLost() const { return m_daemonLost; }
    QMessageBox *questionBox() const { return m_questionBox; }
    QMessageBox *invalidAccountBox() const { return m_invalidAccountBox; }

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

private:
    void balloon(const QString &title, const QString &text, MessageIcon icon);
    void setStateIcon(const QString &name);
    void setConnectEnabled(bool enable);
    void daemonUnreachable(bool firstTime);
    void daemonLost();
    void applyState(int state, bool modemPlugged);
    void followTray();

    ComKorvixDaemonInterface *m_daemon;
    QMenu *m_menu;
    QAction *m_actionShow;
    QAction *m_actionConnect;
    QAction *m_actionReconnect;
    QAction *m_actionGenerateLog;
    QAction *m_actionRestart;
    QAction *m_actionSettings;
    QAction *m_actionQuit;
    QPointer<QMessageBox> m_questionBox;
    QPointer<QMessageBox> m_invalidAccountBox;
    QTimer *m_checkTimer;
    QTimer *m_blinkTimer;
    Sounds *m_sounds;
    Monitor *m_monitor;
    GenerateLog *m_generateLog;
    Settings *m_settings;
    QString m_iconName;
    QString m_questionName;
    bool m_daemonLost = false;
    bool m_replyPending = false;
    bool m_statePending = false;
    bool m_blinkConnected = true;
    bool m_trayAvailable = true;
};
