#pragma once

#include "clock.h"

namespace quistel {

// The local wall clock.
class TimeOfDayClock final : public Clock
{
public:
    float secondsSinceMidnight() override;
};

} // namespace quistel
