// SPDX-License-Identifier: GPL-2.0-or-later
#include "quillet.h"
#include "uilanguage.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Pictures drawn for twice the pixels are used on screens scaled by two.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) // nothing drawn with GL: no GL stack
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    Quillet::initResources();

    const QString appDir = QCoreApplication::applicationDirPath();
    korvixInstallTranslation(app, QStringLiteral("Quillet"),
                             {appDir + QStringLiteral("/../translations/"),
                              appDir + QStringLiteral("/translations/"),
                              QStringLiteral(":translations/")});

    Quillet wizard;
    wizard.show();
    return app.exec();
}
