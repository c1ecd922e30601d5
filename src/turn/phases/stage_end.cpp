#include "board/board_sounds.h"
#include "engine/scene/world.h"
#include "turn/qel_stage.h"

namespace gh {
namespace {

constexpr double kConversionPace = 0.2;
constexpr std::string_view kCameraRigTag = "MCP";

}  // namespace

void QelStage::ClearPopupClose() {
    _host->SetIsAbleSkip(true);
    _state = StageState::MixJewelryDestroy;
    _host->SetState(PlayState::Idle);
}

// The bonus comes back here after every fall, until there is no special left to set off.
Routine QelStage::MixJewelryDestroyRoutine() {
    _isMixJewelryDestroy = true;
    bool isDestroyMixBlock = false;
    for (const Ref<QelCell>& cell : NowCells()) {
        if (!cell->IsMixJewelry()) continue;
        isDestroyMixBlock = true;
        cell->Hit();
    }
    co_await BoardIsQuiet();

    if (isDestroyMixBlock) {
        _state = StageState::BlockMove;
    } else if (!std::exchange(_isChangeMixJewelry, true)) {
        _state = StageState::ChangeMixJewelry;
    } else if (!_host->IsSkip()) {  // a skip has opened the popup already
        _host->SetIsAbleSkip(false);
        _host->SetIsSkip(true);
        _host->ShowEndPopup();
        _host->SetState(PlayState::Idle);
    }
}

// Each move left becomes a line.
Routine QelStage::MixJewelryChangeRoutine() {
    CellList cells = UncoveredPlainJewels();
    while (_moveRetain > 0 && !cells.empty()) {
        QelCell& cell = CellAt(TakeAny(cells));
        cell.ChangeJewel(AnyLine());
        SpendMove();
        PlayBoardSound(SoundType::MoveMixChange);
        co_await Seconds(kConversionPace);
    }
    if (_moveRetain > 0) _host->SetMove(0);
    _state = StageState::MixJewelryDestroy;
}

// The camera takes one second to the next map.
Routine QelStage::MapClearAnimation() {
    const Ref<Node> rig = World::Current().FindNodeWithTag(kCameraRigTag);
    const Vec2 start = rig->WorldPosition();
    const Vec2 target = _maps.at(_mapIndex + 1)->GOBoard().WorldPosition();
    for (float time = DeltaTime(); time <= 1; time += DeltaTime()) {
        rig->SetWorldPosition(Lerp(start, target, time));
        co_await NextFrame();
    }
    rig->SetWorldPosition(target);
    ++_mapIndex;
    _state = StageState::ExistMatch;
}

}  // namespace gh
