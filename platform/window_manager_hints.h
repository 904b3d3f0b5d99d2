// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <qwindowdefs.h>

class QString;
class QWidget;

namespace quistel {

// Asks the window manager to keep the window off the taskbar and the pager
// and to offer it neither resize, minimise nor maximise. Qt gives a tool
// window none of the first and always offers resize in its Motif hints.
// Call once the native window exists and before it is shown; on platforms
// other than X11 it does nothing (on Windows a tool window has no taskbar
// entry already).
void keepOffTaskbarAndFixed(QWidget &window);

// Lists the window on the taskbar, or takes it off again: a minimised window
// with no taskbar entry would have no way back. X11 only.
void listOnTaskbar(QWidget &window, bool listed);

// Centres the window as the user sees it, frame included, on the screen the
// pointer is on (else the primary one). The frame is known only once the
// window manager has framed the window, so on X11 it centres again then,
// and puts the frame back if a busy window manager moves it within the
// second after (three times at most); elsewhere the platform knows the frame
// before the window is shown.
void centreOnScreen(QWidget &window);

// The frame moved as little as it takes to lie inside the available area;
// where it is larger, its top left corner is kept inside.
QRect keptInside(QRect frame, const QRect &available);

// Centres a box's frame on its owner's frame once the window manager has
// framed it, as centreOnScreen() does on the screen: window managers centre
// the box's client area, or guess its frame (off by 10 and 42 pixels through
// XWayland under mutter and KWin). X11 only; elsewhere the toolkit or the
// compositor places it.
void centreOver(QWidget &box, const QWidget &owner);

// On Wayland the toolkit draws the title bar itself, with minimise and
// maximise buttons whatever the window asks for. A fixed-size window cannot
// take the maximised size, and compositors end the connection for that; a
// minimised one has no way back where the desktop lists no tool windows. So
// when either state is asked for, the window is shown again in its normal
// state instead. Call once the native window exists; elsewhere it does
// nothing. Qt 6.4 and 6.8 both need it (without it, under weston, neither
// shows the window again).
void keepNormalState(QWidget &window);

// The top-level's native window, made if it does not exist yet. Not
// winId(): that marks the widget native, and where the widget has a parent
// (a box over the window) Qt then makes every control of the parent a
// native window of its own too, which some compositors draw wrongly (mutter
// 48 natively: captions gone, a second title bar inside the window).
WId nativeWindowId(QWidget &window);

// Whether the program runs on native Wayland (the wayland and wayland-egl
// platforms).
bool onWayland();

// The X11 window manager's name, as it announces itself on the root window
// (_NET_SUPPORTING_WM_CHECK); empty elsewhere, or where none has.
QString windowManagerName();

// Whether the title bars of the window manager of that name centre a title
// or cut it short, so that leading spaces push the text out of sight.
bool spacesHideTitle(const QString &windowManager);

// Where a title bar centres the title and clips it short of its buttons
// (Wayland's, drawn by the toolkit; GNOME's and KDE's on X11), or cuts a
// long one short (Openbox, JWM, IceWM), the leading spaces that centre the
// title on a left-aligned bar only push it aside, and mutter 48 showed
// "…", Openbox and JWM "… Quistel", IceWM "Qu…": they go there. Elsewhere
// it does nothing.
void showOwnTitle(QWidget &window);

// What a top-level window is, for what the window system is to make of it.
enum class TopLevel : unsigned char {
    // The program's window: fixed, off the taskbar, its own title.
    MainWindow,
    // A message box over it (not MessageBox: <windows.h> defines that name).
    Box,
};

// The one call that readies a top-level window for the window system, once
// its native window exists and before it is shown: for the main window
// keepOffTaskbarAndFixed(), keepNormalState() and showOwnTitle(); for a box
// the last two (its owner places it: centreOver()).
void prepareTopLevel(QWidget &window, TopLevel kind);

// Asks for the keyboard for the window, after a message box over it went:
// some window managers then give it to no window. On X11 it asks again a
// moment later if it must: xfwm4 hands it to another program's window then.
void takeKeyboardBack(QWidget &window);

// Keeps the keyboard on a modal box on Wayland: where the compositor gives
// it to the blocked window on a click, the box asks for it back. Elsewhere
// it does nothing (the toolkit relays the focus itself on X11).
void keepKeyboardOnBox(QWidget &box);

// Whether keepNormalState() has just hidden the dialog to show it again: its
// exec() has then returned early, and is to be called again.
bool takeReshowRequest(QWidget &dialog);

} // namespace quistel
