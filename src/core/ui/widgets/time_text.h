#pragma once

#include <string>

namespace gh {

// The two largest units of the seconds that are left, such as "2d 5h"; under a minute, the seconds alone.
std::string CountdownText(int left);
// The largest unit alone, as a timed reward shows it.
std::string DurationText(int seconds);

}  // namespace gh
