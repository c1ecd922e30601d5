#pragma once

#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace gh {

class Text;

// While a season runs, the ranking either gilds the player's line or advertises the pass.
bool IsPassShownInRanking();
bool IsPassBannerShown();

// A place, a name and a score: a row of the ranking, or the player's own line beneath it.
class RankLine final : public Component {
public:
    static void Declare(Declaration<RankLine>& d);

    // `position` counts from 0, and is -1 for no place. `score` is as the backend holds it.
    void Show(int position, std::string_view name, int score, bool isOwn);

private:
    Ref<Text> _txtRank;
    Ref<Text> _txtName;
    Ref<Text> _txtScore;
    std::vector<Ref<Node>> _rankIcon;  // the medals of the top places
    Ref<Node> _goOwn;
    Ref<Node> _goldPassBackground;
    Color _brownColor{118 / 255.0f, 66 / 255.0f, 15 / 255.0f, 1};
};

}  // namespace gh
