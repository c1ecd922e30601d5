#pragma once

#include <string>

#include "core/constants/text_type.h"
#include "engine/scene/component.h"

namespace gh {

class Text;

// Fills a text from its id whenever it is shown. A text with a placeholder is left for its owner to write.
// The engine chooses each language's font and shapes its marks.
class TextLocalize final : public Component {
public:
    static void Declare(Declaration<TextLocalize>& d);

    TEXT_TYPE Type() const { return _type; }
    void setText(std::string text);

private:
    void OnShown() override;

    Ref<Text> _text;  // by default the node's own
    TEXT_TYPE _type = TEXT_TYPE::NONE;
};

}  // namespace gh
