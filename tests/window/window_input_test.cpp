// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Hostile and unusual input, as a user would type or paste it: the verdict is
// always whether the box holds exactly the code, and the code never changes.

#include "random_source.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QLineEdit>
#include <QRegularExpression>

namespace quistel::testing {
namespace {

using namespace Qt::StringLiterals;

// Goes through the real clipboard and the key press, so the text meets whatever the entry box does
// to pasted input; setText() on the box would bypass that.
void paste(QLineEdit *entry, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
}

struct Paste
{
    const char *name;
    QString text;
    // Whether the box then holds the code: a line end and what follows it stay out.
    bool correct = false;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Writing only the
// name keeps a megabyte of text out of a failure report.
void PrintTo(const Paste &paste, std::ostream *out)
{
    *out << paste.name;
}

class Pastes : public WindowFixture<::testing::TestWithParam<Paste>>
{
};

TEST_P(Pastes, VerdictFollowsWhatTheBoxHolds)
{
    showActive();
    ASSERT_FALSE(HasFatalFailure());
    const QString &text = GetParam().text;

    paste(controls().entryBox(), text);
    QTest::mouseClick(controls().okButton(), Qt::LeftButton);

    // The verdict follows exactly what the box holds after the paste.
    const bool holdsTheCode = controls().entryBox()->text() == u"q7B0x"_s;
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, holdsTheCode ? u"It's Correct!"_s : u"It isn't Correct!"_s);
    EXPECT_EQ(holdsTheCode, GetParam().correct);
    EXPECT_EQ(controls().codeDisplay()->text(), u"q  7  B  0  x"_s);
    EXPECT_EQ(random.served, 5u);
}

INSTANTIATE_TEST_SUITE_P(
    Oddities, Pastes,
    ::testing::Values(Paste{"a megabyte", QString(1 << 20, u'x')},
                      Paste{"the code then a megabyte", u"q7B0x"_s + QString(1 << 20, u' ')},
                      Paste{"newline after the code", u"q7B0x\n"_s, true},
                      Paste{"CR LF after the code", u"q7B0x\r\n"_s, true},
                      Paste{"CR after the code", u"q7B0x\r"_s, true},
                      Paste{"a line of the code then another", u"q7B0x\r\nmore\r\n"_s, true},
                      Paste{"code split by a newline", u"q7B\n0x"_s},
                      Paste{"spaces around the code", u" q7B0x "_s},
                      Paste{"tab before the code", u"\tq7B0x"_s},
                      Paste{"a character outside the BMP", u"q7B0x\U0001F600"_s},
                      Paste{"only a character outside the BMP", u"\U0001D4B6"_s},
                      Paste{"right to left mark", u"\u200Fq7B0x"_s},
                      Paste{"left to right mark inside", u"q7\u200EB0x"_s},
                      Paste{"Persian zero for zero", u"q7B\u06F0x"_s},
                      Paste{"Arabic Indic seven", u"q\u0667B0x"_s},
                      Paste{"NUL after the code", u"q7B0x"_s + QChar(u'\0')},
                      Paste{"NUL alone", QString(QChar(u'\0'))},
                      Paste{"the code exactly", u"q7B0x"_s, true}),
    RowName());

// The entry takes no line end from a paste: it keeps what comes before the
// first line break, wherever the paste goes, and spaces as they are.
TEST_F(WindowTest, PasteKeepsWhatComesBeforeTheFirstLineBreak)
{
    showActive();
    ASSERT_FALSE(HasFatalFailure());
    const struct
    {
        const char *name;
        QString before;
        int cursor;
        QString pasted;
        QString holds;
    } rows[] = {
        {"CR LF", {}, 0, u"ab12Z\r\n"_s, u"ab12Z"_s},
        {"LF", {}, 0, u"ab12Z\n"_s, u"ab12Z"_s},
        {"CR", {}, 0, u"ab12Z\r"_s, u"ab12Z"_s},
        {"two lines", {}, 0, u"ab\r\ncd"_s, u"ab"_s},
        {"spaces stay", {}, 0, u" ab12Z "_s, u" ab12Z "_s},
        {"into the middle", u"xy"_s, 1, u"ab\r\ncd"_s, u"xaby"_s},
        {"a line end alone", u"xy"_s, 2, u"\r\n"_s, u"xy"_s},
        {"a paragraph separator", {}, 0, u"ab\u2029cd"_s, u"ab"_s},
    };
    QLineEdit *entry = controls().entryBox();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        entry->setText(row.before);
        entry->setCursorPosition(row.cursor);
        paste(entry, row.pasted);
        EXPECT_EQ(entry->text().toStdString(), row.holds.toStdString());
    }
}

TEST(WindowStress, AThousandNewCodesAreAllWellFormed)
{
    FixedClock clock(50000.0f);
    // Declared before the window, like the clock and the boxes, so all three outlive it.
    SplitMixRandom random;
    RecordingMessageBoxes boxes;
    MainWindow form({clock, random, boxes});
    form.show();
    // One character, then four times two spaces and a character: 1 + 4 * 3 = 13 in all.
    const QRegularExpression wellFormed(u"^[a-zA-Z0-9](  [a-zA-Z0-9]){4}$"_s);
    // Duplicates collapse here, so the size counts distinct codes; up to nine repeats in 1000 are
    // tolerated.
    QSet<QString> seen;
    for (int i = 0; i < 1000; ++i) {
        QTest::mouseClick(WindowControls(form).changeCodeButton(), Qt::LeftButton);
        const QString display = WindowControls(form).codeDisplay()->text();
        ASSERT_TRUE(wellFormed.match(display).hasMatch()) << display.toStdString();
        seen.insert(display);
    }
    // The clock stood still throughout, yet the codes kept changing.
    EXPECT_GT(seen.size(), 990);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(WindowTest, ManyPressesOfOkGiveTheSameVerdict)
{
    showActive();
    QTest::keyClicks(controls().entryBox(), u"q7B0x"_s);
    for (int i = 0; i < 300; ++i)
        QTest::mouseClick(controls().okButton(), Qt::LeftButton);
    // Exactly one box for each press: a lost or doubled click changes the count.
    ASSERT_EQ(boxes.shown.size(), 300u);
    for (const auto &box : boxes.shown)
        ASSERT_EQ(box.prompt, u"It's Correct!"_s);
    EXPECT_EQ(controls().codeDisplay()->text(), u"q  7  B  0  x"_s);
    // Repeated checking draws nothing from the random source either.
    EXPECT_EQ(random.served, 5u);
}

} // namespace
} // namespace quistel::testing
