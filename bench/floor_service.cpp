// SPDX-License-Identifier: GPL-2.0-or-later
// bench_floor_service [name]: the least a QtDBus service can be, for the daemon's figures to be
// compared with: it owns a name on the system bus and answers "reply" at /, as the daemon does.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <cstdio>

class Floor : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.korvix.Daemon")
public slots:
    bool reply() { return true; }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QStringLiteral("com.korvix.BenchFloor");
    Floor floor;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.registerObject(QStringLiteral("/com/korvix/Daemon"), &floor,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(name)) {
        fprintf(stderr, "bench_floor_service: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    return app.exec();
}

#include "floor_service.moc"
