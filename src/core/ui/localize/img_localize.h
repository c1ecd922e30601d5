#pragma once

#include <array>

#include "core/texts/xml_localization.h"
#include "engine/resources/sprites/sprite.h"

namespace gh {

class Image;

// Gives an image the current language's picture whenever it is shown. Templates name the pictures _sprEn,
// _sprKo and so on; _sprDefault serves any language but English that has none.
class ImgLocalize final : public Component {
public:
    static void Declare(Declaration<ImgLocalize>& d);

private:
    void OnShown() override;

    bool _isSetNativeSize = false;
    Ref<Image> _img;  // by default the node's own
    Sprite _sprDefault;
    std::array<Sprite, XmlLocalization::kLanguageCount> _sprites;
};

}  // namespace gh
