// SPDX-License-Identifier: GPL-2.0-or-later
// korvixd-fake: the daemon's bus interface with canned answers, on the system bus the
// environment names (a test's private bus). Test and demo only; never installed.
//
//   korvixd-fake          answers as a configured daemon with a disconnected modem
//   korvixd-fake --demo   connected, with figures every second, for looking at the applet
//   korvixd-fake --state N   answers connection state N
#include "daemonadaptor.h"
#include "fakedaemon.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QTimer>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::systemBus();
    auto *daemon = new FakeDaemon(&app);
    new DaemonAdaptor(daemon);
    auto *control = new FakeDaemonControl(daemon);
    if (!bus.registerObject(QStringLiteral("/com/korvix/Daemon"), daemon,
                            QDBusConnection::ExportAdaptors) ||
        !bus.registerObject(QStringLiteral("/com/korvix/DaemonControl"), control,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("com.korvix.Daemon"))) {
        fprintf(stderr, "korvixd-fake: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }

    // --state N: the connection state it answers from the start.
    const int state = app.arguments().indexOf(QStringLiteral("--state"));
    if (state > 0 && state + 1 < app.arguments().size())
        daemon->setAnswer(QStringLiteral("getConnectionState"), app.arguments().at(state + 1).toInt());

    if (app.arguments().contains(QStringLiteral("--demo"))) {
        daemon->setAnswer(QStringLiteral("getConnectionState"), 0);
        daemon->setAnswer(QStringLiteral("getIP"), QStringLiteral("83.24.117.9"));
        auto *clock = new QTimer(&app);
        QObject::connect(clock, &QTimer::timeout, control, [control] {
            static int seconds = 3 * 3600 + 25 * 60;
            static double received = 734.0 * 1048576;
            static double sent = 58.3 * 1048576;
            ++seconds;
            const uint rx = 180000 + (seconds % 7) * 9000;
            const uint tx = 12000 + (seconds % 5) * 1500;
            received += rx;
            sent += tx;
            control->emitSignal(QStringLiteral("transmissionSpeed"), {rx, tx});
            control->emitSignal(QStringLiteral("transmissionErrors"), {0u, 2u});
            control->emitSignal(QStringLiteral("transmissionBytes"), {received, sent});
            control->emitSignal(QStringLiteral("connectionTime"),
                                {seconds / 3600, seconds / 60 % 60, seconds % 60});
            // As the daemon: the address and the link once, when pppd tells them.
            static bool told = false;
            if (!told) {
                control->emitSignal(QStringLiteral("IP"), {QStringLiteral("83.24.117.9")});
                control->emitSignal(QStringLiteral("defaultRoute"), {QStringLiteral("ppp0")});
                told = true;
            }
        });
        clock->start(1000);
    }
    return app.exec();
}
