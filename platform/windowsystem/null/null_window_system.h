// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

#include "window_system.h"

namespace quistel {

// The window system where the toolkit does it all (offscreen): a window is
// centred by the frame the toolkit knows before it is shown, and nothing
// else is asked. The other backends start from it; on Windows, where a tool
// window has no taskbar entry and the system places a box, only the
// centring is the backend's own.
class NullWindowSystem : public WindowSystem
{
public:
    void centreOnScreen(QWidget &window) override;
    void listOnTaskbar(QWidget &, bool) override {}
    void takeKeyboardBack(QWidget &window) override;
    bool titleBarClipsTitle() const override { return false; }
    void settleBeforeExit() override {}

protected:
    void prepareNative(QWidget &, TopLevel) override {}
    bool spacesHideTitle() const override { return false; }
    void centreOver(QWidget &, const QWidget &) override {}
    void keepKeyboardOnBox(QDialog &) override {}
    bool takeReshowRequest(QWidget &) override { return false; }
};

} // namespace quistel
