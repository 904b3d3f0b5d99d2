#include "time_of_day_clock.h"

#include <QTime>

namespace quistel {

float TimeOfDayClock::secondsSinceMidnight()
{
    // Divide in double: milliseconds of a day exceed a float's exact range.
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay() / 1000.0);
}

} // namespace quistel
