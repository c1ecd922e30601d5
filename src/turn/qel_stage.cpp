/*
 * Loads a stage and runs its turns as a chain of phases. Flow resets what belongs to one turn and
 * sets the first state; OnStep then takes the state, leaves Idle in its place and starts the
 * matching phase. A phase names the next one by setting _state when it ends, or leaves it Idle and
 * tells the host. The helpers at the end are shared by the phases for waiting, counting and
 * drawing cells at random.
 */
#include "turn/qel_stage.h"

#include "board/model/map_fill.h"
#include "board/object_pool_manager.h"
#include "board/objects/qel_particle.h"
#include "core/game/design_data.h"
#include "core/game/game_manager.h"
#include "engine/template/declaration.h"

namespace gh {
namespace {

constexpr int kRedBlocksForMoveLeft = 5;

// Each time round the loop of stages, a share of the moves is taken off.
int MoveBudget(int stored) {
    GameManager& game = GameManager::Instance();
    const int loop = game.LoopNum();
    if (loop == 0) return stored;
    // Worked in 64 bits, as the product may not fit an int. With 30 stored, a 10 percent cut and
    // loop 2, cut is 3 and the result 24, unless MinimumMove is higher.
    const int cut = Saturate(std::int64_t{stored} * game.LevelDesignSettings().LoopStageReduceMove() / 100);
    return std::max(Saturate(stored - std::int64_t{loop} * cut),
                    game.LoopStageInfos().at(game.LoopIndex()).MinimumMove);
}

}  // namespace

GH_COMPONENT(QelStage);

Ref<QelStage> QelStage::Create(StageHost& host) {
    Ref<QelStage> stage = DesignData::Instance().stagePrefab().Instantiate<QelStage>();
    stage->_host = &host;
    return stage;
}

bool QelStage::LoadStageData(int stageNum) {
    try {
        // Only a StageError becomes false; other exceptions go on to the caller.
        Load(LoadStageFile(stageNum));
        return true;
    } catch (const StageError& error) {
        LogError("{}", error.what());
        return false;
    }
}

void QelStage::Load(StageFile file) {
    // All that can fail comes before anything is built.
    Random& chance = World::Current().Rng();
    // The colours have to be settled before the weights are built from the same information, and
    // the weights before the maps are filled.
    ChooseRandomColours(file.information.JewelryTypes, chance);
    _spawnWeights = SpawnWeights(file.information);
    std::vector<MapContents> contents;
    for (MapRecord& map : file.maps) {
        if (!Fill(map, _spawnWeights, chance)) {
            throw StageError(fmt::format("{}: map {}: it cannot be filled with no line and with a move",
                                         file.name, contents.size() + 1));
        }
        contents.push_back(map.Contents());
    }

    SetCurrent(this);
    _random = Random(chance.Next());
    _stageInformation = std::move(file.information);
    // The reduced budget goes into both, so that the mission state built next sees it.
    _moveRetain = _stageInformation.MoveNum = MoveBudget(_stageInformation.MoveNum);
    _missionState = MissionState(_stageInformation, contents);
    _makeNum = _missionState.MakeNum();

    CellIndex place = CellIndex::Zero;
    for (MapRecord& map : file.maps) {
        ObjectPoolManager::Instance().WarmEffects(map);
        _maps.push_back(ObjectPoolManager::Instance().ObjectPoolMap().GetObject());
        _maps.back()->LoadMapData(map, place);
        // Moved out only after LoadMapData has had the whole record.
        _blockFlowInformation.push_back(std::move(map.flow));
        // Places add up: with steps A and then B, the third map stands at A + B.
        place = place + map.nextMapDirection;
    }
    _pairs = std::move(file.pairs);
    for (const WarpPair& pair : _pairs) {
        QelCell& cell = _maps[pair.inMap]->CellAt(pair.inCell);
        pair.isNormalOut ? cell.SetNormalIn() : cell.SetWarpIn();
    }
}

void QelStage::Dispose(bool) {
    GetNode().SetActive(false);
    GetNode().Destroy();
    // Waits before the maps are let go, so the pass has ended by then.
    _fallPass.Wait();
    _maps.clear();
    // When another stage has become current, the pools are in its hands and stay as they are.
    if (Find() != this) return;
    ObjectPoolManager::Instance().AllDispose();
    SetCurrent(nullptr);
}

void QelStage::Flow(CellIndex pivotIndex, CellIndex direction, ITEM_TYPE itemType) {
    _pivotIndex = pivotIndex;
    _direction = direction;
    _itemType = itemType;
    _isFirstCall = true;
    _jewelryDestroyStates = {};
    _moveObjectIndex.reset();
    ProliferationCheck();
    _state = IsUsingItem() ? StageState::Item : StageState::Swap;
}

void QelStage::OnStep() {
    if (_isStopAnimation || _state == StageState::Idle) return;
    _runningParticle.clear();
    // Idle goes in first: a phase may set the next state before it returns, as MatchExistCheck
    // does, and that must not be overwritten.
    switch (std::exchange(_state, StageState::Idle)) {
        case StageState::Swap: StartRoutine(SwapRoutine(false)); break;
        case StageState::ReverseSwap: StartRoutine(SwapRoutine(true)); break;
        case StageState::Item: StartItem(); break;
        case StageState::MixBlock: StartRoutine(MixBlockRoutine()); break;
        case StageState::MatchForSwap: StartRoutine(MatchRoutine(true)); break;
        case StageState::Match: StartRoutine(MatchRoutine(false)); break;
        case StageState::BlockMove: StartRoutine(BlockMoveRoutine()); break;
        case StageState::BombSecond: StartRoutine(BombSecondRoutine()); break;
        case StageState::Proliferation: StartRoutine(ProliferationRoutine()); break;
        case StageState::ExistMatch: MatchExistCheck(); break;
        case StageState::Shuffling: StartRoutine(ShuffleRoutine()); break;
        case StageState::MixJewelryDestroy: StartRoutine(MixJewelryDestroyRoutine()); break;
        case StageState::ChangeMixJewelry: StartRoutine(MixJewelryChangeRoutine()); break;
        default: break;
    }
}

void QelStage::EndBombSecond() {
    const bool hasNextMap = _mapIndex + 1 < std::ssize(_maps);
    // The order decides. After a second blast the fall comes before any verdict, and a clear is
    // asked before the moves, so that the last move can still win.
    if (!_runningParticle.empty()) {
        _state = StageState::BlockMove;
    } else if (_isMixJewelryDestroy) {
        _state = StageState::MixJewelryDestroy;
    } else if (_missionState.Total().isAllClear) {
        // With 4 moves left this adds 20.
        _totalJewelryDestroyStates.front() += kRedBlocksForMoveLeft * _moveRetain;
        _isCountDestroyCount = false;
        _host->ShowClearPopup();
    } else if (_moveRetain <= 0) {
        _host->SetState(PlayState::Fail);
        _host->ShowMoveEndPopup(MoveEndReason::OutOfMoves);
    } else if (hasNextMap && _missionState.OfMap(_mapIndex).isAllClear) {
        StartRoutine(MapClearAnimation());
    } else {
        _state = StageState::Proliferation;
    }
}

void QelStage::MatchExistCheck() {
    if (NowMap().IsExistMatchCandidate()) {
        _host->FlowFinish(false, IsUsingItem());
    } else {
        _state = StageState::Shuffling;
    }
}

void QelStage::SpendMove() {
    _host->SetMove(--_moveRetain);
}

void QelStage::Watch(QelParticle& effect) {
    _runningParticle.emplace_back(&effect);
}

Until QelStage::BoardIsQuiet() const {
    return Until([this] {
        // A count of 1 is the stage's own hold; each blast routine still running adds one.
        return _phaseHold.use_count() == 1 &&
               std::ranges::none_of(_runningParticle, &QelParticle::IsRunningInBoard);
    });
}

int QelStage::GetBlockTypesNum(QelGOType type) const {
    const auto holds = [type](const Ref<QelCell>& cell) { return cell->IsConatinObjectType(type); };
    return static_cast<int>(std::ranges::count_if(NowCells(), holds));
}

QelStage::CellList QelStage::CellsWhere(const std::function<bool(const QelCell&)>& test) const {
    // The indices are collected up front, so a caller can change cells while it walks the result.
    CellList cells;
    for (const Ref<QelCell>& cell : NowCells()) {
        if (test(*cell)) cells.push_back(cell->Index());
    }
    return cells;
}

QelStage::CellList QelStage::UncoveredPlainJewels() const {
    return CellsWhere([](const QelCell& cell) { return cell.IsNormalJewerly() && !cell.IsCovered(); });
}

CellIndex QelStage::TakeAny(CellList& cells) {
    // The upper bound is left out, so place is a valid index as long as the list is not empty;
    // callers have to see to that. Repeated calls draw without repeats, as the taken one is
    // erased.
    const int place = RandomRange(0, static_cast<int>(cells.size()));
    const CellIndex taken = cells.at(place);
    cells.erase(cells.begin() + place);
    return taken;
}

QelGOType QelStage::AnyLine() {
    return RandomRange(0, 2) == 1 ? QelGOType::Length : QelGOType::Transverse;
}

}  // namespace gh
