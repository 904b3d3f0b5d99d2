// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// The one line the program prints when the window platform cannot start,
// made from the toolkit's own messages.

#include "platform_failure.h"
#include "qt_platform_messages.h"

#include <gtest/gtest.h>

namespace quistel {
namespace {

using namespace Qt::StringLiterals;
using qt_messages::couldNotLoad;
using qt_messages::kNoPlugin;

const QString kAdvice =
    u". Start it from a desktop session, or set DISPLAY or WAYLAND_DISPLAY to a running one."_s;

TEST(PlatformFailureLine, NamesWhatFailedAndWhatToDo)
{
    const struct
    {
        const char *name;
        QStringList messages;
        QString waylandDisplay;
        QString line;
    } rows[] = {
        {"no DISPLAY",
         {u"could not connect to display "_s, couldNotLoad("xcb"), kNoPlugin},
         {},
         u"quistel: cannot open a window: no X display (DISPLAY is not set)"_s + kAdvice},
        {"the display Qt tried, from its own words (-display beats DISPLAY)",
         {u"could not connect to display :228"_s, couldNotLoad("xcb"), kNoPlugin},
         {},
         u"quistel: cannot open a window: cannot connect to X display \":228\""_s + kAdvice},
        {"no cookie",
         {u"Authorization required, but no authorization protocol specified\n"_s,
          u"could not connect to display :5"_s, couldNotLoad("xcb"), kNoPlugin},
         {},
         u"quistel: cannot open a window: cannot connect to X display \":5\" (authorization "
         "refused)"_s +
             kAdvice},
        {"a wrong cookie",
         {u"Invalid MIT-MAGIC-COOKIE-1 key"_s, u"could not connect to display :5"_s,
          couldNotLoad("xcb"), kNoPlugin},
         {},
         u"quistel: cannot open a window: cannot connect to X display \":5\" (authorization "
         "refused)"_s +
             kAdvice},
        {"no Wayland compositor, then no X display",
         {u"Failed to create wl_display (No such file or directory)"_s, couldNotLoad("wayland"),
          u"could not connect to display "_s, couldNotLoad("xcb"), kNoPlugin},
         u"wayland-9"_s,
         u"quistel: cannot open a window: no Wayland compositor at \"wayland-9\"; no X display "
         "(DISPLAY is not set)"_s +
             kAdvice},
        {"wayland-egl, which also fails its EGL display",
         {u"error: XDG_RUNTIME_DIR is invalid or not set in the environment.\n"_s,
          u"Failed to create wl_display (No such file or directory)"_s,
          u"Failed to initialize EGL display 3001"_s, couldNotLoad("wayland-egl"), kNoPlugin},
         {},
         u"quistel: cannot open a window: no Wayland compositor at \"wayland-0\""_s + kAdvice},
        {"an unknown platform",
         {u"Could not find the Qt platform plugin \"nosuch\" in \"\""_s, kNoPlugin},
         {},
         u"quistel: there is no window platform \"nosuch\"; choose one of: offscreen, wayland, "
         "xcb"_s},
        {"a plugin that does not load: Qt's words, no advice about displays",
         {couldNotLoad("xcb"), kNoPlugin},
         {},
         u"quistel: cannot open a window: Could not load the Qt platform plugin \"xcb\" in \"\" "
         "even though it was found."_s},
        {"Qt 6.8's xcb-cursor advice, printed whatever broke, is not taken for the reason",
         {u"From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb platform "
          "plugin."_s,
          couldNotLoad("xcb"), kNoPlugin},
         {},
         u"quistel: cannot open a window: Could not load the Qt platform plugin \"xcb\" in \"\" "
         "even though it was found."_s},
        {"a plugin's own last word before it failed",
         {u"EGL not available"_s, u"eglfs: could not open the framebuffer"_s, couldNotLoad("eglfs"),
          kNoPlugin},
         {},
         u"quistel: cannot open a window: eglfs: could not open the framebuffer."_s},
        {"the fatal message alone, its first line without the advice to reinstall",
         {u"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'"_s,
          kNoPlugin},
         {},
         u"quistel: cannot open a window: This application failed to start because no Qt "
         "platform plugin could be initialized."_s},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString line = platformFailureLine(row.messages, row.waylandDisplay);
        EXPECT_EQ(line, row.line);
        EXPECT_FALSE(line.contains(u'\n'));
        EXPECT_FALSE(line.contains(u"Reinstall"_s));
    }
}

TEST(PlatformFailureLine, OnlyQtsPlatformReportCounts)
{
    EXPECT_TRUE(isPlatformFailure(kNoPlugin));
    EXPECT_FALSE(
        isPlatformFailure(u"QApplication: invalid style override 'nosuch' passed, ignoring it."_s));
    EXPECT_FALSE(isPlatformFailure(u"ASSERT: \"x\" in file a.cpp, line 1"_s));
}

} // namespace
} // namespace quistel
