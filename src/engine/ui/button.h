#pragma once

#include <optional>
#include <vector>

#include "engine/base/signal.h"
#include "engine/resources/sprites/sprite.h"
#include "engine/template/template.h"
#include "engine/ui/pointer_handler.h"

namespace gh {

class Image;
class Text;

// Squashes while it is held and springs back. It is hit through the graphics on and below its node.
class Button final : public PointerHandler {
public:
    static void Declare(Declaration<Button>& d);

    // False too while a canvas group above it forbids interaction.
    bool IsInteractable() const;
    void SetInteractable(bool isInteractable);
    // What the template bound with click=; empty when it bound nothing.
    const std::string& HandlerName() const { return _click.name; }

    // Called after the template's handler.
    Signal<> OnClick;

private:
    void OnCreated() override { RefreshLook(); }
    void OnHidden() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    Node& Face() const { return _face ? *_face : GetNode(); }
    Routine SquashRoutine();
    void RefreshLook();
    void RefreshOutlines();

    BoundHandler _click;
    Ref<Node> _face;
    Ref<Image> _image;
    Sprite _pressedSprite;
    Sprite _disabledSprite;
    Color _disabledColor{0.72f, 0.72f, 0.72f, 1};
    std::optional<Color> _disabledOutline;  // of the texts on it
    Vec2 _pressedScale{0.95f, 0.9f};
    bool _isInteractable = true;

    bool _isPressed = false;
    bool _isSquashed = false;
    RoutineHandle _squash;
    Vec2 _restScale{1, 1};
    // The image's own look, while it shows the pressed or the disabled one.
    std::optional<std::pair<Sprite, Color>> _restLook;
    std::vector<std::pair<Ref<Text>, Color>> _restOutlines;
};

}  // namespace gh
