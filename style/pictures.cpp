// SPDX-License-Identifier: GPL-2.0-or-later
#include "pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace KorvixPictures {

namespace {

// Every picture is drawn in its own design units (its size at a pixel ratio of 1) and scaled to
// the target, so one drawing serves every size.
void designSpace(QPainter &p, const QRectF &target, const QSizeF &design)
{
    p.translate(target.topLeft());
    p.scale(target.width() / design.width(), target.height() / design.height());
}

QColor korvixOrange()
{
    return QColor(204, 134, 62);
}

// Radio waves leaving a point towards the upper right, as on the logo.
void waves(QPainter &p, const QPointF &centre, const QList<qreal> &radii, qreal width,
           const QColor &colour, qreal startAngle, qreal span)
{
    for (int i = 0; i < radii.size(); ++i) {
        QColor c = colour;
        c.setAlphaF(colour.alphaF() * (1.0 - 0.22 * i));
        QPen pen(c, width, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const qreal r = radii.at(i);
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), int(startAngle * 16),
                  int(span * 16));
    }
}

// The logo in a 96 by 96 square: an orange tile, a white K and radio waves.
void logo(QPainter &p)
{
    p.setPen(Qt::NoPen);
    QLinearGradient tile(0, 6, 0, 90);
    tile.setColorAt(0, QColor(232, 160, 84));
    tile.setColorAt(1, QColor(192, 108, 40));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(6, 6, 84, 84), 16, 16);
    // A soft light along the top edge.
    QLinearGradient shine(0, 6, 0, 48);
    shine.setColorAt(0, QColor(255, 255, 255, 60));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawRoundedRect(QRectF(7, 7, 82, 40), 15, 15);

    // The K, built from three strokes so it needs no font.
    QPainterPath k;
    k.addRect(QRectF(20, 30, 13, 47));
    QPolygonF upper({{31, 55}, {50, 30}, {66, 30}, {41, 61}});
    QPolygonF lower({{38, 56}, {48, 49}, {68, 77}, {52, 77}});
    k.addPolygon(upper);
    k.addPolygon(lower);
    k.setFillRule(Qt::WindingFill);
    p.setBrush(Qt::white);
    p.drawPath(k.simplified());

    waves(p, QPointF(58, 38), {12, 21, 30}, 4.2, QColor(255, 255, 255, 235), -40, 95);
}

void modem(QPainter &p)
{
    // The cable on the right.
    p.setPen(QPen(QColor(90, 90, 90), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(80, 40), QPointF(92, 40));
    // The box.
    QLinearGradient body(0, 26, 0, 54);
    body.setColorAt(0, QColor(236, 234, 230));
    body.setColorAt(1, QColor(208, 205, 200));
    p.setBrush(body);
    p.setPen(QPen(QColor(120, 118, 114), 1.5));
    p.drawRoundedRect(QRectF(8, 26, 72, 28), 7, 7);
    // Its lights: power and line green, the link still coming.
    p.setPen(Qt::NoPen);
    const QColor lights[] = {QColor(76, 200, 90), QColor(76, 200, 90), QColor(236, 160, 40)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(lights[i]);
        p.drawEllipse(QPointF(22 + 12 * i, 40), 3.2, 3.2);
    }
    waves(p, QPointF(44, 22), {5, 10}, 2.6, korvixOrange(), 40, 100);
}

void disc(QPainter &p, bool ejecting)
{
    const QPointF c(16, 16);
    QRadialGradient face(c, 15);
    face.setColorAt(0, QColor(250, 250, 252));
    face.setColorAt(0.6, ejecting ? QColor(222, 222, 226) : QColor(226, 226, 240));
    face.setColorAt(1, ejecting ? QColor(196, 196, 200) : QColor(208, 214, 236));
    p.setBrush(face);
    p.setPen(QPen(QColor(150, 150, 158), 1));
    p.drawEllipse(c, 14.5, 14.5);
    if (ejecting) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 64));
        p.drawPolygon(QPolygonF({{16, 8}, {24, 17}, {8, 17}}));
        p.drawRect(QRectF(8, 19.5, 16, 3.5));
        return;
    }
    // A rainbow sheen and the hole.
    QConicalGradient sheen(c, 30);
    sheen.setColorAt(0, QColor(255, 200, 220, 90));
    sheen.setColorAt(0.33, QColor(200, 255, 220, 90));
    sheen.setColorAt(0.66, QColor(200, 210, 255, 90));
    sheen.setColorAt(1, QColor(255, 200, 220, 90));
    p.setBrush(sheen);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 12, 12);
    p.setBrush(QColor(245, 245, 248));
    p.setPen(QPen(QColor(140, 140, 148), 1));
    p.drawEllipse(c, 5, 5);
    p.setBrush(QColor(200, 200, 206));
    p.drawEllipse(c, 2.2, 2.2);
}

void close(QPainter &p)
{
    p.setPen(QPen(QColor(60, 60, 60), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
}

// A round message-box sign in a 48 by 48 square.
void roundSign(QPainter &p, const QColor &light, const QColor &dark)
{
    const QPointF c(24, 24);
    QRadialGradient ball(QPointF(20, 16), 30);
    ball.setColorAt(0, light);
    ball.setColorAt(1, dark);
    p.setBrush(ball);
    p.setPen(QPen(dark.darker(130), 2));
    p.drawEllipse(c, 21, 21);
    QLinearGradient gloss(0, 4, 0, 26);
    gloss.setColorAt(0, QColor(255, 255, 255, 110));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(10, 5, 28, 20));
}

void critical(QPainter &p)
{
    roundSign(p, QColor(240, 100, 90), QColor(180, 30, 30));
    p.setPen(QPen(Qt::white, 5.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 16), QPointF(32, 32));
    p.drawLine(QPointF(32, 16), QPointF(16, 32));
}

void information(QPainter &p)
{
    roundSign(p, QColor(110, 160, 230), QColor(30, 80, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(24, 14.5), 3.4, 3.4);
    p.drawRoundedRect(QRectF(21, 20.5, 6, 16), 1.5, 1.5);
}

void question(QPainter &p)
{
    roundSign(p, QColor(80, 180, 150), QColor(20, 110, 90));
    QPainterPath hook;
    hook.moveTo(17.5, 18.5);
    hook.cubicTo(17.5, 9.5, 31, 9.5, 31, 18);
    hook.cubicTo(31, 23.5, 24, 24, 24, 29);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(24, 36), 3.2, 3.2);
}

void warning(QPainter &p)
{
    QLinearGradient body(0, 4, 0, 44);
    body.setColorAt(0, QColor(252, 200, 80));
    body.setColorAt(1, QColor(236, 150, 30));
    p.setBrush(body);
    p.setPen(QPen(QColor(170, 100, 20), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(QPolygonF({{24, 4}, {45, 43}, {3, 43}}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 40, 30));
    p.drawRoundedRect(QRectF(21.5, 16, 5, 15), 2, 2);
    p.drawEllipse(QPointF(24, 36.5), 2.8, 2.8);
}

// The log wizard's background in a 164 by 300 area: a page with lines, a quill, a wave.
void quill(QPainter &p)
{
    // Half see-through: it lies behind the wizard's pages.
    p.setOpacity(0.8);
    // The page with a folded corner.
    QPolygonF page({{20, 92}, {92, 92}, {112, 112}, {112, 222}, {20, 222}});
    p.setPen(QPen(QColor(150, 160, 175), 1.5));
    QLinearGradient paper(0, 92, 0, 222);
    paper.setColorAt(0, QColor(248, 250, 253));
    paper.setColorAt(1, QColor(226, 232, 242));
    p.setBrush(paper);
    p.drawPolygon(page);
    p.setBrush(QColor(210, 218, 230));
    p.drawPolygon(QPolygonF({{92, 92}, {92, 112}, {112, 112}}));
    p.setPen(QPen(QColor(150, 170, 200), 3, Qt::SolidLine, Qt::RoundCap));
    const qreal lengths[] = {60, 44, 60, 52, 60, 40, 56};
    for (int i = 0; i < 7; ++i)
        p.drawLine(QPointF(33, 128 + 12 * i), QPointF(33 + lengths[i], 128 + 12 * i));

    // The quill, leaning over the page to its tip.
    QPainterPath feather;
    feather.moveTo(78, 214);
    feather.cubicTo(92, 150, 120, 80, 150, 24);
    feather.cubicTo(150, 70, 122, 150, 84, 206);
    feather.closeSubpath();
    QLinearGradient vane(80, 210, 150, 24);
    vane.setColorAt(0, QColor(255, 255, 255, 200));
    vane.setColorAt(1, QColor(225, 230, 238, 230));
    p.setBrush(vane);
    p.setPen(QPen(QColor(120, 128, 140), 1.5));
    p.drawPath(feather);
    p.setPen(QPen(QColor(110, 116, 126), 1.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath shaft;
    shaft.moveTo(76, 220);
    shaft.cubicTo(96, 160, 122, 90, 148, 30);
    p.setBrush(Qt::NoBrush);
    p.drawPath(shaft);

    // A wave of ink under it all.
    QPainterPath wave;
    wave.moveTo(14, 262);
    for (int i = 0; i < 4; ++i)
        wave.cubicTo(14 + 34 * i + 11, 250, 14 + 34 * i + 23, 274, 14 + 34 * (i + 1), 262);
    p.setPen(QPen(QColor(90, 160, 220), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wave);
}

} // namespace

QList<Picture> all()
{
    return {
        {QStringLiteral("logo"), QStringLiteral("tool/images"), QSize(96, 96)},
        {QStringLiteral("icon"), QStringLiteral("tool/images"), QSize(32, 32)},
        {QStringLiteral("modem"), QStringLiteral("tool/images"), QSize(96, 64)},
        {QStringLiteral("media-optical"), QStringLiteral("tool/images"), QSize(32, 32)},
        {QStringLiteral("media-ejecting"), QStringLiteral("tool/images"), QSize(32, 32)},
        {QStringLiteral("close"), QStringLiteral("style/images"), QSize(16, 16)},
        {QStringLiteral("critical"), QStringLiteral("style/images"), QSize(48, 48)},
        {QStringLiteral("information"), QStringLiteral("style/images"), QSize(48, 48)},
        {QStringLiteral("question"), QStringLiteral("style/images"), QSize(48, 48)},
        {QStringLiteral("warning"), QStringLiteral("style/images"), QSize(48, 48)},
        {QStringLiteral("semitransparent_logo"), QStringLiteral("quillet/images"), QSize(164, 300)},
    };
}

void draw(const QString &name, QPainter &p, const QRectF &target)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (name == QLatin1String("logo") || name == QLatin1String("icon")) {
        designSpace(p, target, QSizeF(96, 96));
        logo(p);
    } else if (name == QLatin1String("modem")) {
        designSpace(p, target, QSizeF(96, 64));
        modem(p);
    } else if (name == QLatin1String("media-optical") || name == QLatin1String("media-ejecting")) {
        designSpace(p, target, QSizeF(32, 32));
        disc(p, name == QLatin1String("media-ejecting"));
    } else if (name == QLatin1String("close")) {
        designSpace(p, target, QSizeF(16, 16));
        close(p);
    } else if (name == QLatin1String("semitransparent_logo")) {
        designSpace(p, target, QSizeF(164, 300));
        quill(p);
    } else {
        designSpace(p, target, QSizeF(48, 48));
        if (name == QLatin1String("critical"))
            critical(p);
        else if (name == QLatin1String("information"))
            information(p);
        else if (name == QLatin1String("question"))
            question(p);
        else if (name == QLatin1String("warning"))
            warning(p);
    }
    p.restore();
}

} // namespace KorvixPictures
