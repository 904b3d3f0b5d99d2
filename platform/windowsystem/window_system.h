// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// What the program asks of the window system for its top-level windows, one
// backend a platform (x11/, wayland/, windows/, and null/ where the toolkit
// does it all: offscreen), chosen once from the platform the program runs
// on. Nothing else asks which platform that is.

#include <QStringView>
#include <memory>
#include <qwindowdefs.h>

class QDialog;
class QWidget;

namespace quistel {

// What a top-level window is, for what the window system is to make of it.
enum class TopLevel : unsigned char {
    // The program's window: fixed, off the taskbar, its own title.
    MainWindow,
    // A message box over it (not MessageBox: <windows.h> defines that name).
    Box,
};

class WindowSystem
{
public:
    WindowSystem() = default;
    virtual ~WindowSystem() = default;
    WindowSystem(const WindowSystem &) = delete;
    WindowSystem &operator=(const WindowSystem &) = delete;

    // Readies a top-level window, once its native window exists and before
    // it is shown: the main window is kept off the taskbar and the pager
    // and offered neither resize, minimise nor maximise (Qt gives a tool
    // window none of the first and always offers resize); either kind is
    // kept in its normal state where the toolkit's own title bar offers
    // others, and shows its own title (shownTitle()). A box is placed by
    // its owner (runModal()).
    void prepareTopLevel(QWidget &window, TopLevel kind);

    // Centres the window as the user sees it, frame included, on the screen
    // the pointer is on (else the primary one).
    virtual void centreOnScreen(QWidget &window) = 0;

    // Shows the box modally over its owner and returns once it has been
    // dismissed, with its result: the box readied, centred over the owner,
    // shown again wherever the window system had it hidden, and the
    // keyboard given back to the owner after it.
    int runModal(QDialog &box, QWidget *owner);

    // Lists the window on the taskbar, or takes it off again: a minimised
    // window with no taskbar entry would have no way back.
    virtual void listOnTaskbar(QWidget &window, bool listed) = 0;

    // Asks for the keyboard for the window, after a message box over it
    // went: some window managers then give it to no window.
    virtual void takeKeyboardBack(QWidget &window) = 0;

    // The title a window shows: where a title bar centres the title and
    // clips it short of its buttons, or cuts a long one short, the leading
    // spaces that centre the title on a left-aligned bar only push it aside,
    // and go.
    QString shownTitle(const QString &title) const;

    // Whether title bars clip a title short of an icon on the left and of up
    // to three buttons on the right, so that a narrow box shows its title cut.
    virtual bool titleBarClipsTitle() const = 0;

    // Brings the connection to the window system to rest once the event loop
    // has ended and the windows are gone, before the application ends it:
    // where ending it from where it stands could leave the program hanging.
    virtual void settleBeforeExit() = 0;

protected:
    // The part of prepareTopLevel() that is the platform's own.
    virtual void prepareNative(QWidget &window, TopLevel kind) = 0;
    // Whether leading spaces push the title out of sight (shownTitle()).
    virtual bool spacesHideTitle() const = 0;
    // Centres a box's frame on its owner's frame, where the window system
    // does not do it right itself.
    virtual void centreOver(QWidget &box, const QWidget &owner) = 0;
    // Keeps the keyboard on a modal box where the window system does not.
    virtual void keepKeyboardOnBox(QDialog &box) = 0;
    // Whether the backend has just hidden the dialog to show it again: its
    // exec() has then returned early, and is to be called again.
    virtual bool takeReshowRequest(QWidget &dialog) = 0;
};

// The backend for the platform of that name (QGuiApplication::platformName()).
std::unique_ptr<WindowSystem> makeWindowSystem(QStringView platformName);

// The backend for the platform the program runs on, chosen at the first
// call, once the application exists.
WindowSystem &windowSystem();

// The top-level's native window, made if it does not exist yet. Not
// winId(): that marks the widget native, and where the widget has a parent
// (a box over the window) Qt then makes every control of the parent a
// native window of its own too, which some compositors draw wrongly (mutter
// 48 natively: captions gone, a second title bar inside the window).
WId nativeWindowId(QWidget &window);

} // namespace quistel
