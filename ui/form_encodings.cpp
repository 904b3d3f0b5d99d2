// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "form_encodings.h"

namespace quistel {

BoxStyle boxStyle(std::uint32_t styleBits)
{
    BoxStyle style;
    switch (styleBits & 0xF0) { // the icon's bits
    case kMbIconWarning:
        style.icon = QMessageBox::Warning;
        break;
    case kMbIconInformation:
        style.icon = QMessageBox::Information;
        break;
    default:
        break;
    }
    if (styleBits & kMbRtlReading)
        style.direction = Qt::RightToLeft;
    // Right whatever the direction of the prompt's text.
    if (styleBits & kMbRight)
        style.alignment = Qt::AlignRight | Qt::AlignAbsolute;
    return style;
}

Colour colour(std::uint32_t value)
{
    switch (value) {
    case kSystemWindowColour:
        return QPalette::Base;
    case kSystemWindowTextColour:
        return QPalette::Text;
    default:
        break;
    }
    if (value & 0x80000000u) // a system colour
        return QPalette::NoRole;
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

} // namespace quistel
