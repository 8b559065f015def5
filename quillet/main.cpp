// SPDX-License-Identifier: GPL-2.0-or-later
#include "quillet.h"

#include <QApplication>
#include <QDebug>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) // nothing drawn with GL: no GL stack
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    Quillet::initResources();

    const QString name = QStringLiteral("Quillet_") + QLocale::system().name();
    const QString appDir = QCoreApplication::applicationDirPath();
    QTranslator translator;
    for (const QString &dir :
         {appDir + QStringLiteral("/../translations/"), appDir + QStringLiteral("/translations/"),
          QStringLiteral(":translations/")}) {
        if (translator.load(name, dir))
            break;
        qDebug() << "Failed to load the" << dir + name + QStringLiteral("!");
    }
    app.installTranslator(&translator);

    Quillet wizard;
    wizard.show();
    return app.exec();
}
