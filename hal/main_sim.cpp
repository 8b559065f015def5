// SPDX-License-Identifier: GPL-2.0-or-later
// korvix-hald-sim: the HAL stand-in with simulated devices, for tests and the demo. Devices are
// plugged and unplugged through com.korvix.HalSimulation at /com/korvix/HalSimulation on the same
// bus (see hal/README.md). Never installed.
#include "halservice.h"
#include "halsimulationcontrol.h"
#include "simulatedbackend.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    bool session = false;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--session")) {
            session = true;
        } else if (!strcmp(argv[i], "-h") || !strcmp(argv[i], "--help")) {
            printf("Usage: korvix-hald-sim [--session]\n"
                   "Serves simulated devices as org.freedesktop.Hal on the system bus (or the\n"
                   "session bus); plug them in through com.korvix.HalSimulation.\n");
            return 0;
        } else {
            fprintf(stderr, "korvix-hald-sim: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    QCoreApplication app(argc, argv);
    QDBusConnection bus = session ? QDBusConnection::sessionBus() : QDBusConnection::systemBus();

    SimulatedBackend backend;
    HalSimulationControl control(&backend);
    // The control object exists before the HAL name is taken: whoever sees the name can plug.
    if (bus.isConnected() && !bus.registerObject(QLatin1String(HalSimulationControl::objectPath),
                                                 &control, QDBusConnection::ExportAllSlots)) {
        fprintf(stderr, "korvix-hald-sim: cannot register the control object\n");
        return 1;
    }
    HalService service(&backend);
    if (!service.registerOn(bus))
        return 1;
    return app.exec();
}
