/*
 * Decides what a hit does to an object: nothing, the loss of a level, the arming of a bomb, a
 * rainbow's event or destruction. Hit picks the case by state, kind and level. Apart from a
 * rainbow's event, destruction goes through PlayOut, which sets the level to -1 and sends the
 * object back to its pool. A bomb stays armed between HitBomb and DestroySecondBomb, and
 * _isSecondBomb shuts out hits meanwhile.
 */
#include <algorithm>

#include "board/map/qel_map.h"
#include "board/objects/qel_go.h"
#include "board/objects/qel_particle_manager.h"
#include "board/running_stage.h"

namespace gh {
namespace {

// Ties go to the lowest; -1 when the map has no jewel of a colour that falls.
int CommonestColour(const QelMap& map) {
    std::array<int, kDrawableColours> counts{};
    for (const Ref<QelCell>& cell : map.Cells()) {
        const int colour = cell->GetJewelryLevel();
        if (colour >= 0 && colour < kDrawableColours && !cell->IsSecondBomb()) ++counts[colour];
    }
    // max_element gives the first of equals: counts of 2, 5, 5 and then less give colour 1.
    const auto most = std::ranges::max_element(counts);
    return *most > 0 ? static_cast<int>(most - counts.begin()) : -1;
}

}  // namespace

void QelGO::Hit(ObjectHit hit) {
    using enum QelGOType;
    if (_isInvincible || _isSecondBomb || _level < 0) return;
    if (!hit.isPlayParticle) {
        PlayOut(nullptr);
    } else if (_type == Refrigerator || _type == PostBox) {
        HitMissionTarget();
    } else if (_type == Rainbow) {
        HitRainbow();
    } else if (_type == Bomb) {
        HitBomb(hit.isGraw);
    } else if (!IsJewel(_type) && _level > 0) {
        // An obstacle at level 2 drops to 1 and then 0, and the third hit destroys it. One whose
        // row is not IsDestroyAble plays the effect but keeps its level.
        Weaken();
    } else {
        Destroy(hit);
    }
}

void QelGO::HitMissionTarget() {
    RunningStage& stage = RunningStage::Current();
    const bool isPostBox = _type == QelGOType::PostBox;
    if (isPostBox ? stage.IsEndPostMission() : stage.IsEndDrinkMission()) return;

    const Vec2 position = Position();
    stage.MissionCheck(position, _type, 0, false);
    if (isPostBox) StartPostBoxAnimation();
    // The target itself does not change. Its effect is not held by it, so the effects of several
    // hits can overlap.
    QelParticle::Take(isPostBox ? AnimationType::MailboxHit : AnimationType::HitRefrigerator, position)
        .PlayOnce();
}

void QelGO::HitRainbow() {
    RunningStage& stage = RunningStage::Current();
    const int colour = CommonestColour(stage.NowMap());
    if (colour < 0) return PlayOut(nullptr);

    // Set before the event starts, so that Hit ignores the rainbow from now on.
    _level = -1;
    const CellIndex index = _cell->Index();
    stage.StartRainbowEvent({.MoveToInfo = {index, QelGOType::Rainbow, 0},
                             .MoveFromInfo = {index, QelGOType::Puzzle, colour},
                             .Type = EventType::Rainbow,
                             .IsGraw = _cell->HasCarpet()},
                            *this);
}

void QelGO::HitBomb(bool isGraw) {
    // Armed before the blast plays, since Play starts the sweep and a hit that comes back to this
    // bomb must be ignored.
    SetSecondBomb();
    if (QelParticle* blast = AimedDestroyParticle(isGraw)) blast->Play();
}

void QelGO::Weaken() {
    if (QelParticle* effect = _particleManager->DestroyParticle()) effect->Play();
    // Lets go of the playing effect, which ChangeGameObjectInfo would otherwise cut short along
    // with the held ones.
    _particleManager->DestroyParticleAlone();
    if (_info.IsDestroyAble) ChangeGameObjectInfo(_type, _level - 1, false);
}

void QelGO::Destroy(ObjectHit hit) {
    if (_type == QelGOType::Ice) _cell->HitGameObject(QelGOType::Spoon);
    // Must precede PlayOut, which overwrites the level that is counted here.
    if (hit.isMissionCheck) RunningStage::Current().MissionCheck(Position(), _type, _level, false);
    PlayOut(IsLine(_type) ? AimedDestroyParticle(hit.isGraw) : _particleManager->DestroyParticle());
}

// The object's end: it vanishes now, and goes back to its pool once the effect, if any, is over.
void QelGO::PlayOut(QelParticle* effect) {
    _level = -1;
    if (!effect) return Dispose(true);
    StopMakeParticle();
    // Must follow StopMakeParticle: the EndFunc of a growing kind's effect switches the sprite
    // back on.
    OffSpriteRenderer();
    Detach();
    effect->EndFunc = [this] { Dispose(true); };
    effect->Play();
}

QelParticle* QelGO::AimedDestroyParticle(bool isGraw) {
    QelParticle* effect = _particleManager->DestroyParticle();
    if (effect) {
        effect->PivotIndex = _cell->Index();
        effect->IsGraw = isGraw;
    }
    return effect;
}

void QelGO::HitRefrigerator() {
    PlayOut(_particleManager->DestroyParticle());
}

void QelGO::SetSecondBomb() {
    _isSecondBomb = true;
    if (QelParticle* look = _particleManager->HeldMakeParticle()) return look->SubPlay();
    // A hint that is still running would write to the same renderer as the fuse.
    _overlay.Stop();
    _overlay = StartRoutine(FuseRoutine());
}

void QelGO::DestroySecondBomb(bool isPlaySound) {
    if (!_isSecondBomb) return;
    QelParticle* blast = _isBigBomb ? &QelParticle::Take(AnimationType::BoomBigFire, _cell->Position())
                                    : _particleManager->DestroyParticle();
    if (blast) {
        blast->PivotIndex = _cell->Index();
        // Looked up anew for the second blast, and set before Play, which starts the sweep at
        // once.
        blast->IsGraw = _cell->HasCarpet();
        blast->IsPlaySound = isPlaySound;
    }
    // A big blast is no effect of the bomb's own, so the bomb need not wait for it.
    if (_isBigBomb) blast->PlayOnce();
    PlayOut(_isBigBomb ? nullptr : blast);
}

}  // namespace gh
