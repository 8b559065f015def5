// SPDX-License-Identifier: GPL-2.0-or-later
// korvix-screengrab [--crop] <file.png>: saves the X display's screen as a picture and prints how
// much of it is not plain black; --crop keeps only the part that is. Test and demo only.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool crop = arguments.removeAll(QStringLiteral("--crop")) > 0;
    if (arguments.size() != 1) {
        fprintf(stderr, "usage: korvix-screengrab [--crop] <file.png>\n");
        return 2;
    }
    QImage image = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const qint64 total = qint64(image.width()) * image.height();
    qint64 lit = 0;
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xffffff) != 0) {
                ++lit;
                drawn |= QRect(x, y, 1, 1);
            }
        }
    }
    if (crop && !drawn.isEmpty())
        image = image.copy(drawn);
    if (image.isNull() || !image.save(arguments.first())) {
        fprintf(stderr, "korvix-screengrab: could not grab or save the screen\n");
        return 1;
    }
    printf("%lld of %lld pixels lit\n", lit, total);
    return 0;
}
