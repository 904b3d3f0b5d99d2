// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// Control properties as the window system keeps them: colours written
// 0x00BBGGRR, where a value with the top bit set names a system colour,
// and multi-line text whose lines end in CR LF.

#include <QColor>
#include <QPalette>
#include <QString>
#include <cstdint>
#include <optional>

class QTextEdit;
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

// The window definition places controls in twips, units of the logical
// inch, and the form holds them as pixels at 96 dpi. Rescales the window's
// fixed size and its controls' geometry to the logical dpi the window has,
// so that they grow with the fonts (281 x 271 at 120 dpi). At 96 dpi nothing
// changes.
void scaleToLogicalDpi(QWidget *window);
// The same for a given horizontal and vertical dpi.
void scaleToDpi(QWidget *window, double dpiX, double dpiY);

// WCAG's contrast ratio of two colours, 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);
// The text colour to draw on a background: the preferred one where it
// contrasts by at least 4.5 : 1, else black or white, whichever contrasts more.
QColor legibleTextOn(const QColor &background, const QColor &preferred);
// Where a control's background role holds a fixed colour, makes its text role
// legible on it in the active and inactive groups, starting again from the
// theme's colour at every call, so it can follow a change of theme. The
// disabled group keeps the theme's dimmed colour.
void keepTextLegible(QWidget *control, QPalette::ColorRole background, QPalette::ColorRole text);

// The whole text of a multi-line text box, every line ended by CR LF as it
// was defined: the box itself holds paragraphs, not line-end characters.
QString wholeText(const QTextEdit *textBox);

} // namespace quistel
