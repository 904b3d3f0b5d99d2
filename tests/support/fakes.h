// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

// Stand-ins for the clock and the random source, so draws take chosen values.

#include "clock.h"
#include "random_source.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace quistel::testing {

class FixedClock final : public Clock
{
public:
    explicit FixedClock(float seconds = 0.0f) : value(seconds) {}
    float secondsSinceMidnight() override { return value; }
    float value;
};

// Hands out scripted values in turn (repeating the script when it runs out)
// and logs every call, reseeds with their seed.
class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(std::vector<float> script = {0.0f}) : values(std::move(script)) {}

    void reseed(float seed) override { log.push_back("reseed " + std::to_string(seed)); }
    float next() override
    {
        log.emplace_back("next");
        return values[served++ % values.size()];
    }

    std::vector<float> values;
    std::size_t served = 0;
    std::vector<std::string> log;
};

// A random value that selects the given 1-based alphabet position: the
// middle of that position's interval.
inline float randomForPosition(int position)
{
    return static_cast<float>((position - 0.5) / 62.0);
}

} // namespace quistel::testing
