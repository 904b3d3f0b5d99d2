// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "window_manager_hints.h"

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#if QUISTEL_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace quistel {

#if QUISTEL_HAVE_XCB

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

} // namespace

void keepOffTaskbarAndFixed(QWidget &window)
{
    // Only the X11 platform itself: others (offscreen) may offer the
    // interface without a connection behind it.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());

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

#else

void keepOffTaskbarAndFixed(QWidget &) {}

#endif

} // namespace quistel
