#include "tests/journeys/languages/proofreader.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/texts/xml_localization.h"
#include "core/ui/localize/text_localize.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"

namespace gh {
namespace {

// Small print may not go below the first, nor any text below that share of the size it was designed for.
constexpr float kSmallestSize = 18;
constexpr float kSmallestShare = 0.6f;

std::vector<int> Ids(int first, int last) {
    std::vector<int> ids(static_cast<std::size_t>(last - first + 1));
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

// A box that is seen with one text of a row may be given any other.
const std::vector<int> kAlternatives[] = {
    Ids(6100, 6599),  // what is said in the stories
    Ids(6001, 6005),  // by whom
    Ids(5001, 5005),  // rooms
    Ids(2, 5),        // items
    Ids(6, 9),        // what they do
    Ids(71, 73),      // what boosters do
    Ids(2010, 2015),  // the shop's packs
    Ids(2020, 2023),  // timed offers
    Ids(2302, 2304),  // tips
    Ids(384, 386),    // how the events stand after a win
    {57, 2024},       // safe boxes
    {64, 65, 123},    // the ranking's prizes
    {75, 352},        // a pass that is bought
    {136, 356, 357},  // alerts
};

// Boxes that stay empty until something happens, by the end of their paths.
const std::pair<std::string_view, std::vector<int>> kLaterTexts[] = {
    {"/Prompt", {30, 403}},
    {"/Alert/Bubble/Text", {33, 34, 35}},
    {"/Race/Face/Time/Value", {31, 32}},
    {"/Safebox/Face/Time/Value", {56}},
    {"/Gift/Panel/Paper/Message", {238, 239}},
    {"/Gift/Panel/Footer/Ok/Face/Label", {74, 99}},
    {"/Question", {395}},
    {"/Notice/Panel/Paper/Message", Ids(2200, 2205)},
    {"/StartHeading", {77, 78}},
};

// As the game would write it, with values as long as they usually get.
std::string Wording(int id) {
    const std::string title = XmlLocalization::GetValue(TEXT_TYPE::GAME_TITLE);
    switch (id) {
        case 33:
        case 34: return XmlLocalization::Format(id, "Hazelnut");
        case 31:
        case 35: return XmlLocalization::Format(id, 3);
        case 64: return XmlLocalization::Format(id, 100);
        case 395: return XmlLocalization::Format(id, XmlLocalization::GetValue(68));
        default: return XmlLocalization::Format(id, 2027, 12, 28, title);
    }
}

// Whether `shown` is that text, with any values for its placeholders.
bool IsWordingOf(int id, std::string_view shown) {
    const std::string whole = XmlLocalization::GetValue(id);
    std::string_view pattern = whole;
    std::size_t hole = pattern.find('{');
    if (hole == pattern.npos) return !pattern.empty() && shown == pattern;
    if (!shown.starts_with(pattern.substr(0, hole))) return false;
    for (; hole != pattern.npos; hole = pattern.find('{')) {
        const std::size_t at = shown.find(pattern.substr(0, hole));
        if (at == shown.npos) return false;
        shown.remove_prefix(at + hole);
        pattern.remove_prefix(hole + 3);
    }
    return shown.ends_with(pattern);
}

}  // namespace

void Proofreader::ReadEverything() {
    for (const Ref<Text>& box : World::Current().Root().GetAllInTree<Text>()) Read(*box);
}

bool Proofreader::HasRead(int id) const {
    return std::ranges::any_of(_wordings, [id](const std::string& shown) { return IsWordingOf(id, shown); });
}

void Proofreader::Read(Text& box) {
    const std::string shown = box.GetText();
    const std::string path = box.GetNode().Path();
    const Ref<TextLocalize> label = box.GetNode().Get<TextLocalize>();
    const std::string wording = shown.empty() && label ? Wording(static_cast<int>(label->Type())) : shown;
    if (!_tried.insert(path + wording).second) return;

    const auto tryAll = [&](const std::vector<int>& ids) {
        for (const int id : ids) Try(box, Wording(id));
    };
    Try(box, wording);
    for (const std::vector<int>& ids : kAlternatives) {
        if (std::ranges::any_of(ids, [&](int id) { return IsWordingOf(id, wording); })) tryAll(ids);
    }
    for (const auto& [end, ids] : kLaterTexts) {
        if (path.ends_with(end)) tryAll(ids);
    }
    box.SetText(shown);
}

void Proofreader::Try(Text& box, const std::string& wording) {
    if (wording.empty()) return;
    _wordings.insert(wording);
    box.SetText(wording);
    const float readable = std::max(std::min(kSmallestSize, box.size), box.size * kSmallestShare);
    if (box.Fits() && box.UsedSize() >= readable) return;
    _faults.insert(fmt::format("{}: \"{}\" {} at size {:.0f} of {}", box.GetNode().Path(), wording,
                               box.Fits() ? "is too small" : "does not fit", box.UsedSize(), box.size));
}

}  // namespace gh
