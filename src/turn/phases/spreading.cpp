/*
 * Lets ceramic and cans grow after a turn, then hands over to the check for a move. Counts are
 * taken when a turn begins and compared once the board has settled; a kind spreads only if its
 * count is the same. A source cell is drawn at random, then one of its four neighbours that passes
 * the test for that kind. Ceramic appears at once, while a can flies to its cell and hits the
 * jewel there.
 */
#include "board/board_sounds.h"
#include "board/objects/qel_particle_manager.h"
#include "engine/animation/motions/bezier.h"
#include "engine/scene/world.h"
#include "turn/qel_stage.h"

namespace gh {
namespace {

using enum QelGOType;

constexpr double kThrowTime = 0.55;
constexpr float kFlightSpeed = 3;  // flights a second
constexpr float kFlightHeight = 2 * kCellSize;
constexpr int kOrderInFlight = 19;
constexpr int kOrderLanded = 3;

bool TakesCeramic(const QelCell& cell) {
    return !cell.IsContainLayerObject(ObjectLayerType::ExcludeCeramic);
}

bool TakesCan(const QelCell& cell) {
    return !cell.IsContainLayerObject(ObjectLayerType::ExcludeCan) && !cell.IsMixJewelry();
}

// The opposite choice of jewel to the first test: specials may be covered now, plain jewels not.
bool TakesCanAsLastResort(const QelCell& cell) {
    return !cell.IsContainLayerObject(ObjectLayerType::ExcludeCan) && !cell.IsNormalJewerly();
}

}  // namespace

void QelStage::ProliferationCheck() {
    // A fresh count also forgets the sources tried last turn.
    _ceramics = {GetBlockTypesNum(Ceramic)};
    _cans = {GetBlockTypesNum(Can)};
}

// Ceramic and cans each grow by one in a turn that left them alone.
Routine QelStage::ProliferationRoutine() {
    const bool maySpread = !IsUsingItem() && std::ranges::count(IsMissionClear(), false) > 0;

    // If the phase runs again in the same turn, after a shuffle say, a growth already made has
    // changed the count: 4 at the start, 5 now, so no second one.
    if (maySpread && GetBlockTypesNum(Ceramic) == _ceramics.countAtTurnStart) {
        const CellList sources =
            CellsWhere([](const QelCell& cell) { return cell.IsConatinObjectType(Ceramic); });
        if (const auto way = ProliferationFlow(sources, _ceramics, TakesCeramic)) {
            CellAt(way->second).MakeGameObject(Ceramic, 0);
            MissionCheck(GetBlockPosition(way->second), Ceramic, 0, true);
        }
    }
    // A trash can may throw even when the map holds no can, as 0 still equals 0.
    if (maySpread && GetBlockTypesNum(Can) == _cans.countAtTurnStart) {
        const CellList sources = CellsWhere([](const QelCell& cell) {
            return cell.IsConatinObjectType(Can) || cell.IsConatinObjectType(TrashCan);
        });
        auto way = ProliferationFlow(sources, _cans, TakesCan);
        if (!way) {
            // The first pass has marked every source as tried, and the second would otherwise give
            // up at once.
            _cans.triedSources.reset();
            way = ProliferationFlow(sources, _cans, TakesCanAsLastResort);
        }
        if (way) co_await MakeCanRoutine(way->first, way->second);
    }
    _state = StageState::ExistMatch;
}

std::optional<std::pair<CellIndex, CellIndex>> QelStage::ProliferationFlow(const CellList& sources,
                                                                           Spreading& spreading,
                                                                           bool (*accepts)(const QelCell&)) {
    const auto isTried = [&](CellIndex index) { return spreading.triedSources.test(index.GetIndex()); };
    // An empty list ends this at once, so the draw below has at least one untried source to find.
    while (!std::ranges::all_of(sources, isTried)) {
        const CellIndex source = sources[RandomRange(0, static_cast<int>(sources.size()))];
        if (isTried(source)) continue;
        spreading.triedSources.set(source.GetIndex());

        CellList targets;
        for (const CellIndex direction : CellIndex::FourDirection) {
            const QelCell* cell = CellAt(source).Neighbour(direction);
            if (cell && cell->IsVisibleBoard() && accepts(*cell)) targets.push_back(cell->Index());
        }
        if (!targets.empty()) return std::pair(source, TakeAny(targets));
    }
    return std::nullopt;
}

Routine QelStage::ThrowFromTrashCan(Ref<QelGO> trashCan) {
    if (QelParticle* effect = trashCan->ParticleManager().MakeParticle()) {
        trashCan->OffSpriteRenderer();
        effect->Play();
    }
    co_await Seconds(kThrowTime);
    trashCan->OnSpriteRenderer();
    PlayBoardSound(SoundType::TrashCan);
}

Routine QelStage::MakeCanRoutine(CellIndex source, CellIndex target) {
    if (QelGO* trashCan = CellAt(source).Find(TrashCan)) co_await ThrowFromTrashCan(trashCan);

    // The can is made while the jewel is still in the cell; the two share it until the landing.
    QelCell& cell = CellAt(target);
    QelGO& can = cell.MakeGameObject(Can, 0);
    const Ref<QelParticle> look = can.ParticleManager().HeldMakeParticle();
    if (look) look->SetOrderLayer(kOrderInFlight);
    const Vec2 from = GetBlockPosition(source);
    const Vec2 to = cell.Position();
    const Vec2 path[] = {from, {(from.x + to.x) / 2, from.y + kFlightHeight}, to};
    for (float progress = 0; progress < 1;) {
        progress += kFlightSpeed * DeltaTime();
        can.SetPosition(Bezier::GetPosition(path, progress));
        co_await NextFrame();
    }
    if (look) look->SetOrderLayer(kOrderLanded);

    MissionCheck(to, Can, 0, true);
    // The jewel is counted before the hit, while its type and level can still be read.
    if (cell.IsContainJewelryObject()) {
        MissionCheck(to, cell.GetJewerlyType(), cell.GetJewelryLevel(), false);
        cell.HitGameObject(cell.GetJewerlyType(), {.isPlayParticle = false});
    }
}

}  // namespace gh
