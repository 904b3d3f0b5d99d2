// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Colours, contrast, scaling, and a text box's whole text.

#include "colours.h"
#include "contrast.h"
#include "dpi_scaling.h"
#include "text_box.h"

#include <QLabel>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace quistel {
namespace {

using namespace Qt::StringLiterals;

// Checks what the control helpers leave behind by calling each one and reading the result back
// through Qt or its return value. The colour test is one sequence on a single label, so its later
// calls act on state set by the earlier ones. The other tests walk tables whose row names go to
// SCOPED_TRACE, so a failure says which row broke. The scaling test gets its dpi from a window
// class that overrides what Qt reads, so its numbers don't depend on the real screen.
TEST(Colours, SettingThemChangesWhatTheControlDrawsWith)
{
    QLabel label;
    setForeColour(&label, QColor(255, 0, 0));
    EXPECT_EQ(label.palette().color(label.foregroundRole()), QColor(255, 0, 0));
    // A label doesn't fill its background by default, so the role alone would change nothing
    // visible; auto-fill has to come on with it.
    setBackColour(&label, QPalette::Base);
    EXPECT_TRUE(label.autoFillBackground());
    EXPECT_EQ(label.backgroundRole(), QPalette::Base);
    setForeColour(&label, QPalette::Text);
    EXPECT_EQ(label.foregroundRole(), QPalette::Text);
}

TEST(Contrast, RatiosAndTheLegibleChoice)
{
    const QColor peach(255, 224, 192);
    // WCAG's ratio is (lighter + 0.05) / (darker + 0.05), so white on black gives 1.05 / 0.05 =
    // 21, the largest possible.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(peach, peach), 1.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::white, QColor(0x76, 0x76, 0x76)), 4.54, 0.01);
    EXPECT_DOUBLE_EQ(contrastRatio(peach, Qt::black), contrastRatio(Qt::black, peach));
    // Each primary by its own weight in WCAG's relative luminance.
    EXPECT_NEAR(contrastRatio(QColor(255, 0, 0), Qt::black), 5.252, 0.001);
    // Green weighs 0.7152, so (0.7152 + 0.05) / 0.05 = 15.304.
    EXPECT_NEAR(contrastRatio(QColor(0, 255, 0), Qt::black), 15.304, 0.001);
    EXPECT_NEAR(contrastRatio(QColor(0, 0, 255), Qt::black), 2.444, 0.001);

    const struct
    {
        const char *name = nullptr;
        QColor background;
        QColor preferred;
        // Equal to preferred where that is legible, otherwise black or white. On peach, blue
        // reaches about 6.8 : 1 and stays, while red reaches only about 3.2 : 1 and gives way.
        QColor chosen;
    } rows[] = {
        {"a light theme's black caption stays", peach, Qt::black, Qt::black},
        {"a legible dark blue stays", peach, QColor(0x20, 0x20, 0x60), QColor(0x20, 0x20, 0x60)},
        {"a dark theme's near-white caption turns black", peach, QColor(0xee, 0xee, 0xee),
         Qt::black},
        {"a light grey on dark turns white", QColor(0x30, 0x30, 0x30), QColor(0x55, 0x55, 0x55),
         Qt::white},
        // The threshold is 4.5 : 1, not the 3 : 1 of large text.
        {"grey at 4.54 : 1 on white stays", Qt::white, QColor(0x76, 0x76, 0x76),
         QColor(0x76, 0x76, 0x76)},
        {"grey at 4.48 : 1 on white turns black", Qt::white, QColor(0x77, 0x77, 0x77), Qt::black},
        {"grey at 3.45 : 1 on white turns black", Qt::white, QColor(0x8a, 0x8a, 0x8a), Qt::black},
        {"blue, dark by luminance, stays on peach", peach, QColor(0, 0, 255), QColor(0, 0, 255)},
        {"red, too light by luminance, turns black on peach", peach, QColor(255, 0, 0), Qt::black},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(legibleTextOn(row.background, row.preferred), row.chosen);
    }
}

// A window whose screen has the given logical dpi, each axis its own.
class WindowAtDpi : public QWidget
{
public:
    WindowAtDpi(int dpiX, int dpiY) : m_dpiX(dpiX), m_dpiY(dpiY) {}

protected:
    // Qt's logicalDpiX() and logicalDpiY() ask here; every other metric, such as the size, must
    // still come from the real widget.
    int metric(PaintDeviceMetric metric) const override
    {
        if (metric == PdmDpiX)
            return m_dpiX;
        if (metric == PdmDpiY)
            return m_dpiY;
        return QWidget::metric(metric);
    }

private:
    int m_dpiX;
    int m_dpiY;
};

TEST(Scaling, EachAxisFollowsItsOwnDpi)
{
    const struct
    {
        const char *name = nullptr;
        int dpiX = 0;
        int dpiY = 0;
        QSize window;
        QRect control;
    } rows[] = {
        {"96 dpi changes nothing", 96, 96, {225, 217}, {72, 152, 81, 25}},
        {"120 dpi", 120, 120, {281, 271}, {90, 190, 101, 31}},
        {"wider than high", 144, 96, {338, 217}, {108, 152, 122, 25}},
        {"higher than wide", 96, 192, {225, 434}, {72, 304, 81, 50}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        WindowAtDpi window(row.dpiX, row.dpiY);
        // Sets minimum and maximum alike, so both limits have to scale for the window to stay
        // fixed.
        window.setFixedSize(225, 217);
        // The window owns the control and deletes it at the end of each row.
        auto *control = new QWidget(&window);
        control->setGeometry(72, 152, 81, 25);
        scaleToLogicalDpi(&window);
        EXPECT_EQ(window.minimumSize(), row.window);
        EXPECT_EQ(window.maximumSize(), row.window);
        // Fractions round to the nearest pixel: the width 81 becomes 101.25 and then 101 at 120
        // dpi, but 121.5 and then 122 at 144 dpi.
        EXPECT_EQ(control->geometry(), row.control);
    }
}

TEST(WholeText, EveryLineEndsInALineBreakAndNothingElseChanges)
{
    const struct
    {
        const char *name;
        QString text;
        QString whole;
    } rows[] = {
        {"lines ended by line breaks", u"one\ntwo\n"_s, u"one\ntwo\n"_s},
        {"lines ended by CR LF, as a form writes them", u"one\r\ntwo\r\n"_s, u"one\ntwo\n"_s},
        {"no final line end", u"one\ntwo"_s, u"one\ntwo"_s},
        {"empty", u""_s, u""_s},
        {"no-break space and right-to-left mark kept", u"\u00A0a\u200Fb\n"_s,
         u"\u00A0a\u200Fb\n"_s},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QTextEdit box;
        box.setPlainText(row.text);
        // QTextEdit::toPlainText() turns no-break spaces into ordinary ones, so text taken
        // straight from it would fail the last row.
        EXPECT_EQ(wholeText(&box), row.whole);
    }
}

} // namespace
} // namespace quistel
