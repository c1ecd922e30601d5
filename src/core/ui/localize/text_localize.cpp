/*
 * Writes the text of a stored id at every showing, and looks up the node's own Text at the first
 * write if the template gave none.
 */
#include "core/ui/localize/text_localize.h"

#include "core/texts/xml_localization.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"

namespace gh {

void TextLocalize::Declare(Declaration<TextLocalize>& d) {
    d.Optional("_text", &TextLocalize::_text);
    d.Field("_type", &TextLocalize::_type);
}
GH_COMPONENT(TextLocalize);

void TextLocalize::setText(std::string text) {
    if (!_text) _text = GetNode().Get<Text>();
    _text->SetText(std::move(text));
}

void TextLocalize::OnShown() {
    if (_type == TEXT_TYPE::NONE) return;
    std::string text = XmlLocalization::GetValue(_type);
    // Looking for {0} is enough for texts that number their placeholders from zero.
    if (text.find("{0}") == std::string::npos) setText(std::move(text));
}

}  // namespace gh
