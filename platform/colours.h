// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// Colours as the window system keeps them: 0x00BBGGRR, where a value with
// the top bit set names a system colour.

#include <QColor>
#include <QPalette>
#include <cstdint>
#include <optional>

class QWidget;

namespace quistel {

inline constexpr std::uint32_t kSystemWindowColour = 0x80000005;
inline constexpr std::uint32_t kSystemWindowTextColour = 0x80000008;

// An explicit colour, 0x00BBGGRR; a system colour value gives no QColor.
std::optional<QColor> explicitColour(std::uint32_t value);
// The palette role that stands for a system colour value, if it is one we map.
std::optional<QPalette::ColorRole> systemColourRole(std::uint32_t value);

// Sets the colour the control draws its text, or its background, in.
void setForeColour(QWidget *control, std::uint32_t value);
void setBackColour(QWidget *control, std::uint32_t value);

} // namespace quistel
