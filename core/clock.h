// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

namespace quistel {

// The time of day as the code drawing reads it: seconds since local
// midnight, with fraction, in single precision.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual float secondsSinceMidnight() = 0;
};

} // namespace quistel
