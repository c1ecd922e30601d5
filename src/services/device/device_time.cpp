#include "services/device/device_time.h"

#include "core/game/game_manager.h"

namespace gh {

std::int64_t DeviceNow() {
    return static_cast<std::int64_t>(World::Current().DeviceTime());
}

std::int64_t DeviceTimeOf(int gameTime) {
    return DeviceNow() + gameTime - GameManager::Instance().UnixTime();
}

std::tm LocalCalendar(std::int64_t unixTime) {
    const std::time_t time = unixTime;
    std::tm calendar{};
    ::localtime_r(&time, &calendar);
    return calendar;
}

}  // namespace gh
