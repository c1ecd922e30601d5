/*
 * Works out the names that the board can ask for, from lists in the code, a template, a table and
 * the enums, and reports those that nothing defines. Sprites and sounds are looked up among the
 * names that the bake's steps defined, so these checks must run after the steps; effects are
 * looked up in the template files themselves. A fault is reported and the loop goes on, so one run
 * tells of many.
 */
#include "tools/bake/board_check.h"

#include <fmt/format.h>

#include "core/constants/effect_types.h"
#include "core/constants/enums.h"
#include "engine/base/numbers.h"

namespace gh::bake {
namespace {

// Counted among the lines that ReadLines keeps, so blank lines and comments above or between the
// headers do not matter.
constexpr std::size_t kHeaderRows = 2;
constexpr std::size_t kSpriteColumn = 10;
constexpr std::size_t kHintColumn = 11;

// As many as a stage file can ask for, or as a tile has ways of joining its neighbours.
int PicturesOf(QelGOType kind) {
    switch (kind) {
        case QelGOType::Puzzle:
        case QelGOType::Transverse:
        case QelGOType::Length:
        case QelGOType::Bomb:
        case QelGOType::Rainbow: return 6;
        case QelGOType::Carpet:
        case QelGOType::Ceramic: return 16;
        case QelGOType::Box:
        case QelGOType::Grass:
        case QelGOType::Ice: return 8;
        case QelGOType::Chain:
        case QelGOType::Stone: return 4;
        case QelGOType::TeddyBear:
        case QelGOType::PostBox: return 2;
        // The table's number is cast without a range check, so a number outside the enum lands
        // here as well.
        default: return 1;
    }
}

// A sprite name in which {0} stands for a number from 0 to pictures - 1.
struct Family {
    std::string_view pattern;
    int pictures;
};
constexpr Family kNamedInCode[] = {
    {"frame{0}", 16}, {"mask{0}", 16}, {"cell{0}", 2}, {"warp_b_{0}", 4}, {"warp_p_{0}", 4},
};

// {"warp_b_{0}", 4} requires block/warp_b_0 to block/warp_b_3. A pattern without a slot asks for
// the same name each time, which gives one fault at most, because the bake keeps its faults in a
// set. The word "null" in a table cell means no picture.
void RequireFamily(Bake& bake, const Family& family, const Place& place) {
    if (family.pattern == "null") return;
    constexpr std::string_view kSlot = "{0}";
    const std::size_t slot = family.pattern.find(kSlot);
    for (int i = 0; i < family.pictures; ++i) {
        std::string name(family.pattern);
        if (slot != name.npos) name.replace(slot, kSlot.size(), std::to_string(i));
        bake.Require(NameKind::Sprite, "block/" + name, place);
    }
}

// The registry lists each goal's pictures on a line, as name=[first second].
void RequireGoalPictures(Bake& bake) {
    constexpr std::string_view kOpening = " name=[";
    for (const auto& [place, text] : ReadLines(bake.Content() / "templates/Core/run_wide.tpl", "//")) {
        const std::size_t opening = text.find(kOpening);
        if (opening == text.npos) continue;
        const std::string_view list = std::string_view(text).substr(opening + kOpening.size());
        for (const std::string_view name : Split(list.substr(0, list.find(']')), ' '))
            RequireFamily(bake, {name, 1}, place);
    }
}

// A template's name stands at the very start of its line.
std::set<std::string, std::less<>> TemplatesIn(const fs::path& folder) {
    // std::less<> lets the set be searched with a string_view, without building a string.
    std::set<std::string, std::less<>> names;
    for (const fs::path& file : FilesBelow(folder, ".tpl")) {
        // FilesBelow goes down into subfolders, whose templates do not count here.
        if (file.parent_path() != folder) continue;
        const std::string text = ReadFile(file);
        // A line without a colon is added whole, and an indented one with its indent. Such extra
        // entries do no harm, since the set is only asked whether it holds a given name.
        for (const std::string_view line : Split(text, '\n')) names.emplace(line.substr(0, line.find(':')));
    }
    return names;
}

}  // namespace

void CheckBoardSprites(Bake& bake) {
    for (const Family& family : kNamedInCode) RequireFamily(bake, family, {bake.Content() / "art/block"});
    RequireGoalPictures(bake);

    const std::vector<SourceLine> rows = ReadLines(bake.Content() / "tables/QelGO.csv");
    for (std::size_t i = kHeaderRows; i < rows.size(); ++i) {
        const std::vector<std::string_view> cells = Split(rows[i].text, ',');
        // The count is tested first, because a row needs 12 cells before column 11 may be read. A
        // short row and an unreadable number end in the same report.
        const std::optional<int> kind = cells.size() > kHintColumn ? ParseInt(cells[0]) : std::nullopt;
        if (!kind) {
            bake.Report(rows[i].place, "expected a kind's number and eleven more cells");
            continue;
        }
        for (const std::size_t column : {kSpriteColumn, kHintColumn})
            RequireFamily(bake, {cells[column], PicturesOf(static_cast<QelGOType>(*kind))}, rows[i].place);
    }
}

void CheckBoardEffects(Bake& bake) {
    const fs::path folder = bake.Content() / "templates/Effects";
    const auto templates = TemplatesIn(folder);
    // Relies on the kinds being numbered from 0 without gaps, with Cnt after the last.
    for (int kind = 0; kind < ToInt(AnimationType::Cnt); ++kind) {
        const std::string_view name = NameOf(static_cast<AnimationType>(kind));
        if (!templates.contains(name)) bake.Report({folder}, fmt::format("there is no effect {}", name));
    }
}

void CheckBoardSounds(Bake& bake) {
    for (int kind = 0; kind < kSoundTypeCount; ++kind) {
        bake.Require(NameKind::Clip, fmt::format("board/{}", NameOf(static_cast<SoundType>(kind))),
                     {bake.Content() / "audio/board"});
    }
}

}  // namespace gh::bake
