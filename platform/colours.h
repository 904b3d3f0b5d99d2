// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPalette>
#include <variant>

class QWidget;

namespace quistel {

// A control's colour: one of its own, or a role of the palette, which
// follows the desktop's theme (QPalette::NoRole: the control's default).
using Colour = std::variant<QColor, QPalette::ColorRole>;

// Sets the colour the control draws its text, or its background, in.
void setForeColour(QWidget *control, const Colour &colour);
void setBackColour(QWidget *control, const Colour &colour);

} // namespace quistel
