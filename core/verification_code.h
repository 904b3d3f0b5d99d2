// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// The verification code: five characters drawn from an alphabet the caller
// hands in, shown with wide spacing and checked exactly against an entry.
// Standard C++ only; text is UTF-16, as the window's controls hold it, so a
// position and a comparison mean the same here and on screen.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quistel {

class Clock;
class RandomSource;

inline constexpr int kCodeLength = 5;
inline constexpr double kPositionMultiplier = 62.0;
inline constexpr double kPositionAddend = 1.0;
inline constexpr std::u16string_view kDisplaySeparator = u"  ";

// The current code, one character text per slot; empty before the first draw.
using CodeSlots = std::array<std::u16string, kCodeLength>;

// The 1-based alphabet position that a random value r (0 <= r < 1) selects:
// floor(r * 62) + 1, formed in double precision. A value outside [0, 1)
// would land outside 1..62 and selects position 0, which holds no character.
std::int32_t positionForRandom(float r);

// The character at a 1-based position, or the empty text when the alphabet
// has no such position.
std::u16string characterAt(std::u16string_view alphabet, std::int32_t position);

class VerificationCode
{
public:
    // The clock and the random source must outlive this object.
    VerificationCode(Clock &clock, RandomSource &random);

    // Reseeds the random source from the time of day, then fills all five slots.
    void drawNewCode(std::u16string_view alphabet);
    // The slots joined by two spaces each.
    std::u16string codeDisplayText() const;
    // True when the entry is exactly the slots joined without separators.
    // Nothing is accepted before the first draw.
    bool checkEntry(std::u16string_view entry) const;

    const CodeSlots &codeSlots() const { return m_slots; }

private:
    Clock &m_clock;
    RandomSource &m_random;
    CodeSlots m_slots;
    bool m_drawn = false;
};

} // namespace quistel
