/*
 * Turns seconds into localized text by choosing the largest unit that fits and dividing by it; a
 * countdown adds the remainder in the next smaller unit.
 */
#include "core/ui/widgets/time_text.h"

#include <algorithm>
#include <array>

#include "core/texts/xml_localization.h"

namespace gh {
namespace {

struct Unit {
    int seconds;
    TEXT_TYPE format;
};
// Must stay in descending order: LargestUnit takes the first match, and CountdownText the entry
// after it.
constexpr std::array<Unit, 4> kUnits{{{86400, TEXT_TYPE::TIME_DAY},
                                      {3600, TEXT_TYPE::TIME_HOUR},
                                      {60, TEXT_TYPE::TIME_MIN},
                                      {1, TEXT_TYPE::TIME_SEC}}};

const Unit& LargestUnit(int seconds) {
    // The search stops before the last unit, so 0 and negative numbers fall through to seconds and
    // the result can always be dereferenced.
    return *std::find_if(kUnits.begin(), kUnits.end() - 1,
                         [&](const Unit& unit) { return seconds >= unit.seconds; });
}

}  // namespace

std::string CountdownText(int left) {
    const Unit& unit = LargestUnit(left);
    if (&unit == &kUnits.back()) return DurationText(left);
    const Unit& next = *std::next(&unit);
    // 200000 seconds give 2 days, and the remaining 27200 divided by 3600 give 7 hours.
    return DurationText(left) + " " +
           XmlLocalization::Format(next.format, left % unit.seconds / next.seconds);
}

std::string DurationText(int seconds) {
    const Unit& unit = LargestUnit(seconds);
    // A negative number keeps its sign and loses whole minutes: -75 gives -15.
    return XmlLocalization::Format(unit.format, seconds < 0 ? seconds % 60 : seconds / unit.seconds);
}

}  // namespace gh
