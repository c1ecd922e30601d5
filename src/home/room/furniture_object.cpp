/*
 * Shows one piece of furniture and turns touches on it or its icons into popups. The room hands a
 * view its piece through InstallFurniture, Installable, BuyAble or SetTrash, and each of them goes
 * through Assign, which sets the index and state and frees the touch areas. ShowIcon then chooses
 * icons from that state and the display type. Views are reused for other pieces, so whatever one
 * call sets has to be set again or cleared by the next.
 */
#include "home/room/furniture_object.h"

#include <cmath>
#include <tuple>

#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/animation/motions/ease.h"
#include "engine/draw/drawables/image.h"
#include "engine/effects/particle_system.h"
#include "engine/template/declaration.h"
#include "home/house/housing_manager.h"

namespace gh {
namespace {

// The most touch shapes that are looked up for one theme, numbered from 0.
constexpr int kTouchShapes = 2;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopScale = 1.1f;

}  // namespace

void FurnitureObject::Declare(Declaration<FurnitureObject>& d) {
    d.Field("_prefTouchArea", &FurnitureObject::_prefTouchArea);
    d.Field("_img", &FurnitureObject::_img);
    d.Field("_imgInstallIcon", &FurnitureObject::_imgInstallIcon);
    d.Field("_imgCleanIcon", &FurnitureObject::_imgCleanIcon);
    d.Field("_imgChangeIcon", &FurnitureObject::_imgChangeIcon);
    d.Field("_eftComplete", &FurnitureObject::_eftComplete);
    d.Field("_soundButton", &FurnitureObject::_soundButton);
    d.Handler("Install", &FurnitureObject::Install);
    d.Handler("ChangeTheme", &FurnitureObject::ChangeTheme);
}
GH_COMPONENT(FurnitureObject);

void FurnitureObject::OnShown() {
    // Removed again in OnHidden, so a hidden view does not hear of blinks.
    HousingManager::Instance().OnFurnitureBlink.Add(this,
                                                    std::bind_front(&FurnitureObject::FurnitureBlink, this));
}

// Its icons are not below it, and its routines stop halfway: leave nothing behind for the next piece.
void FurnitureObject::OnHidden() {
    HousingManager::Instance().OnFurnitureBlink.Remove(this);
    HideIcon();
    _img->color = kWhite;
    GetNode().SetScale(1);
}

const Furniture* FurnitureObject::Piece() const {
    return _furnitureIndex == -1 ? nullptr : HousingManager::Instance().GetFurnitureData(_furnitureIndex);
}

void FurnitureObject::Assign(const Furniture& furniture, FurnitureState newState) {
    // Should its sprite be missing, it must not go on showing another piece.
    if (std::exchange(_furnitureIndex, furniture.Index) != furniture.Index) _img->SetEnabled(false);
    state = newState;
    SetName();
    // Inactive marks an area as free, which lets TakeTouchArea hand it out again for the new
    // piece.
    for (const Ref<FurnitureObjectTouch>& area : _touchAreas) area->GetNode().SetActive(false);
}

void FurnitureObject::SetName() {
    const std::string name = std::to_string(_furnitureIndex);
    GetNode().SetName(name);
    _imgInstallIcon->SetName(name + "_Install");
    _imgCleanIcon->SetName(name + "_Clean");
    _imgChangeIcon->SetName(name + "_Change");
}

void FurnitureObject::InstallFurniture(const SpriteAtlas& atlas, const Furniture& furniture, int theme) {
    Assign(furniture, FurnitureState::Installed);
    // Without a sprite, a view that already showed this piece keeps its earlier picture and place.
    if (const Sprite sprite = furniture.GetSprite(atlas, theme)) {
        ShowPicture(sprite);
        SetPosition(ConvertCenterPosition(sprite), furniture.Offset);
        _imgInstallIcon->SetActive(false);
        _imgCleanIcon->SetActive(false);
    }
    // Comes after the picture is sized and placed, because the areas are measured against it.
    SetTouchArea(atlas, furniture, theme);
}

void FurnitureObject::Installable(const SpriteAtlas& atlas, const Furniture& furniture) {
    BuyAble(atlas, furniture);
    // BuyAble has just set Default, so the state must be changed after it and not before.
    state = FurnitureState::Owned;
}

void FurnitureObject::BuyAble(const SpriteAtlas& atlas, const Furniture& furniture) {
    Assign(furniture, FurnitureState::Default);
    _img->SetEnabled(false);
    SetPosition(furniture.Center(atlas), furniture.Offset);
}

void FurnitureObject::SetTrash(const SpriteAtlas& atlas, const Furniture& furniture) {
    BuyAble(atlas, furniture);
    // Brings the picture back after BuyAble has disabled it. The state stays Default, which is
    // what lets ShowIcon offer the clean icon.
    if (const Sprite sprite = furniture.GetSprite(atlas, 0)) ShowPicture(sprite);
}

void FurnitureObject::ShowPicture(const Sprite& sprite) {
    _img->sprite = sprite;
    _img->SetNativeSize();
    _img->SetEnabled(true);
}

void FurnitureObject::SetPosition(Vec2 position, Vec2 iconOffset) {
    _img->GetNode().SetAnchoredPosition(position);
    for (const Ref<Node>& icon : {_imgInstallIcon, _imgCleanIcon, _imgChangeIcon}) {
        // The icons live in a separate layer and do not move with the picture, so the piece's
        // position is added to their offset.
        icon->SetAnchoredPosition(position + iconOffset);
    }
}

void FurnitureObject::SetTouchArea(const SpriteAtlas& atlas, const Furniture& furniture, int theme) {
    // Trash gets no touch areas; it is reached through its clean icon alone.
    if (furniture.IsTrash) return;
    const Node& picture = _img->GetNode();
    for (int k = 0; k < kTouchShapes; ++k) {
        const Sprite shape = atlas.GetSprite(fmt::format("{}_{}_coll_{}", furniture.FurnitureName, theme, k));
        if (!shape) return TakeTouchArea().SetImageSize({}, picture.Size(), furniture);
        // The area is a child of the picture, so its position is taken relative to it: a shape
        // centred on (120, 40) over a picture at (100, 10) lands at (20, 30).
        TakeTouchArea().SetImageSize(ConvertCenterPosition(shape) - picture.AnchoredPosition(), shape.Size(),
                                     furniture);
    }
}

// Hands out the first free area and makes a new one below the picture only when none is left, so
// the list grows to the largest number needed and no further.
FurnitureObjectTouch& FurnitureObject::TakeTouchArea() {
    for (const Ref<FurnitureObjectTouch>& area : _touchAreas) {
        if (area->GetNode().IsActive()) continue;
        area->GetNode().SetActive(true);
        return *area;
    }
    FurnitureObjectTouch& area =
        *_touchAreas.emplace_back(_prefTouchArea.Instantiate<FurnitureObjectTouch>(&_img->GetNode()));
    area.FurnitureObject = this;
    return area;
}

void FurnitureObject::SetIconParents(Node& layer) {
    for (const Ref<Node>& icon : {_imgInstallIcon, _imgCleanIcon, _imgChangeIcon}) icon->SetParent(&layer);
}

void FurnitureObject::ShowIcon(Housing::IconDisplayType displayType) {
    using enum Housing::IconDisplayType;
    const bool isInstalled = state == FurnitureState::Installed;
    // The test of Piece() also protects the two lines below, which read through it only when
    // offers is true. An owned chair with type All shows just the install icon; once it is
    // installed, InstallOnly shows nothing and All shows the change icon.
    const bool offers = !isInstalled && (displayType == InstallOnly || displayType == All) && Piece();
    _imgInstallIcon->SetActive(offers && !Piece()->IsTrash);
    _imgCleanIcon->SetActive(offers && Piece()->IsTrash);
    _imgChangeIcon->SetActive(isInstalled && (displayType == ChangeOnly || displayType == All));
}

// Serves the owned and the unowned piece alike: one that is owned goes straight to choosing a
// theme, any other has to be bought first.
void FurnitureObject::Install() {
    const bool isOwned = HousingManager::Instance().IsOwnedFurniture(_furnitureIndex);
    OpenPopup(isOwned ? UIScreens::POPUP_THEME_SELECT : UIScreens::POPUP_FURNITURE_BUY);
}

void FurnitureObject::ChangeTheme() {
    OpenPopup(UIScreens::POPUP_THEME_SELECT);
}

void FurnitureObject::OpenPopup(std::string_view name) {
    SoundManager::PlaySound(_soundButton);
    HousingManager::Instance().SetFurnitureIcon(false);
    UIManager::Instance().ShowPopup(name, true, _furnitureIndex);
}

int FurnitureObject::CompareTo(const FurnitureObject& other) const {
    const auto rank = [](const FurnitureObject& view) {
        const Furniture* piece = view.Piece();
        // Compared from left to right, with false before true: views without a piece lie lowest,
        // then installed pieces, then those still on offer. An installed piece on layer 5 is
        // therefore drawn below an offered one on layer 1. Layer decides within a group, and the
        // index breaks ties so that the order does not waver.
        return std::tuple(piece != nullptr, view.state != FurnitureState::Installed, piece ? piece->Layer : 0,
                          view._furnitureIndex);
    };
    return rank(*this) < rank(other) ? -1 : rank(other) < rank(*this) ? 1 : 0;
}

void FurnitureObject::FurnitureBlink(int index, bool isBlink) {
    // A request for the state it is already in is ignored, so a repeated start does not jump the
    // blink back to its beginning.
    if (index != _furnitureIndex || isBlink == _blink.IsRunning()) return;
    _blink.Stop();
    // A blink can be stopped at any shade, so the colour is put back by hand.
    _img->color = kWhite;
    if (isBlink) _blink = StartRoutine(BlinkRoutine());
}

// Has no end of its own; it runs until FurnitureBlink stops it or the view is hidden.
Routine FurnitureObject::BlinkRoutine() {
    for (float t = DeltaTime();; t += DeltaTime()) {
        // Swings between 0.5 and 1: darkest near t = 0, full white at about 0.79 seconds, dark
        // again at about 1.57.
        const float grey = 0.5f + 0.5f * std::abs(std::sin(t / 0.5f));
        _img->color = {grey, grey, grey, 1};
        co_await NextFrame();
    }
}

// Grows from nothing to 1.1 in 0.3 seconds, settles to 1 in another 0.3, and only then plays the
// effect.
Routine FurnitureObject::ScaleUpRoutine() {
    for (float t = 0; t < kPopSeconds; co_await NextFrame()) {
        t += DeltaTime();
        GetNode().SetScale(Ease::Out(0, kPopScale, t / kPopSeconds));
    }
    for (float t = 0; t < kPopSeconds; co_await NextFrame()) {
        t += DeltaTime();
        GetNode().SetScale(Ease::In(kPopScale, 1, t / kPopSeconds));
    }
    _eftComplete->Play();
}

void FurnitureObjectTouch::Declare(Declaration<FurnitureObjectTouch>& d) {
    d.Field("_rtrans", &FurnitureObjectTouch::_rtrans);
    d.Handler("OnClick", &FurnitureObjectTouch::OnClick);
}
GH_COMPONENT(FurnitureObjectTouch);

void FurnitureObjectTouch::OnClick() {
    HousingManager& house = HousingManager::Instance();
    if (!house.IsHousingEditAble || !house.IsOwnedFurniture(_furnitureIndex)) return;
    // FurnitureObject is the member here, which hides the class name: it is the view that
    // TakeTouchArea set when it made this area.
    if (!house.GetFurnitureData(_furnitureIndex)->IsTrash) FurnitureObject->ChangeTheme();
}

void FurnitureObjectTouch::SetImageSize(Vec2 pos, Vec2 size, const Furniture& furniture) {
    _furnitureIndex = furniture.Index;
    const auto* owned = HousingManager::Instance().GetOwnedFurnitureData(furniture.Index);
    // Goes by the owned record and not by the theme being drawn: a piece that is owned but not
    // placed shrinks to a 1 by 1 spot, leaving almost nothing to hit.
    _rtrans->SetSize(owned && owned->Theme == kThemeNotInstalled ? Vec2(1, 1) : size);
    _rtrans->SetAnchoredPosition(pos);
}

}  // namespace gh
