// SPDX-License-Identifier: GPL-2.0-or-later
// korvix-hald: serves org.freedesktop.Hal on the system bus from udev, for systems that no
// longer ship HAL.
#include "halservice.h"
#include "udevbackend.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "-h") || !strcmp(argv[i], "--help")) {
            printf("Usage: korvix-hald\n"
                   "Serves the USB devices and disc volumes of this machine as\n"
                   "org.freedesktop.Hal on the D-Bus system bus.\n");
            return 0;
        }
        fprintf(stderr, "korvix-hald: unknown argument %s\n", argv[i]);
        return 2;
    }
    QCoreApplication app(argc, argv);

    UdevBackend backend;
    QString error;
    if (!backend.start(&error)) {
        fprintf(stderr, "korvix-hald: %s\n", qPrintable(error));
        return 1;
    }
    HalService service(&backend);
    if (!service.registerOn(QDBusConnection::systemBus()))
        return 1;
    return app.exec();
}
