/*
 * Floors the game clock's Unix seconds to a whole day and packs that day into one integer.
 */
#include "meta/attendance/calendar.h"

#include <chrono>

#include "core/game/game_manager.h"

namespace gh {

int Today() {
    using namespace std::chrono;
    const year_month_day date{floor<days>(sys_seconds{seconds{GameManager::Instance().UnixTime()}})};
    // Month 3 and day 7 add 307 to the year times 10000, so later days give larger numbers.
    return int{date.year()} * 10000 + static_cast<int>(unsigned{date.month()} * 100 + unsigned{date.day()});
}

}  // namespace gh
