// SPDX-License-Identifier: GPL-2.0-or-later
// Writes every picture of the suite as a PNG at its design size and at twice that (name@2x.png),
// under the given source tree: "korvix-draw-pictures <source directory>". The files are kept in
// the tree; run it again after changing a drawing (cmake --build build --target pictures).
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        fprintf(stderr, "usage: %s <source directory>\n", argv[0]);
        return 2;
    }
    const QDir source(QString::fromLocal8Bit(argv[1]));
    for (const KorvixPictures::Picture &picture : KorvixPictures::all()) {
        for (int ratio : {1, 2}) {
            QImage image(picture.size * ratio, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            KorvixPictures::draw(picture.name, painter, QRectF(QPointF(0, 0), image.size()));
            painter.end();
            const QString file =
                source.filePath(picture.folder + QLatin1Char('/') + picture.name +
                                (ratio == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png")));
            if (!image.convertToFormat(QImage::Format_ARGB32).save(file)) {
                fprintf(stderr, "could not write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
