/*
 * Shows a piece in the room as a preview and sells it for stars when the button is dropped on it.
 * SetExtraValue picks the piece and places the button, price and drop area; FurnitureBuyButton
 * follows the pointer and calls BuyFurniture on a drop inside the radius. A purchase takes the
 * stars, records the piece, perhaps completes the room, saves, and then starts ClosingRoutine,
 * which plays the star's flight and moves on to the theme choice or the story. _isPurchased is up
 * from payment until that routine closes the popup; it blocks a second sale and lets OnShown
 * resume an interrupted closing.
 */
#include "home/popups/popup_furniture_buy.h"

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/animation/motions/bezier.h"
#include "engine/animation/motions/ease.h"
#include "engine/base/numbers.h"
#include "engine/draw/drawables/image.h"
#include "engine/draw/views/screen.h"
#include "engine/effects/particle_system.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "home/house/housing_manager.h"
#include "home/house/housing_tutorial.h"
#include "home/popups/piece_story.h"

namespace gh {
namespace {

constexpr float kDropRadius = 100;
constexpr float kStarFlightSeconds = 0.5f;
constexpr float kRestAfterFlight = 1;
constexpr float kFingerPause = 0.5f;
constexpr int kStarHelpPage = 1;
constexpr int kRoomsWithMilestone = 10;

// Locations 0 to 3 pick a corner; any other value adds nothing and leaves the button on the piece
// itself. With the piece at (300, 200), location 1 gives (450, 350).
Vec2 CornerOffset(int iconLocation) {
    constexpr Vec2 kCorners[] = {{-150, 150}, {150, 150}, {-150, -150}, {150, -150}};
    return iconLocation >= 0 && iconLocation < std::ssize(kCorners) ? kCorners[iconLocation] : Vec2();
}

}  // namespace

void PopupFurnitureBuy::Declare(Declaration<PopupFurnitureBuy>& d) {
    d.Base<UIScreen>();
    d.Field("_rtransBuyArea", &PopupFurnitureBuy::_rtransBuyArea);
    d.Field("_btnBuy", &PopupFurnitureBuy::_btnBuy);
    d.Field("_imgBuyButton", &PopupFurnitureBuy::_imgBuyButton);
    d.Field("_sprBuyFurniture", &PopupFurnitureBuy::_sprBuyFurniture);
    d.Field("_sprBuyTrash", &PopupFurnitureBuy::_sprBuyTrash);
    d.Field("_eftBuy", &PopupFurnitureBuy::_eftBuy);
    d.Field("_goPrice", &PopupFurnitureBuy::_goPrice);
    d.Field("_txtPrice", &PopupFurnitureBuy::_txtPrice);
    d.Field("_eftStar", &PopupFurnitureBuy::_eftStar);
    d.Field("_eftGetStar", &PopupFurnitureBuy::_eftGetStar);
    d.Field("_rtStarPos", &PopupFurnitureBuy::_rtStarPos);
    d.Field("_soundFurnitureInstall", &PopupFurnitureBuy::_soundFurnitureInstall);
    d.Field("_soundStarUse", &PopupFurnitureBuy::_soundStarUse);
    d.Field("_trFinger", &PopupFurnitureBuy::_trFinger);
    d.Handler("Cancel", &PopupFurnitureBuy::Cancel);
}
GH_COMPONENT(PopupFurnitureBuy);

void PopupFurnitureBuy::OnShown() {
    _imgBuyButton->GetNode().SetActive(!_isPurchased);
    _goPrice->SetActive(!_isPurchased);
    // Another popup cut in after the piece was paid for: carry on, rather than sell it again.
    const Furniture* bought =
        _isPurchased ? HousingManager::Instance().GetFurnitureData(_selectFurnitureIndex) : nullptr;
    if (bought) StartRoutine(ClosingRoutine(bought->IsTrash));
}

// Starts afresh for a piece: a closing or finger routine left from the one before would otherwise
// act on the new index.
void PopupFurnitureBuy::SetExtraValue(int extra1, int) {
    StopAllRoutines();
    _selectFurnitureIndex = extra1;
    _isPurchased = false;
    _imgBuyButton->GetNode().SetActive(true);
    _goPrice->SetActive(true);
    _eftStar->SetActive(false);
    if (const Furniture* furniture = HousingManager::Instance().GetFurnitureData(extra1))
        SetFurnitureData(*furniture);
    SetTutorialFinger();
    HousingManager::Instance().SetFurnitureBlink(extra1, true);
}

void PopupFurnitureBuy::SetFurnitureData(const Furniture& furniture) {
    HousingManager& house = HousingManager::Instance();
    _txtPrice->SetText(std::to_string(furniture.Cost));
    _imgBuyButton->sprite = furniture.IsTrash ? _sprBuyTrash : _sprBuyFurniture;
    house.ShowTempFurniture(furniture.Index, furniture.IsTrash ? kThemeTrashPreview : kFirstTheme);

    const Vec2 target = furniture.Center(HousingManager::GetAtlas(house.CurrentRoomId())) + furniture.Offset;
    const Vec2 corner = target + CornerOffset(furniture.IconLocation);
    _rtransBuyArea->SetAnchoredPosition(target);
    _btnBuy->SetPosition(corner);
    _goPrice->SetAnchoredPosition(corner);
    // Read only after the button and area are placed: both points steer the finger and the star's
    // flight.
    _midPos = _btnBuy->GetNode().WorldPosition();
    _endPos = _rtransBuyArea->WorldPosition();
}

void PopupFurnitureBuy::SetTutorialFinger() {
    const bool isTutorial = GameManager::Instance().IsTutorial;
    _ieFingerMove.Stop();
    _trFinger->SetActive(isTutorial);
    if (isTutorial) _ieFingerMove = StartRoutine(FingerRoutine());
}

// Repeats until stopped: half a second at the button, about one second of travel to the piece,
// half a second there.
Routine PopupFurnitureBuy::FingerRoutine() {
    const Vec2 from = _midPos + Vec2(20, -20);
    for (;;) {
        _trFinger->SetWorldPosition(from);
        co_await Seconds(kFingerPause);
        for (float t = 0; t < 1; co_await NextFrame()) {
            t += DeltaTime();
            _trFinger->SetWorldPosition(Lerp(from, _endPos, t));
        }
        co_await Seconds(kFingerPause);
    }
}

// False for an index without a piece as well, which is why BuyFurniture may dereference the data
// afterwards.
bool PopupFurnitureBuy::IsAffordable() const {
    const Furniture* furniture = HousingManager::Instance().GetFurnitureData(_selectFurnitureIndex);
    return furniture && PlayerInfo::Instance().Star() >= furniture->Cost;
}

bool PopupFurnitureBuy::Backkey() {
    Cancel();
    return true;
}

// Cancelling takes the preview away and brings the icons back. In the tutorial it is refused while
// the player can pay, so that the piece gets bought.
void PopupFurnitureBuy::Cancel() {
    if (_isPurchased) return;
    if (GameManager::Instance().IsTutorial) {
        if (IsAffordable()) return;
        // A player who cannot pay could otherwise never leave.
        HousingTutorial::End();
    }
    HousingManager& house = HousingManager::Instance();
    house.SetFurnitureIcon(true);
    house.ShowTempFurniture(_selectFurnitureIndex, kThemeNotInstalled);
    house.SetFurnitureBlink(_selectFurnitureIndex, false);
    Close();
}

void PopupFurnitureBuy::Refuse() {
    GameManager& game = GameManager::Instance();
    if (game.IsTutorial) {
        game.TutorialStep += 2;
        PlayerInfo::Instance().TutorialStep = game.TutorialStep;
    } else {
        Cancel();
    }
    UIManager::Instance().ShowPopup(UIScreens::POPUP_HELP, true, kStarHelpPage);
}

void PopupFurnitureBuy::BuyFurniture() {
    // A second drop during the closing must not charge again.
    if (_isPurchased) return;
    SoundManager::PlaySound(_soundFurnitureInstall);
    if (!IsAffordable()) return Refuse();

    HousingManager& house = HousingManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    const Furniture& furniture = *house.GetFurnitureData(_selectFurnitureIndex);
    _isPurchased = true;
    // The price goes with the star that paid it, so that nothing seems still to be owed.
    _imgBuyButton->GetNode().SetActive(false);
    _goPrice->SetActive(false);
    // Widened to 64 bits so the subtraction cannot overflow; 5 stars less a cost of 2 leaves 3.
    player.SetStar(Saturate(std::int64_t{player.Star()} - furniture.Cost));
    player.SetDisplayStar(player.Star());

    house.BuyFurniture(furniture.Index);
    // Trash has no style to choose and is settled at once as cleaned; other pieces blink while a
    // theme is still to be picked.
    if (furniture.IsTrash) {
        house.SetOwnedFurniture(furniture.Index, kThemeCleaned);
    } else {
        house.SetFurnitureBlink(furniture.Index, true);
    }
    // Only the newest open room can open the next one. The percentage is asked for after
    // BuyFurniture, so that it counts this piece.
    const bool isNewestRoom = player.HousingRoomIndex() >= player.HousingOpenRoomIndex();
    if (isNewestRoom && house.GetRoomCompletePercent(house.CurrentRoomId()) >= 1) CompleteRoom();
    // Saved after CompleteRoom, so the stars, the piece, the reward and the newly opened room go
    // out together.
    player.CloudSave({.items = true, .housing = true});
    if (GameManager::Instance().IsTutorial) AdvanceTutorial();
    StartRoutine(ClosingRoutine(furniture.IsTrash));
}

void PopupFurnitureBuy::CompleteRoom() {
    HousingManager& house = HousingManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetHousingOpenRoomIndex(Saturate(std::int64_t{player.HousingOpenRoomIndex()} + 1));
    player.AddReward(house.GetRoomData(house.CurrentRoomId())->Rewards);

    // Rooms count from 0 and events from 1: room 0 logs Housing1. The first ten rooms log the bare
    // event as well as the one with the stage number.
    const std::int64_t number = std::int64_t{player.HousingRoomIndex()} + 1;
    const std::string event = fmt::format("Housing{}", number);
    if (number <= kRoomsWithMilestone) GameManager::Instance().LogEvent(event);
    GameManager::Instance().LogEvent(event, {{fmt::format("CompleteHousingStageNo{}", number),
                                              std::to_string(std::int64_t{player.InGameStageNum()} + 1)}});
}

// The profile gets the step of the purchase and the running game goes one further: from 4 the step
// becomes 5, 5 is stored, and play continues at 6. The second purchase does the same with 8, 9 and
// 10.
void PopupFurnitureBuy::AdvanceTutorial() {
    int& step = GameManager::Instance().TutorialStep;
    ++step;
    _ieFingerMove.Stop();
    _trFinger->SetActive(false);
    if (step == HousingTutorial::kBoughtFirstPiece || step == HousingTutorial::kBoughtSecondPiece) {
        PlayerInfo::Instance().TutorialStep = step++;
    }
}

Routine PopupFurnitureBuy::StarFlightRoutine() {
    const Vec2 route[] = {_rtStarPos->WorldPosition(), _midPos, _endPos};
    _eftStar->SetWorldPosition(route[0]);
    _eftStar->SetActive(true);
    for (float t = 0; t < kStarFlightSeconds; co_await NextFrame()) {
        t += DeltaTime();
        _eftStar->SetWorldPosition(Bezier::GetPosition(route, Ease::In(0, 1, t / kStarFlightSeconds)));
    }
    SoundManager::PlaySound(_soundStarUse);
    _eftStar->SetActive(false);
    _eftGetStar->Play();
    co_await Seconds(kRestAfterFlight);
}

Routine PopupFurnitureBuy::ClosingRoutine(bool isTrash) {
    _eftBuy->Play();
    co_await StarFlightRoutine();
    // Another popup may lie on top by now; closing and opening the next one waits until it has
    // gone.
    co_await Until([this] { return IsOnTop(); });
    // Lowered before closing, or the next OnShown would take this purchase for an unfinished one.
    _isPurchased = false;
    CloseWithoutSound();
    if (isTrash) {
        FinishWithPiece(_selectFurnitureIndex);
    } else {
        UIManager::Instance().ShowPopup(UIScreens::POPUP_THEME_SELECT, true, _selectFurnitureIndex);
    }
}

void FurnitureBuyButton::Declare(Declaration<FurnitureBuyButton>& d) {
    d.Field("_popup", &FurnitureBuyButton::_popup);
    d.Field("_target", &FurnitureBuyButton::_target);
    d.Field("_eftBuyArea", &FurnitureBuyButton::_eftBuyArea);
}
GH_COMPONENT(FurnitureBuyButton);

void FurnitureBuyButton::SetPosition(Vec2 position) {
    originAnchoredPosition = position;
    GetNode().SetAnchoredPosition(position);
}

bool FurnitureBuyButton::IsOverTarget() const {
    return Distance(_target->WorldPosition(), GetNode().WorldPosition()) < kDropRadius;
}

void FurnitureBuyButton::OnDrag(const PointerEvent& event) {
    if (!IsSelected) return;
    GetNode().SetLocalPosition(ScreenToLocalPoint(*GetNode().Parent(), event.position));
    // The effect is touched only when it disagrees with the position, so moves inside the radius
    // leave a running one alone.
    if (IsOverTarget() == _eftBuyArea->IsAlive()) return;
    IsOverTarget() ? _eftBuyArea->Play() : _eftBuyArea->Stop();
}

void FurnitureBuyButton::OnPointerUp(const PointerEvent&) {
    IsSelected = false;
    // Tested before the button goes back to rest, since the test uses its present position.
    if (IsOverTarget()) _popup->BuyFurniture();
    GetNode().SetAnchoredPosition(originAnchoredPosition);
    _eftBuyArea->Stop();
}

}  // namespace gh
