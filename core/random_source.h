// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace quistel {

// A uniform pseudo-random source that can be reseeded.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // Mixes the seed into the source; the values that follow depend on it.
    virtual void reseed(float seed) = 0;
    // A value r with 0 <= r < 1.
    virtual float next() = 0;
};

// SplitMix64, with the top 24 bits of each output scaled by 2^-24 so that
// the float is exact and never reaches 1. Reseeding mixes the seed into the
// state rather than replacing it, so two draws seeded from the same clock
// tick still differ.
class SplitMixRandom final : public RandomSource
{
public:
    explicit SplitMixRandom(std::uint64_t state = 0x5155495354454cULL) : m_state(state) {}

    void reseed(float seed) override;
    float next() override;

private:
    std::uint64_t m_state;
};

} // namespace quistel
