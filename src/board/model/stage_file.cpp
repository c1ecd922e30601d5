/*
 * Turns the bytes of a stage file into a StageFile, or throws a StageError that names the place.
 * StageReader walks the bytes once from front to back, and its loaders share one position, so the
 * order of their calls is the file's layout. Their reads go through Field, which checks the end of
 * the data and the value's range. Once the maps and pairs are known, LoopSearch follows gravity
 * and warps on each map to refuse closed loops.
 */
#include "board/model/stage_file.h"

#include <fmt/core.h>

#include "core/objects/bit_process.h"
#include "engine/resources/resources.h"

namespace gh {
namespace {

// Bits counts from the lowest: Bits(0b10110100, 2, 3) shifts to 0b101101 and keeps 0b101, which is
// 5.
constexpr int Bits(int byte, int first, int count) {
    return byte >> first & ((1 << count) - 1);
}

// Looks for a way, by gravity and pairs, from some cell of a map back to itself.
class LoopSearch {
public:
    LoopSearch(const StageFile& file, int map) {
        const auto& cells = file.maps[map].cells;
        for (int key = 0; key < kMapCells; ++key) {
            const CellIndex next = CellIndex::FromKey(key) + cells[key].gravity;
            // An out cell gets no way by gravity, because its objects leave by its pair. IsOnGrid
            // has to come before GetIndex, since a step over the edge has no cell to index.
            if (!cells[key].isVisible || cells[key].IsWarpTo() || !next.IsOnGrid()) continue;
            _waysOn[key].push_back(next.GetIndex());
        }
        for (const WarpPair& pair : file.pairs) {
            const int out = pair.outCell.GetIndex();
            if (pair.LiesOn(map) && cells[out].isVisible) _waysOn[out].push_back(pair.inCell.GetIndex());
        }
    }

    // Walks depth first. Meeting a cell of the current path again closes a loop; a visited cell
    // off the path has been followed to its end already. The path must be tested first, because
    // its cells are visited too. With A to B, B to C and C to B, the search from A says true
    // though A itself is outside the loop.
    bool LeadsIntoLoop(int key) {
        if (_onPath[key]) return true;
        if (_visited[key]) return false;
        _visited[key] = _onPath[key] = true;
        for (const int next : _waysOn[key]) {
            if (LeadsIntoLoop(next)) return true;
        }
        // Without this, two ways that merely meet in one cell would pass for a loop.
        _onPath[key] = false;
        return false;
    }

private:
    std::array<std::vector<int>, kMapCells> _waysOn;
    CellSet _visited;
    CellSet _onPath;
};

// Good for one Read, which moves the result out and leaves the position at the end. It only views
// the data, so the caller's bytes must outlive it.
class StageReader {
public:
    StageReader(std::span<const std::uint8_t> data, std::string name) : _data(data) {
        _file.name = std::move(name);
    }

    StageFile Read() {
        _file.information.MoveNum = Byte("the moves");
        LoadMissions();
        LoadJewelryTypes();
        for (int& rate : _file.information.JewelryRates) rate = Byte("a colour's weight");
        LoadMap();
        // The pairs need the maps in place, as they are checked against the number of maps.
        LoadPairs(false);
        LoadPairs(true);
        for (MapRecord& map : _file.maps) LoadFlowInformation(map.flow);
        RefuseLoops();
        return std::move(_file);
    }

private:
    // Names the start of the field read last, so a check made after a read must come before the
    // next one to point at the right byte.
    [[noreturn]] void Fail(std::string_view problem) const {
        throw StageError(fmt::format("{}: byte {}: {}", _file.name, _fieldStart, problem));
    }

    // Moves on by size bytes and checks the end before the bytes are touched. A field that ends
    // exactly with the data is accepted. Both limits are inclusive.
    int Field(int size, std::string_view what, int least, int most) {
        _fieldStart = _position;
        _position += size;
        if (_position > std::ssize(_data)) Fail(fmt::format("the file ends before {}", what));
        const int value = BitProcess::BytesToInt(_data, _fieldStart, size);
        if (value < least || value > most) Fail(fmt::format("{} is out of range for {}", value, what));
        return value;
    }
    int Byte(std::string_view what, int most = UINT8_MAX) { return Field(1, what, 0, most); }
    CellIndex Key() { return CellIndex::FromKey(Byte("a cell", kMapCells - 1)); }

    void LoadMissions() {
        _file.information.Missions.resize(Byte("the number of missions", ConstantData::MISSION_NUM));
        for (MissionInfo& mission : _file.information.Missions) {
            using enum MISSION_TYPE;
            mission.MissionType = static_cast<MISSION_TYPE>(Byte("a mission"));
            switch (mission.MissionType) {
                case MISSION_BLOCK:
                    mission.TargetJewelry = static_cast<MISSION_JEWELRY_TYPE>(
                        Byte("a mission's jewel", ToInt(MISSION_JEWELRY_TYPE::CNT) - 1));
                    [[fallthrough]];
                case MISSION_MIRROR:
                case MISSION_EGG:
                case MISSION_POST:
                case MISSION_DRINK: mission.GoalValue = Field(4, "a goal", 0, INT32_MAX); break;
                // The value is dropped, but its four bytes must be read or every later field would
                // shift.
                case MISSION_MINI: Field(4, "a goal", INT32_MIN, INT32_MAX); break;
                default: break;
            }
        }
    }

    void LoadJewelryTypes() {
        for (int slot = 0; slot <= kMakeSlot; ++slot) {
            const auto most = slot == kMakeSlot ? ADD_JEWELRY_TYPE::EGG1 : ADD_JEWELRY_TYPE::JEWELRY_NONE;
            _file.information.JewelryTypes[slot] =
                static_cast<ADD_JEWELRY_TYPE>(Byte("a colour slot", ToInt(most)));
        }
    }

    void LoadMap() {
        for (int count = Field(1, "the number of maps", 1, UINT8_MAX); count > 0; --count) {
            MapRecord& map = _file.maps.emplace_back();
            map.nextMapDirection =
                CellIndex::FourDirection[Byte("a direction", ConstantData::DIRECTION_NUM - 1)];
            for (int cells = Byte("the number of cells", kMapCells); cells > 0; --cells) {
                // Cells that the file does not list keep their defaults and stay invisible.
                CellRecord& cell = map.cells[Key().GetIndex()];
                if (std::exchange(cell.isVisible, true)) Fail("the cell is listed twice");
                LoadCellBlockTypes(cell);
                LoadCellFlags(cell);
            }
        }
    }

    // The first two bytes say which objects are present, one bit for each; the other four pack
    // their levels. In a fifth byte of 0b01010011 the low three bits give Box level 3 and the high
    // five give jewel code 10.
    void LoadCellBlockTypes(CellRecord& cell) {
        using enum QelGOType;
        int bytes[6];
        for (int& byte : bytes) byte = Byte("a cell's objects");
        // The quotient of this code picks the kind of jewel, the remainder its colour.
        const int jewelCode = Bits(bytes[4], 3, 5);
        constexpr int kCodesOfAKind = kUndrawnColour + 1;
        // In the order of their bits, from the second byte's lowest.
        const CellRecord::Object objects[] = {
            {ConstantData::JewelryType[jewelCode / kCodesOfAKind], jewelCode % kCodesOfAKind},
            {Spoon, 0},
            {Lamp, 0},
            {Chain, Bits(bytes[3], 0, 2)},
            {Box, Bits(bytes[4], 0, 3)},
            {Ice, Bits(bytes[5], 5, 3)},
            {Grass, Bits(bytes[5], 2, 3)},
            {Carpet, 0},
            {Can, 0},
            {Ceramic, 0},
            {TrashCan, 0},
            {TeddyBear, Bits(bytes[3], 2, 1)},
            {PostBox, 0},
            {Stone, Bits(bytes[3], 3, 2)},
            {Refrigerator, 0},
        };
        // An object's bit is its place in the table, so reordering the table changes what files
        // mean. A second byte of 0b00010001 yields the jewel and Box, and Can is the lowest bit of
        // the first byte. The jewel has bit 0 and therefore comes first in the cell.
        const int present = bytes[0] << 8 | bytes[1];
        for (int bit = 0; bit < std::ssize(objects); ++bit) {
            if (Bits(present, bit, 1)) cell.objects.push_back(objects[bit]);
        }
    }

    void LoadCellFlags(CellRecord& cell) {
        const int flags = Byte("a cell's gravity");
        // Checked before the cast, since three bits can hold more than the enum has. For flags of
        // 0b10100100 the type is 1, the gravity is direction 1 and isMakeBlock is true.
        if (Bits(flags, 2, 3) >= ToInt(CELL_TYPE::CNT)) Fail("unknown cell type");
        cell.cellType = static_cast<CELL_TYPE>(Bits(flags, 2, 3));
        cell.gravity = CellIndex::FourDirection[Bits(flags, 5, 2)];
        cell.isMakeBlock = Bits(flags, 7, 1);
    }

    void LoadPairs(bool isNormalOut) {
        for (int count = Byte("the number of warps"); count > 0; --count) {
            // The four bytes are read once without judging the cells. If both maps exist, the
            // position goes back and the second reading checks the cells through Key.
            const int start = _position;
            int bytes[4];
            for (int& byte : bytes) byte = Byte("a warp");
            // Its cells are not judged: a pair that names a map which is not there is just left out.
            if (std::max(bytes[0], bytes[2]) >= std::ssize(_file.maps)) continue;
            _position = start;
            // Braces evaluate from left to right, which keeps these reads in file order.
            _file.pairs.push_back({Byte("a warp"), Key(), Byte("a warp"), Key(), isNormalOut});
        }
    }

    // The bytes run column by column, each from the highest y down to 0. A 0 leaves the cell out
    // of the flow, and 1 becomes group 0.
    void LoadFlowInformation(QelFlow& flow) {
        for (int x = 0; x < kMapSide; ++x) {
            for (int y = kMapSide - 1; y >= 0; --y) {
                if (const int group = Byte("the flow"); group > 0) flow.Add(group - 1, {x, y});
            }
        }
    }

    void RefuseLoops() const {
        for (int map = 0; map < std::ssize(_file.maps); ++map) {
            // One search serves all the cells of a map, so cells already followed are not walked
            // again.
            LoopSearch search(_file, map);
            for (int key = 0; key < kMapCells; ++key) {
                if (!search.LeadsIntoLoop(key)) continue;
                throw StageError(
                    fmt::format("{}: map {}: gravity and warps lead from cell {},{} into a closed loop",
                                _file.name, map + 1, key % kMapSide, key / kMapSide));
            }
        }
    }

    std::span<const std::uint8_t> _data;
    int _position = 0;
    int _fieldStart = 0;
    StageFile _file;
};

}  // namespace

MapContents MapRecord::Contents() const {
    MapContents contents;
    for (int key = 0; key < kMapCells; ++key) {
        contents[key].isVisible = cells[key].isVisible;
        for (const auto [type, level] : cells[key].objects) {
            contents[key].kinds.Add(type);
            // A Rainbow's level is no colour, so it leaves the default in place.
            if (IsJewel(type) && type != QelGOType::Rainbow) contents[key].colour = level;
        }
    }
    return contents;
}

StageFile ReadStageFile(std::span<const std::uint8_t> data, std::string name) {
    return StageReader(data, std::move(name)).Read();
}

StageFile LoadStageFile(int stageNum) {
    // Widened before adding, so that the largest int does not overflow. Stage 0 reads MapData/1.
    const std::string name = fmt::format("MapData/{}", std::int64_t{stageNum} + 1);
    const std::optional<std::string> bytes = Resources::Instance().Read(name);
    if (!bytes) throw StageError(name + ": there is no such stage file");
    // The temporary vector lives until the call returns, and the result keeps no view of it.
    return ReadStageFile(std::vector<std::uint8_t>(bytes->begin(), bytes->end()), name);
}

}  // namespace gh
