#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/resources/sprites/sprite.h"
#include "engine/scene/component.h"

namespace gh {

class Image;

// Flips an image through frames. A frame belongs to the animation that its name gives before the last
// underscore ("wave_3" to "wave"); a name without one is an animation by itself.
class SpriteAnimation final : public Component {
public:
    using EndFunc = std::function<void()>;

    static void Declare(Declaration<SpriteAnimation>& d);

    // Loops it from its first frame, calling `endFunc` at each wrap. An unknown name plays nothing.
    void PlayAnimation(std::string animationName, EndFunc endFunc = {});
    void ListPictures(std::vector<Sprite>& out) const override {
        out.insert(out.end(), _sprImages.begin(), _sprImages.end());
    }

private:
    void OnShown() override;
    void OnStep() override;
    // The frame that shows next is read before it is due.
    void AskAhead() const;

    int _targetFPS = 30;
    float _delayTime = -1;
    float _time = 0;
    Ref<Image> _img;
    EndFunc _endFunc;
    std::vector<Sprite> _sprImages;
    std::map<std::string, std::vector<Sprite>> _animations;
    std::string _currentAnimationName;
    std::size_t _animationIdx = 0;
};

}  // namespace gh
