// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// The window's hints as an X11 window manager reads them, on a real X
// server with a window manager (tests/x11/under_x_server.sh), each read from
// the server, states awaited as the window manager applies them. Here only:
// the program tests check what window managers make of them.

#include "fakes.h"
#include "main_window.h"
#include "recording_message_boxes.h"
#include "window_controls.h"
#include "window_system.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace quistel::testing {
namespace {

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char *name)
{
    const auto cookie =
        xcb_intern_atom(connection(), 0, static_cast<std::uint16_t>(strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(connection(), cookie, nullptr), &free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property's 32-bit values, empty where it is not set.
std::vector<std::uint32_t> property(xcb_window_t window, const char *name)
{
    const auto cookie =
        xcb_get_property(connection(), 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 64);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(connection(), cookie, nullptr), &free);
    if (!reply || reply->format != 32)
        return {};
    const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

bool holds(const std::vector<std::uint32_t> &values, const char *atomName)
{
    return std::find(values.begin(), values.end(), atom(atomName)) != values.end();
}

// Motif's hints: flags, functions, decorations.
constexpr std::uint32_t kFunctionsAndDecorations = 1 | 2;
constexpr std::uint32_t kMoveAndClose = 4 | 32;
constexpr std::uint32_t kBorderAndTitle = 2 | 8;
// WM_NORMAL_HINTS: flags, four unused, then the minimum and the maximum size.
constexpr std::uint32_t kMinAndMaxSize = 16 | 32;

// WM_NORMAL_HINTS: the window's gravity, by which the window manager reads
// each position the program asks for (static: the client area's; north-west:
// the frame's), and its flag.
constexpr std::size_t kGravityIndex = 17;
constexpr std::uint32_t kGravityFlag = 1U << 9;
std::uint32_t gravity(xcb_window_t window)
{
    const auto size = property(window, "WM_NORMAL_HINTS");
    return size.size() > kGravityIndex && (size[0] & kGravityFlag) ? size[kGravityIndex] : 0;
}

class WindowHintsX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), u"xcb") << "run under an X server";
        window = std::make_unique<MainWindow>(WindowServices{clock, random, boxes});
        windowSystem().prepareTopLevel(*window, TopLevel::MainWindow);
        window->show();
        id = static_cast<xcb_window_t>(window->winId());
        openingGravity = gravity(id); // as mapped: no event handled yet
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    FixedClock clock{36000.0f};
    ScriptedRandom random{std::vector<float>(10, 0.5f)};
    RecordingMessageBoxes boxes;
    std::unique_ptr<MainWindow> window;
    xcb_window_t id = XCB_WINDOW_NONE;
    std::uint32_t openingGravity = 0;
};

struct StateRow
{
    const char *name;
    const char *state;
};

TEST_F(WindowHintsX11, OpensWithTheHintsOfAFixedToolWindow)
{
    const auto states = property(id, "_NET_WM_STATE");
    for (const StateRow row : {StateRow{"off the taskbar", "_NET_WM_STATE_SKIP_TASKBAR"},
                               StateRow{"off the pager", "_NET_WM_STATE_SKIP_PAGER"}}) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(holds(states, row.state));
    }
    EXPECT_TRUE(holds(property(id, "_NET_WM_WINDOW_TYPE"), "_NET_WM_WINDOW_TYPE_UTILITY"));
    const auto motif = property(id, "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.size(), 3U);
    EXPECT_EQ(motif[0] & kFunctionsAndDecorations, kFunctionsAndDecorations);
    EXPECT_EQ(motif[1], kMoveAndClose) << "moving and closing only: no resize, minimise, maximise";
    EXPECT_EQ(motif[2], kBorderAndTitle);
    const auto size = property(id, "WM_NORMAL_HINTS");
    ASSERT_GE(size.size(), 9U);
    EXPECT_EQ(size[0] & kMinAndMaxSize, kMinAndMaxSize);
    EXPECT_EQ(std::vector(size.begin() + 5, size.begin() + 9),
              (std::vector<std::uint32_t>{225, 217, 225, 217}))
        << "minimum and maximum size, 225 by 217";
}

// The window opens already centred on the program's side, before it is
// framed, and is centred again by its frame once framed: both positions must
// mean the same corner to the window manager. A window that opened by its
// frame's corner and then asked by its client area's was left, now and then,
// off centre by its title bar's height under a busy metacity (Debian 13): as
// a request read with the gravity the window opened with would be.
TEST_F(WindowHintsX11, AsksByOneCornerFromOpeningToCentred)
{
    ASSERT_NE(openingGravity, 0U) << "no gravity stated as the window opens";
    const QRect available = window->screen()->availableGeometry();
    const auto centred = [&] {
        const QRect frame = window->windowHandle()->frameGeometry();
        const QPoint off = frame.center() - available.center();
        return frame.size() != window->size() && std::abs(off.x()) <= 3 && std::abs(off.y()) <= 3;
    };
    ASSERT_TRUE(QTest::qWaitFor(centred, 5000)) << "frame never centred";
    EXPECT_EQ(gravity(id), openingGravity)
        << "gravity 10 is the client area's corner, 1 the frame's";
}

// The ICCCM state the window manager gives the window: 3 iconic
// (minimised); 1 normal, or 0 where it has stated none.
constexpr std::uint32_t kIconic = 3;
std::uint32_t wmState(xcb_window_t window)
{
    const auto values = property(window, "WM_STATE");
    return values.empty() ? 0 : values.front();
}

bool listed(xcb_window_t window)
{
    return !holds(property(window, "_NET_WM_STATE"), "_NET_WM_STATE_SKIP_TASKBAR");
}

// Minimised as soon as it is shown, while the program still centres its
// frame (for a second once framed), the window stays minimised: a move of a
// minimised window maps it again, and the window manager restores it. Each
// round a new window.
TEST_F(WindowHintsX11, StaysMinimisedWhenMinimisedAsItOpens)
{
    constexpr int kCentringMs = 1500; // the centring's second, and some
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        if (round > 0)
            SetUp();
        window->setWindowState(Qt::WindowMinimized);
        ASSERT_TRUE(QTest::qWaitFor([&] { return wmState(id) == kIconic && listed(id); }))
            << "never minimised: WM_STATE " << wmState(id);
        EXPECT_FALSE(QTest::qWaitFor([&] { return wmState(id) != kIconic; }, kCentringMs))
            << "restored by itself: WM_STATE " << wmState(id);
    }
}

// The controls of the window that have become native windows of their own,
// by name, comma-separated: a box made native with winId() makes its parent's controls
// native too, which breaks the window's drawing under some compositors.
std::string nativeControls(const QWidget &window)
{
    QStringList names;
    for (const QWidget *child : window.findChildren<QWidget *>()) {
        if (!child->isWindow() &&
            (child->testAttribute(Qt::WA_NativeWindow) || child->internalWinId() != 0))
            names << child->objectName();
    }
    return names.join(u", ").toStdString();
}

// The X windows inside the window's own, as the server holds them.
int xChildren(xcb_window_t window)
{
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> reply(
        xcb_query_tree_reply(connection(), xcb_query_tree(connection(), window), nullptr), &free);
    return reply ? xcb_query_tree_children_length(reply.get()) : -1;
}

// Once the modal box is open, calls whileOpen and clicks the box's OK; the
// finder polls for it.
void clickOkOnceOpen(QTimer &finder, QObject &context, std::function<void()> whileOpen = {})
{
    QObject::connect(&finder, &QTimer::timeout, &context,
                     [&finder, whileOpen = std::move(whileOpen)] {
                         auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                         if (!box || !box->isVisible())
                             return;
                         finder.stop();
                         if (whileOpen)
                             whileOpen();
                         box->button(QMessageBox::Ok)->click();
                     });
    finder.start(20);
}

struct BoxRow
{
    const char *name;
    const char *typed; // into the entry before the button
    QPushButton *(WindowControls::*button)() const;
};

// Each kind of real modal box over a window of its own, dismissed with its
// OK once open.
TEST(BoxesX11, NoControlBecomesANativeWindow)
{
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb") << "run under an X server";
    for (const BoxRow row : {BoxRow{"Good", "ccccc", &WindowControls::okButton},
                             BoxRow{"Error", "", &WindowControls::okButton},
                             BoxRow{"About", "", &WindowControls::aboutButton}}) {
        SCOPED_TRACE(row.name);
        FixedClock clock;
        ScriptedRandom random{{randomForPosition(3)}}; // the code ccccc
        ModalMessageBoxes boxes;
        MainWindow window({clock, random, boxes});
        windowSystem().prepareTopLevel(window, TopLevel::MainWindow);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const auto id = static_cast<xcb_window_t>(window.winId());
        ASSERT_EQ(nativeControls(window), "") << "at open";
        ASSERT_EQ(xChildren(id), 0) << "X windows inside the window at open";

        const WindowControls controls(window);
        controls.entryBox()->setText(QString::fromLatin1(row.typed));
        std::string whileOpen = "no box";
        int xWhileOpen = -1;
        QTimer finder;
        clickOkOnceOpen(finder, window, [&] {
            whileOpen = nativeControls(window);
            xWhileOpen = xChildren(id);
        });
        (controls.*row.button)()->click(); // returns once the box is gone
        EXPECT_EQ(whileOpen, "") << "while the box is open";
        EXPECT_EQ(xWhileOpen, 0) << "X windows inside the window while the box is open";
        EXPECT_EQ(nativeControls(window), "") << "after the box";
        EXPECT_EQ(xChildren(id), 0) << "X windows inside the window after the box";
    }
}

xcb_window_t rootWindow()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

// The window the window manager has made the active one.
xcb_window_t activeWindow()
{
    const auto values = property(rootWindow(), "_NET_ACTIVE_WINDOW");
    return values.empty() ? xcb_window_t{XCB_WINDOW_NONE} : values.front();
}

// Asks the window manager to activate the window as a taskbar does (source
// 2), which it grants whatever the window that has the keyboard.
void activateAsTaskbar(xcb_window_t window)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2;
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection(), 0, rootWindow(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection());
}

// Waits for the window manager to make the window the active one, without
// running the event loop: the program's timers and X events wait meanwhile.
bool madeActiveWhileHeld(xcb_window_t window)
{
    const QDeadlineTimer deadline(5000);
    while (activeWindow() != window) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Another window takes the keyboard right after the program asked for it
// back on closing a box (xfwm4 hands it to another program's window then,
// at times): the program asks once more, a moment later, and gets it. The
// order is made, not hoped for: the event loop is held while the window
// manager grants the program's ask and then the other window's, and the
// program then reads its X events with its timers held, so that it has seen
// the keyboard go before its second ask is due, however long the window
// manager took. The other window is one of the test's own, so that the
// program sees the keyboard leave at once (for another program's window
// the toolkit first waits a moment, 100 ms in Qt 6.8, for it to come back).
TEST(KeyboardX11, AsksAgainWhenAnotherWindowTakesItAsABoxCloses)
{
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb") << "run under an X server";
    QWidget other;
    other.setWindowTitle(QStringLiteral("another window"));
    other.resize(120, 80);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    const auto otherId = static_cast<xcb_window_t>(other.winId());

    FixedClock clock;
    ScriptedRandom random;
    ModalMessageBoxes boxes;
    MainWindow window({clock, random, boxes});
    windowSystem().prepareTopLevel(window, TopLevel::MainWindow);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto id = static_cast<xcb_window_t>(window.winId());

    // The Error box for the empty entry, closed by its OK once it is open.
    QTimer finder;
    clickOkOnceOpen(finder, window);
    WindowControls(window).okButton()->click(); // returns once the box is gone
    xcb_flush(connection());                    // the program's first ask, sent
    ASSERT_TRUE(madeActiveWhileHeld(id)) << "the program's first ask is granted";
    activateAsTaskbar(otherId); // after the first ask, on the same connection
    ASSERT_TRUE(madeActiveWhileHeld(otherId)) << "the other window takes the keyboard";
    const QDeadlineTimer deadline(5000);
    while (QApplication::activeWindow() != &other && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(QApplication::activeWindow(), &other) << "the program sees the keyboard go";

    EXPECT_TRUE(QTest::qWaitFor([&] { return activeWindow() == id; }, 5000))
        << "the keyboard stays with the other window";
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

} // namespace
} // namespace quistel::testing
