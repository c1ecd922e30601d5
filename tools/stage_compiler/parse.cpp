/*
 * Turns the text of a stage into a Plan. SplitLines cuts the source into numbered lines of words;
 * the Parser then takes each unindented line as a heading and hands it to the reader for that
 * heading, which may also take the indented rows below as a picture. Layers, gravity, warps and
 * the like always go to the latest map. Any mistake is thrown as a StageSourceError with the line
 * being read. What the source leaves open is only noted as a Choice, not worked out here.
 */
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <span>
#include <sstream>

#include "tools/stage_compiler/stage_plan.h"

namespace gh::bake::stage {
namespace {

// A letter's position is the number of its colour and has to agree with the targets in kGoalKinds.
constexpr std::string_view kColourLetters = "rygbpo";
// The position is cast to JewelKind. The space in front stands for a jewel without a mark.
constexpr std::string_view kSpecialMarks = " -|*";
// The arrows and the direction names below share the order of Direction, as a position in either
// is cast to it.
constexpr std::string_view kArrows = "v<^>";
constexpr std::string_view kDirectionNames[] = {"down", "left", "up", "right"};
constexpr int kUsualWeight = 16;
constexpr int kLargestByte = 255;
constexpr std::size_t kMostGoals = 4;

// The colours have to stay in front and in order: ReadColours searches just the first entries, one
// for each weight, and uses the target as an index.
constexpr GoalKind kGoalKinds[] = {
    {"red", 2, Jewel, true, 0},     {"yellow", 2, Jewel, true, 1},
    {"green", 2, Jewel, true, 2},   {"blue", 2, Jewel, true, 3},
    {"purple", 2, Jewel, true, 4},  {"orange", 2, Jewel, true, 5},
    {"line", 2, Jewel, true, 6},    {"bomb", 2, Jewel, true, 7},
    {"rainbow", 2, Jewel, true, 8}, {"grass", 3, Grass, false},
    {"spoon", 4, Spoon, false},     {"lamp", 5, Lamp, true},
    {"carpet", 6, Carpet, false},   {"can", 7, Can, false},
    {"tile", 8, Ceramic, false},    {"box", 9, Box, false},
    {"teddy", 10, TeddyBear, true}, {"post", 11, PostBox, true},
    {"stone", 12, Stone, false},    {"fridge", 13, Refrigerator, true},
};

// Where a symbol may be written: Middle comes first in a map's cell, while the others follow a
// plus sign or stand in a picture of their own.
enum class Layer { Middle, Under, Over };

struct Symbol {
    char letter;
    Layer layer;
    Thing thing;
    int mostHits = 1;
};

// Case matters: C is a can and c a carpet. The hits are limited by the bits that PutCell has for a
// level, so 8 hits fill three bits and 4 hits fill two.
constexpr Symbol kSymbols[] = {
    {'B', Layer::Middle, Box, 8},       {'S', Layer::Middle, Stone, 4}, {'T', Layer::Middle, TeddyBear, 2},
    {'C', Layer::Middle, Can},          {'W', Layer::Middle, TrashCan}, {'P', Layer::Middle, PostBox},
    {'F', Layer::Middle, Refrigerator}, {'L', Layer::Middle, Lamp},     {'U', Layer::Middle, Spoon},
    {'g', Layer::Under, Grass, 8},      {'c', Layer::Under, Carpet},    {'t', Layer::Under, Ceramic},
    {'i', Layer::Over, Ice, 8},         {'x', Layer::Over, Chain, 4},
};

struct Line {
    int number;
    bool isIndented;
    std::vector<std::string> words;
};

std::vector<Line> SplitLines(std::string_view source) {
    std::vector<Line> lines;
    std::istringstream stream{std::string(source)};
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        // Without a comment `find` gives npos, and the whole line is kept.
        text = text.substr(0, text.find("//"));
        std::ranges::replace(text, ',', ' ');
        // The number goes up for blank lines too, though they are dropped, so that errors name the
        // line as the source counts it.
        Line line{++number, text.starts_with(' ') || text.starts_with('\t'), {}};
        std::istringstream words(text);
        for (std::string word; words >> word;) line.words.push_back(word);
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

// Reads a source once, from front to back. `_next` is the line to be taken next, while `_line` is
// the one that errors name.
class Parser {
public:
    explicit Parser(std::string_view source) : _lines(SplitLines(source)) {}

    Plan Parse() {
        while (_next < _lines.size()) {
            const Line& line = _lines[_next++];
            _line = line.number;
            // TakeRows has already passed over the rows that belong to a picture, so an indented
            // line met here is a stray one.
            if (line.isIndented) Fail("this row belongs to no picture");
            ReadEntry(line.words.front(), std::span(line.words).subspan(1));
        }
        // These checks wait until the end because the entries may come in any order, except that
        // layers follow their map.
        if (_plan.title.empty()) Fail("the stage has no title");
        if (_plan.moves == 0) Fail("the stage has no moves");
        if (_plan.goals.empty()) Fail("the stage has no goals");
        if (_plan.maps.empty()) Fail("the stage has no map");
        return std::move(_plan);
    }

private:
    using Words = std::span<const std::string>;
    using CellReader = std::function<void(int key, Cell&, std::string_view word)>;

    // Being noreturn, it lets callers use a search result right after the check, with no branch
    // for the failure.
    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        throw StageSourceError{_line, fmt::format(format, std::forward<Args>(args)...)};
    }

    int Number(std::string_view word, int least, int most) const {
        int value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The number has to fill the word: `12x`, an empty word and a value too large for an int
        // are all refused.
        if (error != std::errc() || end != word.data() + word.size() || value < least || value > most) {
            Fail("'{}' is not a number from {} to {}", word, least, most);
        }
        return value;
    }

    // The one word after a heading, or empty.
    std::string_view OneWord(Words words) const {
        if (words.size() > 1) Fail("unexpected '{}'", words[1]);
        return words.empty() ? std::string_view() : words.front();
    }

    Direction DirectionNamed(std::string_view word) const {
        const auto* found = std::ranges::find(kDirectionNames, word);
        if (found == std::end(kDirectionNames)) Fail("'{}' is not a direction", word);
        return static_cast<Direction>(found - kDirectionNames);
    }

    void ReadEntry(std::string_view heading, Words words) {
        if (heading == "title") return ReadTitle(words);
        // The least is 1, so 0 moves can tell Parse that the entry is absent. The most is what
        // fits the single byte written for it.
        if (heading == "moves") return void(_plan.moves = Number(OneWord(words), 1, kLargestByte));
        if (heading == "colours") return ReadColours(words);
        if (heading == "goals") return ReadGoals(words);
        if (heading == "drops") return ReadDrops(words);
        if (heading == "map") return ReadMap(OneWord(words));
        if (heading == "under") return ReadLayer(Layer::Under, OneWord(words));
        if (heading == "over") return ReadLayer(Layer::Over, OneWord(words));
        if (heading == "gravity") return ReadGravity(OneWord(words));
        if (heading == "warps") return ReadPairs(CellType::Warp);
        if (heading == "links") return ReadPairs(CellType::Link);
        if (heading == "spawners") return ReadSpawners(OneWord(words));
        if (heading == "exits") return ReadExits(OneWord(words));
        if (heading == "flow") return ReadFlow(OneWord(words));
        Fail("unknown heading '{}' (the rows of a picture are indented)", heading);
    }

    void ReadTitle(Words words) {
        _plan.title.clear();
        // Words are joined again with single spaces, so commas and wider gaps in the source are
        // lost.
        for (const std::string& word : words) _plan.title += word + ' ';
    }

    void ReadColours(Words words) {
        // Colours that the entry does not name keep the weight 0 and are not drawn.
        _plan.weights = {};
        const auto colours = std::span(kGoalKinds).first(_plan.weights.size());
        // A lone character is a count: `4` gives red, yellow, green and blue the usual weight of
        // 16.
        if (words.size() == 1 && words.front().size() == 1) {
            std::fill_n(_plan.weights.begin(), Number(words.front(), 2, 5), kUsualWeight);
            return;
        }
        for (const std::string_view word : words) {
            // With `red:32 blue`, red gets 32, blue the usual 16 and the others 0.
            const std::size_t colon = word.find(':');
            const auto colour = std::ranges::find(colours, word.substr(0, colon), &GoalKind::name);
            if (colour == colours.end()) Fail("'{}' is not a colour that can fall", word);
            _plan.weights[colour->target] =
                colon == word.npos ? kUsualWeight : Number(word.substr(colon + 1), 1, kLargestByte);
        }
    }

    void ReadGoals(Words words) {
        _plan.goals.clear();
        // Kept for CheckGoals and SettleDrop, which find faults with the goals after parsing is
        // over.
        _plan.goalsLine = _line;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const auto* kind = std::ranges::find(kGoalKinds, words[i], &GoalKind::name);
            if (kind == std::end(kGoalKinds)) Fail("'{}' is not a goal", words[i]);
            // The index moves on to the number only for a kind that takes one. `red 20 grass` thus
            // gives red with 20 and grass with 0.
            if (kind->takesNumber && ++i == words.size()) Fail("the goal '{}' needs a number", kind->name);
            _plan.goals.push_back({*kind, kind->takesNumber ? Number(words[i], 1, 999'999) : 0});
        }
        if (_plan.goals.size() > kMostGoals) Fail("a stage has at most {} goals", kMostGoals);
    }

    void ReadDrops(Words words) {
        const std::string_view word = OneWord(words);
        const std::size_t colon = word.find(':');
        const std::string_view name = word.substr(0, colon);
        if (name != "lamp" && name != "teddy" && name != "teddy2") Fail("'{}' cannot be dropped", name);
        // A level is one less than the hits, so `teddy2` has level 1. Without a colon the weight
        // stays as Drop sets it.
        _plan.drop = Drop{name == "lamp" ? Lamp : TeddyBear, name == "teddy2" ? 1 : 0};
        if (colon != word.npos) _plan.drop->weight = Number(word.substr(colon + 1), 1, kLargestByte);
    }

    Map& CurrentMap() {
        if (_plan.maps.empty()) Fail("a layer must follow its map");
        return _plan.maps.back();
    }

    // The result is a view into `_lines` and holds at least one row, which ReadMap relies on when
    // it measures the first. `_next` ends up on the line after the picture.
    std::span<const Line> TakeRows() {
        const std::size_t first = _next;
        while (_next < _lines.size() && _lines[_next].isIndented) ++_next;
        if (first == _next) Fail("a picture must follow, with its rows indented");
        return std::span(_lines).subspan(first, _next - first);
    }

    void ReadRows(std::span<const Line> rows, const CellReader& read) {
        Map& map = CurrentMap();
        if (std::ssize(rows) != map.height)
            Fail("the picture has {} rows, its map {}", rows.size(), map.height);
        // The top row is written first but has the highest y: three rows get 2, 1 and 0. A small
        // map thus lies in the corner of the grid where x and y are 0.
        int y = map.height;
        for (const Line& row : rows) {
            // From here on errors name the row and not the heading.
            _line = row.number;
            --y;
            if (std::ssize(row.words) != map.width)
                Fail("the row has {} cells, not {}", row.words.size(), map.width);
            for (int x = 0; x < map.width; ++x) read(x + kSide * y, map.cells[x + kSide * y], row.words[x]);
        }
    }

    // Hands over the marks of a layer's picture, or `everywhere` for each cell when that is given.
    void ReadMarks(std::string_view everywhere, const CellReader& read) {
        if (!everywhere.empty()) {
            for (int key = 0; key < kCells; ++key) {
                if (Cell& cell = CurrentMap().cells[key]; cell.isOnBoard) read(key, cell, everywhere);
            }
            return;
        }
        ReadRows(TakeRows(), [&](int key, Cell& cell, std::string_view word) {
            // Both signs mean no mark, so a layer can repeat the holes of its map. In the map
            // itself a dot is a jewel of any colour.
            if (word == "." || word == "#") return;
            if (!cell.isOnBoard) Fail("'{}' lies on a hole", word);
            read(key, cell, word);
        });
    }

    void ReadMap(std::string_view side) {
        if (_plan.maps.size() == kLargestByte) Fail("too many maps");
        Map& map = _plan.maps.emplace_back();
        map.line = _line;
        if (!side.empty()) map.fromPrevious = DirectionNamed(side);
        const std::span<const Line> rows = TakeRows();
        map.height = static_cast<int>(rows.size());
        map.width = static_cast<int>(rows.front().words.size());
        // This has to come before ReadRows, which would otherwise compute keys beyond the grid.
        if (map.width > kSide || map.height > kSide) Fail("a map is at most {0} by {0}", kSide);
        ReadRows(rows, [this](int, Cell& cell, std::string_view word) { ReadCell(cell, word); });
    }

    // `B2+g+i3` is a box of two hits with grass under it and ice of three hits over it, stored as
    // levels 1, 0 and 2. A lone `_` is a cell with nothing in it.
    void ReadCell(Cell& cell, std::string_view word) {
        if (word == "#") return;
        cell.isOnBoard = true;
        std::size_t plus = word.find('+');
        const std::string_view middle = word.substr(0, plus);
        // Jewels are tried first, so `g` here is a green jewel, whereas after a plus it is grass.
        if (middle != "_" && !ReadJewel(cell, middle)) Place(cell, middle, {Layer::Middle});
        while (plus != word.npos) {
            word.remove_prefix(plus + 1);
            plus = word.find('+');
            Place(cell, word.substr(0, plus), {Layer::Under, Layer::Over});
        }
    }

    static bool ReadJewel(Cell& cell, std::string_view word) {
        if (word == "@") {
            cell.jewelKind = Rainbow;
            cell.levels[Jewel] = 0;
            return true;
        }
        if (word.empty() || word.size() > 2) return false;
        const std::size_t colour = word[0] == '.' ? kAnyColour : kColourLetters.find(word[0]);
        const std::size_t kind = kSpecialMarks.find(word.size() == 2 ? word[1] : ' ');
        // False is no error: `B2` is no jewel, and ReadCell then looks it up among the symbols.
        if (colour == word.npos || kind == word.npos) return false;
        cell.jewelKind = static_cast<JewelKind>(kind);
        cell.levels[Jewel] = static_cast<int>(colour);
        return true;
    }

    void Place(Cell& cell, std::string_view word, std::initializer_list<Layer> layers) const {
        const auto* symbol = std::ranges::find_if(kSymbols, [&](const Symbol& s) {
            return word.starts_with(s.letter) && std::ranges::count(layers, s.layer) > 0;
        });
        if (symbol == std::end(kSymbols)) Fail("'{}' means nothing here", word);
        // `B` and `B1` both give level 0, and `B3` gives 2. For a thing with one hit, such as a
        // lamp, `L2` is refused.
        cell.levels[symbol->thing] = word.size() == 1 ? 0 : Number(word.substr(1), 1, symbol->mostHits) - 1;
    }

    void ReadLayer(Layer layer, std::string_view everywhere) {
        ReadMarks(everywhere, [&](int, Cell& cell, std::string_view word) { Place(cell, word, {layer}); });
    }

    void ReadGravity(std::string_view name) {
        // A name is turned into its arrow, so that both forms pass through the same reader.
        const std::string_view everywhere = name.empty() ? name : kArrows.substr(DirectionNamed(name), 1);
        ReadMarks(everywhere, [this](int, Cell& cell, std::string_view word) {
            // The length is tested too, because `<^` would be found as a part of kArrows.
            if (word.size() != 1 || kArrows.find(word) == word.npos) Fail("'{}' is not one of v < ^ >", word);
            cell.gravity = static_cast<Direction>(kArrows.find(word));
        });
    }

    // A capital marks the way in and its small letter the way out: the cell with `A` leads to the
    // one with `a`. A cell may hold several letters, so `aB` ends one pair and starts the next.
    void ReadPairs(CellType type) {
        std::map<char, int> ends;
        ReadMarks({}, [&](int key, Cell&, std::string_view word) {
            for (const char letter : word) {
                if (!std::isalpha(static_cast<unsigned char>(letter))) Fail("'{}' is not a letter", word);
                if (!ends.emplace(letter, key).second) Fail("'{}' is used twice", letter);
            }
        });
        for (const auto [letter, key] : ends) {
            const bool goesIn = std::isupper(letter);
            const auto other =
                ends.find(static_cast<char>(goesIn ? std::tolower(letter) : std::toupper(letter)));
            // Both cases go through this test, so a small letter without its capital is refused as
            // well.
            if (other == ends.end()) Fail("'{}' has no other end", letter);
            if (!goesIn) continue;
            // `AB` in one cell fails here at the second capital, before the first `leadsTo` could
            // be overwritten.
            SetType(CurrentMap().cells[key], type);
            CurrentMap().cells[key].leadsTo = other->second;
        }
    }

    void SetType(Cell& cell, CellType type) const {
        if (cell.type != CellType::Ordinary) Fail("a cell has only one way out: a warp, a link or an exit");
        cell.type = type;
    }

    // A layer that is derived unless the source says "none" or draws it.
    Choice ReadChoice(std::string_view word, const CellReader& read) {
        if (word.empty())
            ReadMarks({}, read);
        else if (word != "none")
            Fail("unexpected '{}'", word);
        // "none" counts as a picture without marks, which keeps CompleteMap from deriving the
        // layer.
        return Choice::Drawn;
    }

    void ExpectStar(std::string_view word) const {
        if (word != "*") Fail("mark a cell with *, not '{}'", word);
    }

    void ReadSpawners(std::string_view how) {
        const auto mark = [this](int, Cell& cell, std::string_view word) {
            ExpectStar(word);
            cell.isSpawner = true;
        };
        // Outer needs no picture, as CompleteMap finds those spawners once the whole map is known.
        CurrentMap().spawners = how == "outer" ? Choice::Outer : ReadChoice(how, mark);
    }

    void ReadExits(std::string_view how) {
        CurrentMap().exits = ReadChoice(how, [this](int, Cell& cell, std::string_view word) {
            ExpectStar(word);
            SetType(cell, CellType::Exit);
        });
    }

    void ReadFlow(std::string_view how) {
        CurrentMap().flow = ReadChoice(how, [this](int, Cell& cell, std::string_view word) {
            cell.flowGroup = Number(word, 1, kLargestByte);
        });
    }

    // Unchanged after construction, since the spans and views handed about while parsing point
    // into it.
    std::vector<Line> _lines;
    std::size_t _next = 0;
    // Starts at 1 so that an empty source still has a line to blame.
    int _line = 1;
    Plan _plan;
};

}  // namespace

Plan ParseStage(std::string_view source) {
    return Parser(source).Parse();
}

}  // namespace gh::bake::stage
