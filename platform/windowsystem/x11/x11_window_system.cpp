// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// The window system on X11, through xcb: the window manager's hints, the
// frame's centring once the window manager has framed it, the taskbar entry
// and the keyboard.

#include "backends.h"
#include "null/null_window_system.h"
#include "placement.h"
#include "window_managers.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace quistel {

using placement::frameOf;
using placement::placeCentred;

namespace {

// Interns the atoms in one round trip: every request is sent before the first reply is read.
template <std::size_t N>
std::array<xcb_atom_t, N> internAtoms(xcb_connection_t *connection,
                                      const std::array<const char *, N> &names)
{
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(connection, 0,
                                     static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> atoms{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
        atoms[i] = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }
    return atoms;
}

// The Motif window-manager hints: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kMwmHintsFunctions = 1;
constexpr std::uint32_t kMwmHintsDecorations = 2;
constexpr std::uint32_t kMwmFuncMove = 4;
constexpr std::uint32_t kMwmFuncClose = 32;
constexpr std::uint32_t kMwmDecorBorder = 2;
constexpr std::uint32_t kMwmDecorTitle = 8;

// Asks the window manager to keep the window off the taskbar and the pager
// and to offer it neither resize, minimise nor maximise; before it is shown.
void keepOffTaskbarAndFixed(xcb_connection_t *connection, QWidget &window)
{
    const auto id = static_cast<xcb_window_t>(nativeWindowId(window));

    const auto [netWmState, skipTaskbar, skipPager, motif] =
        internAtoms<4>(connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR",
                                    "_NET_WM_STATE_SKIP_PAGER", "_MOTIF_WM_HINTS"});

    // Before the window maps, _NET_WM_STATE is the client's to set; Qt keeps
    // what it finds there when it adds its own states at show().
    const std::array<xcb_atom_t, 2> states = {skipTaskbar, skipPager};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netWmState, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());

    // A title and a thin border; moving and closing, nothing else.
    const std::array<std::uint32_t, 5> hints = {kMwmHintsFunctions | kMwmHintsDecorations,
                                                kMwmFuncMove | kMwmFuncClose,
                                                kMwmDecorBorder | kMwmDecorTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motif, motif, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
    xcb_flush(connection);
}

// A property's value as text, empty where it is not set.
QString textProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
                     xcb_atom_t type)
{
    constexpr std::uint32_t kLongestName = 256; // in 32-bit units
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, type, 0, kLongestName),
            nullptr),
        &std::free);
    if (!reply || reply->type != type || reply->format != 8)
        return {};
    return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

// Whether the window manager of that name is one of these, by the first word
// of its name (IceWM adds its version).
bool namedAmong(const QString &windowManager, const auto &names)
{
    const QString first = windowManager.section(u' ', 0, 0);
    return std::ranges::any_of(names, [&first](QStringView name) {
        return first.compare(name, Qt::CaseInsensitive) == 0;
    });
}

// Window managers that place a utility window with no owner themselves and
// ignore its requests to move: weston's, which shows it near the top left
// corner and makes no shell surface for it, and whose weston 14 crashes on
// such a request once the window is shown (its desktop shell reads the place
// of the shell surface it never made).
constexpr std::array kPlaceUtilityThemselves{QStringView(u"Weston")};

// The window manager's name, as it announces itself on the root window
// (_NET_SUPPORTING_WM_CHECK); empty where none has.
QString windowManagerName(xcb_connection_t *connection)
{
    const auto [check, name, utf8] =
        internAtoms<3>(connection, {"_NET_SUPPORTING_WM_CHECK", "_NET_WM_NAME", "UTF8_STRING"});
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &std::free);
    if (!reply || reply->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(reply.get()) < 4)
        return {};
    const xcb_window_t supporting =
        *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
    return textProperty(connection, supporting, name, utf8);
}

// The root of the window's own screen (with DISPLAY=:N.1 not the first's).
xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    if (geometry)
        return geometry->root;
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Once the window manager has framed the window (it sets the frame's extents,
// or maps the window it has reparented), centres the frame. A busy window
// manager may still apply its own placement after that, so for a second the
// frame is put back, three times at most, wherever it lands elsewhere; then
// the filter goes and the window is the user's to move; a minimised window
// is never moved. The filter goes too where nothing frames the window within
// a while (no window manager), and at once where the window manager places
// the window itself. The window owns it.
class FrameCentring final : public QObject, public QAbstractNativeEventFilter
{
public:
    FrameCentring(xcb_connection_t *connection, QWidget &window, const QWidget *over,
                  xcb_window_t id, xcb_atom_t frameExtents)
        : QObject(&window), m_connection(connection), m_window(window), m_over(over), m_id(id),
          m_frameExtents(frameExtents)
    {
        qApp->installNativeEventFilter(this);
        QTimer::singleShot(kUnframedMs, this, [this] {
            if (!m_framed)
                deleteLater();
        });
    }
    ~FrameCentring() override { qApp->removeNativeEventFilter(this); }
    FrameCentring(const FrameCentring &) = delete;
    FrameCentring &operator=(const FrameCentring &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const auto type = static_cast<std::uint8_t>(event->response_type & ~0x80);
        bool moved = false;
        if (type == XCB_PROPERTY_NOTIFY) {
            const auto *property = static_cast<const xcb_property_notify_event_t *>(message);
            moved = property->window == m_id && property->atom == m_frameExtents;
        } else if (type == XCB_MAP_NOTIFY) {
            moved = static_cast<const xcb_map_notify_event_t *>(message)->window == m_id;
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            moved = static_cast<const xcb_configure_notify_event_t *>(message)->window == m_id;
        }
        // After Qt has handled the event and learnt the frame from it.
        if (moved)
            QTimer::singleShot(0, this, &FrameCentring::keepCentred);
        return false;
    }

private:
    void keepCentred()
    {
        // Qt maps a window moved while minimised, and the window manager
        // then restores it. Not the end of the centring: a window manager
        // may call a window hidden for a moment while it frames it (mutter
        // 48), and the frame still has to be centred once it is shown.
        if (m_window.isMinimized() ||
            (m_window.windowHandle()->windowStates() & Qt::WindowMinimized))
            return;
        if (frameOf(m_window).size() == m_window.size())
            return; // no frame yet
        if (!m_framed) {
            // Asked once framed: the window manager may still be starting
            // when the window is made (XWayland's, started for the program).
            if (!m_over && namedAmong(windowManagerName(m_connection), kPlaceUtilityThemselves)) {
                deleteLater();
                return;
            }
            m_framed = true;
            QTimer::singleShot(kSettlingMs, this, &QObject::deleteLater);
        }
        const QPoint before = frameOf(m_window).topLeft();
        if (m_placements < kMostPlacements && (m_placements == 0 || before != m_target)) {
            ++m_placements;
            placeCentred(m_window, m_over);
            m_target = frameOf(m_window).topLeft();
        }
    }

    static constexpr int kSettlingMs = 1000;
    static constexpr int kUnframedMs = 30000;
    static constexpr int kMostPlacements = 3; // never a tug of war with the window manager

    xcb_connection_t *m_connection;
    QWidget &m_window;
    QPointer<const QWidget> m_over;
    xcb_window_t m_id;
    xcb_atom_t m_frameExtents;
    bool m_framed = false;
    int m_placements = 0;
    QPoint m_target;
};

// Centres the window's frame once it is framed, on the screen or over its owner.
void centreOnceFramed(xcb_connection_t *connection, QWidget &window, const QWidget *over)
{
    const auto [frameExtents] = internAtoms<1>(connection, {"_NET_FRAME_EXTENTS"});
    new FrameCentring(connection, window, over, static_cast<xcb_window_t>(nativeWindowId(window)),
                      frameExtents);
}

// Asks the window manager to list the window on the taskbar, or not.
void askToList(xcb_connection_t *connection, QWidget &window, bool listed)
{
    const auto [netWmState, skipTaskbar] =
        internAtoms<2>(connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"});
    // Once the window is managed its state is the window manager's: ask it.
    constexpr std::uint32_t kRemove = 0;
    constexpr std::uint32_t kAdd = 1;
    constexpr std::uint32_t kFromApplication = 1;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(nativeWindowId(window));
    message.type = netWmState;
    // NOLINTBEGIN(cppcoreguidelines-pro-type-union-access): xcb's message layout
    message.data.data32[0] = listed ? kRemove : kAdd;
    message.data.data32[1] = skipTaskbar;
    message.data.data32[3] = kFromApplication;
    // NOLINTEND(cppcoreguidelines-pro-type-union-access)
    xcb_send_event(connection, 0, rootOf(connection, message.window),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

// The window manager frames a window only once it is mapped, so its frame
// is centred again then, on the screen or over a box's owner: window
// managers centre a box's client area, or guess its frame (off by 10 and 42
// pixels through XWayland under mutter and KWin).
class X11WindowSystem final : public NullWindowSystem
{
public:
    // connection: the X server's; none where the platform offers no
    // connection behind its interface, and then it asks nothing.
    explicit X11WindowSystem(xcb_connection_t *connection) : m_connection(connection) {}

    void centreOnScreen(QWidget &window) override
    {
        NullWindowSystem::centreOnScreen(window);
        if (m_connection)
            centreOnceFramed(m_connection, window, nullptr);
    }

    void listOnTaskbar(QWidget &window, bool listed) override
    {
        if (m_connection)
            askToList(m_connection, window, listed);
    }

    // Asks again a moment later if it must: xfwm4 hands the keyboard to
    // another program's window then.
    void takeKeyboardBack(QWidget &window) override
    {
        NullWindowSystem::takeKeyboardBack(window);
        constexpr int kSecondAskMs = 200;
        QTimer::singleShot(kSecondAskMs, &window, [&window] {
            if (!window.isActiveWindow())
                window.activateWindow();
        });
    }

    // GNOME's and KDE's title bars clip the title short of an icon and of up
    // to three buttons: KWin's showed the Good box's title, 144 pixels wide,
    // as "…".
    bool titleBarClipsTitle() const override { return true; }

protected:
    void prepareNative(QWidget &window, TopLevel kind) override
    {
        if (kind == TopLevel::MainWindow && m_connection)
            keepOffTaskbarAndFixed(m_connection, window);
    }

    bool spacesHideTitle() const override
    {
        // Title bars that centre a title or cut it short push leading
        // spaces' text out of sight.
        return m_connection && namedAmong(windowManagerName(m_connection), kSpacesHideTitle);
    }

    void centreOver(QWidget &box, const QWidget &owner) override
    {
        if (m_connection)
            centreOnceFramed(m_connection, box, &owner);
    }

private:
    xcb_connection_t *m_connection;
};

} // namespace

std::unique_ptr<WindowSystem> makeX11WindowSystem()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return std::make_unique<X11WindowSystem>(x11 ? x11->connection() : nullptr);
}

} // namespace quistel
