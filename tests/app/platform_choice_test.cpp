// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Which window platform the program asks for, from the environment and the
// command line.

#include "platform_choice.h"

#include <gtest/gtest.h>

namespace quistel {
namespace {

using namespace Qt::StringLiterals;

TEST(PreferredPlatform, X11FirstOnlyWhereWaylandAndAnXServerAreBothThere)
{
    const QString program = u"quistel"_s;
    const struct
    {
        const char *name;
        PlatformEnvironment environment;
        QByteArray expected;
    } rows[] = {
        {"an X11 session: the toolkit's own choice", {{}, ":0", {}, "x11", {program}}, {}},
        {"no session type, an X server", {{}, ":0", {}, {}, {program}}, {}},
        {"Wayland with XWayland", {{}, ":0", "wayland-0", "wayland", {program}}, "xcb;wayland"},
        {"a Wayland socket and an X server, no session type",
         {{}, ":1", "wayland-1", {}, {program}},
         "xcb;wayland"},
        {"Wayland without an X server", {{}, {}, "wayland-0", "wayland", {program}}, {}},
        {"Wayland, -display names an X server",
         {{}, {}, "wayland-0", "wayland", {program, u"-display"_s, u":2"_s}},
         "xcb;wayland"},
        {"the user's QT_QPA_PLATFORM", {"wayland", ":0", "wayland-0", "wayland", {program}}, {}},
        {"the user's -platform",
         {{}, ":0", "wayland-0", "wayland", {program, u"-platform"_s, u"wayland"_s}},
         {}},
        {"the user's --platform",
         {{}, ":0", "wayland-0", "wayland", {program, u"--platform"_s, u"wayland"_s}},
         {}},
        // Without its value the toolkit ignores the option, so it chooses nothing.
        {"-platform as the last word",
         {{}, ":0", "wayland-0", "wayland", {program, u"-platform"_s}},
         "xcb;wayland"},
        // Qt takes -platform and -display only as two words.
        {"-platform=NAME, which the toolkit does not take",
         {{}, ":0", "wayland-0", "wayland", {program, u"-platform=wayland"_s}},
         "xcb;wayland"},
        {"Wayland, -display=NAME, which the toolkit does not take",
         {{}, {}, "wayland-0", "wayland", {program, u"-display=:2"_s}},
         {}},
        {"-platform as another option's value",
         {{}, ":0", "wayland-0", "wayland", {program, u"-title"_s, u"-platform"_s, u"wayland"_s}},
         "xcb;wayland"},
        // The program's own name is never an option.
        {"a program named -platform",
         {{}, ":0", "wayland-0", "wayland", {u"-platform"_s, u"x"_s}},
         "xcb;wayland"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(preferredPlatform(row.environment), row.expected) << row.name;
}

} // namespace
} // namespace quistel
