// SPDX-License-Identifier: GPL-2.0-or-later
#include "monitor.h"

#include "daemonproxy.h"
#include "monitorformat.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const char *const monitorStyle = R"(
QMainWindow#Monitor { background-image: url(:/images/background.png); }
QGroupBox {
    border: none;
    border-top: 3px solid qlineargradient(x1:0, y1:0, x2:1, y2:0,
        stop:0 rgba(204,134,62,0), stop:0.5 rgb(204,134,62), stop:1 rgba(204,134,62,0));
    margin-top: 1.4em;
    padding-top: 0.6em;
}
QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top center; padding: 0 6px; }
QPushButton {
    background-color: black; color: white; font-weight: bold;
    border: 1px solid #404040; border-radius: 4px; padding: 5px 14px;
}
QPushButton:disabled { color: gray; }
QPushButton:pressed { background-color: #303030; }
)";
}

Monitor::Monitor(QWidget *parent) : QMainWindow(parent), m_daemon(DaemonProxy::create(this))
{
    setObjectName(QStringLiteral("Monitor"));
    setWindowTitle(tr("Korvix Monitor"));
    setWindowIcon(QIcon(QStringLiteral(":/images/connected.png")));
    setStyleSheet(QLatin1String(monitorStyle));

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);

    auto *connection = new QGroupBox(tr("Connection"), central);
    auto *grid = new QGridLayout(connection);
    const auto row = [&](QGridLayout *g, int r, const QString &caption, const char *name) {
        g->addWidget(new QLabel(caption, g->parentWidget()), r, 0);
        QLabel *label = value(name);
        g->addWidget(label, r, 1);
        return label;
    };
    m_state = row(grid, 0, tr("State:"), "labelState");
    m_interface = row(grid, 1, tr("Interface:"), "labelInterface");
    m_ip = row(grid, 2, tr("IP address:"), "labelIP");
    m_route = row(grid, 3, tr("Default route:"), "labelRoute");
    m_time = row(grid, 4, tr("Connection time:"), "labelTime");
    layout->addWidget(connection);

    auto *traffic = new QGroupBox(tr("Traffic"), central);
    auto *table = new QGridLayout(traffic);
    table->addWidget(new QLabel(tr("Received"), traffic), 0, 1);
    table->addWidget(new QLabel(tr("Sent"), traffic), 0, 2);
    const auto pair = [&](int r, const QString &caption, const char *rx, const char *tx,
                          QLabel **rxLabel, QLabel **txLabel) {
        table->addWidget(new QLabel(caption, traffic), r, 0);
        *rxLabel = value(rx);
        *txLabel = value(tx);
        table->addWidget(*rxLabel, r, 1);
        table->addWidget(*txLabel, r, 2);
    };
    pair(1, tr("Rate:"), "labelRxRate", "labelTxRate", &m_rxRate, &m_txRate);
    pair(2, tr("Errors:"), "labelRxErrors", "labelTxErrors", &m_rxErrors, &m_txErrors);
    pair(3, tr("Total:"), "labelRxBytes", "labelTxBytes", &m_rxBytes, &m_txBytes);
    layout->addWidget(traffic);

    auto *buttons = new QHBoxLayout;
    m_connect = new QPushButton(tr("&Connect").toLower(), central);
    m_connect->setObjectName(QStringLiteral("btnConnect"));
    m_connect->setEnabled(false);
    m_about = new QPushButton(tr("&About"), central);
    m_about->setObjectName(QStringLiteral("btnAbout"));
    buttons->addWidget(m_about);
    buttons->addStretch();
    buttons->addWidget(m_connect);
    layout->addLayout(buttons);
    setCentralWidget(central);

    connect(m_connect, &QPushButton::clicked, this, &Monitor::connectDisconnect);
    QMetaObject::connectSlotsByName(this);

    connect(m_daemon, &ComKorvixDaemonInterface::connectionEstablished, this,
            &Monitor::connectionEstablished);
    connect(m_daemon, &ComKorvixDaemonInterface::connectionTerminated, this,
            &Monitor::connectionTerminated);
    connect(m_daemon, &ComKorvixDaemonInterface::establishingConnection, this,
            &Monitor::establishingConnection);
    connect(m_daemon, &ComKorvixDaemonInterface::transmissionSpeed, this,
            &Monitor::transmissionSpeed);
    connect(m_daemon, &ComKorvixDaemonInterface::transmissionErrors, this,
            &Monitor::transmissionErrors);
    connect(m_daemon, &ComKorvixDaemonInterface::transmissionBytes, this,
            &Monitor::transmissionBytes);
    connect(m_daemon, &ComKorvixDaemonInterface::IP, this, &Monitor::setIP);
    connect(m_daemon, &ComKorvixDaemonInterface::defaultRoute, this, &Monitor::setDefaultRoute);
    connect(m_daemon, &ComKorvixDaemonInterface::connectionState, this,
            &Monitor::setConnectionState);
    connect(m_daemon, &ComKorvixDaemonInterface::connectionTime, this, &Monitor::setConnectionTime);
    connect(m_daemon, &ComKorvixDaemonInterface::setEnabledConnect, this,
            &Monitor::enableConnectButton);
    connect(this, &Monitor::enableConnectButton, this, &Monitor::setConnectEnabled);

    resetFigures();
    m_state->setText(tr("disconnected"));
}

QLabel *Monitor::value(const char *name)
{
    auto *label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    // Texts from the bus are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void Monitor::setTrayAvailable(bool available)
{
    m_trayAvailable = available;
}

QString Monitor::connectButtonText() const
{
    return m_connect->text();
}

void Monitor::connectDisconnect()
{
    if (m_connect->text() == tr("&Connect").toLower())
        connect_();
    else
        disconnect_();
}

void Monitor::setConnectButtonText(const QString &text)
{
    m_connect->setText(text);
}

void Monitor::setConnectEnabled(bool enable)
{
    m_connect->setEnabled(enable);
}

void Monitor::reconnect()
{
    disconnect_();
    QTimer::singleShot(1000, this, &Monitor::connect_);
}

void Monitor::transmissionSpeed(uint rx, uint tx)
{
    m_rxRate->setText(MonitorFormat::rate(rx));
    m_txRate->setText(MonitorFormat::rate(tx));
}

void Monitor::transmissionErrors(uint rx, uint tx)
{
    m_rxErrors->setText(QStringLiteral("%1").arg(rx));
    m_txErrors->setText(QStringLiteral("%1").arg(tx));
}

void Monitor::transmissionBytes(double rx, double tx)
{
    m_rxBytes->setText(MonitorFormat::megabytes(rx));
    m_txBytes->setText(MonitorFormat::megabytes(tx));
}

void Monitor::setIP(const QString &ip)
{
    m_ip->setText(ip);
}

void Monitor::setDefaultRoute(const QString &route)
{
    m_route->setText(route);
}

void Monitor::setInterface(const QString &interface)
{
    m_interface->setText(interface);
}

void Monitor::setConnectionState(int state)
{
    switch (state) {
    case 0:
        m_state->setText(tr("connected"));
        break;
    case 1:
        m_state->setText(tr("connecting"));
        break;
    case 2:
        m_state->setText(tr("disconnected"));
        break;
    default:
        break;
    }
}

void Monitor::setConnectionTime(int h, int m, int s)
{
    m_time->setText(MonitorFormat::connectionTime(h, m, s));
}

void Monitor::resetFigures()
{
    for (QLabel *label : {m_interface, m_ip, m_route, m_time, m_rxRate, m_txRate, m_rxErrors,
                          m_txErrors, m_rxBytes, m_txBytes})
        label->setText(QStringLiteral("..."));
}

void Monitor::connectionTerminated()
{
    resetFigures();
    setConnectionState(2);
}

void Monitor::establishingConnection()
{
    setConnectionState(1);
}

void Monitor::connectionEstablished()
{
    setConnectionState(0);
}

void Monitor::daemonLost()
{
    resetFigures();
    m_state->setText(tr("error"));
    setConnectEnabled(false);
}

void Monitor::on_btnAbout_clicked()
{
    QMessageBox::about(this, tr("About Korvix Applet"),
                       tr("%1 %2").arg(QCoreApplication::applicationName(),
                                       QCoreApplication::applicationVersion()));
}

void Monitor::connect_()
{
    m_daemon->establishConnection();
}

void Monitor::disconnect_()
{
    m_daemon->terminateConnection();
}

void Monitor::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (m_trayAvailable)
        emit showHide();
    else
        showMinimized();
}
