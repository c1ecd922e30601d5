#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "board/objects/qel_object_interface.h"
#include "core/tables/design_tables.h"
#include "engine/resources/sprites/sprite.h"

namespace gh {

class Animator;
class QelCell;
class QelParticle;
class QelParticleManager;
class SpriteRenderer;

// How one object is hit.
struct ObjectHit {
    // Without, a jewel simply vanishes: no blast, and nothing is counted.
    bool isPlayParticle = true;
    // The blast of a line or bomb spreads carpet.
    bool isGraw = false;
    bool isMissionCheck = true;
};

// Anything that stands on a cell: a kind and a level. A jewel's level is its colour, an obstacle's the hits
// that it survives, and -1 is destroyed.
class QelGO final : public QelObjectInterface {
public:
    using DefaultListener = std::function<void()>;

    static void Declare(Declaration<QelGO>& d);
    // Every picture that one of this kind may show, at any level or shape, and those of what it spreads.
    static std::vector<Sprite> PicturesOfKind(QelGOType type);
    void Init() override;
    void Dispose(bool isForce) override;

    void InitObject(QelCell& cell, QelGOType type, int level, bool isSkipMakeParticle);
    // To change the kind of one that is on a cell, use QelCell::ChangeJewel.
    void ChangeGameObjectInfo(QelGOType type, int level, bool isSkipMakeParticle);

    QelGOType Type() const { return _type; }
    int Level() const { return _level; }
    bool IsHitAble() const { return _info.IsHitAble; }
    bool IsMoveAble() const { return _info.IsMoveAble; }
    void SetCell(QelCell* cell);
    QelParticleManager& ParticleManager() const;

    // --- Pictures

    // Carpet and ceramic join up with their like on the four neighbouring cells.
    void ChangeSprite();
    int GetSpriteIndex() const;
    void ChangePostBoxSprite();
    void OffSpriteRenderer();
    void OnSpriteRenderer();
    void SetCameraLayer(int layer) { GetNode().SetLayerRecursively(layer); }
    // Both last until its next fall step ends: it comes in from beyond the outline, or passes a warp.
    void ClipToBoard();
    void SetWarp();

    void SetTouchAnimation(bool isSet);
    void StartBlockMoveEndAnimation();
    void StartSwapAnimation(bool isTop);
    void StartBlockDirectionFlowAnimation(int flowIndex);
    void StartPostBoxAnimation();

    // --- Damage (qel_go_damage.cpp)

    // Leaves a destroyed object at level -1 for its cell to drop.
    void Hit(ObjectHit hit);
    void HitRefrigerator();
    void SetInvincible(bool isInvincible) { _isInvincible = isInvincible; }

    // A bomb that has gone off once stays where it is, deaf to hits, until its second blast.
    bool IsSecondBomb() const { return _isSecondBomb; }
    void SetSecondBomb();
    bool IsBigBomb() const { return _isBigBomb; }
    void SetBigBomb() { _isBigBomb = true; }
    // Fires the second blast of an armed bomb, which its cell must then drop.
    void DestroySecondBomb(bool isPlaySound);

    // --- Motion (qel_go_motion.cpp)

    // One step of a fall, into `cell` or, with none, out of the board and back to the pool.
    Routine MoveGameObject(Vec2 targetPosition, Ref<QelCell> cell);
    Routine MoveTimeGameObject(Vec2 targetPosition, float time, DefaultListener endFunc);
    bool IsRunningTimeMove() const { return _isRunningTimeMove; }
    // Flashes until the player acts. The jewel to drag also leans the way that it should go.
    void SetHintAnimation(bool isMove, int moveDirection);

private:
    void LoadBlockInfoData();
    void ShowSprite(int number);
    void SetSortingOrder(int order);
    void SetDrawing(bool isClipped, bool isWarp);
    void StartMakeParticle();
    void StopMakeParticle();

    void HitMissionTarget();
    void HitRainbow();
    void HitBomb(bool isGraw);
    void Weaken();
    void Destroy(ObjectHit hit);
    void PlayOut(QelParticle* effect);
    QelParticle* AimedDestroyParticle(bool isGraw);

    Routine HintRoutine();
    Routine FuseRoutine();

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<SpriteRenderer> _hintSpriteRenderer;
    Ref<QelParticleManager> _particleManager;
    Ref<Animator> _animator;

    Ref<QelCell> _cell;
    QelGOType _type = QelGOType::None;
    int _level = 0;
    DesignTables::BlockInfo _info;
    RoutineHandle _overlay;  // drives the hint's picture
    bool _isSecondBomb = false;
    bool _isBigBomb = false;
    bool _isClipped = false;
    bool _isWarp = false;
    bool _isInvincible = false;
    bool _isRunningTimeMove = false;
};

}  // namespace gh
