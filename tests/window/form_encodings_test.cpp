// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// The definition's values as the window system writes them, in Qt's types.

#include "form_encodings.h"

#include <gtest/gtest.h>

namespace quistel {
namespace {

TEST(FormEncodings, StyleBitsBecomeIconDirectionAndAlignment)
{
    constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignAbsolute;
    const struct
    {
        const char *name = nullptr;
        std::uint32_t bits = 0;
        BoxStyle style;
    } rows[] = {
        {"plain", 0, {}},
        {"exclamation, as the Error box", 48, {QMessageBox::Warning}},
        {"information, as the Good box", 64, {QMessageBox::Information}},
        {"an icon the window does not use", 0x10, {}},
        {"right to left", 0x100000, {QMessageBox::NoIcon, Qt::RightToLeft}},
        {"right-aligned", 0x80000, {QMessageBox::NoIcon, Qt::LeftToRight, kRight}},
        {"both, as the About box", 0x180000, {QMessageBox::NoIcon, Qt::RightToLeft, kRight}},
        {"exclamation, right to left and right-aligned",
         48 | 0x180000,
         {QMessageBox::Warning, Qt::RightToLeft, kRight}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const BoxStyle style = boxStyle(row.bits);
        EXPECT_EQ(style.icon, row.style.icon);
        EXPECT_EQ(style.direction, row.style.direction);
        EXPECT_EQ(style.alignment, row.style.alignment);
    }
}

TEST(FormEncodings, ColourValuesBecomeColoursOrPaletteRoles)
{
    const struct
    {
        const char *name = nullptr;
        std::uint32_t value = 0;
        Colour colour;
    } rows[] = {
        {"pure red is the low byte", 0x000000FF, QColor(255, 0, 0)},
        {"the window colour", 0x00C0E0FF, QColor(255, 224, 192)},
        {"pure blue is the third byte", 0x00FF0000, QColor(0, 0, 255)},
        {"black", 0, QColor(0, 0, 0)},
        {"system window background", 0x80000005, QPalette::Base},
        {"system window text", 0x80000008, QPalette::Text},
        {"a system colour without a role of its own", 0x80000001, QPalette::NoRole},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(colour(row.value), row.colour);
    }
}

} // namespace
} // namespace quistel
