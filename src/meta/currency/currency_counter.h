#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace gh {

class Text;

// Shows the displayed gold or stars, which lag behind the balance until a flying piece lands.
class CurrencyCounter final : public Component {
public:
    enum class CurrencyType { GOLD, STAR };

    static void Declare(Declaration<CurrencyCounter>& d);

    void RefreshIntCount(int value);
    void OnClick();

private:
    void OnShown() override;
    void OnHidden() override { Changes().Remove(this); }
    Signal<int>& Changes() const;

    CurrencyType _type = CurrencyType::GOLD;
    Ref<Text> _txtCount;
    AudioClip _soundButton;
};

}  // namespace gh
