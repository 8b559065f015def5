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
#include <QRadialGradient>
#include <QVector>
#include <QtMath>

namespace {

const int size = 64;

// A round badge in the state's colour: every tray state must be told apart at a glance, also by
// people who do not see colours well, so each one carries its own symbol too.
void badge(QPainter &p, const QColor &colour)
{
    QRadialGradient fill(QPointF(24, 20), 44);
    fill.setColorAt(0, colour.lighter(150));
    fill.setColorAt(1, colour.darker(130));
    p.setPen(QPen(colour.darker(200), 2));
    p.setBrush(fill);
    p.drawEllipse(QRectF(4, 4, 56, 56));
}

QPen symbolPen(qreal width = 6)
{
    return QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void arrows(QPainter &p)
{
    // Down and up arrows: traffic flows.
    p.setPen(symbolPen(5));
    p.drawLine(QPointF(24, 16), QPointF(24, 46));
    p.drawLine(QPointF(16, 38), QPointF(24, 46));
    p.drawLine(QPointF(32, 38), QPointF(24, 46));
    p.drawLine(QPointF(40, 48), QPointF(40, 18));
    p.drawLine(QPointF(32, 26), QPointF(40, 18));
    p.drawLine(QPointF(48, 26), QPointF(40, 18));
}

void cross(QPainter &p, qreal inset = 20)
{
    p.setPen(symbolPen());
    p.drawLine(QPointF(inset, inset), QPointF(size - inset, size - inset));
    p.drawLine(QPointF(size - inset, inset), QPointF(inset, size - inset));
}

void exclamation(QPainter &p)
{
    p.setPen(symbolPen(7));
    p.drawLine(QPointF(32, 16), QPointF(32, 36));
    p.drawPoint(QPointF(32, 47));
}

void modemBox(QPainter &p)
{
    p.setPen(symbolPen(4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(14, 26, 36, 16), 3, 3);
    p.drawLine(QPointF(22, 26), QPointF(18, 14));
    p.drawLine(QPointF(42, 26), QPointF(46, 14));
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

bool background(const QString &dir)
{
    QImage image(480, 360, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 360);
    sky.setColorAt(0, QColor(246, 243, 239));
    sky.setColorAt(1, QColor(214, 204, 190));
    p.fillRect(image.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(204, 134, 62, 60), 3));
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
    ok &= picture(dir, QStringLiteral("connected"), [](QPainter &p) {
        badge(p, QColor(46, 150, 60));
        arrows(p);
    });
    ok &= picture(dir, QStringLiteral("connecting"), [](QPainter &p) {
        badge(p, QColor(230, 160, 30));
        p.setPen(symbolPen(8));
        for (int x : {18, 32, 46})
            p.drawPoint(QPointF(x, 32));
    });
    ok &= picture(dir, QStringLiteral("disconnected"), [](QPainter &p) {
        badge(p, QColor(120, 120, 125));
        cross(p);
    });
    ok &= picture(dir, QStringLiteral("nodaemon"), [](QPainter &p) {
        badge(p, QColor(200, 40, 40));
        exclamation(p);
    });
    ok &= picture(dir, QStringLiteral("nomodem"), [](QPainter &p) {
        badge(p, QColor(70, 70, 90));
        modemBox(p);
        p.setPen(QPen(QColor(230, 60, 60), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 50), QPointF(50, 14));
    });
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
