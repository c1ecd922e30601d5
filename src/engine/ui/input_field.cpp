/*
 * Edits one line of text held as a list of reader's characters, with the caret as an index into
 * that list. While editing, the field listens to all input events; typed text, erasures and caret
 * keys change the list or the caret, and Show rebuilds the visible text from them. Text that an
 * input method is still composing is drawn at the caret but stays out of the list until it is
 * committed. The late step places and blinks the caret.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/drawables/image.h"
#include "engine/draw/views/canvas.h"
#include "engine/draw/views/screen.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "engine/text/unicode.h"

namespace gh {
namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;

int CountCharacters(std::string_view text) {
    return static_cast<int>(SplitCharacters(text).size());
}

}  // namespace

void InputField::Declare(Declaration<InputField>& d) {
    d.Field("text", &InputField::_text);
    d.Optional("placeholder", &InputField::_placeholder);
    d.Field("limit", &InputField::limit);
    d.Field("digitsOnly", &InputField::digitsOnly);
    d.Field("change", &InputField::_change);
    d.Field("submit", &InputField::_submit);
}
GH_COMPONENT(InputField);

std::string InputField::Joined(int first, int end) const {
    std::string text;
    for (int i = first; i < end; ++i) text += _characters[i];
    return text;
}

std::string InputField::GetText() const {
    return Joined(0, Length());
}

void InputField::SetText(std::string_view text) {
    _characters = SplitCharacters(text);
    _caret = Length();
    Show();
}

void InputField::BeginEditing() {
    // A hidden field returns before the flag is set, and a second call before it subscribes again.
    if (!IsShown() || std::exchange(_isEditing, true)) return;
    Input::Instance().OnEvent.Add(this, [this](const InputEvent& event) { Take(event); });
    if (!_caretNode) {
        _caretNode = &_text->GetNode().AddChild("Caret");
        Image& bar = _caretNode->Add<Image>();
        bar.color = _text->color;
        // The bar lies over the text, and must not catch presses meant for the field.
        bar.raycastTarget = false;
    }
    Show();
}

void InputField::EndEditing() {
    // Makes repeated calls harmless, as when a field that is not being edited is hidden. Past this
    // line the caret node exists, because BeginEditing made it.
    if (!std::exchange(_isEditing, false)) return;
    Input::Instance().OnEvent.Remove(this);
    Input::Instance().textArea.reset();
    _composition.clear();
    _caretNode->Get<Image>()->SetEnabled(false);
    Show();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!CanvasGroup::AllowsInteraction(GetNode())) return;
    // The shown text may include a composition, so the index found in it can exceed the number of
    // committed characters.
    _caret = std::clamp(_text->CaretAt(ScreenToLocalPoint(_text->GetNode(), event.position)), 0, Length());
    BeginEditing();
}

void InputField::Take(const InputEvent& event) {
    using enum InputEvent::Kind;
    if (event.kind == PointerDown && PressTargetAt(event.point) != this) EndEditing();
    if (event.kind == Text) Insert(event.text);
    // During a composition the keys belong to the input method: Backspace there shortens the
    // composition, not the text.
    if (event.kind == KeyDown && _composition.empty()) TakeKey(event);
    if (event.kind == Composition) {
        _composition = event.text;
        Show();
    }
}

void InputField::TakeKey(const InputEvent& event) {
    switch (event.key) {
        // At the start this passes -1, which Erase ignores.
        case Key::Backspace: return Erase(_caret - 1);
        case Key::Delete: return Erase(_caret);
        case Key::Left: _caret = std::max(_caret - 1, 0); break;
        case Key::Right: _caret = std::min(_caret + 1, Length()); break;
        case Key::Home: _caret = 0; break;
        case Key::End: _caret = Length(); break;
        case Key::Return:
            // Editing ends before the handlers run, so one that calls BeginEditing keeps the field
            // open.
            EndEditing();
            if (_submit.call) _submit.call();
            return OnSubmit();
        default: return;
    }
    Show();
}

void InputField::Insert(std::string_view typed) {
    std::u32string accepted = DecodeUtf8(typed);
    std::erase_if(accepted, [&](char32_t c) {
        // Without digitsOnly, control characters are dropped, so a pasted line break cannot split
        // the line.
        return digitsOnly ? c < U'0' || c > U'9' : c < U' ' || (c >= 0x7f && c < 0xa0);
    });
    // Split anew, because a typed mark joins the letter before it.
    std::vector<std::string> head = SplitCharacters(Joined(0, _caret) + EncodeUtf8(accepted));
    // The characters after the caret keep their places. With a limit of 5, 4 characters and the
    // caret at 1, three follow it, so the head may grow to 2. SetText can exceed the limit, and
    // the lower bound of _caret then keeps existing text from being cut.
    const int room = std::max(_caret, limit - (Length() - _caret));
    if (limit > 0 && std::ssize(head) > room) head.resize(room);

    _characters.erase(_characters.begin(), _characters.begin() + _caret);
    _characters.insert(_characters.begin(), head.begin(), head.end());
    _caret = static_cast<int>(head.size());
    _composition.clear();
    Changed();
}

void InputField::Erase(int character) {
    if (character < 0 || character >= Length()) return;
    _characters.erase(_characters.begin() + character);
    _caret = character;
    Changed();
}

void InputField::Changed() {
    Show();
    if (_change.call) _change.call();
    OnChange();
}

void InputField::Show() {
    // The composition is only displayed here; GetText leaves it out.
    _text->SetPlainText(Joined(0, _caret) + _composition + Joined(_caret, Length()));
    if (_placeholder) _placeholder->SetActive(_characters.empty() && _composition.empty());
    // Restarts the blink, so the caret stays visible while the player types or moves it.
    _blinkStart = World::Current().RealTime();
}

void InputField::OnLateStep() {
    if (!_isEditing) return;
    Input::Instance().textArea = ScreenRect(GetNode());
    // The caret stands after the composition, not before it.
    const Rect caret = _text->CaretRect(_caret + CountCharacters(_composition));
    _caretNode->SetSize({kCaretWidth, caret.size.y});
    _caretNode->SetLocalPosition(caret.Center());
    const double phase = std::fmod(World::Current().RealTime() - _blinkStart, kBlinkSeconds);
    _caretNode->Get<Image>()->SetEnabled(phase < kBlinkSeconds / 2);
}

}  // namespace gh
