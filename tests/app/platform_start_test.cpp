// The one line the program prints when the window platform cannot start,
// made from the toolkit's own messages.

#include "platform_start.h"

#include <gtest/gtest.h>

namespace quistel {
namespace {

using namespace Qt::StringLiterals;

const QString kNoPlugin = u"This application failed to start because no Qt platform plugin could "
                          "be initialized. Reinstalling the application may fix this problem.\n\n"
                          "Available platform plugins are: offscreen, wayland, xcb.\n"_s;

QString couldNotLoad(const char *platform)
{
    return u"Could not load the Qt platform plugin \"%1\" in \"\" even though it was found."_s.arg(
        QString::fromLatin1(platform));
}

TEST(PlatformFailureLine, NamesWhatFailedAndWhatToDo)
{
    const QString advice =
        u". Start it from a desktop session, or set DISPLAY or WAYLAND_DISPLAY to a running one."_s;
    const struct
    {
        const char *name;
        QStringList messages;
        DisplayEnvironment environment;
        QString line;
    } rows[] = {
        {"no DISPLAY",
         {u"could not connect to display "_s, couldNotLoad("xcb") + u'\n' + kNoPlugin},
         {},
         u"quistel: cannot open a window: no X display (DISPLAY is not set)"_s + advice},
        {"a display that is not there",
         {u"could not connect to display :228"_s, couldNotLoad("xcb") + u'\n' + kNoPlugin},
         {u":228"_s, {}},
         u"quistel: cannot open a window: cannot connect to X display \":228\""_s + advice},
        {"a refused X authority",
         {u"Authorization required, but no authorization protocol specified"_s,
          u"could not connect to display :5"_s, couldNotLoad("xcb") + u'\n' + kNoPlugin},
         {u":5"_s, {}},
         u"quistel: cannot open a window: cannot connect to X display \":5\" (authorization "
         "refused)"_s +
             advice},
        {"no Wayland compositor, then no X display",
         {u"Failed to create wl_display (No such file or directory)"_s, couldNotLoad("wayland"),
          u"could not connect to display "_s, couldNotLoad("xcb") + u'\n' + kNoPlugin},
         {{}, u"wayland-9"_s},
         u"quistel: cannot open a window: no Wayland compositor at \"wayland-9\"; no X display "
         "(DISPLAY is not set)"_s +
             advice},
        {"Wayland asked for, no socket named",
         {couldNotLoad("wayland") + u'\n' + kNoPlugin},
         {},
         u"quistel: cannot open a window: no Wayland compositor at \"wayland-0\""_s + advice},
        {"an unknown platform",
         {u"Could not find the Qt platform plugin \"nosuch\" in \"\"\n"_s + kNoPlugin},
         {u":0"_s, {}},
         u"quistel: there is no window platform \"nosuch\"; choose one of: offscreen, wayland, "
         "xcb"_s},
        {"another plugin",
         {couldNotLoad("eglfs") + u'\n' + kNoPlugin},
         {},
         u"quistel: cannot open a window: the \"eglfs\" platform could not start"_s + advice},
        {"an unrelated fatal message",
         {u"something else broke\nwith detail"_s},
         {},
         u"quistel: the window platform did not start: something else broke"_s},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString line = platformFailureLine(row.messages, row.environment);
        EXPECT_EQ(line, row.line);
        EXPECT_FALSE(line.contains(u'\n'));
        EXPECT_FALSE(line.contains(u"Reinstall"_s));
    }
}

} // namespace
} // namespace quistel
