/*
 * Converts between the game's clock, the device's clock and local calendar time.
 */
#include "services/device/device_time.h"

#include "core/game/game_manager.h"

namespace gh {

std::int64_t DeviceNow() {
    return static_cast<std::int64_t>(World::Current().DeviceTime());
}

std::int64_t DeviceTimeOf(int gameTime) {
    // With the game clock at 1000 and the device at 1300, game time 1600 gives 1300 + 1600 - 1000
    // = 1900.
    return DeviceNow() + gameTime - GameManager::Instance().UnixTime();
}

std::tm LocalCalendar(std::int64_t unixTime) {
    const std::time_t time = unixTime;
    std::tm calendar{};
    ::localtime_r(&time, &calendar);
    return calendar;
}

std::int64_t LocalHour(int daysFromToday, int hour) {
    std::tm calendar = LocalCalendar(DeviceNow());
    calendar.tm_mday += daysFromToday;
    calendar.tm_hour = hour;
    calendar.tm_min = calendar.tm_sec = 0;
    // Makes mktime work out daylight saving for the target day instead of keeping today's. It also
    // carries a day such as 32 into the next month.
    calendar.tm_isdst = -1;
    return std::mktime(&calendar);
}

}  // namespace gh
