#pragma once

#include <vector>

#include "meta/events/event_popup.h"

namespace gh {

class RaceEventLine;

// The race as it stands when the popup opens: the player's lane, and then the rivals'.
class PopupRace final : public EventPopup {
public:
    static void Declare(Declaration<PopupRace>& d);

    void ShowHelp();
    // Lists the prize of the place that this lane holds, if it has one.
    void ShowRank(int index);

private:
    void OnShown() override;
    std::optional<std::int64_t> Deadline() const override;

    std::vector<Ref<RaceEventLine>> _objects;
    std::vector<Ref<Node>> _rTransRewardPos;
};

}  // namespace gh
