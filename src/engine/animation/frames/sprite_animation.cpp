/*
 * Groups the frames by name when first shown, then adds up time on each step and puts the next due
 * frame into the image. Starting an animation sets only the name, the index and the callback, so
 * the old picture stays until the running delay is over.
 */
#include "engine/animation/frames/sprite_animation.h"

#include "engine/draw/drawables/image.h"
#include "engine/draw/list/pictures_ahead.h"
#include "engine/scene/world.h"
#include "engine/template/declaration.h"

namespace gh {

void SpriteAnimation::Declare(Declaration<SpriteAnimation>& d) {
    d.Field("_targetFPS", &SpriteAnimation::_targetFPS);
    d.Field("_sprImages", &SpriteAnimation::_sprImages);
    d.Field("_currentAnimationName", &SpriteAnimation::_currentAnimationName);
    d.Optional("_img", &SpriteAnimation::_img);
}
GH_COMPONENT(SpriteAnimation);

void SpriteAnimation::PlayAnimation(std::string animationName, EndFunc endFunc) {
    _currentAnimationName = std::move(animationName);
    _animationIdx = 0;
    _endFunc = std::move(endFunc);
    AskAhead();
}

void SpriteAnimation::OnShown() {
    if (!_img) _img = GetNode().Get<Image>();
    // The grouping is done once, since showing it again would append each frame a second time.
    if (!_animations.empty()) return;
    for (const Sprite& frame : _sprImages) {
        // Without an underscore rfind gives npos, and substr then takes the whole name. Frames
        // play in the order of _sprImages, whatever their numbers say.
        _animations[frame.Name().substr(0, frame.Name().rfind('_'))].push_back(frame);
    }
}

void SpriteAnimation::OnStep() {
    const auto animation = _animations.find(_currentAnimationName);
    if (animation == _animations.end()) return;
    // Worked out once and then kept: 30 gives about 0.033 s, and a rate of 0 or less counts as 1.
    if (_delayTime < 0) _delayTime = 1.0f / static_cast<float>(std::max(_targetFPS, 1));
    _time += DeltaTime();
    if (_time < _delayTime) return;

    // The surplus is dropped, so even a long step advances by one frame only.
    _time = 0;
    const std::vector<Sprite>& frames = animation->second;
    _img->sprite = frames.at(_animationIdx++);
    if (_animationIdx == frames.size()) {
        _animationIdx = 0;
        // A copy, because the callback usually starts another animation and so replaces itself.
        if (const EndFunc endFunc = _endFunc) endFunc();
    }
    // This looks the name up anew, because the callback may have changed it.
    AskAhead();
}

void SpriteAnimation::AskAhead() const {
    const auto animation = _animations.find(_currentAnimationName);
    // PlayAnimation may be called before the first showing, while there are no groups yet.
    if (!_img || animation == _animations.end()) return;
    const std::vector<Sprite>& frames = animation->second;
    PicturesAhead::Instance().Follow(_img->sprite, frames.at(_animationIdx));
}

}  // namespace gh
