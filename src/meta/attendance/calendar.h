#pragma once

namespace gh {

// The game clock's date in UTC, as yyyymmdd: the form in which the profile holds the last attendance.
int Today();

}  // namespace gh
