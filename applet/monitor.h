// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QMainWindow>

class ComKorvixDaemonInterface;
class QLabel;
class QPushButton;

// The connection monitor: live figures of the connection and the connect button. It follows the
// daemon's signals and calls the daemon for the button; it keeps no state of its own.
class Monitor : public QMainWindow
{
    Q_OBJECT
public:
    // Whether the daemon can be asked at all; without it the monitor offers to start it.
    enum class Service { Running, Busy, Stopped };

    explicit Monitor(QWidget *parent = nullptr);

    // Without a system tray the window is the applet's only face: closing it minimises it.
    void setTrayAvailable(bool available);
    bool trayAvailable() const { return m_trayAvailable; }
    QString connectButtonText() const;
    // The button connects (true) or disconnects (false).
    void setConnectMode(bool connect);
    void setService(Service service);
    Service service() const { return m_service; }

signals:
    void showHide();
    void enableConnectButton(bool enable);
    void startService();
    // The daemon's clock, as shown.
    void connectionTimeShown(int h, int m, int s);

public slots:
    void connectDisconnect();
    void setConnectButtonText(const QString &text);
    void setConnectEnabled(bool enable);
    void reconnect();
    void transmissionSpeed(uint rx, uint tx);
    void transmissionErrors(uint rx, uint tx);
    void transmissionBytes(double rx, double tx);
    void setIP(const QString &ip);
    void setDefaultRoute(const QString &route);
    void setInterface(const QString &interface);
    void setConnectionState(int state);
    void setConnectionTime(int h, int m, int s);
    void connectionTerminated();
    void establishingConnection();
    void connectionEstablished();
    // The daemon is gone: nothing shown can be trusted any more.
    void daemonLost();
    void on_btnAbout_clicked();
    void connect_();
    void disconnect_();

    // Whether the figures that come every second are listened to: only while the window can
    // be seen.
    bool followsFigures() const { return !m_figures.isEmpty(); }

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void resetFigures();
    void fitFigures();
    void colourTraffic();
    void followFigures();
    QLabel *value(const char *name);

    ComKorvixDaemonInterface *m_daemon;
    QLabel *m_state = nullptr;
    QLabel *m_interface = nullptr;
    QLabel *m_ip = nullptr;
    QLabel *m_route = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_rxRate = nullptr;
    QLabel *m_txRate = nullptr;
    QLabel *m_rxErrors = nullptr;
    QLabel *m_txErrors = nullptr;
    QLabel *m_rxBytes = nullptr;
    QLabel *m_txBytes = nullptr;
    QPushButton *m_connect = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_about = nullptr;
    QList<QMetaObject::Connection> m_figures;
    Service m_service = Service::Running;
    bool m_connectMode = true;
    bool m_trayAvailable = true;
};
