#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/objects/manager.h"

namespace gh {

// The words that a nickname must not contain. The template Core/RunWide gives it its lists.
class ProhibitedWord : public Manager<ProhibitedWord> {
public:
    static void Declare(Declaration<ProhibitedWord>& d);

    // Whatever the case of its letters.
    bool isContainedProhibiteName(std::string_view word) const;

private:
    void OnCreated() override;

    std::vector<std::string> _txtChracter;  // resource paths of files with a word to a line
    std::vector<std::string> _prohibitedCharacter;
};

}  // namespace gh
