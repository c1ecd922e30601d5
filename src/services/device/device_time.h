#pragma once

#include <cstdint>
#include <ctime>

namespace gh {

// Unix seconds of the device's own clock.
std::int64_t DeviceNow();
// What the device's clock will read, or read, at a time of the game clock.
std::int64_t DeviceTimeOf(int gameTime);
// In the device's time zone.
std::tm LocalCalendar(std::int64_t unixTime);
// That full hour of a day so many days from today, likewise.
std::int64_t LocalHour(int daysFromToday, int hour);

}  // namespace gh
