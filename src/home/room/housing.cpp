/*
 * Keeps the room's background, furniture views, icons and effect in step with HousingManager.
 * SetRoom redraws the whole room from a pool of views, while RefreshFurnitureData redraws a single
 * piece; both then sort the views and bring the room's effect to the front. OnStep watches
 * GameManager for the tutorial and for a room that has just been completed. Completion starts a
 * routine that blocks touches, pops the pieces in and has the owning screen show the rewards.
 */
#include "home/room/housing.h"

#include <algorithm>

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "home/house/housing_manager.h"
#include "home/house/housing_tutorial.h"
#include "home/room/furniture_object.h"

namespace gh {
namespace {

// Shorter than the pop of a single piece, so several are growing at once.
constexpr float kPopInInterval = 0.1f;
constexpr float kRestBeforeRewards = 1;

// Which piece the tutorial offers at a given step, and where its install button goes.
struct TutorialOffer {
    int step;
    int furnitureIndex;
    Vec2 buttonPosition;
};
constexpr TutorialOffer kTutorialOffers[] = {
    {HousingTutorial::kOfferFirstPiece, 1194, {76, 238.5f}},
    {HousingTutorial::kOfferSecondPiece, 1197, {-254, 49}},
};

// Null at a step that offers no piece, which callers have to check.
const TutorialOffer* CurrentTutorialOffer() {
    const auto found =
        std::ranges::find(kTutorialOffers, GameManager::Instance().TutorialStep, &TutorialOffer::step);
    return found == std::end(kTutorialOffers) ? nullptr : found;
}

}  // namespace

void Housing::Declare(Declaration<Housing>& d) {
    // The value names a node, while what is needed is its component that implements HousingOwner.
    // That interface is no Component, so the reference is kept as a Component and Owner() casts it
    // back; failing here keeps that cast from throwing later.
    d.Custom("_screenMain", [](Housing& housing, const Value& value, const FieldContext& context) {
        for (const auto& component : context.FindNode(value).Components()) {
            if (dynamic_cast<HousingOwner*>(component.get())) housing._screenMain = component.get();
        }
        if (!housing._screenMain) value.Fail("that node has no HousingOwner");
    });
    d.Field("_goUIRoot", &Housing::_goUIRoot);
    d.Field("_goEditButtons", &Housing::_goEditButtons);
    d.Field("_goBuyable", &Housing::_goBuyable);
    d.Field("_imgBg", &Housing::_imgBg);
    d.Field("_prefFurniture", &Housing::_prefFurniture);
    d.Field("_iconParents", &Housing::_iconParents);
    d.Field("_soundButton", &Housing::_soundButton);
    d.Field("_soundFurnitureIn", &Housing::_soundFurnitureIn);
    d.Field("_goTutorialPanel", &Housing::_goTutorialPanel);
    d.Field("_rtInstall", &Housing::_rtInstall);
    d.Handler("SwitchIconVisibleType", &Housing::SwitchIconVisibleType);
    d.Handler("InstallTutorialFurniture", &Housing::InstallTutorialFurniture);
}
GH_COMPONENT(Housing);

void Housing::OnShown() {
    HousingManager& house = HousingManager::Instance();
    house.RefreshFurnitureData.Add(this, std::bind_front(&Housing::RefreshFurnitureData, this));
    house.RefreshHousingData.Add(this, std::bind_front(&Housing::RefreshHousingData, this));
    house.OnFurnitureIconVisible.Add(this, std::bind_front(&Housing::RefreshFurnitureIcon, this));
    // Until a type is set again, even a request to show the icons hides them.
    _iconDisplayType = IconDisplayType::None;
}

void Housing::OnHidden() {
    HousingManager& house = HousingManager::Instance();
    house.RefreshFurnitureData.Remove(this);
    house.RefreshHousingData.Remove(this);
    house.OnFurnitureIconVisible.Remove(this);
}

void Housing::OnStep() {
    GameManager& game = GameManager::Instance();
    if (game.IsTutorial) ShowTutorialInstallButton();
    // The exchange clears the flag as it is read, so one completion starts the routine once and
    // not on every step.
    if (std::exchange(game.IsRoomCompleteAnimation, false)) StartRoutine(RoomCompleteRoutine());
}

void Housing::SetRoom(int index) {
    HousingManager& house = HousingManager::Instance();
    const int roomId = house.GetRoomId(index);
    _imgBg->sprite = HousingManager::GetBackgroundSprite(roomId);
    // Puts every view aside first, so that a piece which is not drawn again does not linger. Each
    // keeps its index, and GetFurnitureObject can find it by that.
    for (const Ref<FurnitureObject>& view : _objectPool) view->GetNode().SetActive(false);

    // DrawPiece only ever raises this flag, so it has to be cleared before the loop and read after
    // it.
    _isBuyAble = false;
    const SpriteAtlas atlas = HousingManager::GetAtlas(roomId);
    if (const std::vector<int>* pieces = house.GetRoomFurnitureList(roomId)) {
        for (const int piece : *pieces) DrawPiece(atlas, *house.GetFurnitureData(piece));
    }
    _goBuyable->SetActive(_isBuyAble);
    SortFurniture();
    SetFx(roomId);
    // Hiding the views took their icons down.
    if (_goUIRoot->IsActive()) ShowFurnitureIcon();
}

void Housing::DrawPiece(const SpriteAtlas& atlas, const Furniture& furniture) {
    HousingManager& house = HousingManager::Instance();
    const HousingRoom::OwnedFurnitureData* owned = house.GetOwnedFurnitureData(furniture.Index);
    // A piece that is neither owned nor open yet takes no view at all.
    if (!owned && !house.IsOpenFurniture(furniture.Index)) return;

    FurnitureObject& view = GetFurnitureObject(furniture.Index);
    if (!owned) {
        furniture.IsTrash ? view.SetTrash(atlas, furniture) : view.BuyAble(atlas, furniture);
        // One affordable piece is enough: with 3 stars, a cost of 5 leaves it false, a cost of 2
        // sets it, and a later cost of 9 cannot clear it.
        _isBuyAble = _isBuyAble || PlayerInfo::Instance().Star() >= furniture.Cost;
    } else if (furniture.IsTrash) {
        // Owned trash has been cleaned away. GetFurnitureObject has just activated the view, so it
        // must be hidden again.
        view.GetNode().SetActive(false);
    } else if (owned->Theme == kThemeNotInstalled) {
        view.Installable(atlas, furniture);
    } else {
        view.InstallFurniture(atlas, furniture, owned->Theme);
    }
}

// Prefers the view that last showed this piece, then any inactive one, and makes a new one only if
// both fail. The view comes back active, so a caller that wants nothing drawn has to hide it.
FurnitureObject& Housing::GetFurnitureObject(int furnitureIndex) {
    auto found =
        std::ranges::find_if(_objectPool, [&](const auto& view) { return view->Index() == furnitureIndex; });
    if (found == _objectPool.end()) {
        found =
            std::ranges::find_if(_objectPool, [](const auto& view) { return !view->GetNode().IsActive(); });
    }
    if (found == _objectPool.end()) {
        // Here found is the end, so this appends; taking the returned iterator matters because the
        // vector may have moved.
        found = _objectPool.insert(found, _prefFurniture.Instantiate<FurnitureObject>(&GetNode()));
        (*found)->SetIconParents(*_iconParents);
    }
    (*found)->GetNode().SetActive(true);
    return **found;
}

void Housing::SortFurniture() {
    std::ranges::stable_sort(_objectPool, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    // Moving each view to the end in turn leaves the siblings in the order of the pool, lowest
    // first.
    for (const Ref<FurnitureObject>& view : _objectPool) view->GetNode().SetAsLastSibling();
}

void Housing::SetFx(int roomId) {
    // An effect is made on the first visit to its room and then kept. A room without a template
    // gets no entry, and the loop below just turns the others off.
    if (!_fxRoom.contains(roomId)) {
        if (const Template effect = Template::Find(fmt::format("VFX/FX_Housing_{:02}", roomId))) {
            _fxRoom[roomId] = &effect.Instantiate(&GetNode());
        }
    }
    for (const auto& [id, effect] : _fxRoom) {
        effect->SetActive(id == roomId);
        // SortFurniture moves the views to the end as well, so SetFx has to run after it for the
        // effect to lie above the furniture.
        if (id == roomId) effect->SetAsLastSibling();
    }
}

void Housing::RefreshFurnitureData(const Furniture& furniture, int theme) {
    const int roomId = HousingManager::Instance().CurrentRoomId();
    const SpriteAtlas atlas = HousingManager::GetAtlas(roomId);
    FurnitureObject& view = GetFurnitureObject(furniture.Index);
    // The theme may be one of three special values in place of a variant: trash shown as a
    // preview, trash cleaned away, or a piece not yet placed.
    switch (theme) {
        case kThemeTrashPreview: view.SetTrash(atlas, furniture); break;
        case kThemeCleaned: view.GetNode().SetActive(false); break;
        case kThemeNotInstalled:
            furniture.IsTrash ? view.SetTrash(atlas, furniture) : view.Installable(atlas, furniture);
            // Assigning a piece does not refresh its icons, so the one that can now be installed
            // has to be asked for.
            view.ShowIcon(_iconDisplayType);
            break;
        default: view.InstallFurniture(atlas, furniture, theme);
    }
    SortFurniture();
    SetFx(roomId);
}

void Housing::RefreshHousingData() {
    SetRoom(PlayerInfo::Instance().HousingRoomIndex());
}

void Housing::RefreshFurnitureIcon(bool isVisible) {
    if (!isVisible || _iconDisplayType == IconDisplayType::None) return HideFurnitureIcon();
    ShowFurnitureIcon();
}

void Housing::SetIconDisplayType(IconDisplayType type) {
    _iconDisplayType = type;
    RefreshFurnitureIcon(true);
}

// Any type other than All turns into All, so from None the first press shows everything and the
// second leaves InstallOnly.
void Housing::SwitchIconVisibleType() {
    SetIconDisplayType(_iconDisplayType == IconDisplayType::All ? IconDisplayType::InstallOnly
                                                                : IconDisplayType::All);
}

void Housing::ShowFurnitureIcon() {
    for (const Ref<FurnitureObject>& view : _objectPool) {
        // Icons are not children of their view, so those of a hidden one would appear on their
        // own.
        if (view->GetNode().IsActive()) view->ShowIcon(_iconDisplayType);
    }
    _goUIRoot->SetActive(true);
    _goEditButtons->SetActive(true);
}

void Housing::HideFurnitureIcon() {
    for (const Ref<FurnitureObject>& view : _objectPool) view->HideIcon();
    _goUIRoot->SetActive(false);
    _goEditButtons->SetActive(false);
}

void Housing::ShowTutorialInstallButton() {
    const TutorialOffer* offer = CurrentTutorialOffer();
    // OnStep calls this on every step of the tutorial; an open panel means that the offer is
    // already made.
    if (!offer || _goTutorialPanel->IsActive()) return;
    // It came with a cloud save. Its story has been told, so nothing would take the tutorial past it.
    if (HousingManager::Instance().IsOwnedFurniture(offer->furnitureIndex)) {
        HousingTutorial::End();
        return RefreshFurnitureIcon(true);
    }
    _rtInstall->SetAnchoredPosition(offer->buttonPosition);
    _goTutorialPanel->SetActive(true);
}

void Housing::InstallTutorialFurniture() {
    SoundManager::PlaySound(_soundButton);
    _goTutorialPanel->SetActive(false);
    // Must be looked up before the step is advanced, since the search goes by the current step.
    const TutorialOffer* offer = CurrentTutorialOffer();
    ++GameManager::Instance().TutorialStep;
    UIManager::Instance().ShowPopup(UIScreens::POPUP_FURNITURE_BUY, true, offer ? offer->furnitureIndex : 0);
}

Routine Housing::RoomCompleteRoutine() {
    HousingManager& house = HousingManager::Instance();
    house.IsHousingEditAble = false;
    // A player who got away before the rewards would find the next room still locked.
    Owner().SetBlockTouch(true);
    HideFurnitureIcon();
    // A hidden view could not pop in, and would stay at no size for its next piece.
    const auto popsIn = [](const Ref<FurnitureObject>& view) {
        return view->GetNode().IsActive() && view->Piece() && view->Piece()->PopsInWhenRoomCompletes();
    };
    // A copy, because the pool may be sorted or grow while this routine waits, which would upset a
    // loop over the pool itself.
    const std::vector<Ref<FurnitureObject>> views = _objectPool;
    for (const Ref<FurnitureObject>& view : views) {
        // All are shrunk before the first one pops, so those still waiting their turn are not seen
        // at full size.
        if (popsIn(view)) view->GetNode().SetScale(0);
    }
    for (const Ref<FurnitureObject>& view : views) {
        SoundManager::PlaySound(_soundFurnitureIn);
        // Asked again for each view, since it may have been hidden or given another piece during
        // the waits.
        if (!popsIn(view)) continue;
        view->ScaleUp();
        co_await Seconds(kPopInInterval);
    }

    Owner().HideHousingEdit(false);
    co_await Seconds(kRestBeforeRewards);
    Owner().SetBlockTouch(false);
    GameManager::Instance().IsRoomCompleteReward = true;
    // They were credited with the last piece, so they are only shown.
    if (const HousingRoom* room = house.GetRoomData(house.CurrentRoomId()))
        Owner().SetReward(room->Rewards, false);
    Owner().RefreshStarShopBtn();
}

}  // namespace gh
