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
    // A fatal failure inside showActive() returns only from that helper, so the test has to stop
    // itself here.
    ASSERT_FALSE(HasFatalFailure());
    const QString &text = GetParam().text;

    paste(controls().entryBox(), text);
    QTest::mouseClick(controls().okButton(), Qt::LeftButton);

    // The verdict follows exactly what the box holds after the paste.
    const bool holdsTheCode = controls().entryBox()->text() == u"q7B0x"_s;
    // Must be fatal: the next line indexes the first box, which needs at least one to exist.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, holdsTheCode ? u"It's Correct!"_s : u"It isn't Correct!"_s);
    // Guards against the box turning other input into the code. If it cut "q7B0x" plus a megabyte
    // of spaces to five characters, it would hold the code while the pasted text is not the code,
    // and this would fail.
    EXPECT_EQ(holdsTheCode, text == u"q7B0x"_s);
    EXPECT_EQ(controls().codeDisplay()->text(), u"q  7  B  0  x"_s);
    // Still one draw for each of the five characters, so neither the paste nor OK drew a new code.
    EXPECT_EQ(random.served, 5u);
}

// Only the last row is exactly the code; each other row must end in the wrong verdict.
INSTANTIATE_TEST_SUITE_P(
    Oddities, Pastes,
    ::testing::Values(Paste{"a megabyte", QString(1 << 20, u'x')},
                      Paste{"the code then a megabyte", u"q7B0x"_s + QString(1 << 20, u' ')},
                      Paste{"newline after the code", u"q7B0x\n"_s},
                      Paste{"CR LF after the code", u"q7B0x\r\n"_s},
                      Paste{"code split by a newline", u"q7B\n0x"_s},
                      Paste{"tab before the code", u"\tq7B0x"_s},
                      Paste{"a character outside the BMP", u"q7B0x\U0001F600"_s},
                      Paste{"only a character outside the BMP", u"\U0001D4B6"_s},
                      Paste{"right to left mark", u"\u200Fq7B0x"_s},
                      Paste{"left to right mark inside", u"q7\u200EB0x"_s},
                      Paste{"Persian zero for zero", u"q7B\u06F0x"_s},
                      Paste{"Arabic Indic seven", u"q\u0667B0x"_s},
                      Paste{"NUL after the code", u"q7B0x"_s + QChar(u'\0')},
                      Paste{"NUL alone", QString(QChar(u'\0'))},
                      Paste{"the code exactly", u"q7B0x"_s}),
    RowName());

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
