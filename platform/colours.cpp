// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "colours.h"

#include <QWidget>

namespace quistel {

std::optional<QColor> explicitColour(std::uint32_t value)
{
    if (value & 0x80000000u)
        return std::nullopt;
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

std::optional<QPalette::ColorRole> systemColourRole(std::uint32_t value)
{
    switch (value) {
    case kSystemWindowColour: // the background of entry fields, not of dialogs
        return QPalette::Base;
    case kSystemWindowTextColour:
        return QPalette::Text;
    default:
        return std::nullopt;
    }
}

namespace {

// An explicit colour goes into the palette under the control's role; a system
// colour switches the control to the palette role that stands for it.
void setColour(QWidget *control, std::uint32_t value, QPalette::ColorRole role,
               void (QWidget::*setRole)(QPalette::ColorRole))
{
    if (const auto colour = explicitColour(value)) {
        QPalette palette = control->palette();
        palette.setColor(role, *colour);
        control->setPalette(palette);
    } else if (const auto systemRole = systemColourRole(value)) {
        (control->*setRole)(*systemRole);
    }
}

} // namespace

void setForeColour(QWidget *control, std::uint32_t value)
{
    setColour(control, value, control->foregroundRole(), &QWidget::setForegroundRole);
}

void setBackColour(QWidget *control, std::uint32_t value)
{
    control->setAutoFillBackground(true);
    setColour(control, value, control->backgroundRole(), &QWidget::setBackgroundRole);
}

} // namespace quistel
