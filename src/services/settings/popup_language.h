#pragma once

#include <vector>

#include "core/texts/xml_localization.h"
#include "core/ui/screens/ui_screen.h"
#include "engine/resources/sprites/sprite.h"

namespace gh {

class Image;

class PopupLanguage final : public UIScreen {
public:
    static void Declare(Declaration<PopupLanguage>& d);

    // Stores the choice, and runs the start-up again so that every screen is built anew.
    void ApplyLanguage();

private:
    using Language = XmlLocalization::Language;

    void OnShown() override;
    void RefreshButton();
    template <Language language>
    void Choose();

    Ref<Node> _rtCheck;
    Sprite _sprNormal;
    Sprite _sprDown;
    // By Language.
    std::vector<Ref<Image>> _imgLanguages;
    Language _language = Language::en;
};

}  // namespace gh
