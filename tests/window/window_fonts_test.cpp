// Which fonts really draw the window's texts: the glyph runs, not what the
// font request claims.

#include "window_fixture.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace quistel::testing {
namespace {

using namespace Qt::StringLiterals;

QList<QGlyphRun> glyphRuns(const QLabel *label)
{
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setTextDirection(label->layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

// No glyph is the missing-glyph box.
bool allGlyphsPresent(const QGlyphRun &run)
{
    const auto glyphs = run.glyphIndexes();
    return !glyphs.isEmpty() && !glyphs.contains(0u);
}

TEST_F(WindowTest, CodeDisplayIsDrawnInAComicStyleItalic)
{
    const auto runs = glyphRuns(controls().codeDisplay());
    ASSERT_FALSE(runs.isEmpty());
    for (const auto &run : runs) {
        const QRawFont font = run.rawFont();
        SCOPED_TRACE(font.familyName().toStdString());
        EXPECT_TRUE(font.familyName() == u"Comic Sans MS"_s ||
                    font.familyName() == u"Comic Neue"_s);
        EXPECT_EQ(font.style(), QFont::StyleItalic);
        EXPECT_LT(font.weight(), QFont::DemiBold);
        EXPECT_TRUE(allGlyphsPresent(run));
    }
}

TEST_F(WindowTest, HintIsDrawnInABoldSansWithArabicGlyphs)
{
    const QString hint = controls().hintLabel()->text();
    const auto runs = glyphRuns(controls().hintLabel());
    ASSERT_FALSE(runs.isEmpty());
    for (const auto &run : runs) {
        const QRawFont font = run.rawFont();
        SCOPED_TRACE(font.familyName().toStdString());
        EXPECT_GE(font.weight(), QFont::Bold);
        EXPECT_EQ(font.style(), QFont::StyleNormal);
        EXPECT_TRUE(allGlyphsPresent(run));
        // A sans: none of the calligraphic Arabic families.
        for (const char *calligraphic : {"Naskh", "Nastaliq", "Kufi", "Serif"})
            EXPECT_FALSE(font.familyName().contains(QLatin1String(calligraphic)));
    }
    // Every Persian letter is covered by the font that drew it.
    int arabicLetters = 0;
    for (QChar c : hint) {
        if (c.script() != QChar::Script_Arabic)
            continue;
        ++arabicLetters;
        bool covered = false;
        for (const auto &run : runs)
            covered = covered || run.rawFont().supportsCharacter(c);
        EXPECT_TRUE(covered) << "U+" << std::hex << int(c.unicode());
    }
    EXPECT_EQ(arabicLetters, 19);
}

} // namespace
} // namespace quistel::testing
