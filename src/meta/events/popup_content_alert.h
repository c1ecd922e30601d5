#pragma once

#include "engine/resources/sprites/sprite.h"
#include "meta/events/event_popup.h"

namespace gh {

class Image;

// Announces an event that has just begun, and leads into the next stage.
class PopupContentAlert final : public EventPopup {
public:
    enum class PopupType { BlockBreak, Goldpass, Race };

    static void Declare(Declaration<PopupContentAlert>& d);

    // extra1 is a PopupType; any other value changes nothing.
    void SetExtraValue(int extra1, int extra2) override;
    void OnClick();

private:
    std::optional<std::int64_t> Deadline() const override { return _limitTime; }

    Ref<Text> _txtTitle;
    Ref<Image> _imgDescript;
    Ref<Text> _txtDescript;
    Sprite _sprBlockBreak;
    Sprite _sprGoldPass;
    Sprite _sprRace;

    int _limitTime = 0;
};

}  // namespace gh
