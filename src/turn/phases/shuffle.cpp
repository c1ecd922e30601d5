/*
 * Deals the jewels of a map that has no move left to new cells, or fails the game when no useful
 * deal is found. The draw is made on a copy of the map's contents, where only colours change, and
 * the real jewels glide once a deal with a move turns up. Control then goes to the match phase,
 * since a deal is tested for a move and not for lines already made.
 */
#include "board/board_sounds.h"
#include "core/game/game_manager.h"
#include "turn/qel_stage.h"

namespace gh {
namespace {

constexpr int kMostTries = 100;
constexpr float kGlideTime = 0.5f;

struct Glide {
    CellIndex from;
    CellIndex to;
};

// No colour has the three free jewels that a move needs.
bool IsGameOver(const MapContents& map, const std::vector<int>& colours) {
    return std::ranges::none_of(colours, [&](int colour) {
        return std::ranges::count_if(map, [&](const CellContents& cell) {
                   return cell.colour == colour && !cell.kinds.Has(ObjectLayerType::TopObject);
               }) >= 3;
    });
}

// Sends each jewel to another's cell; only the last can be left with its own.
std::vector<Glide> DrawGlides(std::vector<CellIndex> from) {
    const auto any = [](const std::vector<CellIndex>& cells) {
        return cells[RandomRange(0, static_cast<int>(cells.size()))];
    };
    std::vector<CellIndex> to = from;
    std::vector<Glide> glides;
    while (from.size() >= 2) {
        // Both lists hold at least two different cells here, so the redraw below can find another
        // target. With cells A, B and C, A to B and then B to A leave C with itself.
        Glide glide{any(from), any(to)};
        while (glide.to == glide.from) glide.to = any(to);
        std::erase(from, glide.from);
        std::erase(to, glide.to);
        glides.push_back(glide);
    }
    if (!from.empty()) glides.push_back({from.front(), to.front()});
    return glides;
}

// The glides that give the map a move, or none.
std::vector<Glide> Shuffling(const MapContents& map, const std::vector<CellIndex>& cells) {
    MapContents shuffled = map;
    for (int tries = 0; tries < kMostTries; ++tries) {
        std::vector<Glide> glides = DrawGlides(cells);
        // Colours are read from the untouched map, and each deal writes every cell in the list, so
        // nothing of a failed try is left for the next.
        for (const auto [from, to] : glides) shuffled[to.GetIndex()].colour = map[from.GetIndex()].colour;
        if (!FindMove(shuffled).empty()) return glides;
    }
    return {};
}

}  // namespace

Routine QelStage::ShuffleRoutine() {
    // Cleared before the popup opens, or the flag of an earlier shuffle would end the wait at
    // once.
    _isShufflePopupEnd = false;
    _host->ShowMoveEndPopup(MoveEndReason::Shuffle);
    co_await Until([this] { return _isShufflePopupEnd; });
    co_await Seconds(GameManager::Instance().LevelDesignSettings().ShuffleDelayTime());

    const MapContents map = NowMap().Contents();
    CellList cells = UncoveredPlainJewels();
    std::erase_if(cells, [&](CellIndex index) { return CellAt(index).IsConatinObjectType(QelGOType::Lamp); });
    std::vector<Glide> glides;
    if (!IsGameOver(map, _spawnWeights.DrawableSlots())) glides = Shuffling(map, cells);
    if (glides.empty()) {
        _host->SetState(PlayState::Fail);
        _host->ShowMoveEndPopup(MoveEndReason::NoMoveLeft);
        co_return;
    }

    // All leave before any arrives.
    std::vector<Ref<QelGO>> moveGOList;
    for (const Glide& glide : glides) {
        const Ref<QelGO> jewel = moveGOList.emplace_back(CellAt(glide.from).RemoveObject(QelGOType::Puzzle));
        const Ref<QelCell> cell = &CellAt(glide.to);
        StartRoutine(jewel->MoveTimeGameObject(cell->Position(), kGlideTime,
                                               [jewel, cell] { cell->AddObject(*jewel); }));
    }
    PlayBoardSound(SoundType::Shuffle);
    co_await Until([&] { return std::ranges::none_of(moveGOList, &QelGO::IsRunningTimeMove); });
    _state = StageState::Match;
}

}  // namespace gh
