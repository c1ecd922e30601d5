/*
 * Plays a stage's opening: places the boosters, adds the gifts of a winning streak, then shows the
 * flow directions and any tutorial that is due. The steps run as one chain of routines, each
 * started by the one before, and the host becomes idle at its end. Boosters and gifts draw their
 * cells from one shared list, so no cell receives two specials. That list is filled once, before
 * the first booster, and shrinks with each draw.
 */
#include "board/board_sounds.h"
#include "board/objects/qel_particle.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "engine/animation/motions/bezier.h"
#include "engine/animation/motions/ease.h"
#include "turn/qel_stage.h"

namespace gh {
namespace {

// What a winning streak gives, one more for each stage of it.
struct StreakGift {
    BOOST_TYPE boost;
    AnimationType idle;
    AnimationType flight;
    Vec2 offset;  // from the tool box
};

// The order counts: a streak of 2 gives the first two, a line and a bomb.
constexpr StreakGift kStreakGifts[] = {
    {BOOST_TYPE::BOOST_LINE, AnimationType::LineBoostIdle, AnimationType::LineBoostEffect, {-48, 5}},
    {BOOST_TYPE::BOOST_BOOM, AnimationType::BombBoostIdle, AnimationType::BombBoostEffect, {30, -2}},
    {BOOST_TYPE::BOOST_COLOR, AnimationType::ColorBoostIdle, AnimationType::ColorBoostEffect, {7, 45}},
};
constexpr Vec2 kToolBox{380, -550};
constexpr Vec2 kFlightArch{0, 228};
constexpr float kFlightSpeed = 2;  // flights a second

constexpr double kAfterBoosters = 0.5;
constexpr double kToolBoxOpens = 0.85;
constexpr double kBeforeFirstGift = 0.1;
constexpr double kBetweenGifts = 0.3;
constexpr double kAfterGifts = 1.7;

}  // namespace

void QelStage::UseMixJewelrySettingItem() {
    GameManager& game = GameManager::Instance();
    const LevelDesignSetting& tuning = game.LevelDesignSettings();
    std::array counts{tuning.AILineBlockNum(), tuning.AIBoomBlockNum(), tuning.AIColorBlockNum()};
    // With AI on, the tuning alone sets the counts and the player's choice is left as it is.
    // Otherwise the choice is emptied as it is read, so it serves once: 1 chosen at 2 each asks
    // for 2.
    if (!tuning.AI()) {
        const std::array chosen = std::exchange(game.StageBoostItem, {});
        counts = {chosen[0] * tuning.LineBoostNum(), chosen[1] * tuning.BoomBoostNum(),
                  chosen[2] * tuning.ColorBoostNum()};
    }

    _normalJewelryIndexList = UncoveredPlainJewels();
    bool isWait = false;
    // Rainbows go first, so if plain jewels run short it is the lines that are left out.
    for (const BOOST_TYPE boost : {BOOST_TYPE::BOOST_COLOR, BOOST_TYPE::BOOST_BOOM, BOOST_TYPE::BOOST_LINE}) {
        // Not a short-circuit: every kind gets its call even after one has been placed.
        isWait |= PlaceBoosters(boost, counts[ToInt(boost)]);
    }
    StartRoutine(
        WinningStreakBonusAnimation(tuning.IsUseMainScene() ? game.StageWinningStreakNum : 0, isWait));
}

QelGOType QelStage::SpecialOf(BOOST_TYPE boost) {
    if (boost == BOOST_TYPE::BOOST_LINE) return AnyLine();
    return boost == BOOST_TYPE::BOOST_BOOM ? QelGOType::Bomb : QelGOType::Rainbow;
}

// Whether it placed any. Each special takes one from those owned.
bool QelStage::PlaceBoosters(BOOST_TYPE boost, int count) {
    GameManager& game = GameManager::Instance();
    int placed = 0;
    for (; placed < count && !_normalJewelryIndexList.empty(); ++placed) {
        const QelGOType special = SpecialOf(boost);
        SetMixJewelry(TakeAny(_normalJewelryIndexList), special);
        // A special that costs nothing still counts as placed, because continue goes through the
        // increment.
        if (!game.ReduceBoostItem.at(ToInt(boost))) continue;
        PlayerInfo& player = PlayerInfo::Instance();
        player.SetBoostCount(boost, std::max(player.BoostCount(boost) - 1, 0));
        game.LogEvent("Booster", {{fmt::format("BoosterStageNo{}", ToInt(boost) + 1),
                                   std::to_string(player.InGameStageNum())}});
    }
    return placed > 0;
}

void QelStage::SetMixJewelry(CellIndex index, QelGOType type) {
    QelCell& cell = CellAt(index);
    // A rainbow has no colour to count later.
    if (type == QelGOType::Rainbow)
        MissionCheck(cell.Position(), QelGOType::Puzzle, cell.GetJewelryLevel(), false);
    PlayMakeSound(type);
    cell.ChangeJewel(type);
}

Routine QelStage::WinningStreakBonusAnimation(int streak, bool isWait) {
    if (isWait) co_await Seconds(kAfterBoosters);
    // Capped by the free cells too, since each flight takes one without looking: a streak of 5
    // with 2 plain jewels left opens 2 gifts.
    const int gifts = std::min({streak, static_cast<int>(std::size(kStreakGifts)),
                                static_cast<int>(_normalJewelryIndexList.size())});
    if (gifts > 0) co_await OpenToolBox(gifts);
    // The flights are not awaited where they start; this pause outlasts the half second of the
    // last one.
    if (streak > 0) co_await Seconds(kAfterGifts);

    // PlaceBoosters has read these by now; cleared, they do not carry over.
    GameManager::Instance().ReduceBoostItem = {};
    NowMap().IsExistMatchCandidate();
    ShowFlowAnimation(false);
}

Routine QelStage::OpenToolBox(int gifts) {
    QelParticle::Take(AnimationType::ToolBox, kToolBox).PlayOnce();
    co_await Seconds(kToolBoxOpens);

    std::vector<Ref<QelParticle>> waiting;
    for (const StreakGift& gift : std::span(kStreakGifts).first(gifts)) {
        waiting.emplace_back(&QelParticle::Take(gift.idle, kToolBox + gift.offset))->PlayOnce();
    }
    for (int i = 0; i < gifts; ++i) {
        co_await Seconds(i == 0 ? kBeforeFirstGift : kBetweenGifts);
        waiting[i]->Dispose(true);
        const StreakGift& gift = kStreakGifts[i];
        // Started and not awaited, so flights overlap: one takes 0.5 seconds and the next leaves
        // after 0.3.
        StartRoutine(WinningStreakAnimation(SpecialOf(gift.boost), gift.flight, kToolBox + gift.offset));
    }
}

Routine QelStage::WinningStreakAnimation(QelGOType type, AnimationType animationType, Vec2 position) {
    // Taken before the flight and not on landing, so that a gift still in the air has its cell
    // reserved.
    const CellIndex target = TakeAny(_normalJewelryIndexList);
    QelParticle& effect = QelParticle::Take(animationType, position);
    effect.PlayOnce();
    const Vec2 path[] = {position, kToolBox + kFlightArch, GetBlockPosition(target)};
    for (float progress = 0;;) {
        progress += kFlightSpeed * DeltaTime();
        effect.SetPosition(Bezier::GetPosition(path, Ease::In(0, 1, progress)));
        if (progress >= 1) break;
        co_await NextFrame();
    }
    SetMixJewelry(target, type);
    PlayBoardSound(SoundType::WinningStreakBoostItemEnd);
}

void QelStage::ShowFlowAnimation(bool isPlay) {
    StartRoutine(FlowRoutine(isPlay));
}

Routine QelStage::FlowRoutine(bool isPlay) {
    for (const auto& [priority, cells] : _blockFlowInformation.at(_mapIndex).Groups()) {
        // Play has begun; leaving here also skips the tutorial and the return to idle, which would
        // undo that state.
        if (_host->State() == PlayState::Play) co_return;
        for (const CellIndex index : cells) {
            QelCell& cell = CellAt(index);
            cell.StartDirectionFlowParticle();
            if (QelGO* jewel = cell.Jewel())
                jewel->StartBlockDirectionFlowAnimation(cell.BlockMoveDirection().GetFourDirectionIndex());
        }
        co_await Seconds(GameManager::Instance().LevelDesignSettings().FlowDelayTime());
    }

    // The scripted tutorial goes first, and the extra one then keeps its flag for a later call.
    if (_host->IsTuto()) {
        _host->ShowTutorialStep();
    } else if (std::exchange(_isExtraTutorialAble, false)) {
        ShowExtraTutorial();
    }
    if (!isPlay) _host->SetState(PlayState::Idle);
}

// Stones and refrigerators are each explained the first time that the player meets one.
void QelStage::ShowExtraTutorial() {
    PlayerInfo& player = PlayerInfo::Instance();
    const bool isStoneDue = !player.IsStoneTutorial() && GetBlockTypesNum(QelGOType::Stone) > 0;
    const bool isRefrigeratorDue =
        !player.IsRefrigeratorTutorial() && GetBlockTypesNum(QelGOType::Refrigerator) > 0;
    if (isStoneDue) player.SetIsStoneTutorial(true);
    if (isRefrigeratorDue) player.SetIsRefrigeratorTutorial(true);
    // Adds up to 1 for stones, 2 for refrigerators and 3 for both.
    if (isStoneDue || isRefrigeratorDue) _host->ShowExtraTutorial(isStoneDue + 2 * isRefrigeratorDue);
}

}  // namespace gh
