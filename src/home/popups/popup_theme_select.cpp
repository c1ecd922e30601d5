/*
 * Tries theme variants on one piece right in the room: each tap is written to HousingManager at
 * once, and cancelling writes the old theme back. SetExtraValue comes first; it picks the piece,
 * remembers its theme, fills the buttons and starts the blink. AcceptTheme and Cancel both end in
 * Finish, which closes the popup and passes the piece on. While the accept routine runs, both of
 * them return early, so a second confirm or a late cancel does nothing.
 */
#include "home/popups/popup_theme_select.h"

#include "core/profile/player_info.h"
#include "core/ui/screens/input_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/draw/drawables/image.h"
#include "engine/effects/particle_system.h"
#include "engine/template/declaration.h"
#include "home/house/housing_manager.h"
#include "home/popups/piece_story.h"

namespace gh {
namespace {

constexpr float kAcceptSeconds = 1;
// From the screen's edge to the tray's middle. At the top it leaves room for the counters.
constexpr float kTrayAboveBottom = 140;
constexpr float kTrayBelowTop = 320;
// The tray and its buttons would hide a piece whose middle is this near the bottom.
constexpr float kTrayReach = 420;

}  // namespace

void PopupThemeSelect::Declare(Declaration<PopupThemeSelect>& d) {
    d.Base<UIScreen>();
    d.Field("_goThemeFrame", &PopupThemeSelect::_goThemeFrame);
    d.Field("_btnTheme", &PopupThemeSelect::_btnTheme);
    d.Field("_goSelected", &PopupThemeSelect::_goSelected);
    d.Field("_rtTray", &PopupThemeSelect::_rtTray);
    d.Field("_eftAccept", &PopupThemeSelect::_eftAccept);
    d.Field("_soundAccept", &PopupThemeSelect::_soundAccept);
    d.Handler("SetThemeIndex", &PopupThemeSelect::SetThemeIndex);
    d.Handler("AcceptTheme", &PopupThemeSelect::AcceptTheme);
    d.Handler("Cancel", &PopupThemeSelect::Cancel);
}
GH_COMPONENT(PopupThemeSelect);

void PopupThemeSelect::OnShown() {
    // Registered under this popup's pointer, which OnHidden uses to take it away again.
    InputManager::Instance().AddConfirmKeys(this, [this] { AcceptTheme(); });
}

void PopupThemeSelect::OnHidden() {
    InputManager::Instance().keyEvent.Remove(this);
}

void PopupThemeSelect::SetExtraValue(int extra1, int) {
    HousingManager& house = HousingManager::Instance();
    // If the popup is given a second piece, the first would otherwise go on blinking. -1 means
    // there was none.
    if (_selectFurnitureIndex >= 0) house.SetFurnitureBlink(_selectFurnitureIndex, false);
    _selectFurnitureIndex = extra1;
    const HousingRoom::OwnedFurnitureData* owned = house.GetOwnedFurnitureData(extra1);
    // A piece that is owned but not placed has kThemeNotInstalled here, so cancelling takes it out
    // of the room again.
    _selectThemeIndex = _ogirinThemeIndex = owned ? owned->Theme : kThemeNotInstalled;
    if (const Furniture* furniture = house.GetFurnitureData(extra1)) ShowVariants(*furniture);
    MarkSelection();
    house.SetFurnitureBlink(extra1, true);
}

void PopupThemeSelect::ShowVariants(const Furniture& furniture) {
    const SpriteAtlas atlas = HousingManager::GetAtlas(HousingManager::Instance().CurrentRoomId());
    for (int i = 0; i < std::ssize(_goThemeFrame); ++i) {
        const int theme = kFirstTheme + i;
        Sprite sprite = atlas.GetSprite(fmt::format("{}_{}_icon", furniture.FurnitureName, theme));
        // A variant without an icon of its own shows the piece's sprite instead; with neither, its
        // frame is hidden.
        if (!sprite) sprite = furniture.GetSprite(atlas, theme);
        _goThemeFrame[i]->SetActive(static_cast<bool>(sprite));
        _btnTheme.at(i)->sprite = sprite;
    }
    _eftAccept->GetNode().SetAnchoredPosition(furniture.Center(atlas));
    PlaceTray(furniture.Center(atlas));
}

void PopupThemeSelect::PlaceTray(Vec2 piece) {
    // Half the height turns a y measured from the middle into a distance from the bottom. On a
    // screen 1280 high, y = -300 gives 340, under 420, so the tray goes to the top; y = -200 gives
    // 440 and it stays below.
    const bool isAtTop = piece.y + GetNode().Size().y / 2 < kTrayReach;
    const Vec2 edge{0.5f, isAtTop ? 1 : 0};
    _rtTray->SetAnchors(edge, edge);
    _rtTray->SetAnchoredPosition({0, isAtTop ? -kTrayBelowTop : kTrayAboveBottom});
}

void PopupThemeSelect::MarkSelection() {
    for (int i = 0; i < std::ssize(_goSelected); ++i)
        _goSelected[i]->SetActive(kFirstTheme + i == _selectThemeIndex);
}

// The index is a theme number, counted from kFirstTheme, and not a button's position.
void PopupThemeSelect::SetThemeIndex(int index) {
    SoundManager::PlaySound(_soundButton);
    _selectThemeIndex = index;
    MarkSelection();
    HousingManager::Instance().SetOwnedFurniture(_selectFurnitureIndex, index);
}

void PopupThemeSelect::AcceptTheme() {
    if (_acceptRoutine.IsRunning()) return;
    SoundManager::PlaySound(_soundButton);
    _acceptRoutine = StartRoutine(Accept());
}

Routine PopupThemeSelect::Accept() {
    SoundManager::PlaySound(_soundAccept);
    _eftAccept->Play();
    co_await Seconds(kAcceptSeconds);
    // Another screen may have opened during the wait, so closing is held back until this one is on
    // top again.
    co_await Until([this] { return IsOnTop(); });
    // Finishing writes the new theme into the profile, so only then is there something to upload.
    Finish();
    PlayerInfo::Instance().CloudSave({.items = true, .housing = true});
}

void PopupThemeSelect::Cancel() {
    // The choice has been accepted by then, and putting the old theme back would undo it just
    // before it is saved.
    if (_acceptRoutine.IsRunning()) return;
    HousingManager::Instance().SetOwnedFurniture(_selectFurnitureIndex, _ogirinThemeIndex);
    Finish();
}

void PopupThemeSelect::Finish() {
    CloseWithoutSound();
    FinishWithPiece(_selectFurnitureIndex);
}

}  // namespace gh
