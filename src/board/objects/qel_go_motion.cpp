#include <cmath>

#include "board/map/qel_cell.h"
#include "board/objects/qel_go.h"
#include "board/running_stage.h"
#include "core/game/design_data.h"
#include "core/game/game_manager.h"
#include "engine/animation/keyframes/animator.h"
#include "engine/draw/drawables/sprite_renderer.h"

namespace gh {
namespace {

// The share of a move that this frame covers.
float ProgressOfFrame(float duration) {
    return duration > 0 ? DeltaTime() / duration : 1;
}

}  // namespace

Routine QelGO::MoveGameObject(Vec2 targetPosition, Ref<QelCell> cell) {
    const float duration = GameManager::Instance().LevelDesignSettings().JewelryMoveSpeed();
    const Vec2 start = Position();
    for (float progress = 0; progress < 1;) {
        // A warp can lie in the middle of the board, where the mask hides nothing.
        if (_isWarp) GetNode().SetScale(cell ? progress : 1 - progress);
        co_await NextFrame();
        progress += ProgressOfFrame(duration);
        SetPosition(Lerp(start, targetPosition, progress));
    }
    if (_isClipped) SetDrawing(false, false);
    if (cell) {
        cell->MoveEnd();
    } else {
        Dispose(true);
    }
}

Routine QelGO::MoveTimeGameObject(Vec2 targetPosition, float time, DefaultListener endFunc) {
    _isRunningTimeMove = true;
    const Vec2 start = Position();
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        progress += ProgressOfFrame(time);
        SetPosition(Lerp(start, targetPosition, progress));
    }
    endFunc();
    _isRunningTimeMove = false;
}

Routine QelGO::HintRoutine() {
    for (float alpha = 1; RunningStage::CurrentState() == PlayState::Idle;) {
        alpha -= 2 * DeltaTime();
        if (alpha <= -1) alpha = 1;
        _hintSpriteRenderer->color = kWhite.WithAlpha(std::abs(alpha));
        co_await NextFrame();
    }
    _hintSpriteRenderer->GetNode().SetActive(false);
    SetSortingOrder(_info.Layer);
    _animator->SetBool("IsHint", false);
}

// The sixth colour has no effects of its own, so its armed bomb wears the cracks in the hint's place.
Routine QelGO::FuseRoutine() {
    constexpr float kThrobSpeed = 20;  // radians a second
    _hintSpriteRenderer->sprite = DesignData::Instance().GetSprite("fx_fuse");
    _hintSpriteRenderer->GetNode().SetActive(true);
    for (float time = 0; _level >= 0; time += DeltaTime()) {
        _hintSpriteRenderer->color = kWhite.WithAlpha(0.78f + 0.22f * std::cos(kThrobSpeed * time));
        co_await NextFrame();
    }
    _hintSpriteRenderer->GetNode().SetActive(false);
}

}  // namespace gh
