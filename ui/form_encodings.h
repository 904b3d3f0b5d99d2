// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// The window's definition writes some of its values as the window system
// does: a message box's style as a sum of style bits, a colour as 0x00BBGGRR
// or as the index of a system colour, a line end as CR LF. The window turns
// them into Qt's own types here, as it reads them, and hands on nothing
// else. Line ends need no step of ours: a Qt text box keeps the About text
// as paragraphs, which it hands back ended by '\n'.

#include "colours.h"
#include "message_box.h"

#include <cstdint>

namespace quistel {

// The style bits the window's boxes use. The window system's headers name
// them MB_ICONWARNING and so on, as macros, which these names must not meet.
inline constexpr std::uint32_t kMbIconWarning = 0x30;
inline constexpr std::uint32_t kMbIconInformation = 0x40;
inline constexpr std::uint32_t kMbRight = 0x80000;
inline constexpr std::uint32_t kMbRtlReading = 0x100000;

// The system colours the window uses: the window background (the white of
// entry fields, not the grey of dialogs) and the window text.
inline constexpr std::uint32_t kSystemWindowColour = 0x80000005;
inline constexpr std::uint32_t kSystemWindowTextColour = 0x80000008;

BoxStyle boxStyle(std::uint32_t styleBits);

// A system colour with no role of its own gives QPalette::NoRole: the
// control's default.
Colour colour(std::uint32_t value);

} // namespace quistel
