// SPDX-License-Identifier: GPL-2.0-or-later
// The tray pictures as a panel shows them: at the sizes panels use, on a dark and on a light
// panel, every state's outline must stand out from the panel, and the blink's second picture
// must be a dimmed "connecting", not "connected".
#include "appletresources.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QtTest>

namespace {
// WCAG relative luminance and contrast ratio.
double luminance(QRgb colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The picture laid on the panel's colour, as the panel draws it.
QImage onPanel(const QImage &picture, const QColor &panel)
{
    QImage result(picture.size(), QImage::Format_RGB32);
    result.fill(panel);
    QPainter p(&result);
    p.drawImage(0, 0, picture);
    return result;
}

const double enough = 3.0; // WCAG's least contrast for graphical objects
} // namespace

class tst_AppletIcons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initAppletResources(); }

    // KORVIX_ICON_SHEET=<file.png>: every state at every size on each panel, eight times
    // magnified, for a person to look at.
    void sheet()
    {
        const QString file = qEnvironmentVariable("KORVIX_ICON_SHEET");
        if (file.isEmpty())
            QSKIP("KORVIX_ICON_SHEET is not set");
        const QStringList states{"connected", "connecting", "connecting-dim", "disconnected",
                                 "nodaemon", "nomodem"};
        const QList<int> sizes{16, 22, 24, 32};
        const QList<QColor> panels{QColor(35, 38, 41), QColor(239, 240, 241)};
        const int cell = 34 * 8;
        QImage sheet(cell * states.size(), cell * sizes.size() * panels.size(),
                     QImage::Format_RGB32);
        QPainter p(&sheet);
        for (int k = 0; k < panels.size(); ++k) {
            for (int j = 0; j < sizes.size(); ++j) {
                for (int i = 0; i < states.size(); ++i) {
                    const QImage picture(
                        QStringLiteral(":/images/%1-%2.png").arg(states[i]).arg(sizes[j]));
                    const QRect where(i * cell, (k * sizes.size() + j) * cell, cell, cell);
                    p.fillRect(where, panels[k]);
                    p.drawImage(QRect(where.topLeft() + QPoint(8, 8), picture.size() * 8),
                                onPanel(picture, panels[k]));
                }
            }
        }
        p.end();
        QVERIFY(sheet.save(file));
    }

    void outlineReadsOnPanel_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("size");
        QTest::addColumn<QColor>("panel");
        const QList<QPair<const char *, QColor>> panels{{"dark", QColor(35, 38, 41)},
                                                        {"black", QColor(0, 0, 0)},
                                                        {"light", QColor(239, 240, 241)},
                                                        {"white", QColor(255, 255, 255)}};
        for (const char *state :
             {"connected", "connecting", "disconnected", "nodaemon", "nomodem"}) {
            for (int size : {16, 22, 24, 32}) {
                for (const auto &panel : panels)
                    QTest::addRow("%s %d %s", state, size, panel.first)
                        << QString::fromLatin1(state) << size << panel.second;
            }
        }
    }
    // Along the picture's silhouette, within a pixel inward, there is a colour that stands out
    // from the panel: the shape can be seen whatever the panel's colour.
    void outlineReadsOnPanel()
    {
        QFETCH(QString, state);
        QFETCH(int, size);
        QFETCH(QColor, panel);
        const QImage picture =
            QImage(QStringLiteral(":/images/%1-%2.png").arg(state).arg(size))
                .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(picture.size(), QSize(size, size));
        const QImage shown = onPanel(picture, panel);
        const auto inside = [&picture](int x, int y) {
            return x >= 0 && y >= 0 && x < picture.width() && y < picture.height() &&
                   qAlpha(picture.pixel(x, y)) >= 128;
        };
        int edge = 0;
        int seen = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (!inside(x, y) ||
                    (inside(x - 1, y) && inside(x + 1, y) && inside(x, y - 1) && inside(x, y + 1)))
                    continue;
                ++edge;
                bool stands = false;
                for (int dy = -1; dy <= 1 && !stands; ++dy) {
                    for (int dx = -1; dx <= 1 && !stands; ++dx)
                        stands = inside(x + dx, y + dy) &&
                                 contrast(shown.pixel(x + dx, y + dy), panel.rgb()) >= enough;
                }
                seen += stands;
            }
        }
        QVERIFY2(edge >= size, "the picture has no outline to speak of");
        QVERIFY2(seen >= edge * 95 / 100,
                 qPrintable(QStringLiteral("%1 of %2 outline pixels stand out").arg(seen).arg(edge)));
        // And the picture as a whole is not lost in the panel.
        qint64 standing = 0;
        qint64 drawn = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (!inside(x, y))
                    continue;
                ++drawn;
                standing += contrast(shown.pixel(x, y), panel.rgb()) >= enough;
            }
        }
        QVERIFY2(standing * 3 >= drawn, qPrintable(QStringLiteral("%1 of %2 pixels stand out")
                                                       .arg(standing)
                                                       .arg(drawn)));
    }

    // The states differ from each other at the smallest size too, and the blink's dimmed
    // picture is the connecting one, fainter: never the connected one.
    void statesDiffer()
    {
        for (int size : {16, 22, 24, 32, 48}) {
            QSet<QByteArray> seen;
            for (const char *state : {"connected", "connecting", "connecting-dim", "disconnected",
                                      "nodaemon", "nomodem"}) {
                QFile file(QStringLiteral(":/images/%1-%2.png").arg(QLatin1String(state)).arg(size));
                QVERIFY2(file.open(QIODevice::ReadOnly), state);
                seen.insert(file.readAll());
            }
            QCOMPARE(seen.size(), 6);
            const QImage connecting(QStringLiteral(":/images/connecting-%1.png").arg(size));
            const QImage dim(QStringLiteral(":/images/connecting-dim-%1.png").arg(size));
            qint64 alpha = 0;
            qint64 dimAlpha = 0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    alpha += qAlpha(connecting.pixel(x, y));
                    dimAlpha += qAlpha(dim.pixel(x, y));
                }
            }
            QVERIFY(dimAlpha * 10 < alpha * 6 && dimAlpha * 10 > alpha * 2);
        }
    }
};

QTEST_GUILESS_MAIN(tst_AppletIcons)
#include "tst_appleticons.moc"
