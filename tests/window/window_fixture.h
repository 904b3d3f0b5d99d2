#pragma once

#include "support/fakes.h"
#include "support/recording_message_boxes.h"
#include "ui/main_window.h"
#include "ui_main_window.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace quistel::testing {

// A window whose first code is q7B0x and whose next is aaaaa, with message
// boxes recorded rather than shown.
class WindowTest : public ::testing::Test
{
protected:
    WindowTest()
    {
        for (int p : {17, 59, 28, 62, 24, 1, 1, 1, 1, 1})
            random.values.push_back(randomForPosition(p));
    }

    Form1 &window()
    {
        if (!m_window)
            m_window = std::make_unique<Form1>(WindowServices{clock, random, boxes});
        return *m_window;
    }
    const Ui::Form1 &ui() { return window().controls(); }

    // Shows the window and waits until it has the keyboard.
    void showActive()
    {
        window().show();
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }

    // Replaces the window with a new one over reset fakes, shown and active:
    // one per row of a table.
    void startAfresh()
    {
        m_window.reset();
        random.served = 0;
        random.log.clear();
        boxes.shown.clear();
        showActive();
    }

    FixedClock clock{36000.0f};
    ScriptedRandom random{std::vector<float>{}};
    RecordingMessageBoxes boxes;

private:
    std::unique_ptr<Form1> m_window;
};

} // namespace quistel::testing
