#pragma once

#include "engine/scene/node.h"

namespace gh {

class Button;
class Text;

// The two policies to agree to. Each check box's mark is its state.
class AgreeScene : public Component {
public:
    static void Declare(Declaration<AgreeScene>& d);

    void ToggleService() { SetPolicies(!_goService->IsActive(), _goPersonal->IsActive()); }
    void TogglePersonal() { SetPolicies(_goService->IsActive(), !_goPersonal->IsActive()); }
    void agreeAll() { SetPolicies(true, true); }
    void ShowServicePolicy();
    void ShowPersonalPolicy();
    virtual void Accept();
    void Disagree();

protected:
    bool AreBothChecked() const;
    virtual void Backkey();

private:
    void OnCreated() override;
    void SetPolicies(bool service, bool personal);

    Ref<Node> _goService;
    Ref<Node> _goPersonal;
    Ref<Button> _btnAccept;
};

// Also the two push choices. Each change of them is confirmed with a dated notice.
class AgreeNotificationScene final : public AgreeScene {
public:
    static void Declare(Declaration<AgreeNotificationScene>& d);

    void TogglePush();
    void ToggleNightPush();
    void Accept() override;
    void CloseNotice();

private:
    enum class Notice { PushOn, PushOff, NightOn, NightOff, BothOn, BothOff };

    void Backkey() override;
    void ShowNotice(Notice notice);
    void StoreChoices();

    Ref<Node> _goPush;
    Ref<Node> _goNightPush;
    Ref<Node> _goNotice;
    Ref<Text> _txtNotice;
    // Closing the notice ends the scene.
    bool _isFinal = false;
};

}  // namespace gh
