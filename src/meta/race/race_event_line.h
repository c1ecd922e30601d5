#pragma once

#include <string_view>
#include <vector>

#include "engine/resources/sprites/sprite.h"
#include "engine/scene/component.h"

namespace gh {

class Image;
class RewardIcon;
class Text;

// One racer's lane.
class RaceEventLine final : public Component {
public:
    static void Declare(Declaration<RaceEventLine>& d);

    void SetRacerName(std::string_view name, bool isGoldpass);
    // From 0 at the start to 1 at the goal.
    void SetRacePercernt(float percent);
    // Only the first three places have a badge, a flag and a prize.
    void SetRank(int rank, bool isFinish);
    void SetGoldPass(bool isGoldPass);
    void ShowName();

private:
    void OnShown() override;
    Routine NameRoutine();

    Ref<Text> _txtName;
    Ref<Image> _imgRankIcon;
    std::vector<Sprite> _sprRankIcon;
    Ref<Node> _goFinish;
    Ref<Image> _imgFinishRank;
    std::vector<Sprite> _sprFinishRank;
    Ref<RewardIcon> _prize;
    Ref<Node> _startPos;  // anchored to the lane's left edge, as the racer is
    Ref<Node> _endPos;    // anchored to its right edge
    Ref<Image> _imgObject;
    Sprite _sprGoldpassObject;
    Sprite _sprNormalObject;
};

}  // namespace gh
