// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "random_source.h"
#include "verification_code.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace quistel {
namespace {

std::vector<float> take(RandomSource &random, int count)
{
    std::vector<float> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        values.push_back(random.next());
    return values;
}

TEST(SplitMixRandom, StaysInTheUnitRangeOnA24BitGrid)
{
    SplitMixRandom random(1);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 1'000'000; ++i) {
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        ASSERT_EQ(r * 0x1p24f, std::floor(r * 0x1p24f)) << r;
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // A million draws come within 1e-4 of both ends.
    EXPECT_LT(lowest, 1e-4f);
    EXPECT_GT(highest, 1.0f - 1e-4f);
}

TEST(SplitMixRandom, PositionsAreUniform)
{
    constexpr int kDraws = 620'000;
    std::array<int, 63> counts{};
    SplitMixRandom random(2024);
    for (int i = 0; i < kDraws; ++i)
        ++counts.at(static_cast<std::size_t>(positionForRandom(random.next())));

    EXPECT_EQ(counts[0], 0);
    const double expected = kDraws / 62.0;
    double chiSquare = 0.0;
    for (std::size_t p = 1; p <= 62; ++p)
        chiSquare += (counts[p] - expected) * (counts[p] - expected) / expected;
    // 61 degrees of freedom: 100.9 is the 0.1 % critical value.
    EXPECT_LT(chiSquare, 100.9);
    EXPECT_GT(chiSquare, 30.0); // far too even would mean a broken generator too
}

TEST(SplitMixRandom, SameStateAndSeedGiveTheSameSequence)
{
    SplitMixRandom a(99), b(99);
    a.reseed(37800.5f);
    b.reseed(37800.5f);
    EXPECT_EQ(take(a, 20), take(b, 20));
}

TEST(SplitMixRandom, ReseedingChangesWhatFollows)
{
    const struct
    {
        const char *name;
        float first;
        float second;
    } rows[] = {
        {"nearby seconds", 37800.5f, 37800.51f},
        {"zero and negative zero", 0.0f, -0.0f},
        {"infinities", std::numeric_limits<float>::infinity(),
         -std::numeric_limits<float>::infinity()},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        SplitMixRandom a(5), b(5);
        a.reseed(row.first);
        b.reseed(row.second);
        EXPECT_NE(take(a, 5), take(b, 5));
    }
}

TEST(SplitMixRandom, ReseedMixesRatherThanReplaces)
{
    // The same seed on two different states must not converge.
    SplitMixRandom a(1), b(2);
    a.reseed(100.0f);
    b.reseed(100.0f);
    EXPECT_NE(take(a, 5), take(b, 5));

    // Reseeding twice with one clock value leaves a different state each time.
    SplitMixRandom once(3), twice(3);
    once.reseed(100.0f);
    twice.reseed(100.0f);
    twice.reseed(100.0f);
    EXPECT_NE(take(once, 5), take(twice, 5));
}

} // namespace
} // namespace quistel
