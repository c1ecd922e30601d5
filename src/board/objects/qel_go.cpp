/*
 * Sets up a pooled object on a cell, chooses its pictures, drives its animations and gives it back
 * to the pool. Init blanks the object, InitObject places it, and ChangeGameObjectInfo loads the
 * kind's row, renews the effects and shows the sprite. The row is copied into _info, which
 * supplies the sprite names and the draw order to later calls. For some kinds the make effect
 * stands in for the sprite, so the drawing state is applied to both. Dispose undoes that state and
 * returns the effects before the object itself.
 */
#include "board/objects/qel_go.h"

#include "board/map/qel_map.h"
#include "board/object_pool_manager.h"
#include "board/objects/qel_particle_manager.h"
#include "core/game/design_data.h"
#include "core/game/game_manager.h"
#include "engine/animation/keyframes/animator.h"
#include "engine/draw/drawables/sprite_renderer.h"
#include "engine/template/declaration.h"

namespace gh {
namespace {

constexpr std::string_view kPlaceholder = "{0}";

// `name` with its {0}, if it has one, replaced.
std::string Numbered(std::string name, int number) {
    // Only the first {0} is replaced: "x_{0}" with 3 gives "x_3". A name without one comes back
    // unchanged, whatever the number.
    if (const std::size_t at = name.find(kPlaceholder); at != name.npos) {
        name.replace(at, kPlaceholder.size(), std::to_string(number));
    }
    return name;
}

// The table's row for the kind; none for a kind that it lacks.
const GameManager::BlockInfo* InfoOf(QelGOType type) {
    const auto& rows = GameManager::Instance().BlockInfos();
    const auto row = std::ranges::find(rows, type, &GameManager::BlockInfo::Type);
    return row == rows.end() ? nullptr : &*row;
}

// An empty name is no sprite.
Sprite BlockSprite(const std::string& name, int number) {
    return name.empty() ? Sprite() : DesignData::Instance().GetSprite(Numbered(name, number));
}

}  // namespace

void QelGO::Declare(Declaration<QelGO>& d) {
    d.Field("_spriteRenderer", &QelGO::_spriteRenderer);
    d.Field("_hintSpriteRenderer", &QelGO::_hintSpriteRenderer);
    d.Field("_particleManager", &QelGO::_particleManager);
    d.Field("_animator", &QelGO::_animator);
}
GH_COMPONENT(QelGO);

std::vector<Sprite> QelGO::PicturesOfKind(QelGOType type) {
    std::vector<Sprite> pictures;
    const auto add = [&](const GameManager::BlockInfo& info) {
        // Numbered from 0, with no gaps. What is missing is logged where it is shown, not here.
        const bool isNumbered = info.SpriteName.find(kPlaceholder) != std::string::npos;
        // Without a placeholder each number would give the same sprite, so the loop runs once. A
        // numbered name is tried with 0, 1, 2 and on, up to the first sprite that is not found.
        for (int number = 0; number == 0 || isNumbered; ++number) {
            Sprite sprite = DesignData::Instance().FindSprite(Numbered(info.SpriteName, number));
            if (!sprite) break;
            pictures.push_back(std::move(sprite));
        }
    };
    const GameManager::BlockInfo* info = InfoOf(type);
    if (!info) return pictures;
    add(*info);
    // A kind whose GType is itself is skipped, or its pictures would be listed twice. The GType of
    // the added kind is not followed in turn.
    if (const GameManager::BlockInfo* grown = info->GType != type ? InfoOf(info->GType) : nullptr)
        add(*grown);
    return pictures;
}

// Kind None at level 0 makes the next ChangeGameObjectInfo see a change and load everything. The
// clip and warp flags are not reset here, because Dispose has cleared them through SetDrawing.
void QelGO::Init() {
    _cell = nullptr;
    _type = QelGOType::None;
    _level = 0;
    _isInvincible = _isRunningTimeMove = _isSecondBomb = _isBigBomb = false;
    _info = {};
    _hintSpriteRenderer->GetNode().SetActive(false);
    SetCameraLayer(0);
    QelObjectInterface::Init();
}

void QelGO::Dispose(bool isForce) {
    // First, so that no routine goes on moving or recolouring an object that lies in the pool.
    StopAllRoutines();
    if (QelParticle* effect = _particleManager->HeldDestroyParticle();
        !isForce && effect && effect->IsPlay()) {
        Detach();
        // Keeps the object out of the pool until its destroy effect ends, in place of any EndFunc
        // that the effect had. The forced call then takes the path below.
        effect->EndFunc = [this] { Dispose(true); };
        return;
    }
    // Before the make effect goes, so that it too is left as it was found.
    SetDrawing(false, false);
    _particleManager->Dispose(true);
    // Last, since the pool may hand the object out again from here on.
    ObjectPoolManager::Instance().ObjectPoolQelGO().Dispose(this);
}

void QelGO::InitObject(QelCell& cell, QelGOType type, int level, bool isSkipMakeParticle) {
    _cell = &cell;
    GetNode().SetParent(&cell.GetNode());
    GetNode().SetLocalPosition({});
    ChangeGameObjectInfo(type, level, isSkipMakeParticle);
}

void QelGO::ChangeGameObjectInfo(QelGOType type, int level, bool isSkipMakeParticle) {
    // With nothing to change, the effects that it holds are left to play on.
    if (type == _type && level == _level) return;
    _level = level;
    // The new kind is stored before LoadBlockInfoData reads it, and the old one is compared. A
    // change of level alone keeps the row and the bomb flags.
    if (std::exchange(_type, type) != type) LoadBlockInfoData();
    _particleManager->ChangeGameObjectInfo(type, level);
    // ShowSprite switches the sprite on, so it must come before the make effect, which may switch
    // it off again.
    ShowSprite(level);
    if (!isSkipMakeParticle) StartMakeParticle();
}

void QelGO::LoadBlockInfoData() {
    _isSecondBomb = _isBigBomb = false;
    const GameManager::BlockInfo* info = InfoOf(_type);
    // A kind without a row gets a blank one, so that no names or order of the former kind linger.
    _info = info ? *info : GameManager::BlockInfo{};
    SetSortingOrder(_info.Layer);
}

void QelGO::SetCell(QelCell* cell) {
    _cell = cell;
}

QelParticleManager& QelGO::ParticleManager() const {
    return *_particleManager;
}

void QelGO::ShowSprite(int number) {
    _spriteRenderer->sprite = BlockSprite(_info.SpriteName, number);
    OnSpriteRenderer();
}

void QelGO::SetSortingOrder(int order) {
    _spriteRenderer->sortingOrder = order;
    // The hint lies just above the picture: order 5 puts the hint at 6.
    _hintSpriteRenderer->sortingOrder = order + 1;
}

// A special jewel's effect takes the sprite's place, a growing kind's effect does so only until it
// ends, and a lamp's plays along with the sprite. Where there is no effect, the sprite stays on.
void QelGO::StartMakeParticle() {
    using enum QelGOType;
    const bool isSpecial = IsJewel(_type) && _type != Puzzle;
    const bool growsIn = _type == Can || _type == Carpet || _type == Ceramic;
    if (!isSpecial && !growsIn && _type != Lamp) return;
    QelParticle* effect = _particleManager->MakeParticle();
    if (!effect) return;

    if (_type != Lamp) OffSpriteRenderer();
    if (growsIn) {
        effect->EndFunc = [this, effect] {
            effect->GetNode().SetActive(false);
            OnSpriteRenderer();
        };
    }
    effect->Play();
}

void QelGO::StopMakeParticle() {
    if (QelParticle* effect = _particleManager->HeldMakeParticle()) effect->Stop();
}

int QelGO::GetSpriteIndex() const {
    // By the neighbours that it joins: 1 down, 2 left, 4 up, 8 right.
    constexpr int kVariants[] = {0, 3, 2, 7, 4, 15, 13, 10, 1, 5, 14, 6, 11, 8, 12, 9};
    int joins = 0;
    for (int bit = 0; const CellIndex direction : CellIndex::FourDirection) {
        const QelCell* neighbour = _cell->Neighbour(direction);
        // A missing neighbour leaves its bit at 0. The bits follow the order of FourDirection, so
        // the two must change together.
        joins |= (neighbour && neighbour->IsConatinObjectType(_type)) << bit++;
    }
    // Joined below and above it has 1 + 4 = 5 and shows picture 15; alone it shows 0, and with all
    // four neighbours 9.
    return kVariants[joins];
}

void QelGO::ChangeSprite() {
    if (_type == QelGOType::Carpet || _type == QelGOType::Ceramic) ShowSprite(GetSpriteIndex());
}

void QelGO::ChangePostBoxSprite() {
    constexpr int kClosed = 1;
    // Only the picture changes; _level stays as it was.
    ShowSprite(kClosed);
}

void QelGO::OffSpriteRenderer() {
    _spriteRenderer->GetNode().SetActive(false);
}

void QelGO::OnSpriteRenderer() {
    _spriteRenderer->GetNode().SetActive(true);
}

void QelGO::ClipToBoard() {
    SetDrawing(true, false);
}

void QelGO::SetWarp() {
    SetDrawing(true, true);
}

void QelGO::SetDrawing(bool isClipped, bool isWarp) {
    // Clipped pictures share one order: mixed in with the others, each would cost two draw calls.
    constexpr int kClippedOrder = 13;
    _isClipped = isClipped;
    _isWarp = isWarp;
    // Passing a warp scales the object, so the full size is put back here.
    GetNode().SetScale(1);
    const QelParticle* look = _particleManager->HeldMakeParticle();
    for (Drawable* picture :
         {static_cast<Drawable*>(_spriteRenderer.Get()), look ? look->OrderRenderer() : nullptr}) {
        if (!picture) continue;
        picture->maskInteraction = isClipped ? MaskInteraction::Inside : MaskInteraction::None;
        picture->sortingOrder = isClipped ? kClippedOrder : _info.Layer;
        picture->sortingLayer = isWarp ? SortingLayer::WarpBlock : SortingLayer::Default;
    }
}

void QelGO::SetTouchAnimation(bool isSet) {
    _animator->SetBool("IsTouch", isSet);
}

void QelGO::StartBlockMoveEndAnimation() {
    _animator->SetTrigger("IsMoveEnd");
}

void QelGO::StartSwapAnimation(bool isTop) {
    _animator->SetTrigger(isTop ? "IsMoveEndTop" : "IsMoveEndBottom");
}

void QelGO::StartBlockDirectionFlowAnimation(int flowIndex) {
    _animator->SetInteger("FlowDirection", flowIndex);
    _animator->SetTrigger("IsFlow");
}

void QelGO::StartPostBoxAnimation() {
    _animator->SetTrigger("IsMailboxHit");
}

void QelGO::SetHintAnimation(bool isMove, int moveDirection) {
    if (isMove) {
        _animator->SetBool("IsHint", true);
        _animator->SetInteger("HintType", moveDirection);
        // On layer 5 the picture goes to 6 and its hint to 7. HintRoutine puts the layer back when
        // it ends.
        SetSortingOrder(_info.Layer + 1);
    }
    _hintSpriteRenderer->sprite = BlockSprite(_info.HintSpriteName, _level);
    _hintSpriteRenderer->GetNode().SetActive(true);
    // The hint and the fuse draw with the same renderer, so the former routine must stop before
    // another starts.
    _overlay.Stop();
    _overlay = StartRoutine(HintRoutine());
}

}  // namespace gh
