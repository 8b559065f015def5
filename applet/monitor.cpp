// SPDX-License-Identifier: GPL-2.0-or-later
#include "monitor.h"

#include "appletresources.h"
#include "daemonproxy.h"
#include "monitorformat.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDBusPendingCallWatcher>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <climits>

namespace {
// The window's ground: the desktop's window colour with our waves stretched over it, so it
// suits light and dark desktops and shows no seam however large the window or its font.
class Backdrop : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        static const QPixmap waves = appletPicture(QStringLiteral(":/images/background.png"));
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), waves);
    }
};
} // namespace

Monitor::Monitor(QWidget *parent) : QMainWindow(parent), m_daemon(DaemonProxy::create(this))
{
    setObjectName(QStringLiteral("Monitor"));
    setWindowTitle(tr("Connection Monitor"));
    setWindowIcon(QIcon(appletPicture(QStringLiteral(":/images/connected.png"))));

    auto *central = new Backdrop(this);
    auto *layout = new QVBoxLayout(central);

    const auto group = [central](const QString &title) {
        auto *box = new QGroupBox(title, central);
        box->setFlat(true);
        box->setAlignment(Qt::AlignHCenter);
        return box;
    };
    QGroupBox *connection = group(tr("Connection"));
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

    QGroupBox *traffic = group(tr("Traffic"));
    auto *table = new QGridLayout(traffic);
    const auto heading = [traffic](const QString &text) {
        auto *label = new QLabel(text, traffic);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };
    table->addWidget(heading(tr("Received")), 0, 1);
    table->addWidget(heading(tr("Sent")), 0, 2);
    const auto pair = [&](int r, const QString &caption, const char *rx, const char *tx,
                          QLabel **rxLabel, QLabel **txLabel) {
        table->addWidget(new QLabel(caption, traffic), r, 0);
        *rxLabel = value(rx);
        *txLabel = value(tx);
        (*rxLabel)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*txLabel)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->addWidget(*rxLabel, r, 1);
        table->addWidget(*txLabel, r, 2);
    };
    pair(1, tr("Rate:"), "labelRxRate", "labelTxRate", &m_rxRate, &m_txRate);
    pair(2, tr("Errors:"), "labelRxErrors", "labelTxErrors", &m_rxErrors, &m_txErrors);
    pair(3, tr("Total:"), "labelRxBytes", "labelTxBytes", &m_rxBytes, &m_txBytes);
    layout->addWidget(traffic);

    auto *buttons = new QHBoxLayout;
    m_connect = new QPushButton(tr("&Connect"), central);
    m_connect->setObjectName(QStringLiteral("btnConnect"));
    m_connect->setEnabled(false);
    m_start = new QPushButton(tr("S&tart Korvix service"), central);
    m_start->setObjectName(QStringLiteral("btnStartService"));
    m_start->setVisible(false);
    m_about = new QPushButton(tr("&About"), central);
    m_about->setObjectName(QStringLiteral("btnAbout"));
    buttons->addWidget(m_about);
    buttons->addStretch();
    buttons->addWidget(m_start);
    buttons->addWidget(m_connect);
    layout->addLayout(buttons);
    setCentralWidget(central);

    connect(m_connect, &QPushButton::clicked, this, &Monitor::connectDisconnect);
    connect(m_start, &QPushButton::clicked, this, &Monitor::startService);
    QMetaObject::connectSlotsByName(this);

    connect(m_daemon, &ComKorvixDaemonInterface::connectionEstablished, this,
            &Monitor::connectionEstablished);
    connect(m_daemon, &ComKorvixDaemonInterface::connectionTerminated, this,
            &Monitor::connectionTerminated);
    connect(m_daemon, &ComKorvixDaemonInterface::establishingConnection, this,
            &Monitor::establishingConnection);
    connect(m_daemon, &ComKorvixDaemonInterface::IP, this, &Monitor::setIP);
    connect(m_daemon, &ComKorvixDaemonInterface::defaultRoute, this, &Monitor::setDefaultRoute);
    connect(m_daemon, &ComKorvixDaemonInterface::connectionState, this,
            &Monitor::setConnectionState);
    connect(m_daemon, &ComKorvixDaemonInterface::setEnabledConnect, this,
            &Monitor::enableConnectButton);

    resetFigures();
    m_state->setText(tr("disconnected"));
    colourTraffic();
}

bool Monitor::event(QEvent *event)
{
    // Measuring text starts the font machinery, which the tray icon does not need: the columns
    // are fitted when the window is first about to show.
    if (event->type() == QEvent::Polish)
        fitFigures();
    return QMainWindow::event(event);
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

// Each figure's width is that of the widest it can show, not of the one it shows now: the
// window must not jump as the figures change.
void Monitor::fitFigures()
{
    const QFontMetrics metrics(font());
    const auto widest = [&metrics](const QStringList &samples) {
        int width = 0;
        for (const QString &sample : samples)
            width = qMax(width, metrics.horizontalAdvance(sample));
        return width + metrics.horizontalAdvance(QLatin1Char(' '));
    };
    const int rate = widest({MonitorFormat::rate(1023), MonitorFormat::rate(UINT_MAX)});
    const int bytes = widest({MonitorFormat::megabytes(99999999.99 * 1048576)});
    const int errors = widest({QString::number(UINT_MAX), tr("Received"), tr("Sent")});
    const int column = qMax(rate, qMax(bytes, errors));
    for (QLabel *label : {m_rxRate, m_txRate, m_rxErrors, m_txErrors, m_rxBytes, m_txBytes})
        label->setMinimumWidth(column);
    const int details =
        widest({QStringLiteral("255.255.255.255"), QStringLiteral("MMMMMMMMMMMMMMM"),
                QStringLiteral("99999:59:59"), tr("connected"), tr("connecting"),
                tr("disconnected"), tr("Korvix service is not running"),
                tr("Korvix service is busy")});
    for (QLabel *label : {m_state, m_interface, m_ip, m_route, m_time})
        label->setMinimumWidth(details);
}

void Monitor::colourTraffic()
{
    // Our own colours for the traffic figures only, light on a dark window and dark on a light
    // one, so they read whatever the desktop's palette.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    const QColor received = dark ? QColor(120, 220, 130) : QColor(20, 120, 45);
    const QColor sent = dark ? QColor(255, 185, 100) : QColor(165, 85, 0);
    for (QLabel *label : {m_rxRate, m_rxBytes, m_txRate, m_txBytes}) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText,
                         label == m_rxRate || label == m_rxBytes ? received : sent);
        label->setPalette(colours);
    }
}

void Monitor::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange && testAttribute(Qt::WA_WState_Polished))
        fitFigures();
    else if (event->type() == QEvent::PaletteChange)
        colourTraffic();
    else if (event->type() == QEvent::WindowStateChange)
        followFigures();
    QMainWindow::changeEvent(event);
}

void Monitor::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    followFigures();
}

void Monitor::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    followFigures();
}

void Monitor::followFigures()
{
    // The daemon sends four figures a second while connected. Listening to them costs the bus
    // and the desktop a wake-up each, so they are listened to only while the window can be seen:
    // with no receiver left, the proxy drops its match rules and the bus stops sending them.
    const bool watched = isVisible() && !isMinimized();
    if (watched == followsFigures())
        return;
    if (!watched) {
        for (const QMetaObject::Connection &connection : qAsConst(m_figures))
            disconnect(connection);
        m_figures.clear();
        return;
    }
    m_figures << connect(m_daemon, &ComKorvixDaemonInterface::transmissionSpeed, this,
                         &Monitor::transmissionSpeed)
              << connect(m_daemon, &ComKorvixDaemonInterface::transmissionErrors, this,
                         &Monitor::transmissionErrors)
              << connect(m_daemon, &ComKorvixDaemonInterface::transmissionBytes, this,
                         &Monitor::transmissionBytes)
              << connect(m_daemon, &ComKorvixDaemonInterface::connectionTime, this,
                         &Monitor::setConnectionTime);
    // What came while nobody looked is asked once; the figures follow within a second.
    if (m_service != Service::Running || m_state->text() != tr("connected"))
        return;
    const auto ask = [this](QDBusPendingReply<QString> reply, void (Monitor::*show)(const QString &)) {
        auto *watcher = new QDBusPendingCallWatcher(reply, this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, show] {
            watcher->deleteLater();
            const QDBusPendingReply<QString> answer = *watcher;
            if (!answer.isError())
                (this->*show)(answer.value());
        });
    };
    ask(m_daemon->getInterface(), &Monitor::setInterface);
    ask(m_daemon->getIP(), &Monitor::setIP);
    ask(m_daemon->getDefaultRoute(), &Monitor::setDefaultRoute);
}

void Monitor::setTrayAvailable(bool available)
{
    m_trayAvailable = available;
}

QString Monitor::connectButtonText() const
{
    return m_connect->text();
}

void Monitor::setConnectMode(bool connect)
{
    m_connectMode = connect;
    m_connect->setText(connect ? tr("&Connect") : tr("&Disconnect"));
}

void Monitor::setService(Service service)
{
    if (service == m_service)
        return;
    m_service = service;
    m_connect->setVisible(service != Service::Stopped);
    m_start->setVisible(service == Service::Stopped);
    if (service == Service::Stopped)
        m_state->setText(tr("Korvix service is not running"));
    else if (service == Service::Busy)
        m_state->setText(tr("Korvix service is busy"));
}

void Monitor::connectDisconnect()
{
    if (m_connectMode)
        connect_();
    else
        disconnect_();
}

void Monitor::setConnectButtonText(const QString &text)
{
    m_connect->setText(text);
    m_connectMode = text == tr("&Connect");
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
    emit connectionTimeShown(h, m, s);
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
    setService(Service::Stopped);
    m_state->setText(tr("Korvix service is not running"));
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
