#pragma once

#include "core/tables/reward_info.h"
#include "core/ui/widgets/reusable_scroll.h"
#include "engine/audio/audio_clip.h"
#include "engine/resources/sprites/sprite.h"

namespace gh {

class Image;
class ParticleSystem;
class RewardIcon;
class Text;

// One tier: its free reward, its number and its special reward. Rewards are claimed here.
class GoldpassScrollItem final : public ReusableScrollItem {
public:
    static void Declare(Declaration<GoldpassScrollItem>& d);

    void SetIndex(int index) override;
    void RefreshIndex();
    void ShowPurchaseEffect();
    void ShowUnlockEffect();
    void ShowLockEffect();

    void GetFreeReward();
    void GetSpecReward();

    // False while the list rolls on to a new tier, so that no lock shows before it has shut.
    bool IsLockRefreshAble = true;

private:
    void OnShown() override;
    void OnHidden() override;
    void OnRefreshRewardIndex(int index);
    bool IsFreeClaimable() const;
    bool IsSpecClaimable() const;
    void Grant(const RewardInfo& reward, const RewardIcon& icon);

    Ref<Node> _goLock;
    Ref<ParticleSystem> _eftLock;
    Ref<ParticleSystem> _eftUnLock;
    Ref<Image> _imgIndexBg;
    Sprite _sprIndexOrigin;
    Sprite _sprIndexNormal;
    Ref<Text> _txtIndex;
    Ref<Node> _goLockSpec;
    Ref<ParticleSystem> _eftLockSpec;
    Ref<RewardIcon> _iconFree;
    Ref<Node> _btnFreeReward;
    Ref<ParticleSystem> _eftGetFreeReward;
    Ref<Node> _iconReceivedFree;
    Ref<RewardIcon> _iconSpec;
    Ref<Node> _btnSpecReward;
    Ref<ParticleSystem> _eftGetSpecReward;
    Ref<Node> _iconReceivedSpec;
    Ref<Node> _iconGoldPass;
    AudioClip _soundUnlock;
    AudioClip _soundLock;
    AudioClip _soundItemGet;

    int _index = 0;
};

}  // namespace gh
