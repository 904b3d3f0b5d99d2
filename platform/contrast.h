// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// Text kept legible on the colours a control draws on.

#include <QColor>
#include <QPalette>

class QWidget;

namespace quistel {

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

} // namespace quistel
