/*
 * Plays out the swap of two special jewels. MixBlockRoutine spends the move, takes the stored
 * event, runs the routine for its type, then waits for a quiet board and hands over to falling.
 * The double line, line with bomb and double rainbow share one pattern: use up the pair, play an
 * opening, report to MissionCheck and fire after a lead time. Two bombs stay on their cells
 * instead, and a rainbow with a line or bomb goes through ConvertAndFireColour.
 */
#include "board/objects/qel_particle.h"
#include "turn/qel_stage.h"

namespace gh {
namespace {

// From a combination's opening effect to its blasts.
constexpr double kDoubleLineLead = 0.5;
constexpr double kCombinationLead = 0.7;
// Lines and bombs that a combination uses up are counted as this colour, whatever theirs.
constexpr int kReportedColour = 1;

}  // namespace

Routine QelStage::MixBlockRoutine() {
    SpendMove();
    // Clears _event before the first wait, so the same event cannot be taken twice. The caller
    // must have stored one, as value() throws on an empty optional.
    const EventState event = std::exchange(_event, std::nullopt).value();
    switch (event.Type) {
        case EventType::DoubleLine: co_await DoubleLineRoutine(event); break;
        case EventType::LineBomb: co_await LineBombRoutine(event); break;
        case EventType::DoubleBomb: co_await DoubleBombRoutine(event); break;
        case EventType::DoubleRainbow: co_await DoubleRainbowRoutine(event); break;
        // Catches every type without a case of its own, so a new event type would run as a rainbow
        // mix until it is given one.
        default: co_await RainbowMixRoutine(event); break;
    }
    co_await BoardIsQuiet();
    // Set after the wait, so that falling does not start while the combination is still at work.
    _state = StageState::BlockMove;
}

// A column and a row.
Routine QelStage::DoubleLineRoutine(EventState event) {
    // The three names follow the order of Block's members. They are copies, so centre and colour
    // stay usable once the pair is removed.
    const auto [centre, type, colour] = event.MoveToInfo;
    RemoveTargetObject(event);
    PlayOpening(EffectOfColour(AnimationType::DoubleLine0, colour), GetBlockPosition(centre));
    // Reported twice because two lines are used up, and as Transverse whichever way each of them
    // pointed.
    MissionCheck(GetBlockPosition(centre), QelGOType::Transverse, kReportedColour, false);
    MissionCheck(GetBlockPosition(centre), QelGOType::Transverse, kReportedColour, false);

    co_await Seconds(kDoubleLineLead);
    const AnimationType fire = EffectOfColour(AnimationType::Length0Fire, colour);
    // Both blasts share a pivot and an effect; the last argument alone makes the first a column
    // and the second a row.
    PlayBlast(fire, centre, event.IsGraw, true);
    PlayBlast(fire, centre, event.IsGraw, false);
}

// Three rows, then three columns.
Routine QelStage::LineBombRoutine(EventState event) {
    const auto [centre, type, colour] = event.MoveToInfo;
    const AnimationType opening = EffectOfColour(AnimationType::LineBoom0, colour);
    const AnimationType fire = EffectOfColour(AnimationType::Length0Fire, colour);
    RemoveTargetObject(event);
    PlayOpening(opening, GetBlockPosition(centre));
    MissionCheck(GetBlockPosition(centre), QelGOType::Bomb, kReportedColour, false);
    MissionCheck(GetBlockPosition(centre), QelGOType::Transverse, kReportedColour, false);

    co_await Seconds(kCombinationLead);
    // Rows that fall outside the grid are dropped by PlayBlast, so a centre in an edge row fires
    // two rows instead of three.
    for (int dy = -1; dy <= 1; ++dy) PlayBlast(fire, centre + CellIndex(0, dy), event.IsGraw, false);
    // The same opening again, turned by 90 degrees to announce the columns.
    PlayOpening(opening, GetBlockPosition(centre), 90);

    co_await Seconds(kCombinationLead);
    for (int dx = -1; dx <= 1; ++dx) PlayBlast(fire, centre + CellIndex(dx, 0), event.IsGraw, true);
}

// Two big blasts. The bombs stay, for two more.
Routine QelStage::DoubleBombRoutine(EventState event) {
    const CellIndex cells[] = {event.MoveToInfo.index, event.MoveFromInfo.index};
    // Drawn midway between the two bombs: centres at x 2 and 3 put it at 2.5.
    PlayOpening(EffectOfColour(AnimationType::DoubleBoom0, event.MoveToInfo.level),
                (GetBlockPosition(cells[0]) + GetBlockPosition(cells[1])) / 2.0f);

    co_await Seconds(kCombinationLead);
    for (const CellIndex index : cells) {
        const Ref<QelGO> bomb = CellAt(index).Find(QelGOType::Bomb);
        // Both marks go on before the blast starts, so that it meets bombs that are already
        // marked. This relies on the bombs still being in their cells after the wait, which is why
        // the pair is not removed here.
        bomb->SetBigBomb();
        bomb->SetSecondBomb();
        PlayBlast(AnimationType::BoomBigFire, index, event.IsGraw);
    }
}

// The whole map.
Routine QelStage::DoubleRainbowRoutine(EventState event) {
    const CellIndex centre = event.MoveToInfo.index;
    RemoveTargetObject(event);
    PlayOpening(AnimationType::DoubleColor, GetBlockPosition(centre));
    // One report for each of the two rainbows. MissionCheck keeps rainbows out of its colour
    // counts, so the level of 0 adds nothing there.
    MissionCheck(GetBlockPosition(centre), QelGOType::Rainbow, 0, false);
    MissionCheck(GetBlockPosition(centre), QelGOType::Rainbow, 0, false);

    co_await Seconds(kCombinationLead);
    PlayBlast(AnimationType::ExplosionRainbow, centre, event.IsGraw);
}

// Every jewel of the partner's colour becomes a line or a bomb like it, and goes off.
Routine QelStage::RainbowMixRoutine(EventState event) {
    const Vec2 origin = GetBlockPosition(event.MoveToInfo.index);
    // The side that is not a rainbow decides both the colour to convert and the kind to convert
    // to.
    const EventState::Block partner =
        event.MoveFromInfo.type != QelGOType::Rainbow ? event.MoveFromInfo : event.MoveToInfo;
    // Both cells are asked to give up a rainbow, so it does not matter which one holds it.
    // RemoveTargetObject would use up the partner too, but the partner has to stay and go off with
    // the jewels of its colour.
    for (const CellIndex index : {event.MoveToInfo.index, event.MoveFromInfo.index}) {
        CellAt(index).HitGameObject(QelGOType::Rainbow, {.isPlayParticle = false});
    }
    PlayOpening(AnimationType::DoubleColor, origin);

    co_await Seconds(kCombinationLead);
    MissionCheck(origin, QelGOType::Rainbow, 0, false);
    // The lambda can capture by reference because this frame waits for the conversion to end,
    // which keeps event and partner alive.
    co_await ConvertAndFireColour(origin, partner.level, [&](QelCell& cell) {
        // Plain jewels alone are changed. The partner and other special jewels of the colour keep
        // their kind, and AnyLine is asked afresh for each cell.
        if (cell.IsNormalJewerly()) cell.ChangeJewel(IsLine(partner.type) ? AnyLine() : QelGOType::Bomb);
        if (event.IsGraw) cell.Graw();
    });
}

void QelStage::RemoveTargetObject(const EventState& event) {
    for (const EventState::Block& block : {event.MoveToInfo, event.MoveFromInfo}) {
        // The particles are turned off because the combination plays its own opening in place of
        // the two jewels' effects.
        CellAt(block.index).HitGameObject(block.type, {.isPlayParticle = false});
    }
}

void QelStage::PlayOpening(AnimationType type, Vec2 position, float rotation) {
    QelParticle& effect = QelParticle::Take(type, position);
    effect.GetNode().SetRotation(rotation);
    effect.PlayOnce();
    Watch(effect);
}

void QelStage::PlayBlast(AnimationType type, CellIndex pivot, bool isGraw, bool isLength) {
    // Lets callers loop over neighbouring cells without checking the map's edge themselves.
    if (!pivot.IsOnGrid()) return;
    QelParticle& blast = QelParticle::Take(type, GetBlockPosition(pivot));
    // Pivot, carpet flag and direction are set before PlayOnce, so the particle has them from its
    // start.
    blast.PivotIndex = pivot;
    blast.IsGraw = isGraw;
    blast.SetIsLength(isLength);
    blast.PlayOnce();
}

}  // namespace gh
