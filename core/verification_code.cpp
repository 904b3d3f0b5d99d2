// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "verification_code.h"

#include "clock.h"
#include "random_source.h"

#include <cmath>

namespace quistel {

std::int32_t positionForRandom(float r)
{
    const double position =
        std::floor(static_cast<double>(r) * kPositionMultiplier) + kPositionAddend;
    // Guards the integer conversion against values a conforming source never gives.
    if (!(position >= 1.0 && position <= kPositionMultiplier))
        return 0;
    return static_cast<std::int32_t>(position);
}

std::u16string characterAt(std::u16string_view alphabet, std::int32_t position)
{
    if (position < 1 || static_cast<std::size_t>(position) > alphabet.size())
        return {};
    return std::u16string(alphabet.substr(static_cast<std::size_t>(position) - 1, 1));
}

VerificationCode::VerificationCode(Clock &clock, RandomSource &random)
    : m_clock(clock), m_random(random)
{
}

void VerificationCode::drawNewCode(std::u16string_view alphabet)
{
    m_random.reseed(m_clock.secondsSinceMidnight());
    for (auto &slot : m_slots)
        slot = characterAt(alphabet, positionForRandom(m_random.next()));
    m_drawn = true;
}

std::u16string VerificationCode::codeDisplayText() const
{
    std::u16string text = m_slots.front();
    for (std::size_t i = 1; i < m_slots.size(); ++i) {
        text += kDisplaySeparator;
        text += m_slots[i];
    }
    return text;
}

bool VerificationCode::checkEntry(std::u16string_view entry) const
{
    if (!m_drawn)
        return false;
    std::u16string expected;
    for (const auto &slot : m_slots)
        expected += slot;
    return entry == expected;
}

} // namespace quistel
