/*
 * Reads a sprite for each language from the template and puts the fitting one on an image at every
 * showing. The Language value is the index into the sprites both when they are read and when one
 * is chosen.
 */
#include "core/ui/localize/img_localize.h"

#include <cctype>

#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"

namespace gh {
namespace {

using Language = XmlLocalization::Language;

// The first letter of the code is raised, so ko becomes _sprKo and zhs becomes _sprZhs. An empty
// code would make at(0) throw.
std::string SpriteFieldOf(std::size_t language) {
    std::string code(XmlLocalization::CodeOf(static_cast<Language>(language)));
    code.at(0) = static_cast<char>(std::toupper(code.at(0)));
    return "_spr" + code;
}

}  // namespace

void ImgLocalize::Declare(Declaration<ImgLocalize>& d) {
    d.Field("_isSetNativeSize", &ImgLocalize::_isSetNativeSize);
    d.Optional("_img", &ImgLocalize::_img);
    d.Optional("_sprDefault", &ImgLocalize::_sprDefault);
    // One reader serves all the language fields, so it finds its slot by comparing the field's
    // name with each language's.
    const auto readSprite = [](ImgLocalize& widget, const Value& value, const FieldContext& context) {
        for (std::size_t i = 0; i < widget._sprites.size(); ++i) {
            if (value.name == SpriteFieldOf(i)) ReadField(value, widget._sprites[i], context);
        }
    };
    for (std::size_t i = 0; i < XmlLocalization::kLanguageCount; ++i) d.Custom(SpriteFieldOf(i), readSprite);
}
GH_COMPONENT(ImgLocalize);

void ImgLocalize::OnShown() {
    if (!_img) _img = GetNode().Get<Image>();
    const XmlLocalization* table = XmlLocalization::Find();
    const Language language = table ? table->m_GameLanguage : Language::en;
    const Sprite& own = _sprites.at(static_cast<std::size_t>(language));
    // English without a sprite stays empty, while Japanese without one gets _sprDefault.
    _img->sprite = own || language == Language::en ? own : _sprDefault;
    if (_isSetNativeSize) _img->SetNativeSize();
}

}  // namespace gh
