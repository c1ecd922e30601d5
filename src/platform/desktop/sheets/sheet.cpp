/*
 * Builds a dialog from a template and reports a single answer. Accept, Decline and the Escape key
 * all end in Answer, which takes the sheet down and posts the callback. While it is shown, the
 * sheet swallows key presses on each OnAnswers step.
 */
#include "platform/desktop/sheets/sheet.h"

#include <stdexcept>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/template/declaration.h"
#include "engine/template/template.h"
#include "engine/text/text.h"

namespace gh {

void Sheet::Declare(Declaration<Sheet>& d) {
    d.Optional("_txtValue", &Sheet::_txtValue);
    d.Handler("Accept", &Sheet::Accept);
    d.Handler("Decline", &Sheet::Decline);
}
GH_COMPONENT(Sheet);

Sheet& Sheet::Show(std::string_view name, OnAnswer onAnswer, std::string_view value) {
    const std::string path = "Platform/" + std::string(name);
    const Template source = Template::Find(path);
    if (!source) throw std::runtime_error("there is no template " + path);

    Sheet& sheet = *source.Instantiate<Sheet>();
    sheet._onAnswer = std::move(onAnswer);
    if (sheet._txtValue) sheet._txtValue->SetPlainText(value);
    return sheet;
}

void Sheet::OnCreated() {
    GetNode().KeepAcrossScenes();
    // Before any component's step, so that no key reaches the game beneath.
    World::Current().OnAnswers.Add(this, [this] {
        if (!IsShown()) return;
        Input& input = Input::Instance();
        // Escape is read before the keys are swallowed, and they are swallowed even when it has
        // just closed the sheet.
        if (input.WasKeyPressed(Key::Escape)) Decline();
        input.SwallowKeyPresses();
    });
}

void Sheet::Answer(bool isAccepted) {
    // Stops a second answer, such as a click after Escape: the callback has been moved away by
    // then.
    if (!IsShown()) return;
    GetNode().SetActive(false);
    GetNode().Destroy();
    // The posted task owns the callback, so it can run after the sheet is gone.
    World::Current().Post([isAccepted, onAnswer = std::move(_onAnswer)] { onAnswer(isAccepted); });
}

}  // namespace gh
