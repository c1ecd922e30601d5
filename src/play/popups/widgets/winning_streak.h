#pragma once

#include <vector>

#include "engine/resources/sprites/sprite.h"
#include "engine/scene/component.h"

namespace gh {

// Gives the image on its node the picture of the player's streak whenever it is shown.
class WinningStreakImage final : public Component {
public:
    static void Declare(Declaration<WinningStreakImage>& d);

private:
    void OnShown() override;

    // By streak. The last also serves any longer one.
    std::vector<Sprite> _sprites;
};

// Hides its node once the player has no streak. Showing it again is for the node's owner.
class WinningStreakGiftBox final : public Component {
private:
    void OnShown() override { OnStep(); }
    void OnStep() override;
};

}  // namespace gh
