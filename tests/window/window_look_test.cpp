// What the window looks like when drawn: a grab checked pixel by pixel.

#include "window_fixture.h"

#include <QDir>
#include <QImage>

namespace quistel::testing {
namespace {

// A grab holds device pixels; the areas below are in the window's own units.
QRect devicePixels(const QImage &image, const QRect &area)
{
    const qreal scale = image.devicePixelRatio();
    return QRectF(QPointF(area.topLeft()) * scale, QSizeF(area.size()) * scale).toRect();
}

QColor colourAt(const QImage &image, QPoint point)
{
    return image.pixelColor(devicePixels(image, QRect(point, QSize(1, 1))).center());
}

// Counts matching pixels, in units of one unscaled pixel.
int countPixels(const QImage &image, const QRect &area, const std::function<bool(QColor)> &match)
{
    const QRect pixels = devicePixels(image, area);
    int count = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            count += match(image.pixelColor(x, y)) ? 1 : 0;
    const qreal scale = image.devicePixelRatio();
    return qRound(count / (scale * scale));
}

TEST_F(WindowTest, DrawsTheColoursTheCodeAndTheRedHint)
{
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    const QImage image = window().grab().toImage();
    image.save(QDir::current().filePath(QStringLiteral("window.png")));

    // The margin between the controls shows the window colour.
    EXPECT_EQ(colourAt(image, {3, 110}), QColor(255, 224, 192));
    EXPECT_EQ(colourAt(image, {220, 170}), QColor(255, 224, 192));

    // The code display: an entry-field background with dark italic glyphs on it.
    const QRect display = controls().codeDisplay()->geometry().adjusted(3, 3, -3, -3);
    const QColor base = controls().codeDisplay()->palette().color(QPalette::Base);
    EXPECT_GT(countPixels(image, display, [&](QColor c) { return c == base; }),
              display.width() * display.height() / 2);
    const int ink = countPixels(image, display, [](QColor c) { return c.lightness() < 100; });
    EXPECT_GT(ink, 150);

    // The hint is red on the window colour, with no box behind it.
    const QRect hint = controls().hintLabel()->geometry();
    const int red = countPixels(
        image, hint, [](QColor c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; });
    EXPECT_GT(red, 100);
    EXPECT_EQ(colourAt(image, hint.topLeft()), QColor(255, 224, 192));

    // The entry box is blank but for, at most, its thin text cursor.
    const QRect entry = controls().entryBox()->geometry().adjusted(4, 2, -4, -2);
    EXPECT_LE(countPixels(image, entry, [](QColor c) { return c.lightness() < 100; }),
              2 * entry.height());
}

TEST_F(WindowTest, ANewCodeRedrawsTheDisplay)
{
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    const QRect display = controls().codeDisplay()->geometry();
    const QImage before = window().grab(display).toImage();
    QTest::mouseClick(controls().changeCodeButton(), Qt::LeftButton);
    const QImage after = window().grab(display).toImage();
    EXPECT_NE(before, after);
}

} // namespace
} // namespace quistel::testing
