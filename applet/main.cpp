// SPDX-License-Identifier: GPL-2.0-or-later
#include "applet.h"
#include "appletresources.h"
#include "customstyle.h"

#include <QApplication>
#include <QDebug>
#include <QLocale>
#include <QTranslator>

namespace {
// The user's languages in order (LANGUAGE first, as the desktop's other programs do), from the
// installed translations beside the program, then the built-in ones. A failure is told only when
// no place had a file for any of them; English needs none.
void loadTranslation(QTranslator &translator)
{
    const QLocale locale = QLocale::system();
    const QString first = locale.uiLanguages().value(0);
    if (first.isEmpty() || first.startsWith(QLatin1String("en")) || first == QLatin1String("C"))
        return;
    const QString program = QCoreApplication::applicationDirPath();
    const QStringList places{program + QStringLiteral("/../translations/"),
                             program + QStringLiteral("/translations/"),
                             QStringLiteral(":translations/")};
    for (const QString &place : places) {
        if (translator.load(locale, QStringLiteral("Korvix_Applet"), QStringLiteral("_"), place))
            return;
    }
    qDebug() << "Failed to load the"
             << places.first() + QStringLiteral("Korvix_Applet_") + locale.name();
}
} // namespace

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

    QTranslator translator;
    loadTranslation(translator);
    app.installTranslator(&translator);

    // The suite's style, with the desktop's own colours: a dark desktop keeps its dark windows.
    QApplication::setStyle(new CustomStyle);

    // Closing a dialog or the monitor must never end the applet: only its Quit entry does.
    app.setQuitOnLastWindowClosed(false);
    Applet applet;
    applet.show();
    QObject::connect(&applet, &Applet::quit, &app, &QApplication::quit);
    return app.exec();
}
