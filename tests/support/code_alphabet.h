// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace quistel::testing {

// The code alphabet as the window defines it: lower case, capitals, then the
// digits 1 to 9 and 0 last.
inline constexpr std::u16string_view kCodeAlphabet =
    u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";

} // namespace quistel::testing
