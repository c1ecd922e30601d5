#pragma once

#include <vector>

#include "board/model/stage_file.h"
#include "board/objects/qel_go.h"

namespace gh {

class QelMap;

// How a cell is hit. The topmost object that can be hit always is.
struct CellHit {
    bool isUnderHit = false;  // and the grass or ceramic beneath it
    bool isNearHit = false;   // and the obstacles on the four neighbours
    bool isGraw = false;      // the blast of a line or bomb spreads carpet
    bool isHitChain = false;  // the under hit goes to a chain, instead of being stopped by it
};

// One square of a map: a hole, or a board cell with at most one object of each kind.
class QelCell final : public QelObjectInterface {
public:
    static void Declare(Declaration<QelCell>& d);
    // It stays hidden, as a hole, until LoadCellData.
    void Init() override;
    void Dispose(bool isForce) override;

    void InitCell(QelMap& map, CellIndex index);
    void LoadCellData(const CellRecord& record);
    // Each makes it the cell where a pair's objects come back.
    void SetWarpIn();
    void SetNormalIn();

    // --- What stays fixed while a stage is played

    CellIndex Index() const { return _index; }
    bool IsVisibleBoard() const { return _isVisibleBoard; }
    bool IsBlockMake() const { return _isMakeBlock; }
    bool IsWarpFrom() const { return _isWarpFrom; }
    bool IsWarpTo() const { return _cellType == CELL_TYPE::NORMALOUT || _cellType == CELL_TYPE::WARPOUT; }
    CELL_TYPE CellType() const { return _cellType; }
    CellIndex BlockMoveDirection() const { return _blockMoveDirection; }
    // Null beyond the grid.
    QelCell* Neighbour(CellIndex direction) const;

    // --- Its objects

    const std::vector<Ref<QelGO>>& QelGOs() const { return _qelGOs; }
    // Both may be null.
    QelGO* Find(QelGOType type) const;
    QelGO* Jewel() const { return Find(GetJewerlyType()); }
    // Does nothing when it has that kind already.
    QelGO& MakeGameObject(QelGOType type, int level, bool isSkipMakeAnimation = false);
    // Turns its plain jewel into a special of the same colour.
    void ChangeJewel(QelGOType type);
    // These three leave the object where it is in the world. Removing a kind that is not here gives null.
    void AddObject(QelGO& object);
    void TakeObjectFrom(QelCell& other, QelGOType type);
    QelGO* RemoveObject(QelGOType type);
    // Takes the object off the list and leaves its node alone.
    void Forget(QelGOType type);

    // --- Questions. A hole holds nothing.

    CellContents Contents() const { return {_isVisibleBoard, _kinds, GetJewelryLevel()}; }
    bool IsConatinObjectType(QelGOType type) const { return _kinds.Has(type); }
    bool IsContainLayerObject(ObjectLayerType layer) const { return _kinds.Has(layer); }
    bool IsContainJewelryObject() const { return _kinds.Has(ObjectLayerType::Jewelry); }
    bool IsContainHitAbleObject() const;
    bool IsContainMoveAbleObject() const;
    bool IsEmptyRegion() const { return _isVisibleBoard && !_kinds.Has(ObjectLayerType::Object); }
    QelGOType GetMoveAbleType() const { return _kinds.Movable(); }
    QelGOType GetJewerlyType() const { return _kinds.Jewel(); }
    // The jewel's colour; -1 for a rainbow or no jewel.
    int GetJewelryLevel() const;
    bool IsNormalJewerly() const { return _kinds.Has(QelGOType::Puzzle); }
    bool IsTransverseJewelry() const { return _kinds.Has(QelGOType::Transverse); }
    bool IsLengthJewelry() const { return _kinds.Has(QelGOType::Length); }
    bool IsBombJewelry() const { return _kinds.Has(QelGOType::Bomb); }
    bool IsRainbowJewelry() const { return _kinds.Has(QelGOType::Rainbow); }
    // A line, a bomb or a rainbow.
    bool IsMixJewelry() const { return _kinds.HasSpecial(); }
    bool IsSecondBomb() const;
    bool HasCarpet() const { return _kinds.Has(QelGOType::Carpet); }
    bool HasChain() const { return _kinds.Has(QelGOType::Chain); }
    // By ice or a chain.
    bool IsCovered() const { return _kinds.Has(ObjectLayerType::TopObject); }
    bool TakesCarpet() const { return !HasCarpet() && !_kinds.Has(ObjectLayerType::ExcludeGrass); }

    // --- Hits

    void Hit(CellHit hit = {});
    void UnderHit(bool isChainHit);
    void NearHit();
    void HitGameObject(QelGOType type, ObjectHit hit = {});
    // Spreads carpet onto it, if it takes any.
    void Graw();

    // --- Motion and effects

    // Its object of that kind falls the one step into it.
    void MoveGameObject(QelGOType type);
    bool IsMoving() const { return _isMoving; }
    void MoveEnd() { _isMoving = false; }

    // The arrow of an exit; null on any other cell.
    QelParticle* OutputParticle() const;
    void StartHintAnimation(bool isMove, int moveDirection);
    void StartBlockMoveEndAnimation();
    void StartDirectionFlowParticle();
    void StartColorHitParticle();
    void StartBrushHitParticle();

private:
    void ShowWayOut();
    void ShowWarp(SpriteRenderer& picture, std::string_view name);
    QelParticle& TakeEffectAlongGravity(AnimationType type, Vec2 offset);

    Ref<SpriteRenderer> _floor;
    Ref<SpriteRenderer> _srWarpOut;
    Ref<SpriteRenderer> _srWarpIn;
    Ref<Node> _goNormalWarp;

    Ref<QelMap> _qelMap;
    Ref<QelParticle> _outputParticle;
    CellIndex _index;
    CellIndex _blockMoveDirection = CellIndex::Down;
    CELL_TYPE _cellType = CELL_TYPE::NONE;
    bool _isVisibleBoard = false;
    bool _isMakeBlock = false;
    bool _isWarpFrom = false;
    bool _isMoving = false;
    std::vector<Ref<QelGO>> _qelGOs;
    KindSet _kinds;
};

}  // namespace gh
