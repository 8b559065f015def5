// SPDX-License-Identifier: GPL-2.0-or-later
// Draws the applet's pictures and synthesises its sounds at build time, so the sources carry no
// binary files: makeassets <output directory>.
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVector>
#include <QtMath>

namespace {

const int size = 64;

// The tray's state pictures are drawn in a 64-unit square and scaled to each size a panel asks
// for. Every state carries a symbol of its own (not only a colour), and the badge has a dark
// outer and a light inner ring so that it stands out on light and dark panels alike.
struct Canvas
{
    QPainter &p;
    int px; // pixels on a side
    // Units per pixel: lines are never thinner than about one and a half pixels.
    qreal unit() const { return qreal(size) / px; }
    qreal atLeast(qreal units, qreal pixels) const { return qMax(units, pixels * unit()); }
};

QPen symbolPen(const Canvas &c, qreal width, const QColor &colour = Qt::white)
{
    return QPen(colour, c.atLeast(width, 1.6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void badge(const Canvas &c, const QColor &colour)
{
    // A one-pixel dark rim, then a light ring in whole pixels, so both stay crisp at every size.
    const qreal rim = c.unit();
    const qreal ring = qMax(1, qRound(c.px / 20.0)) * c.unit();
    const QRectF outer(rim / 2, rim / 2, size - rim, size - rim);
    c.p.setPen(QPen(QColor(20, 20, 20, 235), rim));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawEllipse(outer);
    const QRectF inner = outer.adjusted((rim + ring) / 2, (rim + ring) / 2, -(rim + ring) / 2,
                                        -(rim + ring) / 2);
    QLinearGradient fill(inner.topLeft(), inner.bottomRight());
    fill.setColorAt(0, colour);
    fill.setColorAt(1, colour.darker(112));
    c.p.setPen(QPen(QColor(255, 255, 255, 235), ring));
    c.p.setBrush(fill);
    c.p.drawEllipse(inner);
}

void arrows(const Canvas &c)
{
    // Down and up arrows: traffic flows.
    c.p.setPen(symbolPen(c, 6));
    c.p.drawLine(QPointF(24, 17), QPointF(24, 45));
    c.p.drawLine(QPointF(16, 37), QPointF(24, 45));
    c.p.drawLine(QPointF(32, 37), QPointF(24, 45));
    c.p.drawLine(QPointF(40, 47), QPointF(40, 19));
    c.p.drawLine(QPointF(32, 27), QPointF(40, 19));
    c.p.drawLine(QPointF(48, 27), QPointF(40, 19));
}

void dots(const Canvas &c)
{
    // Three dots: something is on its way.
    c.p.setPen(symbolPen(c, 9));
    for (int x : {19, 32, 45})
        c.p.drawPoint(QPointF(x, 32));
}

void brokenLink(const Canvas &c)
{
    // A line cut in the middle, with the two ends held apart: the link is down. (Not a cross:
    // in a panel a cross reads as "close".)
    c.p.setPen(symbolPen(c, 6));
    c.p.drawLine(QPointF(13, 32), QPointF(26, 32));
    c.p.drawLine(QPointF(38, 32), QPointF(51, 32));
    c.p.drawLine(QPointF(26, 22), QPointF(26, 42));
    c.p.drawLine(QPointF(38, 22), QPointF(38, 42));
}

void exclamation(const Canvas &c)
{
    c.p.setPen(symbolPen(c, 8));
    c.p.drawLine(QPointF(32, 15), QPointF(32, 35));
    c.p.drawPoint(QPointF(32, 47));
}

void modemBox(const Canvas &c)
{
    // A modem with its two aerials, struck through.
    c.p.setPen(symbolPen(c, 5));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawRoundedRect(QRectF(14, 29, 36, 15), 3, 3);
    c.p.drawLine(QPointF(22, 29), QPointF(19, 17));
    c.p.drawLine(QPointF(42, 29), QPointF(45, 17));
    c.p.setPen(QPen(QColor(20, 20, 20), c.atLeast(10, 3), Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(16, 48), QPointF(48, 16));
    c.p.setPen(QPen(QColor(255, 90, 70), c.atLeast(6, 1.6), Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(16, 48), QPointF(48, 16));
}

struct State
{
    const char *name;
    QColor colour;
    void (*symbol)(const Canvas &);
    qreal opacity;
};

const State states[] = {
    {"connected", QColor(35, 140, 50), arrows, 1},
    {"connecting", QColor(190, 105, 0), dots, 1},
    // The blink's second picture: the same, dimmed, so the icon never claims a connection.
    {"connecting-dim", QColor(190, 105, 0), dots, 0.4},
    {"disconnected", QColor(105, 108, 115), brokenLink, 1},
    {"nodaemon", QColor(220, 45, 40), exclamation, 1},
    {"nomodem", QColor(55, 95, 170), modemBox, 1},
};

// Sizes panels ask for, and twice the small ones for scaled screens; the plain name is 64 px.
const int stateSizes[] = {16, 22, 24, 32, 48, 64};

bool statePicture(const QString &dir, const State &state, int px)
{
    QImage drawn(px, px, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(qreal(px) / size, qreal(px) / size);
    const Canvas canvas{p, px};
    badge(canvas, state.colour);
    state.symbol(canvas);
    p.end();
    // Faded as a whole, not stroke by stroke.
    QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    p.begin(&image);
    p.setOpacity(state.opacity);
    p.drawImage(0, 0, drawn);
    p.end();
    const QString name = QLatin1String(state.name) +
                         (px == size ? QString() : QStringLiteral("-%1").arg(px));
    return image.save(dir + QStringLiteral("/images/") + name + QStringLiteral(".png"));
}

void windowShape(QPainter &p, bool plus)
{
    p.setPen(QPen(QColor(40, 40, 40), 3));
    p.setBrush(QColor(250, 250, 250));
    p.drawRoundedRect(QRectF(6, 10, 52, 44), 4, 4);
    p.setBrush(QColor(204, 134, 62));
    p.drawRect(QRectF(6, 10, 52, 10));
    p.setPen(QPen(QColor(40, 40, 40), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22, 37), QPointF(42, 37));
    if (plus)
        p.drawLine(QPointF(32, 27), QPointF(32, 47));
}

void logPage(QPainter &p)
{
    p.setPen(QPen(QColor(60, 60, 60), 3));
    p.setBrush(QColor(255, 252, 235));
    p.drawRect(QRectF(14, 6, 36, 52));
    p.setPen(QPen(QColor(90, 90, 90), 3));
    for (int y = 16; y <= 46; y += 8)
        p.drawLine(QPointF(20, y), QPointF(44, y));
    p.setPen(QPen(QColor(204, 134, 62), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(36, 54), QPointF(56, 34));
}

void restartArrow(QPainter &p)
{
    p.setPen(QPen(QColor(40, 110, 190), 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(12, 12, 40, 40), 60 * 16, 280 * 16);
    QPainterPath head;
    head.moveTo(38, 4);
    head.lineTo(50, 16);
    head.lineTo(34, 20);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 110, 190));
    p.drawPath(head);
}

void gear(QPainter &p)
{
    QPainterPath outline;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal angle = M_PI * i / teeth;
        const qreal r = (i % 2) ? 20 : 27;
        const QPointF point(32 + r * qCos(angle), 32 + r * qSin(angle));
        i ? outline.lineTo(point) : outline.moveTo(point);
    }
    outline.closeSubpath();
    outline.addEllipse(QPointF(32, 32), 8, 8);
    p.setPen(QPen(QColor(50, 50, 50), 2));
    p.setBrush(QColor(150, 150, 160));
    p.drawPath(outline);
}

void power(QPainter &p)
{
    p.setPen(QPen(QColor(180, 30, 30), 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(12, 14, 40, 40), 120 * 16, 300 * 16);
    p.drawLine(QPointF(32, 8), QPointF(32, 32));
}

bool picture(const QString &dir, const QString &name, void (*draw)(QPainter &))
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return image.save(dir + QStringLiteral("/images/") + name + QStringLiteral(".png"));
}

// The monitor's background: soft waves on a transparent ground. The window paints its
// palette's own colour first and stretches this over it, so it suits light and dark desktops
// and shows no seams at any size.
bool background(const QString &dir)
{
    QImage image(480, 360, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(204, 134, 62, 50), 3));
    for (int i = 0; i < 6; ++i) {
        QPainterPath wave;
        wave.moveTo(0, 250 + i * 14);
        wave.cubicTo(160, 200 + i * 14, 320, 320 + i * 14, 480, 240 + i * 14);
        p.drawPath(wave);
    }
    p.end();
    return image.save(dir + QStringLiteral("/images/background.png"));
}

// A short tone sequence as 16-bit mono PCM in a RIFF file: frequencies in Hz, each note 'note'
// seconds long with a soft attack and release so it does not click.
bool sound(const QString &dir, const QString &name, const QVector<double> &notes, double note,
           double amplitude = 0.45)
{
    const int rate = 22050;
    const int perNote = int(rate * note);
    QByteArray samples;
    QDataStream data(&samples, QIODevice::WriteOnly);
    data.setByteOrder(QDataStream::LittleEndian);
    for (double frequency : notes) {
        for (int i = 0; i < perNote; ++i) {
            const double t = double(i) / rate;
            const double envelope =
                qMin(1.0, i / (0.01 * rate)) * qMin(1.0, (perNote - i) / (0.05 * rate));
            const double value =
                frequency > 0
                    ? amplitude * envelope *
                          (qSin(2 * M_PI * frequency * t) + 0.3 * qSin(4 * M_PI * frequency * t)) /
                          1.3
                    : 0;
            data << qint16(value * 32767);
        }
    }
    QFile file(dir + QStringLiteral("/sounds/") + name + QStringLiteral(".wav"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    out.writeRawData(samples.constData(), samples.size());
    return file.error() == QFile::NoError;
}

} // namespace

int main(int argc, char *argv[])
{
    // Shapes painted on images need no application object, and so no display and no runtime
    // directory: nothing but the output is written.
    if (argc != 2) {
        fprintf(stderr, "usage: makeassets <output directory>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir + QStringLiteral("/images"));
    QDir().mkpath(dir + QStringLiteral("/sounds"));

    bool ok = true;
    for (const State &state : states) {
        for (int px : stateSizes)
            ok &= statePicture(dir, state, px);
    }
    ok &= picture(dir, QStringLiteral("show"), [](QPainter &p) { windowShape(p, true); });
    ok &= picture(dir, QStringLiteral("hide"), [](QPainter &p) { windowShape(p, false); });
    ok &= picture(dir, QStringLiteral("log"), logPage);
    ok &= picture(dir, QStringLiteral("restart"), restartArrow);
    ok &= picture(dir, QStringLiteral("settings"), gear);
    ok &= picture(dir, QStringLiteral("quit"), power);
    ok &= background(dir);

    // Rising for good news, falling for bad, low and rough for errors.
    ok &= sound(dir, QStringLiteral("connected"), {523.25, 659.25, 783.99}, 0.12);
    ok &= sound(dir, QStringLiteral("disconnected"), {783.99, 659.25, 523.25}, 0.12);
    ok &= sound(dir, QStringLiteral("error"), {220, 0, 220}, 0.15, 0.5);
    ok &= sound(dir, QStringLiteral("modem_plugged"), {880, 1174.66}, 0.08);
    ok &= sound(dir, QStringLiteral("modem_unplugged"), {1174.66, 880}, 0.08);
    if (!ok) {
        fprintf(stderr, "makeassets: could not write every file under %s\n", argv[1]);
        return 1;
    }
    return 0;
}
