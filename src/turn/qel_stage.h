#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/map/qel_map.h"
#include "board/model/spawn_weights.h"
#include "board/running_stage.h"
#include "engine/scene/worker_task.h"
#include "turn/rules/mission_state.h"
#include "turn/stage_host.h"

namespace gh {

class FallCalculation;
struct FallMove;
struct MatchShape;

enum class StageState {
    Idle,
    Swap,
    ReverseSwap,
    Item,
    MixBlock,
    MatchForSwap,
    Match,
    BlockMove,
    BombSecond,
    Proliferation,
    ExistMatch,
    Shuffling,
    MissionClearCheck,
    MixJewelryDestroy,
    ChangeMixJewelry,
    Cnt,
    None
};

// The stage being played: its maps, its missions, and the machine that plays one turn at a time to its end.
// A turn is a chain of phases, one file each in phases/. Each frame the stage starts the phase that its state
// names and goes idle; the phase's routine ends by naming the next.
class QelStage final : public RunningStage {
public:
    // A stage with nothing loaded, in the active scene. Dispose of it before the host goes.
    static Ref<QelStage> Create(StageHost& host);

    // Once. A stage that cannot be played is logged and gives false, with nothing taken from the pools.
    // Stages count from 0.
    [[nodiscard]] bool LoadStageData(int stageNum);
    // Likewise, but throws StageError.
    void Load(StageFile file);
    // Stops the turn, waits for a running fall pass, returns all that is out of the pools and destroys
    // itself.
    void Dispose(bool isForce) override;

    // --- Playing

    // Places the boosters and the winning streak, shows the flow, and then makes the host idle.
    void UseMixJewelrySettingItem();
    // Starts a turn: a swap, with the glove or no item, or another item on the pivot. Whether it is allowed
    // is for the caller to say.
    void Flow(CellIndex pivotIndex, CellIndex direction, ITEM_TYPE itemType = ITEM_TYPE::ITEM_NONE);
    // After more moves were bought: ends the turn, shuffling first if it must.
    void RunMatchExistCheck() { _state = StageState::ExistMatch; }
    // Starts the bonus.
    void ClearPopupClose();
    void SetIsShufflePopupEnd(bool isEnd) { _isShufflePopupEnd = isEnd; }
    // Starts showing the fall arrows. With `isPlay` it is a reminder, and leaves the host's state alone.
    void ShowFlowAnimation(bool isPlay);

    // --- The board

    const std::vector<Ref<QelMap>>& Maps() const { return _maps; }
    const std::vector<WarpPair>& Pairs() const { return _pairs; }
    int MapIndex() const { return _mapIndex; }
    QelMap& NowMap() const override { return *_maps.at(_mapIndex); }
    // By key, holes included.
    const std::vector<Ref<QelCell>>& NowCells() const { return NowMap().Cells(); }
    QelCell& CellAt(CellIndex index) const { return NowMap().CellAt(index); }
    // In the world; also for an index beyond the grid.
    Vec2 GetBlockPosition(CellIndex index) const { return NowMap().Position() + index.LocalPosition(); }
    // How many cells of the current map hold that kind.
    int GetBlockTypesNum(QelGOType type) const;
    // The phase to start next; Idle while one runs.
    StageState State() const { return _state; }
    // Set while jewels fall, when no hit may land.
    bool IsFalling() const { return _fall != nullptr; }

    // --- Moves and missions

    const StageInfo& StageInformation() const { return _stageInformation; }
    int MoveRetain() const { return _moveRetain; }
    void SetMoveRetain(int moves) { _moveRetain = moves; }
    const std::vector<int>& MissionRetainValues() const { return _missionState.Total().retainValues; }
    const std::vector<bool>& IsMissionClear() const { return _missionState.Total().isClear; }
    const MissionState& Missions() const { return _missionState; }
    // Red jewels destroyed, and once the stage is won, five more for each move left.
    int RedBlockDestroyNum() const { return _totalJewelryDestroyStates.front(); }
    // Whether some mission is nearly met.
    bool IsShowItemRecommend() const;
    // The item, or else the booster, that suits the mission with most left to do; -1 for none. Without
    // `isStart`, only missions that are nearly met count.
    int GetShowItemRecommendIndex(bool isItem, bool isStart) const;

    // --- For the board's objects and effects

    StageHost& Host() const override { return *_host; }
    void MissionCheck(Vec2 position, QelGOType type, int level, bool isMake) override;
    bool IsEndPostMission() const override { return _isEndPostMission; }
    bool IsEndDrinkMission() const override { return _isEndDrinkMission; }
    void StartRainbowEvent(const EventState& state, QelGO& rainbow) override;
    void LineBlockEffectStart(QelParticle& effect, bool isLength) override;
    void BombBlockEffectStart(QelParticle& effect, bool isDoubleBomb) override;
    void BrushEffectStart(QelParticle& effect, bool isLength) override;
    void DoubleRainbowEffectStart(QelParticle& effect) override;

private:
    using CellList = std::vector<CellIndex>;
    // While any routine keeps a copy, it still has hits to land, and the phase cannot end.
    using PhaseHold = std::shared_ptr<const bool>;

    // A special that a match makes, once the matched jewels have gathered on its cell.
    struct PendingSpecial {
        CellIndex index;
        QelGOType type;
        int level;
        std::vector<Ref<QelGO>> merging;
    };
    // One of the obstacles that spread.
    struct Spreading {
        int countAtTurnStart = 0;
        CellSet triedSources;
    };

    // qel_stage.cpp
    void OnStep() override;
    void OnDestroyed() override { Dispose(true); }
    void EndBombSecond();
    void MatchExistCheck();
    void SpendMove();
    bool IsUsingItem() const { return _itemType != ITEM_TYPE::ITEM_NONE; }
    // The phase then waits for it.
    void Watch(QelParticle& effect);
    Until BoardIsQuiet() const;
    // In key order.
    CellList CellsWhere(const std::function<bool(const QelCell&)>& test) const;
    CellList UncoveredPlainJewels() const;
    static CellIndex TakeAny(CellList& cells);
    static QelGOType AnyLine();

    // missions.cpp
    void FlyGoalIcon(Vec2 position, int missionIndex);
    void EndPostMission();
    void EndDrinkMission();

    // phases/swap.cpp
    Routine SwapRoutine(bool isReverseSwap);
    std::optional<EventState> FindCombination() const;
    void SwapEnd(bool isReverseSwap);

    // phases/match.cpp
    Routine MatchRoutine(bool isMatchForSwap);
    void DestroyMatch(const MatchShape& match, std::vector<PendingSpecial>& specials);
    std::optional<CellIndex> ChooseSpecialCell(const CellList& match) const;
    void HitObject(const CellList& destroyIndex, bool isHitChain);
    void StartSwappedRainbow(const EventState& state);
    void EndMatch(bool isMatchForSwap, bool isExistMatch);

    // phases/sweeps.cpp
    static constexpr double kSweepPace = 0.1;  // between the cells of a brush, and between rings
    CellList BrushedCells(CellIndex pivot, bool isLength) const;
    Routine LineBlockEffectRoutine(Ref<QelParticle> effect, bool isLength);
    Routine BombBlockEffectRoutine(Ref<QelParticle> effect, int reach);
    Routine BrushEffectRoutine(Ref<QelParticle> effect, bool isLength);
    Routine DoubleRainbowEffectRoutine(Ref<QelParticle> effect);

    // phases/colour_blasts.cpp
    Routine RainbowEventRoutine(EventState state, Ref<QelGO> rainbow);
    Routine StrikeColour(Vec2 origin, int colour, bool isGraw);
    // `convert` is called for each jewel of the colour that is not covered.
    Routine ConvertAndFireColour(Vec2 origin, int colour, std::function<void(QelCell&)> convert);
    void ShootColourLine(Vec2 from, Vec2 to);

    // phases/combinations.cpp
    Routine MixBlockRoutine();
    Routine DoubleLineRoutine(EventState event);
    Routine LineBombRoutine(EventState event);
    Routine DoubleBombRoutine(EventState event);
    Routine DoubleRainbowRoutine(EventState event);
    Routine RainbowMixRoutine(EventState event);
    void RemoveTargetObject(const EventState& event);
    void PlayOpening(AnimationType type, Vec2 position, float rotation = 0);
    void PlayBlast(AnimationType type, CellIndex pivot, bool isGraw, bool isLength = false);

    // phases/second_blast.cpp
    Routine BombSecondRoutine();

    // phases/items.cpp
    void StartItem();
    Routine ItemRoutine(Routine work);
    Routine HammerRoutine();
    Routine HammerRest(bool hitSpecial);
    Routine BrushRoutine();
    Routine BrushStroke(AnimationType brush, Vec2 from, Vec2 to, bool isGraw);
    Routine PlasmaRoutine();
    Routine PlasmaColorRoutine();
    Routine PlasmaMixRoutine();
    QelGOType SetLineDirection(CellIndex pivotIndex);

    // phases/fall.cpp
    Routine BlockMoveRoutine();
    void BlockMoveCalc();
    bool TakePassResult();
    void Animate(const FallMove& move);
    void AnimateWarp(const FallMove& move);
    CellList LampsOnExits() const;
    bool CollectLamps();
    void EndBlockMove();

    // phases/spreading.cpp
    void ProliferationCheck();
    Routine ProliferationRoutine();
    // A source that has not been tried, and a neighbour of it that `accepts`.
    std::optional<std::pair<CellIndex, CellIndex>> ProliferationFlow(const CellList& sources,
                                                                     Spreading& spreading,
                                                                     bool (*accepts)(const QelCell&));
    Routine ThrowFromTrashCan(Ref<QelGO> trashCan);
    Routine MakeCanRoutine(CellIndex source, CellIndex target);

    // phases/shuffle.cpp
    Routine ShuffleRoutine();

    // phases/stage_end.cpp
    Routine MixJewelryDestroyRoutine();
    Routine MixJewelryChangeRoutine();
    Routine MapClearAnimation();

    // phases/stage_start.cpp
    static QelGOType SpecialOf(BOOST_TYPE boost);
    bool PlaceBoosters(BOOST_TYPE boost, int count);
    void SetMixJewelry(CellIndex index, QelGOType type);
    Routine WinningStreakBonusAnimation(int streak, bool isWait);
    Routine OpenToolBox(int gifts);
    Routine WinningStreakAnimation(QelGOType type, AnimationType animationType, Vec2 position);
    Routine FlowRoutine(bool isPlay);
    void ShowExtraTutorial();

    StageHost* _host = nullptr;
    StageInfo _stageInformation;
    std::vector<Ref<QelMap>> _maps;
    std::vector<WarpPair> _pairs;
    std::vector<QelFlow> _blockFlowInformation;
    SpawnWeights _spawnWeights;
    MissionState _missionState;
    // For new jewels and for the direction of a converted line. All other chance is the world's.
    Random _random;

    int _mapIndex = 0;
    int _moveRetain = 0;
    int _makeNum = 0;  // lamps or teddy bears that the spawners still owe
    BySlot<int> _totalJewelryDestroyStates{};
    bool _isCountDestroyCount = true;
    bool _isEndPostMission = false;
    bool _isEndDrinkMission = false;
    bool _isMixJewelryDestroy = false;  // the bonus has begun
    bool _isChangeMixJewelry = false;   // and has turned the moves left into lines
    bool _isStopAnimation = false;      // and was skipped
    bool _isExtraTutorialAble = true;
    bool _isShufflePopupEnd = true;
    CellList _normalJewelryIndexList;  // where boosters and the streak may still go

    // The turn
    StageState _state = StageState::Idle;
    CellIndex _pivotIndex = CellIndex::None;
    CellIndex _direction = CellIndex::None;
    ITEM_TYPE _itemType = ITEM_TYPE::ITEM_NONE;
    bool _isFirstCall = true;
    BySlot<int> _jewelryDestroyStates{};  // not yet paid back by the refill
    std::optional<EventState> _event;     // that the swap raised
    CellSet _moveObjectIndex;             // where the swap or the last fall put objects
    Spreading _ceramics;
    Spreading _cans;

    // The phase
    std::vector<Ref<QelParticle>> _runningParticle;
    const PhaseHold _phaseHold = std::make_shared<bool>();
    // The worker's alone, until the task is done.
    std::shared_ptr<FallCalculation> _fall;
    WorkerTask _fallPass;
};

}  // namespace gh
