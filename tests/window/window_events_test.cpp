// What the window does when it loads and when its buttons are pressed,
// driven through real clicks and typing.

#include "platform/controls.h"
#include "window_fixture.h"

#include <QLineEdit>
#include <QTimer>
#include <functional>

namespace quistel::testing {
namespace {

using namespace Qt::StringLiterals;

const ShownBox kCorrect{nullptr, u"It's Correct!"_s, 64, u"Good"_s};
const ShownBox kWrong{nullptr, u"It isn't Correct!"_s, 48, u"Error"_s};

TEST_F(WindowTest, StartsWithACodeShownAndTheHintRed)
{
    showActive();
    EXPECT_EQ(ui().Label1->text(), u"q  7  B  0  x"_s);
    EXPECT_EQ(ui().Label3->palette().color(ui().Label3->foregroundRole()), Qt::red);
    EXPECT_EQ(random.log.front(), "reseed " + std::to_string(36000.0f));
    EXPECT_EQ(random.served, 5u);
    EXPECT_TRUE(boxes.shown.empty());
}

struct Session
{
    const char *name;
    std::function<void(const Ui::Form1 &)> act;
    std::vector<ShownBox> expected;
    const char *displayAfter;
};

void type(const Ui::Form1 &ui, const QString &text)
{
    QTest::keyClicks(ui.Text1, text);
}
void click(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

TEST_F(WindowTest, ChecksWhatWasTyped)
{
    const Session rows[] = {
        {"correct",
         [](auto &ui) { type(ui, u"q7B0x"_s), click(ui.Command1); },
         {kCorrect},
         "q  7  B  0  x"},
        {"wrong",
         [](auto &ui) { type(ui, u"abcde"_s), click(ui.Command1); },
         {kWrong},
         "q  7  B  0  x"},
        {"empty", [](auto &ui) { click(ui.Command1); }, {kWrong}, "q  7  B  0  x"},
        {"case flipped",
         [](auto &ui) { type(ui, u"Q7b0X"_s), click(ui.Command1); },
         {kWrong},
         "q  7  B  0  x"},
        {"leading space",
         [](auto &ui) { type(ui, u" q7B0x"_s), click(ui.Command1); },
         {kWrong},
         "q  7  B  0  x"},
        {"trailing space",
         [](auto &ui) { type(ui, u"q7B0x "_s), click(ui.Command1); },
         {kWrong},
         "q  7  B  0  x"},
        {"as displayed",
         [](auto &ui) { type(ui, u"q  7  B  0  x"_s), click(ui.Command1); },
         {kWrong},
         "q  7  B  0  x"},
        {"same correct entry twice",
         [](auto &ui) { type(ui, u"q7B0x"_s), click(ui.Command1), click(ui.Command1); },
         {kCorrect, kCorrect},
         "q  7  B  0  x"},
        {"wrong, then mended",
         [](auto &ui) {
             type(ui, u"q7B0"_s), click(ui.Command1), type(ui, u"x"_s), click(ui.Command1);
         },
         {kWrong, kCorrect},
         "q  7  B  0  x"},
        {"old answer after Change Code",
         [](auto &ui) { type(ui, u"q7B0x"_s), click(ui.Command2), click(ui.Command1); },
         {kWrong},
         "a  a  a  a  a"},
        {"new answer after Change Code",
         [](auto &ui) { click(ui.Command2), type(ui, u"aaaaa"_s), click(ui.Command1); },
         {kCorrect},
         "a  a  a  a  a"},
        {"Enter in the entry box",
         [](auto &ui) { type(ui, u"q7B0x"_s), QTest::keyClick(ui.Text1, Qt::Key_Return); },
         {},
         "q  7  B  0  x"},
        {"keypad Enter in the entry box",
         [](auto &ui) { type(ui, u"q7B0x"_s), QTest::keyClick(ui.Text1, Qt::Key_Enter); },
         {},
         "q  7  B  0  x"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        startAfresh();
        ASSERT_FALSE(HasFatalFailure());
        row.act(ui());

        std::vector<ShownBox> expected = row.expected;
        for (auto &box : expected)
            box.owner = &window();
        EXPECT_EQ(boxes.shown, expected);
        EXPECT_EQ(ui().Label1->text(), QString::fromLatin1(row.displayAfter));
        EXPECT_TRUE(window().isVisible());
    }
}

TEST_F(WindowTest, ChangeCodeLeavesTheEntryAlone)
{
    showActive();
    type(ui(), u"q7B0x"_s);
    click(ui().Command2);
    EXPECT_EQ(ui().Text1->text(), u"q7B0x"_s);
    EXPECT_EQ(ui().Label1->text(), u"a  a  a  a  a"_s);
    EXPECT_EQ(random.served, 10u);
}

TEST_F(WindowTest, CheckingLeavesCodeAndEntryAlone)
{
    showActive();
    type(ui(), u"nope"_s);
    click(ui().Command1);
    EXPECT_EQ(ui().Text1->text(), u"nope"_s);
    EXPECT_EQ(ui().Label1->text(), u"q  7  B  0  x"_s);
    EXPECT_EQ(random.served, 5u);
}

TEST_F(WindowTest, EscapeDoesNothing)
{
    showActive();
    QTest::keyClick(ui().Text1, Qt::Key_Escape);
    QTest::keyClick(ui().Command4, Qt::Key_Escape);
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(WindowTest, AboutShowsTheTextAsItStandsRightToLeft)
{
    showActive();
    click(ui().Command3);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].owner, &window());
    EXPECT_EQ(boxes.shown[0].prompt, wholeText(ui().Text2));
    EXPECT_EQ(boxes.shown[0].style, 0x180000u);
    EXPECT_EQ(boxes.shown[0].title, u"\u062F\u0631\u0628\u0627\u0631\u0647 \u0645\u0627..."_s);

    // Read when pressed, not remembered from start-up.
    ui().Text2->setPlainText(u"changed\r\n"_s);
    click(ui().Command3);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].prompt, u"changed\r\n"_s);
}

TEST_F(WindowTest, AlphabetIsReadFromItsLabelAtEachDraw)
{
    showActive();
    ui().Label2->setText(u"Z"_s);
    click(ui().Command2); // positions 1: the only character
    EXPECT_EQ(ui().Label1->text(), u"Z  Z  Z  Z  Z"_s);
}

// Runs the event loop until the window ends it, or gives up after five seconds.
int runUntilEnded()
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    return QApplication::exec();
}

TEST_F(WindowTest, CloseButtonEndsTheEventLoop)
{
    showActive();
    QTimer::singleShot(0, ui().Command4, [this] { click(ui().Command4); });
    EXPECT_EQ(runUntilEnded(), 0);
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(WindowTest, ClosingTheWindowEndsTheEventLoop)
{
    showActive();
    QTimer::singleShot(0, &window(), [this] { window().close(); });
    EXPECT_EQ(runUntilEnded(), 0);
    EXPECT_FALSE(window().isVisible());
}

} // namespace
} // namespace quistel::testing
