#pragma once

#include <vector>

#include "core/tables/reward_info.h"
#include "engine/resources/sprites/sprite.h"
#include "meta/events/event_popup.h"

namespace gh {

class Animator;
class Button;
class Image;
class ParticleSystem;
class RewardIcon;

// The week of daily gifts. One instance pays one day.
class PopupAttendance final : public EventPopup {
public:
    static void Declare(Declaration<PopupAttendance>& d);

    void ReceiveReward();

private:
    void OnCreated() override;
    void OnShown() override;
    // The back key may end the flight early, and the counter must still get its gold.
    void OnHidden() override { LandGold(); }
    void LandGold();
    // Lets a reward that is no bundle fly from a day's icon to where it is kept.
    void Fly(const RewardInfo& reward, const Node& from);
    Routine ClosePopup();

    Ref<Node> _goAttendancePanel;
    // One of each for each day.
    std::vector<Ref<Image>> _imgBg;
    std::vector<Ref<Text>> _txtDay;
    std::vector<Ref<RewardIcon>> _rewardIcon;
    std::vector<Ref<Animator>> _aniRewardIcon;
    std::vector<Ref<Node>> _goCheck;

    Sprite _sprSmallNormal;
    Sprite _sprSmallCurrent;
    Sprite _sprBigNormal;
    Sprite _sprBigCurrent;
    Ref<Button> _btnAccept;
    Ref<ParticleSystem> _eftGetReward;
    Ref<ParticleSystem> _eftGetGold;
    Ref<ParticleSystem> _eftGetPlay;
    Ref<RewardIcon> _eftRewardIcon;
    AudioClip _soundItemIn;
    AudioClip _soundGoldIn;

    int _goldInFlight = 0;
};

}  // namespace gh
