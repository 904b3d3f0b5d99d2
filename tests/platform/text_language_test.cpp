// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Labels with a locale of their own tell assistive technology their language.

#include "text_language.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

namespace quistel {
namespace {

using namespace Qt::StringLiterals;

class LabelLanguage : public ::testing::Test
{
protected:
    // Runs before any label exists, because a label's interface is chosen when it is first made
    // and then kept. It is called again for each test, so it must bear repeating within one
    // process.
    void SetUp() override { announceLanguageOfLabels(); }

    QWidget window;
    QLineEdit *entry = new QLineEdit(&window);

    // As the window's definition builds a label: its locale before its text,
    // as Qt makes a control's accessible interface at its first change.
    QLabel *label(const QString &text, const std::optional<QLocale> &locale = std::nullopt)
    {
        // The window owns the label and deletes it with the fixture, so tests keep bare pointers
        // and free nothing.
        auto *label = new QLabel(&window);
        if (locale)
            label->setLocale(*locale);
        label->setBuddy(entry);
        label->setText(text);
        return label;
    }
};

TEST_F(LabelLanguage, ALabelWithItsOwnLocaleOffersItsTextInItsLanguage)
{
    const struct
    {
        const char *name;
        QLocale locale;
        Qt::LayoutDirection direction;
        QString text;
        QString attributes;
    } rows[] = {
        {"Persian, right to left", QLocale(QLocale::Persian, QLocale::Iran), Qt::RightToLeft,
         u"* حساس به حروف  کوچک و بزرگ *"_s, u"language:fa;writing-mode:rl;"_s},
        {"German, left to right", QLocale(QLocale::German, QLocale::Austria), Qt::LeftToRight,
         u"Groß"_s, u"language:de-AT;writing-mode:lr;"_s},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QLabel *hint = label(row.text, row.locale);
        // setLocale leaves the layout direction alone, so it is set separately. It comes after the
        // text, and the writing mode must still follow it.
        hint->setLayoutDirection(row.direction);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(hint);
        ASSERT_NE(accessible, nullptr);
        QAccessibleTextInterface *text = accessible->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->characterCount(), row.text.size());
        EXPECT_EQ(text->text(0, text->characterCount()), row.text);
        int start = -1;
        int end = -1;
        // Asks from inside the text, yet the run reported must span the whole of it. For the
        // German row, offset 3 is the last of four characters and the run is 0 to 4, its end
        // exclusive.
        EXPECT_EQ(text->attributes(3, &start, &end), row.attributes);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, row.text.size());
    }
}

// Everything else a screen reader had of the label stays as Qt gives it.
TEST_F(LabelLanguage, NameRoleAndBuddyStayAsQtGivesThem)
{
    QLabel *plain = label(u"&Code"_s);
    QLabel *withLocale = label(u"&Code"_s, QLocale(QLocale::Persian, QLocale::Iran));
    QAccessibleInterface *qt = QAccessible::queryAccessibleInterface(plain);
    QAccessibleInterface *ours = QAccessible::queryAccessibleInterface(withLocale);
    ASSERT_NE(qt, nullptr);
    ASSERT_NE(ours, nullptr);
    EXPECT_EQ(qt->textInterface(), nullptr) << "a label without a locale of its own is Qt's";
    EXPECT_EQ(ours->text(QAccessible::Name), qt->text(QAccessible::Name));
    // With a buddy set, the ampersand marks a shortcut key and is no part of the name, so four
    // characters remain in both the name and the text.
    EXPECT_EQ(ours->text(QAccessible::Name), u"Code"_s);
    EXPECT_EQ(ours->textInterface()->text(0, 4), u"Code"_s);
    EXPECT_EQ(ours->role(), qt->role());
    const auto labelled = ours->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled.front().first->object(), entry);
    EXPECT_EQ(labelled.front().second, QAccessible::Labelled);

    // The interface fetched earlier is used again without a new query, so it must read the name
    // afresh at each call, and an explicit name must win over the text.
    withLocale->setAccessibleName(u"Hint"_s);
    EXPECT_EQ(ours->text(QAccessible::Name), u"Hint"_s);
}

// A label whose text came first has Qt's interface already; setting its
// language replaces it.
TEST_F(LabelLanguage, ALanguageSetAfterTheTextStillReachesAssistiveTechnology)
{
    QLabel *hint = label(u"کوچک"_s);
    // This query also makes sure that Qt's plain interface exists before the language is set,
    // which is the case under test.
    ASSERT_EQ(QAccessible::queryAccessibleInterface(hint)->textInterface(), nullptr);
    setTextLanguage(*hint, QLocale(QLocale::Persian, QLocale::Iran));
    EXPECT_EQ(hint->locale(), QLocale(QLocale::Persian, QLocale::Iran));
    // Queried again, since the earlier interface has been replaced and must not be used any more.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(hint);
    ASSERT_NE(accessible->textInterface(), nullptr);
    int start = -1;
    int end = -1;
    // Checks the language alone: this test sets no layout direction, so the rest of the string is
    // left open.
    EXPECT_TRUE(
        accessible->textInterface()->attributes(0, &start, &end).startsWith(u"language:fa;"));
    EXPECT_EQ(accessible->text(QAccessible::Name), u"کوچک"_s);
}

TEST_F(LabelLanguage, RichTextIsOfferedAsPlainText)
{
    QLabel *rich =
        label(u"<b>bold</b> &amp; plain"_s, QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Without a buddy an ampersand is an ordinary character, so the one decoded from the entity
    // stays in the name.
    rich->setBuddy(nullptr);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(rich);
    ASSERT_NE(accessible->textInterface(), nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"bold & plain"_s);
    // Counts "bold & plain", 4 + 1 + 1 + 1 + 5 = 12, where the marked-up source has 23 characters.
    EXPECT_EQ(accessible->textInterface()->characterCount(), 12);
}

} // namespace
} // namespace quistel
