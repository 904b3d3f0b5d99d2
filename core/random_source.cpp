// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "random_source.h"

#include <bit>

namespace quistel {

namespace {

constexpr std::uint64_t kGoldenGamma = 0x9e3779b97f4a7c15ULL;

constexpr std::uint64_t mix64(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

void SplitMixRandom::reseed(float seed)
{
    // Any float, NaN and infinities included, is a valid seed: only its bits count.
    const auto bits = static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(seed));
    m_state = mix64(m_state ^ (bits * kGoldenGamma));
}

float SplitMixRandom::next()
{
    m_state += kGoldenGamma;
    const std::uint64_t top24 = mix64(m_state) >> 40;
    return static_cast<float>(top24) * 0x1p-24f;
}

} // namespace quistel
