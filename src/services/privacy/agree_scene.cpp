/*
 * Runs the consent screens by using the check marks themselves as the only state: a toggle reads
 * which mark nodes are active, flips them and derives the rest from the result. In the base scene
 * this unlocks the accept button once both policies are marked, and AgreeManager takes over on
 * accept or disagree. The derived scene adds two push marks and a notice, and writes its choices
 * to AgreeManager before it goes on to the base Accept.
 */
#include "services/privacy/agree_scene.h"

#include "core/constants/enums.h"
#include "core/texts/xml_localization.h"
#include "core/ui/screens/input_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "services/device/device_time.h"
#include "services/privacy/agree_manager.h"

namespace gh {
namespace {

// The notices follow it in the order of their enum.
constexpr int kFirstNoticeText = 2200;

void PlayToggle() {
    SoundManager::PlaySound(AudioClip::Find("ui/toggle"));
}

}  // namespace

void AgreeScene::Declare(Declaration<AgreeScene>& d) {
    d.Field("_goService", &AgreeScene::_goService);
    d.Field("_goPersonal", &AgreeScene::_goPersonal);
    d.Field("_btnAccept", &AgreeScene::_btnAccept);
    d.Handler("ToggleService", &AgreeScene::ToggleService);
    d.Handler("TogglePersonal", &AgreeScene::TogglePersonal);
    d.Handler("agreeAll", &AgreeScene::agreeAll);
    d.Handler("ShowServicePolicy", &AgreeScene::ShowServicePolicy);
    d.Handler("ShowPersonalPolicy", &AgreeScene::ShowPersonalPolicy);
    // Accept is virtual, so this pointer reaches the override when the component is an
    // AgreeNotificationScene.
    d.Handler("Accept", &AgreeScene::Accept);
    d.Handler("Disagree", &AgreeScene::Disagree);
}
GH_COMPONENT(AgreeScene);

void AgreeScene::OnCreated() {
    // The marks are not read here: the button stays locked until the first pass through
    // SetPolicies.
    _btnAccept->SetInteractable(false);
    InputManager::Instance().keyEvent.Add(this, [this](Key key) {
        if (key == Key::Escape) Backkey();
    });
}

void AgreeScene::SetPolicies(bool service, bool personal) {
    PlayToggle();
    _goService->SetActive(service);
    _goPersonal->SetActive(personal);
    // Must follow both SetActive calls, because AreBothChecked reads the marks from the nodes.
    _btnAccept->SetInteractable(AreBothChecked());
}

bool AgreeScene::AreBothChecked() const {
    return _goService->IsActive() && _goPersonal->IsActive();
}

void AgreeScene::ShowServicePolicy() {
    AgreeManager::clickServicePolicy();
}

void AgreeScene::ShowPersonalPolicy() {
    AgreeManager::clickPersonalPolicy();
}

void AgreeScene::Accept() {
    AgreeManager::Instance().CdnDataSave();
}

void AgreeScene::Disagree() {
    AgreeManager::Instance().Disagree();
}

// With both policies marked the key does nothing, so a finished choice is not thrown away by a
// stray press.
void AgreeScene::Backkey() {
    if (!AreBothChecked()) Disagree();
}

void AgreeNotificationScene::Declare(Declaration<AgreeNotificationScene>& d) {
    d.Base<AgreeScene>();
    d.Field("_goPush", &AgreeNotificationScene::_goPush);
    d.Field("_goNightPush", &AgreeNotificationScene::_goNightPush);
    d.Field("_goNotice", &AgreeNotificationScene::_goNotice);
    d.Field("_txtNotice", &AgreeNotificationScene::_txtNotice);
    d.Handler("TogglePush", &AgreeNotificationScene::TogglePush);
    d.Handler("ToggleNightPush", &AgreeNotificationScene::ToggleNightPush);
    d.Handler("CloseNotice", &AgreeNotificationScene::CloseNotice);
}
GH_COMPONENT(AgreeNotificationScene);

void AgreeNotificationScene::TogglePush() {
    const bool isOn = !_goPush->IsActive();
    // The night mark is read before it is cleared below: push off with night on gives BothOff,
    // with night already off PushOff.
    ShowNotice(isOn ? Notice::PushOn : _goNightPush->IsActive() ? Notice::BothOff : Notice::PushOff);
    _goPush->SetActive(isOn);
    // Night push never stays on without push; ToggleNightPush keeps the same rule from its side by
    // switching push on.
    if (!isOn) _goNightPush->SetActive(false);
}

void AgreeNotificationScene::ToggleNightPush() {
    const bool isOn = !_goNightPush->IsActive();
    ShowNotice(!isOn ? Notice::NightOff : _goPush->IsActive() ? Notice::NightOn : Notice::BothOn);
    _goNightPush->SetActive(isOn);
    if (isOn) _goPush->SetActive(true);
}

// With push off, the choice is confirmed by a notice first and CloseNotice does the storing. With
// push on, it is stored at once.
void AgreeNotificationScene::Accept() {
    if (_goPush->IsActive()) return StoreChoices();
    _isFinal = true;
    ShowNotice(Notice::BothOff);
}

void AgreeNotificationScene::CloseNotice() {
    _isFinal ? StoreChoices() : _goNotice->SetActive(false);
}

// Unlike the base scene, this one disagrees even when both policies are marked, unless a notice is
// open to be closed first.
void AgreeNotificationScene::Backkey() {
    _goNotice->IsActive() ? CloseNotice() : Disagree();
}

void AgreeNotificationScene::ShowNotice(Notice notice) {
    PlayToggle();
    const std::tm today = LocalCalendar(DeviceNow());
    _goNotice->SetActive(true);
    // The text number is the base plus the enum's place, so NightOn is 2200 + 2 = 2202, and
    // reordering Notice would change the texts. std::tm counts years from 1900 and months from 0,
    // hence the additions.
    _txtNotice->SetText(XmlLocalization::Format(kFirstNoticeText + ToInt(notice), today.tm_year + 1900,
                                                today.tm_mon + 1, today.tm_mday,
                                                AgreeManager::Instance().TitleName));
}

void AgreeNotificationScene::StoreChoices() {
    AgreeManager::SetIsNotification(_goPush->IsActive());
    AgreeManager::SetIsNightTimeNotification(_goNightPush->IsActive());
    AgreeScene::Accept();
}

}  // namespace gh
