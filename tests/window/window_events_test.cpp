// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// What the window does when it loads and when its buttons are pressed,
// driven through real clicks and typing.

#include "form_encodings.h"
#include "text_box.h"
#include "window_fixture.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <functional>

namespace quistel::testing {
namespace {

using namespace Qt::StringLiterals;

// Both verdicts leave the owner null and the prompt language unset, because these constants exist
// before any window does. Each test copies them and fills in those two fields before comparing.
const ShownBox kCorrect{nullptr, u"It's Correct!"_s, boxStyle(64), u"Good"_s, {}};
const ShownBox kWrong{nullptr, u"It isn't Correct!"_s, boxStyle(48), u"Error"_s, {}};

TEST_F(WindowTest, StartsWithACodeShownAndTheHintRed)
{
    // The window is built lazily on the first window() call inside showActive, so the opening code
    // is drawn here.
    showActive();
    // The fixture's first five positions, 17, 59, 28, 62 and 24, give q, 7, B, 0 and x. The
    // display puts two spaces between characters, while the answer is typed without them.
    EXPECT_EQ(controls().codeDisplay()->text(), u"q  7  B  0  x"_s);
    EXPECT_EQ(controls().hintLabel()->palette().color(controls().hintLabel()->foregroundRole()),
              Qt::red);
    // The reseed must be the first thing logged, and its argument is the fixed clock's 36000,
    // formatted the same way on both sides.
    EXPECT_EQ(random.log.front(), "reseed " + std::to_string(36000.0f));
    // One random value is used per character, so a five-character code takes exactly five.
    EXPECT_EQ(random.served, 5u);
    EXPECT_TRUE(boxes.shown.empty());
}

void type(const WindowControls &w, const QString &text)
{
    // The keys go straight to the entry box wherever the focus is, and add to the text already
    // there.
    QTest::keyClicks(w.entryBox(), text);
}
void click(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// One user session: what is typed and clicked, the boxes it shows, and the
// code on display afterwards.
struct Session
{
    // RowName turns every character other than a letter or digit into an underscore, so "case
    // flipped" runs as case_flipped. Names must still differ after that, since GoogleTest rejects
    // duplicates.
    const char *name;
    std::function<void(const WindowControls &)> act;
    // In the order shown; an empty list means that no box may appear.
    std::vector<ShownBox> expected;
    const char *displayAfter;
};

void PrintTo(const Session &session, std::ostream *out)
{
    *out << session.name;
}

class Sessions : public WindowFixture<::testing::TestWithParam<Session>>
{
};

TEST_P(Sessions, ShowTheVerdictAndKeepTheCode)
{
    const Session &row = GetParam();
    showActive();
    // An ASSERT inside showActive returns only from showActive, so without this check the row
    // would go on typing into an inactive window.
    ASSERT_FALSE(HasFatalFailure());
    row.act(controls());

    // The parameter is const and shared, so the owner and language are filled in on a copy.
    std::vector<ShownBox> expected = row.expected;
    for (auto &box : expected) {
        box.owner = &window();
        // The verdicts are English, whatever the desktop's language.
        box.promptLanguage = QLocale(QLocale::English, QLocale::UnitedStates);
    }
    // Comparing whole vectors checks the number and order of boxes as well as their contents.
    EXPECT_EQ(boxes.shown, expected);
    EXPECT_EQ(controls().codeDisplay()->text(), QString::fromLatin1(row.displayAfter));
    EXPECT_TRUE(window().isVisible());
}

// The rows pin an exact comparison: case counts, spaces are not trimmed, and the spaced form on
// display is no answer. Change Code uses the next five positions, all 1, so the code becomes aaaaa
// and q7B0x turns wrong. Enter in the entry box shows nothing, so it must not trigger OK.
INSTANTIATE_TEST_SUITE_P(
    Typing, Sessions,
    ::testing::Values(
        Session{"correct",
                [](auto &w) { type(w, u"q7B0x"_s), click(w.okButton()); },
                {kCorrect},
                "q  7  B  0  x"},
        Session{"wrong",
                [](auto &w) { type(w, u"abcde"_s), click(w.okButton()); },
                {kWrong},
                "q  7  B  0  x"},
        Session{"empty", [](auto &w) { click(w.okButton()); }, {kWrong}, "q  7  B  0  x"},
        Session{"case flipped",
                [](auto &w) { type(w, u"Q7b0X"_s), click(w.okButton()); },
                {kWrong},
                "q  7  B  0  x"},
        Session{"leading space",
                [](auto &w) { type(w, u" q7B0x"_s), click(w.okButton()); },
                {kWrong},
                "q  7  B  0  x"},
        Session{"trailing space",
                [](auto &w) { type(w, u"q7B0x "_s), click(w.okButton()); },
                {kWrong},
                "q  7  B  0  x"},
        Session{"as displayed",
                [](auto &w) { type(w, u"q  7  B  0  x"_s), click(w.okButton()); },
                {kWrong},
                "q  7  B  0  x"},
        Session{"same correct entry twice",
                [](auto &w) { type(w, u"q7B0x"_s), click(w.okButton()), click(w.okButton()); },
                {kCorrect, kCorrect},
                "q  7  B  0  x"},
        Session{"wrong then mended",
                [](auto &w) {
                    // Nothing clears the entry between checks: the x lands after q7B0 and
                    // completes q7B0x, so the second verdict is correct.
                    type(w, u"q7B0"_s), click(w.okButton()), type(w, u"x"_s), click(w.okButton());
                },
                {kWrong, kCorrect},
                "q  7  B  0  x"},
        Session{
            "old answer after Change Code",
            [](auto &w) { type(w, u"q7B0x"_s), click(w.changeCodeButton()), click(w.okButton()); },
            {kWrong},
            "a  a  a  a  a"},
        Session{
            "new answer after Change Code",
            [](auto &w) { click(w.changeCodeButton()), type(w, u"aaaaa"_s), click(w.okButton()); },
            {kCorrect},
            "a  a  a  a  a"},
        Session{"Enter in the entry box",
                [](auto &w) { type(w, u"q7B0x"_s), QTest::keyClick(w.entryBox(), Qt::Key_Return); },
                {},
                "q  7  B  0  x"},
        Session{"keypad Enter in the entry box",
                [](auto &w) { type(w, u"q7B0x"_s), QTest::keyClick(w.entryBox(), Qt::Key_Enter); },
                {},
                "q  7  B  0  x"}),
    RowName());

// Enter, on the main keys or the keypad, presses the button that has the
// focus, as Space does, and does what its click does (OK: the verdict); with
// Ctrl or Shift it is not a press.
struct EnterRow
{
    const char *name;
    // The table is built before any window, so a row names the getter and the test calls it on its
    // own window's controls.
    QPushButton *(WindowControls::*button)() const;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Expected clicked signals; for OK it is also the number of verdict boxes.
    int presses;
};
void PrintTo(const EnterRow &row, std::ostream *os)
{
    *os << row.name;
}
class EnterOnAButton : public WindowFixture<::testing::TestWithParam<EnterRow>>
{
};

TEST_P(EnterOnAButton, PressesTheFocusedButton)
{
    const EnterRow &row = GetParam();
    showActive();
    // The right answer is typed first, so that a press of OK gives kCorrect.
    type(controls(), u"q7B0x"_s);
    QPushButton *button = (controls().*row.button)();
    button->setFocus();
    // The spy counts only signals emitted after it is made, so it must come before the key.
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::keyClick(button, row.key, row.modifiers);
    // A press shows the button pressed for a moment before it clicks; a key
    // that is none is given as long.
    constexpr int kPressMs = 1000;
    // The result is ignored because the count below decides. Rows expecting no press use up the
    // whole wait, which gives a late click time to show itself.
    clicked.wait(kPressMs);
    EXPECT_EQ(clicked.count(), row.presses);
    // Only OK leads to a verdict; for the other buttons the click count is the whole check.
    if (row.button != &WindowControls::okButton)
        return;
    // One press gives one kCorrect, and no press gives an empty list, which requires that no box
    // was shown.
    std::vector<ShownBox> verdicts(static_cast<std::size_t>(row.presses), kCorrect);
    for (auto &box : verdicts) {
        box.owner = &window();
        box.promptLanguage = QLocale(QLocale::English, QLocale::UnitedStates);
    }
    EXPECT_EQ(boxes.shown, verdicts);
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
INSTANTIATE_TEST_SUITE_P(
    Keys, EnterOnAButton,
    ::testing::Values(
        EnterRow{"OK_Return", &WindowControls::okButton, Qt::Key_Return, kNone, 1},
        EnterRow{"OK_keypad_Enter", &WindowControls::okButton, Qt::Key_Enter, kNone, 1},
        EnterRow{"OK_Ctrl_Return", &WindowControls::okButton, Qt::Key_Return, Qt::ControlModifier,
                 0},
        EnterRow{"OK_Shift_Return", &WindowControls::okButton, Qt::Key_Return, Qt::ShiftModifier,
                 0},
        EnterRow{"Change_Code_Return", &WindowControls::changeCodeButton, Qt::Key_Return, kNone, 1},
        EnterRow{"About_Return", &WindowControls::aboutButton, Qt::Key_Return, kNone, 1},
        EnterRow{"Close_keypad_Enter", &WindowControls::closeButton, Qt::Key_Enter, kNone, 1}),
    RowName());

TEST_F(WindowTest, ChangeCodeLeavesTheEntryAlone)
{
    showActive();
    type(controls(), u"q7B0x"_s);
    click(controls().changeCodeButton());
    EXPECT_EQ(controls().entryBox()->text(), u"q7B0x"_s);
    EXPECT_EQ(controls().codeDisplay()->text(), u"a  a  a  a  a"_s);
    // Five values for the opening code and five for the new one.
    EXPECT_EQ(random.served, 10u);
}

TEST_F(WindowTest, CheckingLeavesCodeAndEntryAlone)
{
    showActive();
    type(controls(), u"nope"_s);
    click(controls().okButton());
    EXPECT_EQ(controls().entryBox()->text(), u"nope"_s);
    EXPECT_EQ(controls().codeDisplay()->text(), u"q  7  B  0  x"_s);
    // Still the opening five: checking an answer draws no random values.
    EXPECT_EQ(random.served, 5u);
}

TEST_F(WindowTest, EscapeDoesNothing)
{
    showActive();
    QTest::keyClick(controls().entryBox(), Qt::Key_Escape);
    // Escape is tried on a button too, since a key can be handled differently depending on the
    // control that receives it.
    QTest::keyClick(controls().closeButton(), Qt::Key_Escape);
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(WindowTest, AboutShowsTheTextAsItStandsRightToLeft)
{
    showActive();
    click(controls().aboutButton());
    // Fatal, because the lines below index the first box.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].owner, &window());
    EXPECT_EQ(boxes.shown[0].prompt, wholeText(controls().aboutTextBox()));
    EXPECT_EQ(boxes.shown[0].style, boxStyle(0x180000));
    EXPECT_EQ(boxes.shown[0].title, u"\u062F\u0631\u0628\u0627\u0631\u0647 \u0645\u0627..."_s);
    // Unlike the verdicts, which are marked as English, this prompt is marked as Persian.
    EXPECT_EQ(boxes.shown[0].promptLanguage, QLocale(QLocale::Persian, QLocale::Iran));

    // Read when pressed, not remembered from start-up.
    controls().aboutTextBox()->setPlainText(u"changed\n"_s);
    click(controls().aboutButton());
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].prompt, u"changed\n"_s);
}

TEST_F(WindowTest, AlphabetIsReadFromItsLabelAtEachDraw)
{
    showActive();
    // The opening code is already drawn from the full alphabet by now; its positions, such as 59,
    // would not fit a single character.
    controls().alphabetLabel()->setText(u"Z"_s);
    click(controls().changeCodeButton()); // positions 1: the only character
    EXPECT_EQ(controls().codeDisplay()->text(), u"Z  Z  Z  Z  Z"_s);
}

// Runs the event loop until the window ends it, or gives up after five seconds.
int runUntilEnded()
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Exit code 99 tells a timeout apart from a normal end, which returns 0. The timer is local,
    // so it stops when this function returns.
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    return QApplication::exec();
}

TEST_F(WindowTest, CloseButtonEndsTheEventLoop)
{
    showActive();
    // The click is queued to run inside the event loop; made before exec, its request to quit
    // would find no loop to end.
    QTimer::singleShot(0, controls().closeButton(), [this] { click(controls().closeButton()); });
    EXPECT_EQ(runUntilEnded(), 0);
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(WindowTest, ClosingTheWindowEndsTheEventLoop)
{
    showActive();
    // The same end reached without the button, by closing the window itself.
    QTimer::singleShot(0, &window(), [this] { window().close(); });
    EXPECT_EQ(runUntilEnded(), 0);
    EXPECT_FALSE(window().isVisible());
}

} // namespace
} // namespace quistel::testing
