/*
 * Runs the item used on the pivot cell and then lets the board fall. StartItem chooses a routine
 * by the item and, for the colour item, by the jewel under it. ItemRoutine wraps that work so that
 * the state changes after it has finished and the board is quiet. The glove goes straight to
 * swapping instead, and an item with no work to do goes straight to falling. The colour item
 * reuses the strike, conversion and blast of the rainbows.
 */
#include "board/objects/qel_particle.h"
#include "core/game/game_manager.h"
#include "turn/qel_stage.h"

namespace gh {
namespace {

constexpr double kHammerSwing = 0.3;
constexpr double kItemRest = 0.3;
constexpr double kPlasmaLead = 0.7;
// A brush starts and ends this far outside the map's square.
constexpr float kBrushMargin = 2 * kCellSize;

// A sweep spends no time on holes: how far that has put it ahead, `steps` cells after its first.
Vec2 HolesSkipped(std::span<const CellIndex> cells, bool isLength, float steps) {
    if (cells.empty()) return {};
    const auto skippedAt = [&](int step) {
        // Past the last cell the lead stays at its final value, so the sweep keeps its offset to
        // the end.
        step = std::min(step, static_cast<int>(cells.size()) - 1);
        // The cell's place in the full line, counted from where the sweep starts: from the highest
        // Y for a column, from X 0 for a row.
        const int place = isLength ? kMapSide - 1 - cells[step].Y() : cells[step].X();
        return (isLength ? CellIndex::Down : CellIndex::Right).ToVector() * static_cast<float>(place - step);
    };
    const int whole = static_cast<int>(steps);
    // Blends between whole steps so that the brush does not jump. In a row with cells at X 0, 1
    // and 4, step 1 is 0 ahead and step 2 is 2 ahead, so 1.5 steps give a lead of 1 cell.
    return Lerp(skippedAt(whole), skippedAt(whole + 1), steps - static_cast<float>(whole));
}

}  // namespace

void QelStage::StartItem() {
    const QelCell& cell = CellAt(_pivotIndex);
    switch (_itemType) {
        case ITEM_TYPE::ITEM_HAMMER: StartRoutine(ItemRoutine(HammerRoutine())); return;
        case ITEM_TYPE::ITEM_CROSS_LINE: StartRoutine(ItemRoutine(BrushRoutine())); return;
        case ITEM_TYPE::ITEM_GLOVE: _state = StageState::Swap; return;
        default: break;
    }
    if (_itemType != ITEM_TYPE::ITEM_COLOR || !cell.IsContainJewelryObject()) {
        _state = StageState::BlockMove;
    } else if (cell.IsNormalJewerly()) {
        StartRoutine(ItemRoutine(PlasmaRoutine()));
    } else {
        // Plain jewels are handled above, so what is left is a rainbow or another special jewel.
        StartRoutine(ItemRoutine(cell.IsRainbowJewelry() ? PlasmaColorRoutine() : PlasmaMixRoutine()));
    }
}

Routine QelStage::ItemRoutine(Routine work) {
    // The wrapper owns the routine it was given, which keeps the work alive for as long as it is
    // awaited.
    co_await std::move(work);
    co_await BoardIsQuiet();
    _state = StageState::BlockMove;
}

Routine QelStage::HammerRoutine() {
    QelCell& cell = CellAt(_pivotIndex);
    QelParticle& hammer = QelParticle::Take(AnimationType::HammerAnimation, cell.Position());
    hammer.PlayOnce();
    co_await Seconds(kHammerSwing);

    // Asked before the hit, which may use up the jewel.
    const bool hitsSpecial = cell.IsMixJewelry();
    cell.Hit({.isUnderHit = true, .isGraw = cell.HasCarpet()});
    const RoutineHandle rest = StartRoutine(HammerRest(hitsSpecial));
    // Ends with whichever comes first, the rest or the hammer's animation. The rest is then
    // stopped so that it does not run on behind the next phase.
    co_await Until([&] { return !rest.IsRunning() || !hammer.IsPlay(); });
    rest.Stop();
}

Routine QelStage::HammerRest(bool hitSpecial) {
    // A special jewel gets an extra 0.3 seconds before the board is checked, which leaves time for
    // its effect to begin.
    if (hitSpecial) co_await Seconds(kItemRest);
    co_await BoardIsQuiet();
    co_await Seconds(kItemRest);
}

// Down the column, then along the row.
Routine QelStage::BrushRoutine() {
    const Vec2 cell = GetBlockPosition(_pivotIndex);
    // The map's position is its top left corner, so the height is subtracted for the lowest point
    // and the width added for the rightmost.
    const Vec2 least = NowMap().Position() - Vec2(0, ConstantData::MAP_SIZE_HEIGHT) - kBrushMargin;
    const Vec2 most = NowMap().Position() + Vec2(ConstantData::MAP_SIZE_WIDTH, 0) + kBrushMargin;
    // Read once, so that both strokes use the same value even if the first one changes the cell.
    const bool isGraw = CellAt(_pivotIndex).HasCarpet();
    co_await BrushStroke(AnimationType::BrushVertical, {cell.x, most.y}, {cell.x, least.y}, isGraw);
    co_await BrushStroke(AnimationType::BrushHorizontal, {least.x, cell.y}, {most.x, cell.y}, isGraw);
    co_await Seconds(kItemRest);
}

// It takes one second.
Routine QelStage::BrushStroke(AnimationType brush, Vec2 from, Vec2 to, bool isGraw) {
    QelParticle& effect = QelParticle::Take(brush, from);
    effect.PivotIndex = _pivotIndex;
    effect.IsGraw = isGraw;
    effect.Play();
    const bool isLength = brush == AnimationType::BrushVertical;
    const CellList cells = BrushedCells(_pivotIndex, isLength);
    // The stroke lasts one second, so time serves both as the clock and as the fraction between
    // the two ends. It stops early if the effect is no longer running.
    for (float time = 0; time < 1 && effect.IsRunningInBoard(); time += DeltaTime()) {
        const auto steps = static_cast<float>(time / kSweepPace);
        // The even motion gets the distance saved on holes added, which keeps the brush level with
        // the cells as they are reached.
        effect.SetPosition(Lerp(from, to, time) + HolesSkipped(cells, isLength, steps));
        co_await NextFrame();
    }
    effect.Dispose(true);
}

// On a plain jewel: as a rainbow would.
Routine QelStage::PlasmaRoutine() {
    const QelCell& cell = CellAt(_pivotIndex);
    QelParticle::Take(AnimationType::Plasma1, cell.Position()).PlayOnce();
    co_await Seconds(kPlasmaLead);
    // Position, colour and carpet are read after the lead and passed by value, so the strike keeps
    // them when the pivot itself is hit.
    co_await StrikeColour(cell.Position(), cell.GetJewelryLevel(), cell.HasCarpet());
}

// On a rainbow: as two rainbows would.
Routine QelStage::PlasmaColorRoutine() {
    QelCell& cell = CellAt(_pivotIndex);
    cell.HitGameObject(QelGOType::Rainbow, {.isPlayParticle = false});
    QelParticle::Take(AnimationType::Plasma2, cell.Position()).PlayOnce();
    // Reported once, where a swap of two rainbows reports twice, because the item stands in for
    // the second one.
    MissionCheck(cell.Position(), QelGOType::Rainbow, 0, false);
    co_await Seconds(kPlasmaLead);
    PlayBlast(AnimationType::ExplosionRainbow, _pivotIndex, cell.HasCarpet());
}

// On a line or a bomb: as a rainbow with that would.
Routine QelStage::PlasmaMixRoutine() {
    const QelCell& pivot = CellAt(_pivotIndex);
    // Kind and carpet are noted before the wait, so later changes to the pivot do not alter what
    // its colour turns into.
    const bool isLine = IsLine(pivot.GetJewerlyType());
    const bool isGraw = pivot.HasCarpet();
    QelParticle::Take(AnimationType::Plasma2, pivot.Position()).PlayOnce();
    co_await Seconds(kPlasmaLead);
    co_await ConvertAndFireColour(pivot.Position(), pivot.GetJewelryLevel(), [&](QelCell& cell) {
        // The pivot has the colour too and is among the targets. Being special already, it is left
        // as it is and goes off with the rest.
        if (!cell.IsNormalJewerly()) return;
        cell.ChangeJewel(isLine ? SetLineDirection(cell.Index()) : QelGOType::Bomb);
        if (isGraw) cell.Graw();
    });
}

// The way that has more obstacles in it.
QelGOType QelStage::SetLineDirection(CellIndex pivotIndex) {
    // With the setting off, obstacles are not counted and AnyLine decides.
    if (!GameManager::Instance().LevelDesignSettings().IsLineColorBlock()) return AnyLine();
    int rowLead = 0;
    for (int i = 0; i < kMapSide; ++i) {
        // Each obstacle in the row adds one and each in the column takes one away. The pivot cell
        // is counted in both and cancels out.
        rowLead += CellAt({i, pivotIndex.Y()}).IsContainLayerObject(ObjectLayerType::LineColor);
        rowLead -= CellAt({pivotIndex.X(), i}).IsContainLayerObject(ObjectLayerType::LineColor);
    }
    // Three in the row and one in the column give 2, so the line goes across; a negative lead
    // sends it along the column. A tie is settled by a draw of 0 or 1.
    const bool isAcross = rowLead == 0 ? _random.Range(0, 2) == 0 : rowLead > 0;
    return isAcross ? QelGOType::Transverse : QelGOType::Length;
}

}  // namespace gh
