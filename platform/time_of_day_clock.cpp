// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "time_of_day_clock.h"

#include <QTime>

namespace quistel {

float secondsSinceMidnight(const QTime &time)
{
    // Divide in double: milliseconds of a day exceed a float's exact range.
    return static_cast<float>(time.msecsSinceStartOfDay() / 1000.0);
}

float TimeOfDayClock::secondsSinceMidnight()
{
    return quistel::secondsSinceMidnight(QTime::currentTime());
}

} // namespace quistel
