// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// What the window looks like when drawn: a grab checked pixel by pixel.

#include "contrast.h"
#include "form_encodings.h"
#include "message_box.h"
#include "window_fixture.h"

#include <QDir>
#include <QImage>
#include <QMessageBox>

namespace quistel::testing {
namespace {

using namespace Qt::StringLiterals;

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
    keepPicture(image, QStringLiteral("window.png"));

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

// A theme's palette for the application while a test runs.
class Themed : public WindowTest
{
protected:
    static QPalette darkTheme()
    {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
        dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
        dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
        dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
        return dark;
    }
    void TearDown() override { QApplication::setPalette(savedPalette); }
    // As the desktop changes it under a running program: the windows hear of it later.
    static void switchTheme(const QPalette &theme)
    {
        QApplication::setPalette(theme);
        QCoreApplication::processEvents();
    }

    QPalette savedPalette = QApplication::palette();
};

// Every caption on the fixed face reads at 4.5 : 1 or better while the
// window is active or inactive; disabled ones keep the theme's dimmed colour.
void expectCaptionsLegible(const QWidget &window, const QPalette &theme)
{
    const WindowControls controls(window);
    for (QPushButton *button : {controls.okButton(), controls.changeCodeButton(),
                                controls.aboutButton(), controls.closeButton()}) {
        SCOPED_TRACE(button->objectName().toStdString());
        const QPalette palette = button->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            EXPECT_EQ(palette.color(group, QPalette::Button), QColor(255, 224, 192));
            EXPECT_GE(contrastRatio(palette.color(group, QPalette::Button),
                                    palette.color(group, QPalette::ButtonText)),
                      4.5);
        }
        EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::ButtonText),
                  theme.color(QPalette::Disabled, QPalette::ButtonText));
    }
    // Text straight on the window's face too.
    const QPalette &face = window.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        EXPECT_GE(contrastRatio(face.color(group, QPalette::Window),
                                face.color(group, QPalette::WindowText)),
                  4.5);
}

TEST_F(Themed, CaptionsOnTheFixedFaceReadOnADarkTheme)
{
    QApplication::setPalette(darkTheme());
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    expectCaptionsLegible(window(), darkTheme());
    // What the definition leaves to the system follows the theme.
    const QPalette display = controls().codeDisplay()->palette();
    EXPECT_EQ(display.color(QPalette::Base), QColor(0x24, 0x24, 0x24));
    EXPECT_EQ(display.color(QPalette::Text), QColor(0xf0, 0xf0, 0xf0));
    EXPECT_EQ(controls().entryBox()->palette().color(QPalette::Base), QColor(0x24, 0x24, 0x24));
}

TEST_F(Themed, ColoursFollowAThemeChangedWhileTheWindowIsOpen)
{
    QPalette light = QApplication::palette();
    light.setColor(QPalette::ButtonText, QColor(0x20, 0x20, 0x60));
    light.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0xa0, 0xa0, 0xa0));
    QApplication::setPalette(light);
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));

    QPalette dark = darkTheme();
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    switchTheme(dark);
    expectCaptionsLegible(window(), dark);
    EXPECT_NE(controls().okButton()->palette().color(QPalette::ButtonText),
              QColor(0x20, 0x20, 0x60))
        << "the light theme's caption colour is not kept";

    switchTheme(light);
    expectCaptionsLegible(window(), light);
    EXPECT_EQ(controls().okButton()->palette().color(QPalette::ButtonText),
              QColor(0x20, 0x20, 0x60))
        << "back on the light theme, its own caption colour returns";
}

TEST_F(Themed, ALightThemesCaptionColourIsKept)
{
    QPalette light = QApplication::palette();
    light.setColor(QPalette::ButtonText, QColor(0x20, 0x20, 0x60));
    QApplication::setPalette(light);
    EXPECT_EQ(controls().okButton()->palette().color(QPalette::ButtonText),
              QColor(0x20, 0x20, 0x60));
}

TEST_F(Themed, MessageBoxesFollowTheThemeNotTheWindow)
{
    QApplication::setPalette(darkTheme());
    const auto box = buildMessageBox(&window(), u"It's Correct!"_s, boxStyle(kMbIconInformation),
                                     u"Good"_s, window().locale());
    EXPECT_EQ(box->palette().color(QPalette::Window), QColor(0x35, 0x35, 0x35));
    EXPECT_EQ(box->palette().color(QPalette::Button), QColor(0x40, 0x40, 0x40));
}

} // namespace
} // namespace quistel::testing
