#pragma once

#include <cstdint>
#include <optional>

#include "core/ui/screens/ui_screen.h"

namespace gh {

class RewardBoxInfoPanel;
class Text;
enum class HelpType;

// What the live events' popups share: a countdown that closes them, a tooltip for bundles and a help page.
class EventPopup : public UIScreen {
public:
    static void Declare(Declaration<EventPopup>& d);

    // An open tooltip takes the key first.
    bool Backkey() override;

protected:
    // A subclass that overrides these calls them too.
    void OnShown() override;
    void OnStep() override;

    // On the game clock. With none, the timer is hidden and the popup stays open.
    virtual std::optional<std::int64_t> Deadline() const { return std::nullopt; }
    void SetTime();
    // False when it was not open.
    bool CloseTooltip();
    void OpenHelp(HelpType page, bool isSwap = true);
    void PlayClick() const;

    // A template leaves out those that its popup does not have.
    Ref<RewardBoxInfoPanel> _rewardBoxInfoPanel;
    Ref<Node> _goTime;
    Ref<Text> _txtTime;
};

}  // namespace gh
