#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace gh {

class Text;

// A dialog of the platform's own, above all of the game. It outlasts scene loads; the back key declines it.
class Sheet final : public Component {
public:
    using OnAnswer = std::function<void(bool isAccepted)>;

    static void Declare(Declaration<Sheet>& d);
    // The template "Platform/<name>". `value` goes into its `_txtValue`.
    static Sheet& Show(std::string_view name, OnAnswer onAnswer, std::string_view value = {});

    void Accept() { Answer(true); }
    void Decline() { Answer(false); }

private:
    void OnCreated() override;
    void Answer(bool isAccepted);

    Ref<Text> _txtValue;
    OnAnswer _onAnswer;
};

}  // namespace gh
