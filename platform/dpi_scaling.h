// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// The window's fixed geometry at the logical dpi it is shown at.

class QWidget;

namespace quistel {

// The window definition places controls in twips, units of the logical
// inch, and the form holds them as pixels at 96 dpi. Rescales the window's
// fixed size and its controls' geometry to the logical dpi the window has,
// so that they grow with the fonts (281 x 271 at 120 dpi). At 96 dpi nothing
// changes.
void scaleToLogicalDpi(QWidget *window);

} // namespace quistel
