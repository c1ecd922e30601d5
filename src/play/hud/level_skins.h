#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/resources/sprites/sprite.h"
#include "engine/scene/component.h"

namespace gh {

// The difficulty of a row of the stage table: 0 normal, 1 hard, 2 very hard. The level test has only 0.
int StageLevel(int stageRow);

// Gives the image on its node the look of the stage's difficulty whenever it is shown.
class InGameItemButton final : public Component {
public:
    static void Declare(Declaration<InGameItemButton>& d);

private:
    void OnShown() override;

    std::vector<Sprite> _sprites;
    // Not 0 on a button that is shown after the stage number has moved on.
    int _reduceStageNum = 0;
};

// Likewise for a number: white, in an outline of the difficulty's colour.
class InGameNumText final : public Component {
public:
    static void Declare(Declaration<InGameNumText>& d);

private:
    void OnShown() override;

    std::vector<Color> _fonts;
};

}  // namespace gh
