#pragma once

#include <string>

namespace gh {

class QelCell;
class QelMap;

// In the notation of stage sources (docs/stages.md), layers inline: "r-+g2".
std::string PictureOf(const QelCell& cell);
// A line for each row from the top, out to the last column and row that have a board cell.
std::string PictureOf(const QelMap& map);

}  // namespace gh
