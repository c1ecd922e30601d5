#pragma once

#include <set>
#include <string>

#include "engine/scene/node.h"

namespace gh {

class Text;

// Looks for texts of the current language that leave their boxes or shrink too far.
class Proofreader {
public:
    // Every text of the world, hidden ones too, and whatever else the game may write in the same boxes.
    void ReadEverything();

    // A line for each box and wording.
    const std::set<std::string>& Faults() const { return _faults; }
    bool HasRead(int id) const;

private:
    void Read(Text& box);
    void Try(Text& box, const std::string& wording);

    std::set<std::string> _tried;
    std::set<std::string> _wordings;
    std::set<std::string> _faults;
};

}  // namespace gh
