#pragma once

#include <span>
#include <vector>

#include "core/tables/reward_info.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace gh {

class Image;
class ParticleSystem;
class RewardIcon;
class ScreenMain;
class Text;

// Opens the lists of GameManager::Rewards one after another, like gift boxes. They were credited where they
// were earned: all that it changes is the displayed gold. Its node is hidden while it has nothing to show.
class RewardPanel final : public Component {
public:
    static void Declare(Declaration<RewardPanel>& d);

    // Does nothing while a presentation runs, or the arrival, which presents the queue itself.
    void StartRewardCoroutine();
    // Presents lists until the queue is empty. Whoever starts it stores it in RewardCoroutine.
    Routine SetRewards();
    // The tap that collects what is on show.
    void GetReward();

    RoutineHandle RewardCoroutine;

private:
    void OnShown() override;
    void OnHidden() override;

    Routine OpenBox(std::span<const RewardInfo> rewards);
    Routine GetRewardCoroutine();
    void ShowBox(bool isShown);
    void SetIconPosition(std::size_t rewardCount);
    void Collect(RewardIcon& icon);

    Ref<ScreenMain> _screenMain;
    Ref<Image> _imgRewardBg;
    Ref<Text> _txtTapText;
    Ref<Node> _transformGoldTarget;
    Ref<ParticleSystem> _eftGoldGet;
    Ref<ParticleSystem> _eftItemGet;
    Ref<Node> _eftBoxOpen;  // these two play when shown
    Ref<Node> _eftSafeboxOpen;
    std::vector<Ref<ParticleSystem>> _eftItemCreate;
    std::vector<Ref<RewardIcon>> _rewardIcon;
    std::vector<Ref<Node>> _goTitles;  // by RewardSource
    AudioClip _soundBoxOpen;
    AudioClip _soundItemCreate;
    AudioClip _soundItemIn;
    AudioClip _soundGoldIn;

    bool _isRewarding = false;
    RewardSource _rewardSource = RewardSource::Unknown;
};

}  // namespace gh
