// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

// The suite's pictures, drawn with the painter at any size: the wizard paints its logo with them
// directly, and tools/drawpictures.cpp makes the PNG files (and their @2x twins) from them.
namespace KorvixPictures {

// Draws the picture called name ("logo", "modem", "critical"...) to fill target.
void draw(const QString &name, QPainter &painter, const QRectF &target);

struct Picture
{
    QString name;   // also the file's base name
    QString folder; // source folder of the file: "tool/images", "style/images", ...
    QSize size;     // at a pixel ratio of 1
};
// Every picture with its file and design size.
QList<Picture> all();

} // namespace KorvixPictures
