// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Real modal message boxes over the window, dismissed by a timer as a user
// would press OK; assertions run after the box's own event loop has returned.

#include "message_box.h"
#include "window_fixture.h"

#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace quistel::testing {
namespace {

using namespace Qt::StringLiterals;

// Clicks and keys sent through the window system, as a user's are; QTest's
// widget overloads deliver straight to the widget and would pass a modal box.
void userClick(QWidget *button)
{
    QTest::mouseClick(button->window()->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(button->window(), button->rect().center()));
}

// A window whose code is ccccc, with real modal boxes.
class ModalBoxTest : public ::testing::Test
{
protected:
    ModalBoxTest()
    {
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Runs the handler once, when the next box is open, then presses its OK.
    void whenTheBoxOpens(const std::function<void(QMessageBox *)> &handler)
    {
        QObject::connect(&m_finder, &QTimer::timeout, &form, [this, handler] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            m_finder.stop(); // the handler may process events; do not re-enter
            ++boxesSeen;
            handler(box);
            box->button(QMessageBox::Ok)->click();
        });
        m_finder.start(20);
    }

    FixedClock clock;
    ScriptedRandom random{{randomForPosition(3)}};
    ModalMessageBoxes boxes;
    MainWindow form{{clock, random, boxes}};
    int boxesSeen = 0;

private:
    QTimer m_finder;
};

TEST_F(ModalBoxTest, ShowsOverTheWindowAndReturnsWhenDismissed)
{
    QString text, title;
    bool windowBlocked = false;
    whenTheBoxOpens([&](QMessageBox *box) {
        text = box->text();
        title = box->windowTitle();
        windowBlocked = QApplication::activeModalWidget() != &form && box->parentWidget() == &form;
    });

    QTest::keyClicks(WindowControls(form).entryBox(), u"ccccc"_s);
    userClick(WindowControls(form).okButton()); // returns once the box is gone

    EXPECT_EQ(boxesSeen, 1);
    EXPECT_EQ(text, u"It's Correct!"_s);
    EXPECT_EQ(title, u"Good"_s);
    EXPECT_TRUE(windowBlocked);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(WindowControls(form).codeDisplay()->text(), u"c  c  c  c  c"_s);
}

// While a box is open the window takes no clicks; they neither draw a new
// code nor open a second box.
TEST_F(ModalBoxTest, ClicksOnTheWindowWhileItIsOpenAreIgnored)
{
    QString displayWhileOpen;
    whenTheBoxOpens([&](QMessageBox *) {
        for (int i = 0; i < 5; ++i) {
            userClick(WindowControls(form).changeCodeButton());
            userClick(WindowControls(form).okButton());
            userClick(WindowControls(form).aboutButton());
        }
        for (char c : {'t', 'y', 'p', 'e', 'd'})
            QTest::keyClick(form.windowHandle(), c);
        displayWhileOpen = WindowControls(form).codeDisplay()->text();
    });

    userClick(WindowControls(form).okButton());

    EXPECT_EQ(boxesSeen, 1);
    EXPECT_EQ(displayWhileOpen, u"c  c  c  c  c"_s);
    EXPECT_EQ(WindowControls(form).entryBox()->text(), u""_s);
    EXPECT_EQ(random.served, 5u);
    EXPECT_TRUE(form.isVisible());

    // The same clicks reach the window once the box is gone.
    userClick(WindowControls(form).changeCodeButton());
    EXPECT_EQ(random.served, 10u);
}

} // namespace
} // namespace quistel::testing
