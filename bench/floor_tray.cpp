// SPDX-License-Identifier: GPL-2.0-or-later
// bench_floor_tray: the least a Qt tray program can be, for the applet's figures to be compared
// with: an icon painted in memory, a menu with one entry, a small window shown on a click.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QPixmap picture(22, 22);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setBrush(Qt::darkGreen);
    painter.drawEllipse(1, 1, 20, 20);
    painter.end();
    QSystemTrayIcon tray{QIcon(picture)};
    QMenu menu;
    QObject::connect(menu.addAction(QStringLiteral("Quit")), &QAction::triggered, &app,
                     &QApplication::quit);
    tray.setContextMenu(&menu);
    QLabel window(QStringLiteral("A minimal tray program"));
    QObject::connect(&tray, &QSystemTrayIcon::activated, &window, [&window] {
        window.setVisible(!window.isVisible());
    });
    tray.show();
    return app.exec();
}
