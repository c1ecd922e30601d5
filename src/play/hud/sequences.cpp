/*
 * Runs the timed sequences of the game screen as coroutines: the opening of a stage and the
 * five-move notice. The opening puts the bars and the camera at their starting places under the
 * loading cover, waits for the cover to go, then slides the bars in with the camera move that
 * suits the number of maps. Its steps share the camera's parent node, which ends where it stood
 * when the opening began.
 */
#include "board/board_sounds.h"
#include "core/game/game_manager.h"
#include "engine/animation/keyframes/animator.h"
#include "engine/draw/views/camera.h"
#include "engine/effects/particle_system.h"
#include "play/hud/screen_game.h"
#include "turn/qel_stage.h"

namespace gh {
namespace {

// How far the top bar reaches above the screen when it is in place.
constexpr float kTopBarRest = 98;
// In slides of the bars: when the board sets off.
constexpr float kBoardLag = 0.5f;
constexpr float kWarningTextDelay = 0.3f;
constexpr float kWarningTextTime = 1.4f;

// The part of the bars' slide that this frame takes.
float SlideStep() {
    // Keeps the division finite when the designed time is 0: a frame of 0.02 s then gives a step
    // of 20, which ends a slide at once. With a time of 0.5 s the same frame gives 0.04.
    constexpr float kShortest = 0.001f;
    return DeltaTime() /
           std::max(GameManager::Instance().LevelDesignSettings().GameStartUIAnimationTime(), kShortest);
}

}  // namespace

Routine ScreenGame::StageStartRoutine(Ref<QelStage> stage) {
    // Read before the camera is moved, since this is the place it has to come back to.
    const Vec2 home = _cameraParent->WorldPosition();
    std::vector<Vec2> boards;
    for (const Ref<QelMap>& map : stage->Maps()) boards.push_back(map->GOBoard().WorldPosition());
    const bool isOneMap = boards.size() == 1;

    // Bars and camera are placed before the wait, so the jump to their starting places happens
    // behind the cover.
    PlaceBars(0);
    _cameraParent->SetWorldPosition(isOneMap ? home - Vec2(2 * Camera::Main()->OrthographicSize(), 0)
                                             : boards.back());
    while (_loadingPopup->IsActive()) co_await NextFrame();

    if (isOneMap) {
        co_await OneMapMove(home);
    } else {
        co_await SeveralMapsMove(std::move(boards));
    }
    _cameraParent->SetWorldPosition(home);
    // Tested here because many frames have passed since the routine was started.
    if (stage) stage->UseMixJewelrySettingItem();
}

Routine ScreenGame::OneMapMove(Vec2 home) {
    const Vec2 start = _cameraParent->WorldPosition();
    for (float progress = 0; progress <= 1 + kBoardLag;) {
        const bool wasStill = progress <= kBoardLag;
        progress += SlideStep();
        PlaceBars(progress);
        // True in one frame of the slide, the one that crosses 0.5, such as 0.48 to 0.52. A single
        // large step from 0 crosses it too, so the sound is not lost on a slow frame.
        if (wasStill && progress > kBoardLag) PlayBoardSound(SoundType::BoardMove);
        // The camera covers its way while progress goes from 0.5 to 1.5, which is why the loop
        // runs past 1.
        _cameraParent->SetWorldPosition(Lerp(start, home, progress - kBoardLag));
        co_await NextFrame();
    }
}

// From the last map back to the first, a second for each.
Routine ScreenGame::SeveralMapsMove(std::vector<Vec2> boards) {
    for (float progress = 0; progress <= 1;) {
        progress += SlideStep();
        PlaceBars(progress);
        co_await NextFrame();
    }
    // Three maps give two moves, 2 to 1 and then 1 to 0.
    for (std::size_t from = boards.size() - 1; from > 0; --from) {
        for (float progress = 0; progress <= 1;) {
            progress += DeltaTime();
            _cameraParent->SetWorldPosition(Lerp(boards[from], boards[from - 1], progress));
            co_await NextFrame();
        }
    }
}

// From 0, just out of view, to 1.
void ScreenGame::PlaceBars(float progress) {
    // For bars 200 high, the top one goes from 200 to 98 and the bottom one from -200 to 0.
    _topUI->SetAnchoredPosition(Lerp(Vec2(0, _topUI->SizeDelta().y), Vec2(0, kTopBarRest), progress));
    _goBottom->SetAnchoredPosition(Lerp(Vec2(0, -_goBottom->SizeDelta().y), Vec2(0), progress));
}

void ScreenGame::OnActiveFiveMoveDesc() {
    StartRoutine(FiveMoveRoutine());
}

Routine ScreenGame::FiveMoveRoutine() {
    _fiveMoveParticle->GetNode().SetActive(true);
    _fiveMoveParticle->Play();
    _fiveMoveBG->GetNode().SetActive(true);
    _fiveMoveBG->Play("Ani_5Move_BG");
    PlayBoardSound(SoundType::FiveMove);

    co_await Seconds(kWarningTextDelay);
    _fiveMoveDesc->SetActive(true);
    co_await Seconds(kWarningTextTime);
    _fiveMoveDesc->SetActive(false);
    while (_fiveMoveParticle->IsAlive()) co_await NextFrame();
    HideFiveMoveDesc();
}

void ScreenGame::HideFiveMoveDesc() {
    _fiveMoveDesc->SetActive(false);
    _fiveMoveParticle->GetNode().SetActive(false);
    _fiveMoveBG->GetNode().SetActive(false);
}

}  // namespace gh
