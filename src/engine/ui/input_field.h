#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/template/template.h"
#include "engine/ui/pointer_handler.h"

namespace gh {

class Text;
struct InputEvent;

// One line that the player types into. A press on it begins editing; Return or a press elsewhere ends it.
class InputField final : public PointerHandler {
public:
    static void Declare(Declaration<InputField>& d);

    std::string GetText() const;
    // Does not count as a change.
    void SetText(std::string_view text);
    bool IsEditing() const { return _isEditing; }
    void BeginEditing();
    void EndEditing();

    // Each is called after the template's handler of the same purpose.
    Signal<> OnChange;
    Signal<> OnSubmit;

    // In characters as a reader counts them; 0 sets none.
    int limit = 0;
    bool digitsOnly = false;

private:
    void OnShown() override { Show(); }
    void OnHidden() override { EndEditing(); }
    void OnLateStep() override;
    void OnPointerDown(const PointerEvent& event) override;

    void Take(const InputEvent& event);
    void TakeKey(const InputEvent& event);
    void Insert(std::string_view typed);
    void Erase(int character);
    void Changed();
    void Show();
    std::string Joined(int first, int end) const;
    int Length() const { return static_cast<int>(_characters.size()); }

    Ref<Text> _text;
    Ref<Node> _placeholder;
    BoundHandler _change;
    BoundHandler _submit;

    std::vector<std::string> _characters;
    std::string _composition;
    int _caret = 0;
    Ref<Node> _caretNode;
    double _blinkStart = 0;
    bool _isEditing = false;
};

}  // namespace gh
