// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// The wall clock: seconds since local midnight, as the code drawing reads it.

#include "time_of_day_clock.h"

#include <QTime>
#include <gtest/gtest.h>

namespace quistel {
namespace {

TEST(SecondsSinceMidnight, CountsFromLocalMidnight)
{
    const struct
    {
        const char *name = nullptr;
        QTime time;
        float seconds = 0.0f;
    } rows[] = {
        {"midnight", QTime(0, 0), 0.0f},
        {"a millisecond past", QTime(0, 0, 0, 1), 0.001f},
        {"ten in the morning", QTime(10, 0), 36000.0f},
        {"noon and a half second", QTime(12, 0, 0, 500), 43200.5f},
        {"the last millisecond of the day", QTime(23, 59, 59, 999), 86399.999f},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(secondsSinceMidnight(row.time), row.seconds);
    }
}

TEST(TimeOfDayClock, ReadsTheLocalTimeNow)
{
    TimeOfDayClock clock;
    const float before = secondsSinceMidnight(QTime::currentTime());
    const float now = clock.secondsSinceMidnight();
    const float after = secondsSinceMidnight(QTime::currentTime());
    if (after < before)
        GTEST_SKIP() << "midnight passed during the reading";
    // A float near the day's end is exact to about 8 ms.
    EXPECT_GE(now, before - 0.01f);
    EXPECT_LE(now, after + 0.01f);
}

} // namespace
} // namespace quistel
