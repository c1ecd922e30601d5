/*
 * Gathers the forbidden words from the listed files when the component is created, then searches
 * names for them. Words and names both go through ToLower, which makes the match ignore case.
 */
#include "core/texts/prohibited_word.h"

#include <algorithm>

#include "core/texts/format_text.h"
#include "engine/base/numbers.h"
#include "engine/resources/resources.h"
#include "engine/template/declaration.h"

namespace gh {

void ProhibitedWord::OnCreated() {
    if (!KeepAsOnlyInstance()) return;
    for (const std::string& path : _txtChracter) {
        // A missing file counts as an empty list.
        const std::string list = ToLower(Resources::Instance().Read(path).value_or(""));
        for (const std::string_view line : Split(list, '\n')) {
            // Every name contains the empty word.
            if (const std::string_view word = Trim(line); !word.empty())
                _prohibitedCharacter.emplace_back(word);
        }
    }
}

bool ProhibitedWord::isContainedProhibiteName(std::string_view word) const {
    const std::string name = ToLower(word);
    // An entry matches anywhere in the name: "bad" also rejects "Badger".
    return std::ranges::any_of(_prohibitedCharacter,
                               [&](const std::string& entry) { return name.find(entry) != name.npos; });
}

void ProhibitedWord::Declare(Declaration<ProhibitedWord>& d) {
    d.Field("_txtChracter", &ProhibitedWord::_txtChracter);
}
GH_COMPONENT(ProhibitedWord);

}  // namespace gh
