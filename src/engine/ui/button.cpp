/*
 * Drives a button's look and its squash from pointer events and from its interactable flag. A
 * press starts a routine that squashes the face, holds while the press lasts and then springs
 * back; the release merely clears the flag the routine watches. The face's scale, the image's look
 * and the text outlines are saved before they are altered and put back from those copies.
 */
#include "engine/ui/button.h"

#include <cmath>

#include "engine/draw/drawables/image.h"
#include "engine/draw/views/canvas.h"
#include "engine/scene/world.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"

namespace gh {
namespace {

constexpr float kSquashSeconds = 0.06f;
constexpr float kSpringSeconds = 0.28f;

}  // namespace

void Button::Declare(Declaration<Button>& d) {
    d.Field("click", &Button::_click);
    d.Optional("face", &Button::_face);
    d.Optional("image", &Button::_image);
    d.Optional("pressedSprite", &Button::_pressedSprite);
    d.Optional("disabledSprite", &Button::_disabledSprite);
    d.Field("disabledColor", &Button::_disabledColor);
    d.Field("disabledOutline", &Button::_disabledOutline);
    d.Field("pressedScale", &Button::_pressedScale);
    d.Field("interactable", &Button::_isInteractable);
}
GH_COMPONENT(Button);

bool Button::IsInteractable() const {
    return _isInteractable && CanvasGroup::AllowsInteraction(GetNode());
}

void Button::SetInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    // The look follows the button's own flag alone; a canvas group that forbids interaction does
    // not change it.
    RefreshLook();
}

void Button::OnHidden() {
    // The routine is stopped midway, so the scale has to be put back here.
    if (_isSquashed) Face().SetScale(_restScale);
    _squash.Stop();
    _isSquashed = _isPressed = false;
    RefreshLook();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    _isPressed = true;
    RefreshLook();
    if (_pressedScale == Vec2(1, 1)) return;
    // A press during the spring finds the face at a passing scale, so the resting scale is read
    // only when no squash is under way.
    if (!std::exchange(_isSquashed, true)) _restScale = Face().Scale();
    _squash.Stop();
    _squash = StartRoutine(SquashRoutine());
}

void Button::OnPointerUp(const PointerEvent&) {
    _isPressed = false;
    RefreshLook();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (_click.call) _click.call();
    OnClick();
}

Routine Button::SquashRoutine() {
    const auto pose = [this](float squash) {
        Face().SetScale(_restScale * (Vec2(1, 1) + (_pressedScale - Vec2(1, 1)) * squash));
    };
    // A quick tap still completes the squash, and a long press holds it at full depth.
    for (float t = 0; t < 1 || _isPressed;) {
        t += World::Current().UnscaledDeltaTime() / kSquashSeconds;
        pose(Clamp01(t));
        co_await NextFrame();
    }
    for (float t = 0; t < 1; t += World::Current().UnscaledDeltaTime() / kSpringSeconds) {
        // Begins at 1, where the squash ended, and swings past rest: near t = 0.35 it is about
        // -0.42, so a pressed scale of 0.95 gives about 1.02.
        pose(std::cos(t * 9) * (1 - t) * (1 - t));
        co_await NextFrame();
    }
    pose(0);
    _isSquashed = false;
}

void Button::RefreshOutlines() {
    // The old colours go back first, or a second refresh would save the disabled colour as the
    // resting one.
    for (const auto& [text, color] : std::exchange(_restOutlines, {})) {
        if (text) text->outlineColor = color;
    }
    if (_isInteractable || !_disabledOutline) return;
    for (const Ref<Text>& text : Face().GetAllInTree<Text>()) {
        _restOutlines.emplace_back(text, std::exchange(text->outlineColor, *_disabledOutline));
    }
}

void Button::RefreshLook() {
    RefreshOutlines();
    const Ref<Image> image = _image ? _image : Face().Get<Image>();
    if (!image) return;
    if (_restLook) std::tie(image->sprite, image->color) = *std::exchange(_restLook, std::nullopt);

    const Sprite& sprite = _isInteractable ? _pressedSprite : _disabledSprite;
    // An enabled button alters its image only while pressed, and only if it has a pressed sprite.
    if (_isInteractable && !(_isPressed && sprite)) return;
    _restLook = {image->sprite, image->color};
    if (sprite) {
        image->sprite = sprite;
    } else {
        image->color = image->color * _disabledColor;
    }
}

}  // namespace gh
