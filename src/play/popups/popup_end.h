#pragma once

#include "core/constants/text_type.h"
#include "engine/resources/sprites/sprite.h"
#include "engine/scene/node.h"
#include "play/popups/widgets/streak_popup.h"

namespace gh {

// The result of a won stage, with the news of the live events and the two ways on.
class PopupEnd final : public StreakPopup {
public:
    static void Declare(Declaration<PopupEnd>& d);
    bool Backkey() override;

private:
    // One live event: its emblem, and the panel that a tap on it opens.
    struct Notice {
        static void Declare(Declaration<Notice>& d);
        // Gives whether that is news.
        bool Show(TEXT_TYPE state) const;

        Ref<Image> image;
        Sprite active, inactive;
        Ref<Text> text;
        Ref<Node> alert;
    };

    void OnShown() override;
    void ShowNotices();
    Routine ShowReview();

    void OnClickMainButton() override;
    void OnClickExitButton();
    Routine ShowInterstitial();
    Routine GoToNextStage();
    Routine GoHome();

    void ShowMedalDesc() { _medal.alert->SetActive(true); }
    void ShowBlockBreakDesc() { _blockBreak.alert->SetActive(true); }
    void ShowGoldPassDesc() { _goldPass.alert->SetActive(true); }
    void HideAllSubContentDesc();

    Notice _medal, _blockBreak, _goldPass;
    Ref<Node> _goNotice;
    std::vector<Ref<Node>> _stars;  // those that a stage pays, by difficulty
    AudioClip _acStar;
};

}  // namespace gh
