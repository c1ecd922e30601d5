/*
 * Turns a press, drag or release of the pointer on the board into a turn. TouchFunc polls the
 * pointer and passes a press to OnTouchDown, a release on the touched cell to OnTouchUp and a drag
 * out of it to OnTouchExit. The last two check the move with Allows; StartTurn then takes the
 * state out of Idle, and touches are ignored until it returns. _touchIndex ties the calls together
 * and is None while no touch is under way.
 */
#include <algorithm>
#include <cmath>

#include "board/objects/qel_particle.h"
#include "core/ui/screens/ui_manager.h"
#include "engine/draw/views/camera.h"
#include "engine/input/input.h"
#include "play/hud/screen_game.h"
#include "play/qel_stage_manager.h"
#include "turn/qel_stage.h"
#include "turn/rules/allowed_move.h"

namespace gh {
namespace {

// A tie goes to the vertical.
CellIndex MainDirection(Vec2 travel) {
    if (std::abs(travel.x) > std::abs(travel.y)) return travel.x > 0 ? CellIndex::Right : CellIndex::Left;
    return travel.y > 0 ? CellIndex::Up : CellIndex::Down;
}

}  // namespace

void QelStageManager::TouchFunc() {
    const Input& input = Input::Instance();
    // A touch never outlasts its press, or a later drag from elsewhere would move the jewel that it began on.
    if (input.WasPointerPressed()) {
        EndTouch();
        _isPressOnBoard = false;
    }
    if (!TakesTouches()) return EndTouch();

    const CellIndex cell = CellUnderPointer();
    if (input.WasPointerPressed()) {
        if (cell != CellIndex::None) OnTouchDown(cell);
    } else if (input.WasPointerReleased()) {
        if (IsTuto() && CurrentStep()->EndsAtRelease()) NextTutorialStep();
        if (IsTouchedCell(cell)) OnTouchUp(cell);
        EndTouch();
    } else if (!input.IsPointerHeld()) {
        EndTouch();
    } else if (_touchIndex != CellIndex::None && cell != _touchIndex) {
        DisposeGloveParticle();
        // Without an item, leaving the cell in whatever way is a drag, even off the board. With
        // one, a pointer that skips to a cell further off starts nothing yet: _touchIndex stays,
        // and the drag may still reach a neighbour.
        const bool isNeighbour = (cell - _touchIndex).GetFourDirectionIndex() >= 0;
        if (ItemType == ITEM_TYPE::ITEM_NONE || isNeighbour) OnTouchExit(_touchIndex);
    }
}

bool QelStageManager::TakesTouches() const {
    return _state == PlayState::Idle && !UIManager::Instance().IsEnabledPopup();
}

CellIndex QelStageManager::CellUnderPointer() const {
    return GetCellIndex(Camera::Main()->ScreenToWorldPoint(Input::Instance().PointerPosition()));
}

CellIndex QelStageManager::GetCellIndex(Vec2 worldPoint) const {
    constexpr float kSide = kMapSide * kCellSize;
    for (const Ref<QelMap>& map : _stage->Maps()) {
        // The first cell begins half a cell from the map's position. A point 2.7 cells right of it
        // and 1.2 below gives 2.2 and 0.7, so column 2 of the top row, kMapSide - 1, as rows count
        // upwards.
        const float right = worldPoint.x - map->Position().x - kCellSize / 2;
        const float down = map->Position().y - worldPoint.y - kCellSize / 2;
        // Negatives are turned away before the cast, which would round -0.5 up to cell 0.
        if (right >= 0 && right < kSide && down >= 0 && down < kSide) {
            return {static_cast<int>(right / kCellSize), kMapSide - 1 - static_cast<int>(down / kCellSize)};
        }
    }
    return CellIndex::None;
}

void QelStageManager::OnTouchDown(CellIndex index) {
    const QelCell& cell = _stage->CellAt(index);
    if (!cell.IsVisibleBoard()) return;
    // A step that asks for a move takes a press only where that move begins; one that only shows takes any.
    const std::vector<SwapInfo>* listed = IsTuto() ? &CurrentStep()->Swap : nullptr;
    if (listed && !listed->empty() && std::ranges::count(*listed, index, &SwapInfo::Index) == 0) return;

    _touchGO = cell.Jewel();
    if (_touchGO) _touchGO->SetTouchAnimation(true);
    if (ItemType == ITEM_TYPE::ITEM_GLOVE) {
        _gloveParticle =
            &QelParticle::Take(AnimationType::GloveDownAnimation, _stage->GetBlockPosition(index));
        if (IsTuto()) _gloveParticle->SetCameraLayer(kTutorialLayer);
        _gloveParticle->Play();
    }
    _mousePosition = Input::Instance().PointerPosition();
    _touchIndex = index;
    // Unlike _touchIndex this outlives EndTouch; TouchFunc clears it at the next press.
    _isPressOnBoard = true;
}

bool QelStageManager::IsReleaseOnTouchedCell() const {
    return TakesTouches() && IsTouchedCell(CellUnderPointer());
}

void QelStageManager::OnTouchUp(CellIndex index) {
    if (Allows({index, CellIndex::Zero})) StartTurn(index, CellIndex::Zero);
}

void QelStageManager::OnTouchExit(CellIndex index) {
    const CellIndex direction = MainDirection(Input::Instance().PointerPosition() - _mousePosition);
    // Ends the touch even when the move is refused, so a press yields one move at most. The index
    // is a copy, so clearing _touchIndex does not alter it.
    EndTouch();
    if (!Allows({index, direction})) return;

    if (ItemType == ITEM_TYPE::ITEM_GLOVE) {
        QelParticle::Take(AnimationType::GloveMoveAnimation, _stage->GetBlockPosition(index)).PlayOnce();
        QelParticle::Take(AnimationType::GloveUpAnimation, _stage->GetBlockPosition(index + direction))
            .PlayOnce();
    }
    StartTurn(index, direction);
}

bool QelStageManager::Allows(SwapInfo move) const {
    // Cell and direction must both match, so a step with an empty Swap refuses every move.
    if (IsTuto() && std::ranges::count(CurrentStep()->Swap, move) == 0) return false;
    return IsMoveAllowed(_stage->CellAt(move.Index), move.Direction, ItemType);
}

void QelStageManager::StartTurn(CellIndex index, CellIndex direction) {
    _state = PlayState::Play;
    if (IsTuto()) HideTutorialStep();
    _screenGame->EndRecommendItem(true);
    // Cleared before the turn flows, so the item serves one move; the copy is still needed
    // afterwards.
    const ITEM_TYPE item = std::exchange(ItemType, ITEM_TYPE::ITEM_NONE);
    _stage->Flow(index, direction, item);
    if (item != ITEM_TYPE::ITEM_NONE) _screenGame->SetItemBackgroundActive(ToInt(item));
}

void QelStageManager::EndTouch() {
    DisposeGloveParticle();
    _touchIndex = CellIndex::None;
}

void QelStageManager::DisposeGloveParticle() {
    // The members are emptied first, so repeated calls, as TouchFunc makes while nothing is
    // touched, do nothing more.
    if (const Ref<QelParticle> glove = std::exchange(_gloveParticle, {})) glove->Dispose(true);
    if (const Ref<QelGO> jewel = std::exchange(_touchGO, {})) jewel->SetTouchAnimation(false);
}

}  // namespace gh
