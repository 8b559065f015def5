// SPDX-License-Identifier: GPL-2.0-or-later
#include "applet.h"
#include "appletresources.h"
#include "customstyle.h"
#include "uilanguage.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // A tray icon and a few widgets draw nothing with OpenGL; Qt would load the whole software
    // GL stack when the first window shows. The user's own choice stands.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    // Sharp pictures on scaled screens: the tray and menus pick the larger drawings.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Korvix Applet"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVIX_VERSION));
    initAppletResources();

    // The user's languages in the desktop's order (LANGUAGE first), installed beside the
    // program, then built in.
    const QString program = QCoreApplication::applicationDirPath();
    korvixInstallTranslation(app, QStringLiteral("Korvix_Applet"),
                             {program + QStringLiteral("/../translations/"),
                              program + QStringLiteral("/translations/"),
                              QStringLiteral(":translations/")});

    // The suite's style, with the desktop's own colours: a dark desktop keeps its dark windows.
    QApplication::setStyle(new CustomStyle);

    // Closing a dialog or the monitor must never end the applet: only its Quit entry does.
    app.setQuitOnLastWindowClosed(false);
    Applet applet;
    applet.show();
    QObject::connect(&applet, &Applet::quit, &app, &QApplication::quit);
    return app.exec();
}
