/*
 * Drives one booster button: InitBoostButton settles whether the booster is locked, running on
 * time or counted, and everything after it works from that state. A tap on a counted booster
 * either flips the choice or, when none is owned, opens the purchase offer. The choice itself
 * lives in GameManager, indexed by booster, while ShowMarks only redraws what it is told.
 * InitBoostButton must run before a tap is handled, since it supplies the popup and the index.
 */
#include "play/popups/widgets/boost_item_button.h"

#include <fmt/format.h>

#include "core/game/design_data.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "play/popups/popup_move_more.h"
#include "play/popups/popup_retry.h"

namespace gh {
namespace {

constexpr int kLargestShownCount = 999;

// Commas go in from the right, so an insertion doesn't shift the places still to come. The signed
// size lets the loop end at once for short numbers: 75 seconds give "01:15", 360000 give
// "6,000:00".
std::string MinutesAndSeconds(int seconds) {
    std::string minutes = fmt::format("{:02}", seconds / 60);
    for (auto comma = std::ssize(minutes) - 3; comma > 0; comma -= 3) minutes.insert(comma, ",");
    return fmt::format("{}:{:02}", minutes, seconds % 60);
}

}  // namespace

void BoostItemButton::Declare(Declaration<BoostItemButton>& d) {
    d.Field("_buttonBackground", &BoostItemButton::_buttonBackground);
    d.Field("_button", &BoostItemButton::_button);
    d.Field("_mainImages", &BoostItemButton::_mainImages);
    d.Field("_recommend", &BoostItemButton::_recommend);
    d.Field("_time", &BoostItemButton::_time);
    d.Field("_timeText", &BoostItemButton::_timeText);
    d.Field("_num", &BoostItemButton::_num);
    d.Field("_numText", &BoostItemButton::_numText);
    d.Field("_select", &BoostItemButton::_select);
    d.Field("_buy", &BoostItemButton::_buy);
    d.Field("_soundButton", &BoostItemButton::_soundButton);
    d.Handler("OnCickBoostItemBtn", &BoostItemButton::OnCickBoostItemBtn);
}
GH_COMPONENT(BoostItemButton);

void BoostItemButton::InitBoostButton(PopupRetry& popupRetry, int boostIndex, int extraValue,
                                      bool recommendFlag) {
    _popupRetry = &popupRetry;
    _boostIndex = boostIndex;
    _extraValue = extraValue;

    GameManager& game = GameManager::Instance();
    const LevelDesignSetting& design = game.LevelDesignSettings();
    const PlayerInfo& player = PlayerInfo::Instance();
    _recommend->SetActive(recommendFlag && player.InGameStageNum() > design.ItemRecommendStartStage());

    // The stage number counts from 0, hence the 1: with a start of 10, number 8 is still locked
    // and 9 is open. The sum is made in 64 bits so that the largest int can't overflow.
    const bool isLocked =
        std::int64_t{player.InGameStageNum()} + 1 < design.BoostItemStartTime().at(boostIndex);
    // Without the server clock a timed booster is treated as a counted one.
    const bool isTimed = IsServerClockConnected() && player.IsBoostUnlimited(Boost());
    // Set before ShowMarks and OnShown, which both read it. Locked wins over Timed.
    _state = isLocked ? State::Locked : isTimed ? State::Timed : State::Counted;
    _button->SetInteractable(!isLocked);
    ShowOnly(_mainImages, isLocked ? 1 : 0);
    _numText->SetText(std::to_string(std::min(player.BoostCount(Boost()), kLargestShownCount)));
    ShowMarks(isTimed, player.BoostCount(Boost()) > 0);
    OnShown();
    if (isLocked) return;

    // A timed booster is chosen from the outset but not entered in ReduceBoostItem, whereas Choose
    // sets both flags alike.
    game.StageBoostItem.at(boostIndex) = isTimed;
    game.ReduceBoostItem.at(boostIndex) = false;
}

// The countdown stops while the purchase popup hides this one.
void BoostItemButton::OnShown() {
    // InitBoostButton calls this as well, so the old countdown must end before another starts.
    StopAllRoutines();
    if (_state == State::Timed) StartRoutine(SetTime());
}

void BoostItemButton::SetBoostNum(int num, bool isCick) {
    _numText->SetText(std::to_string(num));
    if (isCick) return Choose(true);
    ShowMarks(false, num > 0);
}

void BoostItemButton::OnCickBoostItemBtn() {
    // A tap closes an open hint even when the booster is locked or timed.
    if (_popupRetry->IsHint()) _popupRetry->OnClickBackgroundImage();
    if (_state != State::Counted) return;

    SoundManager::PlaySound(_soundButton);
    if (PlayerInfo::Instance().BoostCount(Boost()) > 0) {
        Choose(!GameManager::Instance().StageBoostItem.at(_boostIndex));
    } else if (_popupRetry->IsEndEffect()) {
        PopupMoveMore::OfferBooster(Boost(), _extraValue == PopupRetry::kStart);
    }
}

void BoostItemButton::Choose(bool isChosen) {
    GameManager& game = GameManager::Instance();
    game.StageBoostItem.at(_boostIndex) = isChosen;
    game.ReduceBoostItem.at(_boostIndex) = isChosen;
    ShowMarks(isChosen, true);
}

void BoostItemButton::ShowMarks(bool isChosen, bool isOwned) {
    // Index into LockButtonUISprite: 0 locked, 1 not chosen, 2 chosen.
    const int look = _state == State::Locked ? 0 : isChosen ? 2 : 1;
    _buttonBackground->sprite = DesignData::Instance().LockButtonUISprite.at(look);
    const bool isCounted = _state == State::Counted;
    _time->SetActive(_state == State::Timed);
    // Callers never pass a counted booster as chosen but not owned, so at most one of the four
    // marks shows.
    _select->SetActive(isCounted && isChosen);
    _num->SetActive(isCounted && !isChosen && isOwned);
    _buy->SetActive(isCounted && !isOwned);
}

Routine BoostItemButton::SetTime() {
    // Zero still counts as running; the first negative value ends the loop. _state stays Timed
    // afterwards, until InitBoostButton runs again.
    for (int left = GetRemianTime(); left >= 0; left = GetRemianTime()) {
        _timeText->SetText(MinutesAndSeconds(left));
        co_await NextFrame{};
    }
    _timeText->SetText(MinutesAndSeconds(0));
}

int BoostItemButton::GetRemianTime() const {
    return Saturate(std::int64_t{PlayerInfo::Instance().BoostEndTime(Boost())} -
                    GameManager::Instance().UnixTime());
}

}  // namespace gh
