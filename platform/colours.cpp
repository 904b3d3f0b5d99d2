// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "colours.h"

#include <QWidget>

namespace quistel {

namespace {

// A colour of its own goes into the palette under the control's role; a
// role switches the control to it.
void setColour(QWidget *control, const Colour &colour, QPalette::ColorRole role,
               void (QWidget::*setRole)(QPalette::ColorRole))
{
    if (const auto *own = std::get_if<QColor>(&colour)) {
        QPalette palette = control->palette();
        palette.setColor(role, *own);
        control->setPalette(palette);
    } else {
        (control->*setRole)(std::get<QPalette::ColorRole>(colour));
    }
}

} // namespace

void setForeColour(QWidget *control, const Colour &colour)
{
    setColour(control, colour, control->foregroundRole(), &QWidget::setForegroundRole);
}

void setBackColour(QWidget *control, const Colour &colour)
{
    control->setAutoFillBackground(true);
    setColour(control, colour, control->backgroundRole(), &QWidget::setBackgroundRole);
}

} // namespace quistel
