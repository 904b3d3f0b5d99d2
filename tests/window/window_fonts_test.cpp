// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Which fonts really draw the window's texts: the glyph runs, not what the
// font request claims. Also run under a font configuration holding a single
// Latin font, where only the fonts the program carries can draw the Persian.

#include "form_encodings.h"
#include "message_box.h"
#include "text_box.h"
#include "window_fixture.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRawFont>
#include <QTextLayout>

namespace quistel::testing {
namespace {

using namespace Qt::StringLiterals;

QList<QGlyphRun> glyphRuns(const QString &text, const QFont &font, Qt::LayoutDirection direction)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    return layout.glyphRuns();
}

QList<QGlyphRun> glyphRuns(const QLabel *label)
{
    return glyphRuns(label->text(), label->font(), label->layoutDirection());
}

// No glyph is the missing-glyph box.
bool allGlyphsPresent(const QGlyphRun &run)
{
    const auto glyphs = run.glyphIndexes();
    return !glyphs.isEmpty() && !glyphs.contains(0u);
}

// Every Arabic-script character of the text is drawn by a font that has it;
// returns how many there were.
int expectArabicCovered(const QString &text, const QList<QGlyphRun> &runs)
{
    int arabic = 0;
    for (QChar c : text) {
        if (c.script() != QChar::Script_Arabic)
            continue;
        ++arabic;
        bool covered = false;
        for (const auto &run : runs)
            covered = covered || run.rawFont().supportsCharacter(c);
        EXPECT_TRUE(covered) << "U+" << std::hex << int(c.unicode());
    }
    return arabic;
}

// The faces that draw each caption, by control.
QStringList captionFaces(const WindowControls &c)
{
    QStringList faces;
    for (const QWidget *control :
         QList<const QWidget *>{c.okButton(), c.changeCodeButton(), c.aboutButton(),
                                c.closeButton(), c.codeDisplay(), c.hintLabel()}) {
        const QString text = control->property("text").toString();
        const auto runs = glyphRuns(text, control->font(), control->layoutDirection());
        faces << control->objectName() + u": "_s +
                     (runs.isEmpty() ? u"none"_s : runs.first().rawFont().familyName());
    }
    return faces;
}

// A message box adds the fallback font for its Persian; the window's
// captions keep the faces they were drawn with. (First in this file: once
// added, the font stays for the rest of the process.)
TEST_F(WindowTest, CaptionsKeepTheirFontsAfterAMessageBox)
{
    const QStringList before = captionFaces(controls());
    buildMessageBox(&window(), u"It isn't Correct!"_s, boxStyle(kMbIconWarning), u"Error"_s,
                    window().locale());
    EXPECT_EQ(captionFaces(controls()).join(u", "_s).toStdString(),
              before.join(u", "_s).toStdString());
}

// The widget takes the font's family at its size.
void expectInFont(const QWidget &widget, const QFont &font)
{
    EXPECT_EQ(widget.font().family().toStdString(), font.family().toStdString());
    EXPECT_EQ(widget.font().pointSizeF(), font.pointSizeF());
}

// The window is built with its own font standing in as the application's;
// the desktop's is the application's again once it stands.
TEST_F(WindowTest, LeavesTheApplicationFontAsTheDesktopGaveIt)
{
    const QFont desktop = QGuiApplication::font();
    window();
    EXPECT_EQ(QGuiApplication::font().toString().toStdString(), desktop.toString().toStdString());
    EXPECT_NE(window().font(), desktop) << "the window's own font is not the application's";
    const auto box = buildMessageBox(&window(), u"It's Correct!"_s, boxStyle(kMbIconInformation),
                                     u"Good"_s, window().locale());
    expectInFont(*box, desktop);
}

// A desktop theme may name a font for a kind of control (KDE's for push
// buttons, message boxes' texts); building the window leaves them to the
// controls built after it.
TEST_F(WindowTest, LeavesTheDesktopsFontsForKindsOfControl)
{
    const QFont buttons(u"Quistel Latin Test"_s, 13);
    QApplication::setFont(buttons, "QPushButton");
    window();
    const QFont kept = QApplication::font("QPushButton");
    // Without a font for any kind of control again, for the tests after.
    QApplication::setFont(QApplication::font());
    EXPECT_EQ(kept.toString().toStdString(), buttons.toString().toStdString());
}

// The desktop's font changes while the window is open: Qt tells each window
// of the new theme, and message boxes built after take the new font, while
// the window keeps its own.
TEST_F(WindowTest, MessageBoxesTakeTheDesktopsFontAfterItChanges)
{
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    const QStringList captions = captionFaces(controls());
    const QFont ok = controls().okButton()->font();

    // The desktop's font before the change, held as the application's.
    QFont before = QGuiApplication::font();
    before.setFamily(u"Quistel Latin Test"_s);
    before.setPointSizeF(17.5);
    QGuiApplication::setFont(before);
    QEvent themeChange(QEvent::ThemeChange);
    QCoreApplication::sendEvent(window().windowHandle(), &themeChange);

    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    EXPECT_EQ(QGuiApplication::font().toString().toStdString(), desktop.toString().toStdString());
    const auto box = buildMessageBox(&window(), u"It isn't Correct!"_s, boxStyle(kMbIconWarning),
                                     u"Error"_s, window().locale());
    expectInFont(*box, desktop);
    EXPECT_EQ(controls().okButton()->font().toString().toStdString(), ok.toString().toStdString());
    EXPECT_EQ(captionFaces(controls()).join(u", "_s).toStdString(),
              captions.join(u", "_s).toStdString());
}

TEST_F(WindowTest, CodeDisplayIsDrawnInAComicStyleItalic)
{
    const auto runs = glyphRuns(controls().codeDisplay());
    ASSERT_FALSE(runs.isEmpty());
    for (const auto &run : runs) {
        const QRawFont font = run.rawFont();
        SCOPED_TRACE(font.familyName().toStdString());
        EXPECT_TRUE(font.familyName() == u"Comic Sans MS"_s ||
                    font.familyName() == u"Quistel Comic"_s);
        EXPECT_EQ(font.style(), QFont::StyleItalic);
        EXPECT_LT(font.weight(), QFont::DemiBold);
        EXPECT_TRUE(allGlyphsPresent(run));
    }
}

TEST_F(WindowTest, EveryCodeCharacterIsInTheCodeFont)
{
    const QRawFont font = QRawFont::fromFont(controls().codeDisplay()->font());
    for (QChar c : controls().alphabetLabel()->text())
        EXPECT_TRUE(font.supportsCharacter(c)) << c.toLatin1();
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
    EXPECT_EQ(expectArabicCovered(hint, runs), 19);
}

TEST_F(WindowTest, AboutTextIsDrawnWithEveryPersianLetter)
{
    const auto box = buildMessageBox(&window(), wholeText(controls().aboutTextBox()),
                                     boxStyle(kMbRight | kMbRtlReading), u"title"_s,
                                     controls().aboutTextBox()->locale());
    // The prompt's label, the one showing the box's text.
    const QLabel *label = nullptr;
    for (const QLabel *candidate : box->findChildren<QLabel *>())
        if (candidate->text() == box->text())
            label = candidate;
    ASSERT_NE(label, nullptr);
    const auto runs = glyphRuns(label->text(), label->font(), Qt::RightToLeft);
    ASSERT_FALSE(runs.isEmpty());
    for (const auto &run : runs) {
        SCOPED_TRACE(run.rawFont().familyName().toStdString());
        EXPECT_TRUE(allGlyphsPresent(run));
    }
    EXPECT_GT(expectArabicCovered(label->text(), runs), 60);
}

} // namespace
} // namespace quistel::testing
