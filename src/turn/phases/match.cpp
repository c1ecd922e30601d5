#include "board/board_sounds.h"
#include "core/game/game_manager.h"
#include "turn/qel_stage.h"
#include "turn/rules/match_shape.h"

namespace gh {
namespace {

// After a match that set off no blast.
constexpr double kMatchRest = 0.2;

}  // namespace

Routine QelStage::MatchRoutine(bool isMatchForSwap) {
    bool isExistMatch = false;
    std::vector<PendingSpecial> specials;
    for (int key = 0; key < kMapCells; ++key) {
        const MatchShape match = GetWillBeDestroyList(NowMap(), CellIndex::FromKey(key));
        if (match.cells.empty()) continue;
        isExistMatch = true;
        DestroyMatch(match, specials);
    }
    if (const std::optional<EventState> event = std::exchange(_event, std::nullopt)) {
        isExistMatch = true;
        StartSwappedRainbow(*event);
    }

    co_await Until([&] {
        return std::ranges::all_of(specials, [](const PendingSpecial& special) {
            return std::ranges::none_of(special.merging, &QelGO::IsRunningTimeMove);
        });
    });
    // The blasts of its own phase spare a new special.
    std::vector<Ref<QelGO>> made;
    for (const PendingSpecial& special : specials) {
        made.emplace_back(&CellAt(special.index).MakeGameObject(special.type, special.level));
        made.back()->SetInvincible(true);
    }
    co_await BoardIsQuiet();
    for (const Ref<QelGO>& special : made) special->SetInvincible(false);

    if (isExistMatch && _runningParticle.empty()) co_await Seconds(kMatchRest);
    EndMatch(isMatchForSwap, isExistMatch);
}

void QelStage::DestroyMatch(const MatchShape& match, std::vector<PendingSpecial>& specials) {
    // Asked before the hits, so that a cell does not lose its grass and gain carpet in one match.
    CellSet takesCarpet;
    for (const CellIndex index : match.cells) takesCarpet[index.GetIndex()] = CellAt(index).TakesCarpet();
    HitObject(match.cells, false);

    if (match.special == QelGOType::None) PlayBoardSound(SoundType::Matching);
    const std::optional<CellIndex> home =
        match.special == QelGOType::None ? std::nullopt : ChooseSpecialCell(match.cells);
    if (home) specials.push_back({*home, match.special, match.colour});
    const bool hasCarpet =
        std::ranges::any_of(match.cells, [&](CellIndex index) { return CellAt(index).HasCarpet(); });

    for (const CellIndex index : match.cells) {
        QelCell& cell = CellAt(index);
        if (hasCarpet && takesCarpet[index.GetIndex()]) cell.Graw();
        // The jewel on a new line's or bomb's cell lives on in it, and counts when that does.
        const ObjectHit hit{.isGraw = hasCarpet,
                            .isMissionCheck = index != home || match.special == QelGOType::Rainbow};
        if (cell.HasChain()) {
            cell.HitGameObject(QelGOType::Chain);
        } else if (home && !cell.IsMixJewelry()) {
            const Ref<QelGO> jewel = cell.RemoveObject(QelGOType::Puzzle);
            const float time = GameManager::Instance().LevelDesignSettings().MixBlockMoveTime();
            StartRoutine(
                jewel->MoveTimeGameObject(GetBlockPosition(*home), time, [jewel, hit] { jewel->Hit(hit); }));
            specials.back().merging.push_back(jewel);
        } else {
            cell.HitGameObject(cell.GetJewerlyType(), hit);
        }
    }
}

// A cell that the swap or the fall has just filled, if there is one. It must be one that the match empties:
// a bomb and a chained jewel both stay.
std::optional<CellIndex> QelStage::ChooseSpecialCell(const CellList& match) const {
    CellList moved;
    CellList plain;
    for (const CellIndex index : match) {
        const QelCell& cell = CellAt(index);
        if (cell.HasChain() || cell.IsBombJewelry()) continue;
        if (_moveObjectIndex[index.GetIndex()]) moved.push_back(index);
        if (!cell.IsMixJewelry()) plain.push_back(index);
    }
    CellList& candidates = moved.empty() ? plain : moved;
    return candidates.empty() ? std::nullopt : std::optional(TakeAny(candidates));
}

// Hits what lies under a group and beside it. A special leaves the cells of its own blast to that.
void QelStage::HitObject(const CellList& destroyIndex, bool isHitChain) {
    for (const CellIndex index : destroyIndex) {
        if (QelCell& cell = CellAt(index); isHitChain || !cell.HasChain()) cell.UnderHit(isHitChain);
    }
    std::vector<QelCell*> near;
    for (const CellIndex index : destroyIndex) {
        const QelCell& cell = CellAt(index);
        if (cell.IsBombJewelry() || cell.HasChain()) continue;
        for (const CellIndex direction : CellIndex::FourDirection) {
            if (direction.X() == 0 ? cell.IsLengthJewelry() : cell.IsTransverseJewelry()) continue;
            QelCell* neighbour = cell.Neighbour(direction);
            if (neighbour && std::ranges::find(near, neighbour) == near.end()) near.push_back(neighbour);
        }
    }
    for (QelCell* cell : near) cell->NearHit();
}

void QelStage::StartSwappedRainbow(const EventState& state) {
    const CellIndex index =
        (state.MoveToInfo.type == QelGOType::Rainbow ? state.MoveToInfo : state.MoveFromInfo).index;
    HitObject({index}, true);
    if (QelGO* rainbow = CellAt(index).RemoveObject(QelGOType::Rainbow)) StartRainbowEvent(state, *rainbow);
}

void QelStage::EndMatch(bool isMatchForSwap, bool isExistMatch) {
    if (isExistMatch) {
        if (isMatchForSwap) SpendMove();
        _state = StageState::BlockMove;
    } else if (isMatchForSwap) {
        _state = StageState::ReverseSwap;
    } else if (IsUsingItem() && std::exchange(_isFirstCall, false)) {
        // The glove can leave a lamp on an exit, or a gap, with no match to start a fall.
        const bool mustFall = CollectLamps() || CellAt(_pivotIndex).IsEmptyRegion();
        _state = mustFall ? StageState::BlockMove : StageState::BombSecond;
    } else {
        _state = StageState::BombSecond;
    }
}

}  // namespace gh
