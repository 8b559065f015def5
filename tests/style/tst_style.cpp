// SPDX-License-Identifier: GPL-2.0-or-later
// The suite's look: palette colours, the base style, our own message-box pictures even under a
// desktop icon theme, and the wizard's black buttons.
#include "customstyle.h"
#include "korvix_style.h"
#include "palette.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>

namespace {

// A colour no picture of ours uses: the fake desktop theme paints every icon with it.
const QColor themeColour(255, 0, 255);

// Only the centre pixel is sampled, e.g. (16, 16) of a 32x32 picture; the fake theme's icons are a
// single colour throughout, so that pixel is enough.
bool hasThemeColour(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    return argb.pixelColor(argb.width() / 2, argb.height() / 2) == themeColour;
}

// A QPixmap keeps pictures premultiplied, and how semi-transparent pixels round on the way back
// depends on the conversion code Qt picks for the processor. So the expected picture takes the
// same road as the one under test, and the comparison says "ours, not the theme's" on any machine.
QImage throughPixmap(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Each slot with a _data partner runs once for every row that partner adds.
class TestStyle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void palette_data();
    void palette();
    void baseStyle();
    void ownPictures_data();
    void ownPictures();
    void messageBoxIcons_data();
    void messageBoxIcons();
    void wizardButton_data();
    void wizardButton();

private:
    // QTemporaryDir deletes its directory when destroyed; as a member it keeps the fake theme on
    // disk for every test.
    QTemporaryDir m_themes;
};

void TestStyle::initTestCase()
{
    // A desktop icon theme that has every dialog icon, as a real desktop does.
    QVERIFY(m_themes.isValid());
    QDir dir(m_themes.path());
    // Only a subdirectory named under Directories in index.theme is searched, hence the matching
    // "48x48/status" here and in the index text.
    QVERIFY(dir.mkpath(QStringLiteral("fake/48x48/status")));
    QFile index(dir.filePath(QStringLiteral("fake/index.theme")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=fake\nDirectories=48x48/status\n\n[48x48/status]\nSize=48\n"
                "Type=Fixed\n");
    index.close();
    QImage fill(48, 48, QImage::Format_ARGB32);
    fill.fill(themeColour);
    for (const char *name : {"dialog-information", "dialog-warning", "dialog-error",
                             "dialog-question", "window-close"})
        QVERIFY(fill.save(dir.filePath(QStringLiteral("fake/48x48/status/%1.png").arg(name))));
    // These settings apply to the whole process, so every later test, including the plain Fusion
    // check in ownPictures, sees the fake theme.
    QIcon::setThemeSearchPaths({m_themes.path()});
    QIcon::setThemeName(QStringLiteral("fake"));
}

void TestStyle::palette_data()
{
    // Five roles differ when disabled: WindowText, Text, ButtonText, Mid and Highlight; every
    // other row repeats its normal colour.
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::addColumn<QColor>("normal");
    QTest::addColumn<QColor>("disabled");
    QTest::newRow("WindowText") << QPalette::WindowText << QColor(16, 16, 16)
                                << QColor(127, 125, 123);
    QTest::newRow("Button") << QPalette::Button << QColor(239, 235, 231) << QColor(239, 235, 231);
    QTest::newRow("Light") << QPalette::Light << QColor(255, 255, 255) << QColor(255, 255, 255);
    QTest::newRow("Midlight") << QPalette::Midlight << QColor(247, 245, 243)
                              << QColor(247, 245, 243);
    QTest::newRow("Dark") << QPalette::Dark << QColor(184, 181, 178) << QColor(184, 181, 178);
    QTest::newRow("Mid") << QPalette::Mid << QColor(199, 196, 193) << QColor(159, 157, 154);
    QTest::newRow("Text") << QPalette::Text << QColor(16, 16, 16) << QColor(127, 125, 123);
    QTest::newRow("BrightText") << QPalette::BrightText << QColor(255, 255, 255)
                                << QColor(255, 255, 255);
    QTest::newRow("ButtonText") << QPalette::ButtonText << QColor(16, 16, 16)
                                << QColor(127, 125, 123);
    QTest::newRow("Base") << QPalette::Base << QColor(255, 255, 255) << QColor(255, 255, 255);
    QTest::newRow("Window") << QPalette::Window << QColor(239, 235, 231) << QColor(239, 235, 231);
    QTest::newRow("Shadow") << QPalette::Shadow << QColor(0, 0, 0) << QColor(0, 0, 0);
    QTest::newRow("Highlight") << QPalette::Highlight << QColor(204, 134, 62)
                               << QColor(204, 204, 204);
    QTest::newRow("HighlightedText")
        << QPalette::HighlightedText << QColor(0, 0, 0) << QColor(0, 0, 0);
    QTest::newRow("Link") << QPalette::Link << QColor(0, 0, 255) << QColor(0, 0, 255);
    QTest::newRow("LinkVisited") << QPalette::LinkVisited << QColor(255, 0, 255)
                                 << QColor(255, 0, 255);
    QTest::newRow("AlternateBase")
        << QPalette::AlternateBase << QColor(247, 245, 243) << QColor(247, 245, 243);
}

void TestStyle::palette()
{
    QFETCH(QPalette::ColorRole, role);
    QFETCH(QColor, normal);
    QFETCH(QColor, disabled);
    const QPalette palette = korvixPalette();
    QCOMPARE(palette.color(QPalette::Active, role), normal);
    // Inactive must equal Active, so a window losing focus keeps its colours.
    QCOMPARE(palette.color(QPalette::Inactive, role), normal);
    QCOMPARE(palette.color(QPalette::Disabled, role), disabled);
    // Only the Active brush's style is checked, to rule out a gradient or texture.
    QCOMPARE(palette.brush(QPalette::Active, role).style(), Qt::SolidPattern);
}

void TestStyle::baseStyle()
{
    CustomStyle style;
    QVERIFY(style.baseStyle());
    // Cleanlooks is expected only when a style plugin provides it; otherwise Fusion, compared
    // under the lower-case object name.
    const bool cleanlooks =
        QStyleFactory::keys().contains(QStringLiteral("Cleanlooks"), Qt::CaseInsensitive);
    QCOMPARE(style.baseStyle()->objectName(),
             cleanlooks ? QStringLiteral("cleanlooks") : QStringLiteral("fusion"));
}

void TestStyle::ownPictures_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("sp");
    QTest::addColumn<QString>("image");
    QTest::newRow("close") << QStyle::SP_TitleBarCloseButton << ":/images/close.png";
    QTest::newRow("information") << QStyle::SP_MessageBoxInformation << ":/images/information.png";
    QTest::newRow("warning") << QStyle::SP_MessageBoxWarning << ":/images/warning.png";
    QTest::newRow("critical") << QStyle::SP_MessageBoxCritical << ":/images/critical.png";
    QTest::newRow("question") << QStyle::SP_MessageBoxQuestion << ":/images/question.png";
}

void TestStyle::ownPictures()
{
    QFETCH(QStyle::StandardPixmap, sp);
    QFETCH(QString, image);
    CustomStyle style;
    const QImage own = throughPixmap(QPixmap(image));
    // A null picture means the resource is absent; comparing against it would prove nothing.
    QVERIFY(!own.isNull());
    QCOMPARE(throughPixmap(style.standardPixmap(sp)), own);
    // Both icon pictures are taken at the resource picture's own size and through the same
    // conversion, so only their content can differ.
    QCOMPARE(throughPixmap(style.standardIcon(sp).pixmap(own.size())),
             throughPixmap(QIcon(image).pixmap(own.size())));

    // The desktop theme would win through the base style: the case above is a real override.
    if (sp != QStyle::SP_TitleBarCloseButton) {
        // QProxyStyle takes ownership of the Fusion style passed to it and adds no override of its
        // own.
        QProxyStyle plain(QStyleFactory::create(QStringLiteral("Fusion")));
        // The theme has only 48-pixel files; the 32-pixel pixmap is scaled from them but keeps the
        // single colour at its centre.
        QVERIFY(hasThemeColour(plain.standardIcon(sp).pixmap(32).toImage()));
    }
}

void TestStyle::messageBoxIcons_data()
{
    QTest::addColumn<QMessageBox::Icon>("kind");
    QTest::addColumn<QString>("image");
    QTest::newRow("critical") << QMessageBox::Critical << ":/images/critical.png";
    QTest::newRow("information") << QMessageBox::Information << ":/images/information.png";
    QTest::newRow("question") << QMessageBox::Question << ":/images/question.png";
    QTest::newRow("warning") << QMessageBox::Warning << ":/images/warning.png";
}

void TestStyle::messageBoxIcons()
{
    QFETCH(QMessageBox::Icon, kind);
    QFETCH(QString, image);
    // QApplication takes ownership of the style and deletes the one set by the previous row; the
    // message box picks its icon through this application style.
    QApplication::setStyle(new CustomStyle);
    QMessageBox box(kind, QStringLiteral("title"), QStringLiteral("text"));
    const QImage shown = box.iconPixmap().toImage();
    QVERIFY(!shown.isNull());
    QVERIFY(!hasThemeColour(shown));
    // The expected picture is taken at the size of the box's own pixmap, so a scaled icon still
    // matches.
    QCOMPARE(shown, QIcon(image).pixmap(box.iconPixmap().size()).toImage());
}

void TestStyle::wizardButton_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void TestStyle::wizardButton()
{
    QFETCH(bool, enabled);
    Korvix_Style style;
    QPushButton button(QStringLiteral("next"));
    button.setStyle(&style);
    button.resize(90, 32);
    button.setEnabled(enabled);
    // RGB32 drops the alpha channel, so colours from the grab compare as opaque values.
    const QImage image = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The corner just inside the edge must be black in both states.
    QCOMPARE(image.pixelColor(1, 1), QColor(Qt::black));
    // Only exact white and Qt::gray pixels are counted; shades smoothed at the text's edges fall
    // in neither.
    int white = 0, gray = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == QColor(Qt::white))
                ++white;
            else if (c == QColor(Qt::gray))
                ++gray;
        }
    }
    // An enabled button shows white and no gray, a disabled one the reverse; on failure both
    // counts are printed.
    QVERIFY2(enabled ? white > 0 && gray == 0 : white == 0 && gray > 0,
             qPrintable(QStringLiteral("white %1, gray %2").arg(white).arg(gray)));
}

QTEST_MAIN(TestStyle)
#include "tst_style.moc"
