/*
 * Swaps two neighbouring jewels, forwards or back, and picks the phase that follows. The pair is
 * first checked for a combination, since that decides whether both jewels travel or only the
 * first. The map is changed after the glide has ended. A combination stays in _event for the next
 * phase: match for a rainbow with a plain jewel, the mix phase for the others.
 */
#include "board/board_sounds.h"
#include "board/objects/qel_particle.h"
#include "core/game/game_manager.h"
#include "turn/qel_stage.h"

namespace gh {
namespace {

// In either order.
EventType CombinationOf(QelGOType a, QelGOType b) {
    using enum EventType;
    // Rows and columns: plain, line, bomb, rainbow.
    constexpr EventType kTable[4][4] = {
        {None, None, None, Rainbow},
        {None, DoubleLine, LineBomb, RainbowLine},
        {None, LineBomb, DoubleBomb, RainbowBomb},
        {Rainbow, RainbowLine, RainbowBomb, DoubleRainbow},
    };
    // A line ranks 1 and a bomb 2, so the pair reads row 1, column 2, or row 2, column 1: LineBomb
    // both times. The table has to stay symmetric for that.
    const auto rank = [](QelGOType type) {
        return IsLine(type) ? 1 : type == QelGOType::Bomb ? 2 : type == QelGOType::Rainbow ? 3 : 0;
    };
    return kTable[rank(a)][rank(b)];
}

// Only the dragged jewel travels, onto its partner, and there the combination plays.
bool MeetsOnOneCell(const std::optional<EventState>& event) {
    // Leans on the order of the values in EventType; a new one between these two would count as
    // well.
    return event && event->Type >= EventType::DoubleLine && event->Type <= EventType::DoubleRainbow;
}

// Whether it is there.
bool Approach(QelGO* block, Vec2 target, float step) {
    // An absent jewel counts as arrived, or the wait would never end.
    if (!block) return true;
    const Vec2 next = MoveTowards(block->Position(), target, step);
    block->SetPosition(next);
    return next == target;
}

}  // namespace

Routine QelStage::SwapRoutine(bool isReverseSwap) {
    QelCell& first = CellAt(_pivotIndex);
    QelCell& second = CellAt(_pivotIndex + _direction);
    PlayBoardSound(isReverseSwap ? SoundType::Swap2 : SoundType::Swap1);
    QelParticle& effect =
        QelParticle::Take(AnimationType::SwapParticle, (first.Position() + second.Position()) / 2.0f);
    effect.SetIsLength(_direction.X() == 0);
    effect.PlayOnce();

    _event = FindCombination();
    if (_event && _event->IsGraw) {
        first.Graw();
        second.Graw();
    }
    QelGO* block1 = first.Find(first.GetMoveAbleType());
    QelGO* block2 = MeetsOnOneCell(_event) ? nullptr : second.Find(second.GetMoveAbleType());
    if (block1 && block2) {
        block1->StartSwapAnimation(true);
        block2->StartSwapAnimation(false);
    }

    const float speed = GameManager::Instance().LevelDesignSettings().JewelrySwapSpeed();
    co_await Until([&] {
        // Both calls are made before the results are joined; inside the && the second jewel would
        // stand still until the first arrived.
        const bool isFirstThere = Approach(block1, second.Position(), speed * DeltaTime());
        const bool isSecondThere = Approach(block2, first.Position(), speed * DeltaTime());
        return isFirstThere && isSecondThere;
    });
    SwapEnd(isReverseSwap);
}

std::optional<EventState> QelStage::FindCombination() const {
    const QelCell& first = CellAt(_pivotIndex);
    const QelCell& second = CellAt(_pivotIndex + _direction);
    if (IsUsingItem() || !first.IsContainJewelryObject() || !second.IsContainJewelryObject())
        return std::nullopt;
    const EventType type = CombinationOf(first.GetMoveAbleType(), second.GetMoveAbleType());
    if (type == EventType::None) return std::nullopt;
    // Describes the cells as they will be after the swap: the second cell with the first's jewel,
    // and the reverse.
    return EventState{.MoveToInfo = {second.Index(), first.GetMoveAbleType(), first.GetJewelryLevel()},
                      .MoveFromInfo = {first.Index(), second.GetMoveAbleType(), second.GetJewelryLevel()},
                      .Type = type,
                      .IsGraw = first.HasCarpet() || second.HasCarpet()};
}

void QelStage::SwapEnd(bool isReverseSwap) {
    const CellIndex target = _pivotIndex + _direction;
    NowMap().SwapCell(_pivotIndex, target, !MeetsOnOneCell(_event),
                      _event && _event->Type == EventType::RainbowBomb);
    // Marked as just filled, so a special made by this match prefers one of these two cells.
    _moveObjectIndex.set(_pivotIndex.GetIndex()).set(target.GetIndex());

    // An item swap stays even with no match: the plain match phase neither spends a move nor swaps
    // back.
    if (IsUsingItem()) {
        _state = StageState::Match;
    } else if (isReverseSwap) {
        _host->FlowFinish(true, false);
    } else {
        // A rainbow with a plain jewel belongs to the match phase.
        _state =
            _event && _event->Type != EventType::Rainbow ? StageState::MixBlock : StageState::MatchForSwap;
    }
}

}  // namespace gh
