// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

#include "clock.h"

class QTime;

namespace quistel {

// Seconds since midnight of a time of day, with fraction, in single precision.
float secondsSinceMidnight(const QTime &time);

// The local wall clock.
class TimeOfDayClock final : public Clock
{
public:
    float secondsSinceMidnight() override;
};

} // namespace quistel
