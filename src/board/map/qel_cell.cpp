/*
 * Keeps the objects that lie on one square of the board, at most one of each kind, and passes
 * hits, moves and effects on to them. The list _qelGOs and the set _kinds describe the same
 * objects; AddObject and Forget change them together, and the lookups rely on that. Init resets a
 * cell, InitCell places it and LoadCellData fills and shows it, until Dispose hands it to its
 * pool. Hit chooses one object by priority and can spread to what lies beneath and to the four
 * neighbours.
 */
#include "board/map/qel_cell.h"

#include <fmt/core.h>

#include "board/board_sounds.h"
#include "board/map/qel_map.h"
#include "board/object_pool_manager.h"
#include "board/objects/qel_particle.h"
#include "board/running_stage.h"
#include "core/game/design_data.h"
#include "engine/draw/drawables/sprite_renderer.h"
#include "engine/template/declaration.h"

namespace gh {
namespace {

using enum QelGOType;

// The first of these kinds that is present takes a direct hit. Ice and Chain stand before Puzzle,
// so a chained jewel is spared while its chain is hit.
constexpr QelGOType kHitPriority[] = {Ice,  Chain,   Puzzle,       Transverse, Length,
                                      Bomb, Rainbow, Can,          TeddyBear,  PostBox,
                                      Box,  Stone,   Refrigerator, Ceramic,    Grass};
// What a hit on the next cell can reach. Jewels and specials are left out, so they are not damaged
// from the side.
constexpr QelGOType kNearHitPriority[] = {Ice, Can, TeddyBear, PostBox, Box, Refrigerator};
// Chain must stay first, because UnderHit leaves it out by skipping one entry.
constexpr QelGOType kUnderHitPriority[] = {Chain, Grass, Ceramic};

bool JoinsUp(QelGOType type) {
    return type == Carpet || type == Ceramic;
}

}  // namespace

void QelCell::Declare(Declaration<QelCell>& d) {
    d.Field("_floor", &QelCell::_floor);
    d.Field("_srWarpOut", &QelCell::_srWarpOut);
    d.Field("_srWarpIn", &QelCell::_srWarpIn);
    d.Field("_goNormalWarp", &QelCell::_goNormalWarp);
}
GH_COMPONENT(QelCell);

// Clears what an earlier use left behind. The cell stays inactive until LoadCellData, so one that
// gets no record is not shown.
void QelCell::Init() {
    GetNode().SetActive(false);
    _isVisibleBoard = _isMakeBlock = _isWarpFrom = _isMoving = false;
    _cellType = CELL_TYPE::NONE;
    _blockMoveDirection = CellIndex::Down;
    _srWarpOut->GetNode().SetActive(false);
    _srWarpIn->GetNode().SetActive(false);
    _goNormalWarp->SetActive(false);
}

void QelCell::Dispose(bool isForce) {
    // The list is emptied before the loop, so an object that reaches back to the cell while it is
    // disposed of cannot disturb the iteration.
    for (const Ref<QelGO>& object : std::exchange(_qelGOs, {})) object->Dispose(isForce);
    _kinds = {};
    if (const Ref<QelParticle> exit = std::exchange(_outputParticle, nullptr)) exit->Dispose(true);
    ObjectPoolManager::Instance().ObjectPoolQelCell().Dispose(this);
}

void QelCell::InitCell(QelMap& map, CellIndex index) {
    _qelMap = &map;
    _index = index;
    GetNode().SetParent(&map.GetNode());
    GetNode().SetLocalPosition(index.LocalPosition());
}

void QelCell::LoadCellData(const CellRecord& record) {
    _isVisibleBoard = true;
    _cellType = record.cellType;
    _isMakeBlock = record.isMakeBlock;
    _blockMoveDirection = record.gravity;
    // Even and odd sums alternate into a checkerboard: X 2 and Y 3 make 5, which takes cell1.
    _floor->sprite = DesignData::Instance().GetSprite((_index.X() + _index.Y()) % 2 == 0 ? "cell0" : "cell1");
    GetNode().SetActive(true);
    for (const auto [type, level] : record.objects) {
        const Ref<QelGO> object = ObjectPoolManager::Instance().ObjectPoolQelGO().GetObject();
        // The last argument skips the make animation; on loading it is set for Carpet and Ceramic
        // alone.
        object->InitObject(*this, type, level, JoinsUp(type));
        AddObject(*object);
    }
    ShowWayOut();
}

void QelCell::ShowWayOut() {
    if (_cellType == CELL_TYPE::NORMALOUT) _goNormalWarp->SetActive(true);
    if (_cellType == CELL_TYPE::WARPOUT) ShowWarp(*_srWarpOut, "warp_b");
    if (_cellType == CELL_TYPE::OUTPUT) {
        // This effect is kept, unlike those started with PlayOnce, so that Dispose can end it with
        // the cell.
        _outputParticle =
            &TakeEffectAlongGravity(AnimationType::Output, _blockMoveDirection.ToVector() / 2.0f);
        _outputParticle->Play();
    }
}

void QelCell::ShowWarp(SpriteRenderer& picture, std::string_view name) {
    const int direction = _blockMoveDirection.GetFourDirectionIndex();
    picture.sprite = DesignData::Instance().GetSprite(fmt::format("{}_{}", name, direction));
    picture.GetNode().SetActive(true);
}

void QelCell::SetWarpIn() {
    _isWarpFrom = true;
    ShowWarp(*_srWarpIn, "warp_p");
}

void QelCell::SetNormalIn() {
    _isWarpFrom = true;
    _goNormalWarp->SetActive(true);
}

// Gives null where the index allows no step that way, so callers must test the result.
QelCell* QelCell::Neighbour(CellIndex direction) const {
    return _index.IsMovePossible(direction) ? &_qelMap->CellAt(_index + direction) : nullptr;
}

QelGO* QelCell::Find(QelGOType type) const {
    if (!_kinds.Has(type)) return nullptr;
    // Needs no check for the end of the list, as long as _kinds names a kind only while its object
    // is listed.
    return std::ranges::find(_qelGOs, type, &QelGO::Type)->Get();
}

QelGO& QelCell::MakeGameObject(QelGOType type, int level, bool isSkipMakeAnimation) {
    // A kind that is here already is returned as it stands: the level asked for is ignored and no
    // sound is played.
    if (QelGO* present = Find(type)) return *present;
    QelGO& object = *ObjectPoolManager::Instance().ObjectPoolQelGO().GetObject();
    object.InitObject(*this, type, level, isSkipMakeAnimation);
    AddObject(object);
    if (isSkipMakeAnimation) return object;

    PlayMakeSound(type);
    if (JoinsUp(type)) {
        // The new object is listed by now, so it and the like objects on the four sides choose
        // their sprites again with it in place.
        object.ChangeSprite();
        for (const CellIndex direction : CellIndex::FourDirection) {
            const QelCell* neighbour = Neighbour(direction);
            if (QelGO* like = neighbour ? neighbour->Find(type) : nullptr) like->ChangeSprite();
        }
    }
    return object;
}

void QelCell::ChangeJewel(QelGOType type) {
    QelGO* jewel = Find(Puzzle);
    if (!jewel) return;
    // Must come before the change of kind, because Forget finds the object by its present type.
    // For a jewel that turns into a bomb, Puzzle leaves the set here and AddObject enters Bomb.
    Forget(Puzzle);
    jewel->ChangeGameObjectInfo(type, jewel->Level(), false);
    AddObject(*jewel);
}

void QelCell::AddObject(QelGO& object) {
    // Find and Forget go by kind alone, so a second object of the same kind could not be told from
    // the first.
    if (_kinds.Has(object.Type()))
        throw std::logic_error("two objects of one kind on cell " + _index.ToString());
    _qelGOs.emplace_back(&object);
    _kinds.Add(object.Type());
    object.SetCell(this);
    if (object.GetNode().Parent() == &GetNode()) return;
    // The position is read before the change of parent and restored after it, so an object from
    // another cell does not jump and can be moved across from where it stands.
    const Vec2 position = object.Position();
    object.GetNode().SetParent(&GetNode());
    object.SetPosition(position);
}

// The kind must be on the other cell and not on this one. It is forgotten there first, so the
// object is never listed in two cells.
void QelCell::TakeObjectFrom(QelCell& other, QelGOType type) {
    const Ref<QelGO> object = other.Find(type);
    other.Forget(type);
    AddObject(*object);
}

// Takes the object off the cell without disposing of it. The caller gets it with no cell set, or
// null if the kind is not here.
QelGO* QelCell::RemoveObject(QelGOType type) {
    QelGO* object = Find(type);
    if (!object) return nullptr;
    Forget(type);
    object->Detach();
    object->SetCell(nullptr);
    return object;
}

void QelCell::Forget(QelGOType type) {
    std::erase_if(_qelGOs, [type](const Ref<QelGO>& object) { return object->Type() == type; });
    _kinds.Remove(type);
}

bool QelCell::IsContainHitAbleObject() const {
    return std::ranges::any_of(_qelGOs, &QelGO::IsHitAble);
}

bool QelCell::IsContainMoveAbleObject() const {
    return std::ranges::any_of(_qelGOs, &QelGO::IsMoveAble);
}

// Both a cell without a jewel and a rainbow give -1, so callers that compare levels must rule out
// -1 first.
int QelCell::GetJewelryLevel() const {
    const QelGO* jewel = Jewel();
    return jewel && !IsRainbowJewelry() ? jewel->Level() : -1;
}

bool QelCell::IsSecondBomb() const {
    const QelGO* bomb = Find(Bomb);
    return bomb && bomb->IsSecondBomb();
}

void QelCell::Hit(CellHit hit) {
    // The target is fixed before the hits below and beside. If UnderHit breaks the chain that is
    // the target, the last call finds no chain and returns, and the jewel is not hit by the same
    // blow. With no target at all, the neighbours are not hit either.
    const QelGOType target = _kinds.FirstOf(kHitPriority);
    if (target == None) return;
    // A chain shields what lies beneath unless the hit is one that also strikes chains.
    if (hit.isUnderHit && (hit.isHitChain || !HasChain())) UnderHit(hit.isHitChain);
    // The chain is looked for again here, so one that the line above has just broken no longer
    // holds the hit back from the neighbours.
    if (hit.isNearHit && !HasChain()) {
        for (const CellIndex direction : CellIndex::FourDirection) {
            if (QelCell* neighbour = Neighbour(direction)) neighbour->NearHit();
        }
    }
    HitGameObject(target, {.isGraw = hit.isGraw});
}

void QelCell::UnderHit(bool isChainHit) {
    // With isChainHit the whole list counts and a chain is hit before Grass or Ceramic; without it
    // the search starts at Grass. Only one object is hit in either case.
    HitGameObject(_kinds.FirstOf(std::span(kUnderHitPriority).subspan(isChainHit ? 0 : 1)));
}

void QelCell::NearHit() {
    // A chain shields its cell from hits next door.
    if (!HasChain()) HitGameObject(_kinds.FirstOf(kNearHitPriority));
}

void QelCell::HitGameObject(QelGOType type, ObjectHit hit) {
    QelGO* object = Find(type);
    if (!object) return;
    object->Hit(hit);
    // Level 0 is the last one on which an object still stands; below that it leaves the list and
    // the set, and other objects of the cell can become the target of the next hit.
    if (object->Level() < 0) Forget(type);
}

void QelCell::Graw() {
    // Stops before the goal is told, so MissionCheck hears only of squares that can take a carpet.
    if (!_isVisibleBoard || !TakesCarpet()) return;
    MakeGameObject(Carpet, 0);
    RunningStage::Current().MissionCheck(Position(), Carpet, 0, true);
}

void QelCell::MoveGameObject(QelGOType type) {
    QelGO* object = Find(type);
    if (!object) return;
    // Set before the routine starts, so the cell already counts as moving within this step. The
    // object has to be listed here beforehand, since the move ends at this cell's own position.
    _isMoving = true;
    StartRoutine(object->MoveGameObject(Position(), this));
}

QelParticle* QelCell::OutputParticle() const {
    return _outputParticle.Get();
}

void QelCell::StartHintAnimation(bool isMove, int moveDirection) {
    if (QelGO* jewel = Jewel()) jewel->SetHintAnimation(isMove, moveDirection);
}

void QelCell::StartBlockMoveEndAnimation() {
    if (QelGO* object = Find(GetMoveAbleType())) object->StartBlockMoveEndAnimation();
}

// Gives the effect without starting it, so the caller chooses between Play and PlayOnce. Direction
// index 1 turns it by -90 degrees, a quarter turn clockwise, and index 3 by -270.
QelParticle& QelCell::TakeEffectAlongGravity(AnimationType type, Vec2 offset) {
    QelParticle& effect = QelParticle::Take(type, Position() + offset);
    // They are drawn for gravity that points down, and the directions are numbered clockwise.
    effect.GetNode().SetRotation(-90.0f * static_cast<float>(_blockMoveDirection.GetFourDirectionIndex()));
    return effect;
}

void QelCell::StartDirectionFlowParticle() {
    if (_isVisibleBoard) TakeEffectAlongGravity(AnimationType::BlockFlow, {}).PlayOnce();
}

void QelCell::StartColorHitParticle() {
    QelParticle::Take(AnimationType::ColorHit, Position()).PlayOnce();
}

void QelCell::StartBrushHitParticle() {
    QelParticle::Take(AnimationType::BrushHit, Position()).PlayOnce();
}

}  // namespace gh
