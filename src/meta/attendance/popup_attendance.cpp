/*
 * Shows a calendar of daily rewards and pays the current day. OnCreated fills the day cells from
 * the attendance table, OnShown ticks the days already past, and ReceiveReward books and saves the
 * reward before any effect starts. The balance rises at once, but the gold counter waits: Fly
 * keeps the amount in _goldInFlight until LandGold hands it over, when the icon lands or the popup
 * is hidden. ClosePopup runs beside the flight and ends the popup.
 */
#include "meta/attendance/popup_attendance.h"

#include "core/constants/constant_data.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "core/ui/rewards/reward_icon.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/animation/keyframes/animator.h"
#include "engine/animation/motions/pirv_move.h"
#include "engine/draw/drawables/image.h"
#include "engine/effects/particle_system.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "meta/attendance/calendar.h"
#include "meta/currency/currency_effect.h"

namespace gh {
namespace {

// Well under kClosingSeconds, so the icon lands before the popup closes by itself.
constexpr float kFlightSeconds = 0.2f;
constexpr double kClosingSeconds = 1.3;

// A damaged save may hold a place outside the week.
int CurrentDay() {
    // The size becomes an int before the subtraction, so an empty table gives -1 here instead of
    // wrapping round. With seven days, a stored 9 becomes 6 and a stored -2 becomes 0.
    const int last = static_cast<int>(GameManager::Instance().GetAttendanceData().size()) - 1;
    return std::max(std::min(PlayerInfo::Instance().AttendanceIndex(), last), 0);
}

}  // namespace

void PopupAttendance::Declare(Declaration<PopupAttendance>& d) {
    d.Base<EventPopup>();
    d.Field("_goAttendancePanel", &PopupAttendance::_goAttendancePanel);
    d.Field("_imgBg", &PopupAttendance::_imgBg);
    d.Field("_txtDay", &PopupAttendance::_txtDay);
    d.Field("_rewardIcon", &PopupAttendance::_rewardIcon);
    d.Field("_aniRewardIcon", &PopupAttendance::_aniRewardIcon);
    d.Field("_goCheck", &PopupAttendance::_goCheck);
    d.Field("_sprSmallNormal", &PopupAttendance::_sprSmallNormal);
    d.Field("_sprSmallCurrent", &PopupAttendance::_sprSmallCurrent);
    d.Field("_sprBigNormal", &PopupAttendance::_sprBigNormal);
    d.Field("_sprBigCurrent", &PopupAttendance::_sprBigCurrent);
    d.Field("_btnAccept", &PopupAttendance::_btnAccept);
    d.Field("_eftGetReward", &PopupAttendance::_eftGetReward);
    d.Field("_eftGetGold", &PopupAttendance::_eftGetGold);
    d.Field("_eftGetPlay", &PopupAttendance::_eftGetPlay);
    d.Field("_eftRewardIcon", &PopupAttendance::_eftRewardIcon);
    d.Field("_soundItemIn", &PopupAttendance::_soundItemIn);
    d.Field("_soundGoldIn", &PopupAttendance::_soundGoldIn);
    d.Handler("ReceiveReward", &PopupAttendance::ReceiveReward);
}
GH_COMPONENT(PopupAttendance);

void PopupAttendance::OnCreated() {
    const auto& days = GameManager::Instance().GetAttendanceData();
    for (int day = 0; day < std::ssize(days); ++day) {
        const bool isCurrent = day == CurrentDay();
        const bool isLast = day + 1 == std::ssize(days);
        _txtDay.at(day)->SetText(XmlLocalization::Format(TEXT_TYPE::ATTENDANCE_DAY, day + 1));
        _rewardIcon.at(day)->SetReward(days[day].Reward);
        _imgBg.at(day)->sprite = isLast ? (isCurrent ? _sprBigCurrent : _sprBigNormal)
                                        : (isCurrent ? _sprSmallCurrent : _sprSmallNormal);
        _aniRewardIcon.at(day)->SetEnabled(isCurrent);
    }
}

void PopupAttendance::OnShown() {
    EventPopup::OnShown();
    _goAttendancePanel->SetActive(true);
    // With current day 3, days 0, 1 and 2 are ticked. Day 3 gets its tick in ReceiveReward.
    for (int day = 0; day < CurrentDay(); ++day) _goCheck.at(day)->SetActive(true);
    _eftRewardIcon->GetNode().SetActive(false);
}

void PopupAttendance::LandGold() {
    // The exchange clears the amount first, so landing and hiding can both call this and 50 gold
    // still raise the counter once.
    if (_goldInFlight > 0) RaiseDisplayGold(std::exchange(_goldInFlight, 0));
}

void PopupAttendance::ReceiveReward() {
    PlayerInfo& player = PlayerInfo::Instance();
    GameManager& game = GameManager::Instance();
    // Read before the index moves. CurrentDay follows the stored index, so later it would point at
    // the next day's cell.
    const int day = CurrentDay();
    const RewardInfo reward = game.GetAttendanceData().at(day).Reward;

    PlayClick();
    // The popup stays for over a second after the press, and another press would pay the following
    // day too.
    _btnAccept->SetInteractable(false);
    player.AddReward(reward);
    player.SetAttendanceIndex(day + 1);
    player.SetAttendanceDay(Today());
    // Comes after the reward, the index and the date, so that one save holds them together.
    player.CloudSave({.items = true, .housing = true, .others = true});

    if (PlayerInfo::IsBundleItem(reward.RewardId)) {
        game.Rewards.push({reward});
    } else {
        Fly(reward, _rewardIcon.at(day)->GetNode());
    }
    _goCheck.at(day)->SetActive(true);
    _eftGetReward->GetNode().SetWorldPosition(_goCheck.at(day)->WorldPosition());
    _eftGetReward->Play();
    StartRoutine(ClosePopup());
}

void PopupAttendance::Fly(const RewardInfo& reward, const Node& from) {
    _eftRewardIcon->SetReward(reward);
    _eftRewardIcon->SetIconOnly();
    Node& icon = _eftRewardIcon->GetNode();
    icon.SetSize(from.Size());

    const bool isGold = reward.RewardId == InGameTable::Gold;
    // AddReward has already raised the balance. This is what the displayed gold still lacks.
    if (isGold) _goldInFlight = reward.RewardValue;
    const Ref<ParticleSystem> target = isGold ? _eftGetGold : _eftGetPlay;
    // The callback can run after Fly has returned, so it holds isGold and target by value.
    PirvMove::StartMove(icon, from.WorldPosition(), target->GetNode().WorldPosition(), kFlightSeconds,
                        [=, this] {
                            SoundManager::PlaySound(isGold ? _soundGoldIn : _soundItemIn);
                            _eftRewardIcon->GetNode().SetActive(false);
                            target->Play();
                            LandGold();
                        });
}

Routine PopupAttendance::ClosePopup() {
    _goAttendancePanel->SetActive(false);
    co_await Seconds(kClosingSeconds);
    // A popup that has opened above this one holds the closing back until it is gone.
    co_await Until([this] { return IsOnTop(); });
    CloseWithoutSound();
}

}  // namespace gh
