/*
 * Lists the rooms as cards and switches the house to the one chosen. Each showing redraws the
 * cards from the profile, and if a room has just been completed it also plays the unlock on the
 * next card. A chosen card hands its index to SetRoomId, which goes straight to SetRoom when the
 * art is loaded and otherwise downloads it first, with the download panel up. That panel doubles
 * as the sign that a request is still wanted, so both callbacks look at it before acting.
 */
#include "home/popups/popup_career.h"

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "core/ui/dialogs/popup_alert.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/draw/drawables/image.h"
#include "engine/effects/particle_system.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "home/house/housing_manager.h"
#include "services/downloads/asset_bundle_manager.h"
#include "services/downloads/play_asset_delivery_manager.h"

namespace gh {
namespace {

// The list moves this far for each room, so display index 2 scrolls it to y = -1100.
constexpr float kCardPitch = 550;
constexpr float kUnlockSeconds = 1.5f;

}  // namespace

void PopupCareer::Declare(Declaration<PopupCareer>& d) {
    d.Base<UIScreen>();
    d.Field("_rtScroll", &PopupCareer::_rtScroll);
    d.Field("_careerPanels", &PopupCareer::_careerPanels);
    d.Field("_goDownloadPanel", &PopupCareer::_goDownloadPanel);
}
GH_COMPONENT(PopupCareer);

void PopupCareer::OnShown() {
    PlayerInfo& player = PlayerInfo::Instance();
    _goDownloadPanel->SetActive(false);
    _rtScroll->SetAnchoredPosition(
        {_rtScroll->AnchoredPosition().x, -kCardPitch * player.HousingOpenRoomDisplayIndex});
    // The cards are drawn with the old display index, so a newly opened room still looks locked
    // until Unlock plays.
    for (const Ref<CareerPanel>& card : _careerPanels) card->RefreshPanelInfo();

    // Reading the flag also clears it, so one completion is celebrated once.
    _hasUnlocked = std::exchange(GameManager::Instance().IsRoomCompleteCareer, false);
    if (!_hasUnlocked) return;
    const int opened = player.HousingOpenRoomDisplayIndex = player.HousingOpenRoomIndex();
    // An index of 12 with 12 cards lies past the end and starts nothing.
    if (opened >= 0 && opened < std::ssize(_careerPanels)) StartRoutine(_careerPanels[opened]->Unlock());
}

// The unlock may be cut short, and after the last room there is none; purchases must show again all the same.
void PopupCareer::OnHidden() {
    if (_hasUnlocked) GameManager::Instance().IsInappPopupAble = true;
}

// Back is swallowed during a download, so the popup stays up for its result.
bool PopupCareer::Backkey() {
    if (!_goDownloadPanel->IsActive()) Close();
    return true;
}

void PopupCareer::SetRoomId(int index) {
    const std::string name = HousingManager::BundleName(HousingManager::Instance().GetRoomId(index));
    if (AssetBundleManager::Instance().IsLoadAssetBundle(name)) return SetRoom(index);

    // A download that waited for Wi-Fi can still arrive after it was reported as failed. Taking it then
    // would unload the room that is on show.
    const auto arrived = [this, index](const std::string& bundleName, const Bundle& bundle) {
        if (!IsShown() || !_goDownloadPanel->IsActive()) return;
        AssetBundleManager::Instance().AddAssetBundle(bundleName, bundle);
        _goDownloadPanel->SetActive(false);
        SetRoom(index);
    };
    const auto failed = [this](const auto&) {
        if (!_goDownloadPanel->IsActive()) return;
        _goDownloadPanel->SetActive(false);
        PopupAlert::Show(PopupAlert::PopupType::DownloadFail, 0, /*isSwap=*/true);
    };
    // Must be up before the request starts, since a callback that finds it down does nothing.
    _goDownloadPanel->SetActive(true);
    PlayAssetDeliveryManager::Instance().DownloadAssetBundle({name}, WhileAlive(this, arrived),
                                                             WhileAlive(this, failed));
}

void PopupCareer::SetRoom(int roomIndex) {
    HousingManager::Instance().SetRoomIndex(roomIndex);
    // Going to room 3 while HousingOpenScenarioIndex is 2 counts as a first opening; going back to
    // room 2 does not.
    if (PlayerInfo::Instance().HousingOpenScenarioIndex() < roomIndex)
        GameManager::Instance().IsRoomFirstOpen = true;
    Close();
}

void CareerPanel::Declare(Declaration<CareerPanel>& d) {
    d.Field("_popup", &CareerPanel::_popup);
    d.Field("_roomIndex", &CareerPanel::_roomIndex);
    d.Field("_btnRoom", &CareerPanel::_btnRoom);
    d.Field("_goLock", &CareerPanel::_goLock);
    d.Field("_eftLock", &CareerPanel::_eftLock);
    d.Field("_txtRoomName", &CareerPanel::_txtRoomName);
    d.Field("_goGage", &CareerPanel::_goGage);
    d.Field("_imgGage", &CareerPanel::_imgGage);
    d.Field("_txtGage", &CareerPanel::_txtGage);
    d.Field("_soundUnlock", &CareerPanel::_soundUnlock);
    d.Handler("SetRoom", &CareerPanel::SetRoom);
}
GH_COMPONENT(CareerPanel);

void CareerPanel::RefreshPanelInfo() {
    HousingManager& house = HousingManager::Instance();
    const int roomId = house.GetRoomId(_roomIndex);
    const HousingRoom* room = house.GetRoomData(roomId);
    // A card whose index has no room behind it hides itself.
    GetNode().SetActive(room && _roomIndex < house.RoomCount());
    if (!room) return;

    const float complete = house.GetRoomCompletePercent(roomId);
    _txtRoomName->SetText(XmlLocalization::GetValue(room->RoomName));
    _imgGage->fillAmount = complete;
    // The cast cuts the fraction off, so 0.996 reads 99% rather than 100%.
    _txtGage->SetText(fmt::format("{}%", static_cast<int>(complete * 100)));

    const bool isOpen = PlayerInfo::Instance().HousingOpenRoomDisplayIndex >= _roomIndex;
    // The button swaps its image's look, so set the picture while it is at rest.
    _btnRoom->SetInteractable(true);
    _btnRoom->GetNode().Get<Image>()->sprite =
        Sprite::Find("Career/" + (isOpen ? room->CareerOn : room->CareerOff));
    _btnRoom->SetInteractable(isOpen);
    _goLock->SetActive(!isOpen);
    _goGage->SetActive(isOpen);
}

// OnShown moves the display index on before starting this, so the refresh after the effect draws
// the card as open.
Routine CareerPanel::Unlock() {
    SoundManager::PlaySound(_soundUnlock);
    _goLock->SetActive(false);
    _eftLock->Play();
    co_await Seconds(kUnlockSeconds);
    RefreshPanelInfo();
    GameManager::Instance().IsInappPopupAble = true;
}

}  // namespace gh
