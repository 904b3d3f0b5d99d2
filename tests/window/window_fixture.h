// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

#include "fakes.h"
#include "main_window.h"
#include "recording_message_boxes.h"
#include "window_controls.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <cctype>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace quistel::testing {

// Keeps a picture of what a test drew, to look at, in the folder that
// QUISTEL_KEEP_SCREENSHOTS names; without it, nowhere.
inline void keepPicture(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("QUISTEL_KEEP_SCREENSHOTS");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name));
}

// A window whose first code is q7B0x and whose next is aaaaa, with message
// boxes recorded rather than shown. Base is ::testing::Test, or
// ::testing::TestWithParam for a table whose every row gets a fresh window.
template <typename Base> class WindowFixture : public Base
{
protected:
    WindowFixture()
    {
        for (int p : {17, 59, 28, 62, 24, 1, 1, 1, 1, 1})
            random.values.push_back(randomForPosition(p));
    }

    MainWindow &window()
    {
        if (!m_window)
            m_window = std::make_unique<MainWindow>(WindowServices{clock, random, boxes});
        return *m_window;
    }
    WindowControls controls() { return WindowControls(window()); }

    // Shows the window and waits until it has the keyboard.
    void showActive()
    {
        window().show();
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }

    FixedClock clock{36000.0f};
    ScriptedRandom random{std::vector<float>{}};
    RecordingMessageBoxes boxes;

private:
    std::unique_ptr<MainWindow> m_window;
};

using WindowTest = WindowFixture<::testing::Test>;

// Names a table's rows after their name field, so each runs alone with
// --gtest_filter=Suite/Test.row_name.
struct RowName
{
    template <typename Row> std::string operator()(const ::testing::TestParamInfo<Row> &info) const
    {
        std::string name = info.param.name;
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    }
};

} // namespace quistel::testing
