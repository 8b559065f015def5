// SPDX-License-Identifier: GPL-2.0-or-later
#include "applet.h"
#include "appletresources.h"
#include "customstyle.h"
#include "palette.h"

#include <QApplication>
#include <QDebug>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Korvix Applet"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    initAppletResources();

    const QString name = QStringLiteral("Korvix_Applet_") + QLocale::system().name();
    const QString dir =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../translations/");
    QTranslator translator;
    if (!translator.load(name, dir)) {
        qDebug() << "Failed to load the" << dir + name;
        translator.load(name, QStringLiteral(":translations/"));
    }
    app.installTranslator(&translator);

    QApplication::setStyle(new CustomStyle);
    QApplication::setPalette(korvixPalette());

    // Closing a dialog or the monitor must never end the applet: only its Quit entry does.
    app.setQuitOnLastWindowClosed(false);
    Applet applet;
    applet.show();
    QObject::connect(&applet, &Applet::quit, &app, &QApplication::quit);
    return app.exec();
}
