#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/resources/sprites/sprite.h"

namespace gh {

class Node;

// Pictures that are soon to be drawn at sizes that cannot be foreseen, as an effect's are while it grows
// and shrinks, or that take over from others at a moment's notice, as an obstacle's next level does. The
// renderer makes them at every size in its next frame, which a loading cover can hide, so that none has to
// be decoded in the middle of a blast. It also reads, beside the frames, the pages that flipbooks turn to
// next. Without a renderer they are never made.
class PicturesAhead {
public:
    static PicturesAhead& Instance();

    void Add(std::span<const Sprite> sprites);
    // Those of the node's components and of all below it, shown or not.
    void AddTree(const Node& root);
    // Each page once, of those added since the last call that are still in use.
    std::vector<std::shared_ptr<const AtlasPage>> Take();

    // A picture that is to take over from `shown`, as a flipbook's next page does. The renderer reads it
    // beside the frames, at the sizes that `shown` is drawn at, so that it is ready when it is first drawn.
    void Follow(const Sprite& shown, const Sprite& next);
    struct Following {
        std::shared_ptr<const AtlasPage> shown;
        std::shared_ptr<const AtlasPage> next;
    };
    // Those asked for since the last call whose pages are still in use, each next page once.
    std::vector<Following> TakeFollowing();

private:
    // In the order asked for, so that they take the same places on the sheet in every run. Weak, so that a
    // page that nothing draws any more is not kept for this.
    std::vector<std::weak_ptr<const AtlasPage>> _pages;
    struct WeakFollowing {
        std::weak_ptr<const AtlasPage> shown;
        std::weak_ptr<const AtlasPage> next;
    };
    std::vector<WeakFollowing> _following;
};

}  // namespace gh
