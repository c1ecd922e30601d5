/*
 * Strikes or converts the cells of one colour, pausing 0.05 seconds after each. A swapped rainbow
 * goes through StrikeColour, which hits every target as its line is drawn. ConvertAndFireColour
 * changes the targets first, waits for the board to be quiet and then hits them in one go. Both
 * collect their cells once at the start, so a jewel that takes on the colour later is not added.
 */
#include <cmath>
#include <glm/trigonometric.hpp>

#include "board/objects/qel_particle_manager.h"
#include "turn/qel_stage.h"

// What rainbows and the colour item do to all the jewels of one colour, one at a time in random order.
namespace gh {
namespace {

constexpr double kColourPace = 0.05;

auto HasColour(int colour) {
    // A negative colour matches no cell, even one that reports the same negative level, so the
    // list is empty and nothing is struck.
    return [colour](const QelCell& cell) { return colour >= 0 && cell.GetJewelryLevel() == colour; };
}

}  // namespace

void QelStage::StartRainbowEvent(const EventState& state, QelGO& rainbow) {
    StartRoutine(RainbowEventRoutine(state, &rainbow));
}

Routine QelStage::RainbowEventRoutine(EventState state, Ref<QelGO> rainbow) {
    // This copy lives in the coroutine's frame, so it is held until the whole event has ended.
    const PhaseHold hold = _phaseHold;
    // Whichever side of the swap names the rainbow gives the origin, and the other side gives the
    // colour to strike.
    const bool wasDragged = state.MoveToInfo.type == QelGOType::Rainbow;
    const Vec2 origin = GetBlockPosition((wasDragged ? state.MoveToInfo : state.MoveFromInfo).index);
    // Detached before the strike but disposed of after it, so the object lasts through the
    // sequence although it has left its place.
    rainbow->Detach();
    MissionCheck(origin, QelGOType::Rainbow, 0, false);
    co_await StrikeColour(origin, (wasDragged ? state.MoveFromInfo : state.MoveToInfo).level, state.IsGraw);
    rainbow->Dispose(true);
}

Routine QelStage::StrikeColour(Vec2 origin, int colour, bool isGraw) {
    for (CellList targets = CellsWhere(HasColour(colour)); !targets.empty();) {
        QelCell& cell = CellAt(TakeAny(targets));
        ShootColourLine(origin, cell.Position());
        cell.StartColorHitParticle();
        // Comes before the hit because HasCarpet is read while the hit's arguments are built.
        if (isGraw) cell.Graw();
        cell.Hit({.isUnderHit = true, .isNearHit = true, .isGraw = cell.HasCarpet()});
        co_await Seconds(kColourPace);
    }
}

Routine QelStage::ConvertAndFireColour(Vec2 origin, int colour, std::function<void(QelCell&)> convert) {
    // Kept whole while the copy below is drained. The second pass goes by cell index, so it does
    // not depend on what the conversion made of the jewels.
    const CellList fireList = CellsWhere(HasColour(colour));
    for (CellList targets = fireList; !targets.empty();) {
        QelCell& cell = CellAt(TakeAny(targets));
        ShootColourLine(origin, cell.Position());
        // A covered cell keeps its jewel unchanged, yet it still gets its line and its hit.
        if (!cell.IsCovered()) convert(cell);
        co_await Seconds(kColourPace);
    }
    co_await BoardIsQuiet();

    // They all go off at once, to the sound of one.
    bool isFirst = true;
    for (const CellIndex index : fireList) {
        QelCell& cell = CellAt(index);
        if (QelGO* special = cell.IsCovered() ? nullptr : cell.Jewel()) {
            // A swapped partner is still drawn where it met the rainbow.
            special->SetPosition(cell.Position());
            QelParticle* blast = special->ParticleManager().DestroyParticle();
            // The exchange yields true once. A jewel without a destroy particle does not use it
            // up, so the sound goes to the first blast that exists.
            if (blast) blast->IsPlaySound = std::exchange(isFirst, false);
        }
        cell.Hit({.isGraw = cell.HasCarpet()});
    }
    co_await NextFrame();
}

void QelStage::ShootColourLine(Vec2 from, Vec2 to) {
    QelParticle& line = QelParticle::Take(AnimationType::ColorLine, from);
    // The effect is stretched to the distance and turned to the target: an offset of (3, 3) gives
    // a length of about 4.24 and an angle of 45 degrees.
    line.GetNode().SetScale({Distance(from, to), kCellSize});
    line.GetNode().SetRotation(glm::degrees(std::atan2(to.y - from.y, to.x - from.x)));
    line.PlayOnce();
    Watch(line);
}

}  // namespace gh
