/*
 * Fills one ranking row, and decides how the gold pass shows in the ranking. The two predicates
 * share the season check and differ only in whether the pass is owned, so they are never both
 * true, and outside a season both are false.
 */
#include "meta/ranking/rank_line.h"

#include "core/profile/player_info.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "meta/events/progress.h"
#include "services/ranking/qel_playfab_manager.h"

namespace gh {
namespace {

bool IsSeasonRunning() {
    return SecondsLeft(PlayerInfo::Instance().GoldPassLimitTime()) > 0;
}

}  // namespace

bool IsPassShownInRanking() {
    return IsSeasonRunning() && PlayerInfo::Instance().IsGoldPassEnabled();
}

bool IsPassBannerShown() {
    return IsSeasonRunning() && !PlayerInfo::Instance().IsGoldPassEnabled();
}

void RankLine::Declare(Declaration<RankLine>& d) {
    d.Field("_txtRank", &RankLine::_txtRank);
    d.Field("_txtName", &RankLine::_txtName);
    d.Field("_txtScore", &RankLine::_txtScore);
    d.Field("_rankIcon", &RankLine::_rankIcon);
    d.Field("_goOwn", &RankLine::_goOwn);
    d.Field("_goldPassBackground", &RankLine::_goldPassBackground);
}
GH_COMPONENT(RankLine);

void RankLine::Show(int position, std::string_view name, int score, bool isOwn) {
    // Each medal is set on or off, so a row reused for another place does not keep its old one.
    for (int place = 0; place < std::ssize(_rankIcon); ++place)
        _rankIcon[place]->SetActive(place == position);
    // The number gives way to a medal where there is one: with three medals, positions 0 to 2 show
    // a medal, position 3 reads "4" and -1 reads "-".
    _txtRank->GetNode().SetActive(position < 0 || position >= std::ssize(_rankIcon));
    _txtRank->SetText(position < 0 ? "-" : std::to_string(std::int64_t{position} + 1));
    _txtName->SetPlainText(name);
    // Integer division drops the part below _timeWeight: if the weight were 1000, 12345 would read
    // as 12.
    _txtScore->SetText(std::to_string(score / QelPlayfabManager::_timeWeight));

    // The player's row gets one of two backgrounds, gilded or plain; other rows get neither.
    const bool isGilded = isOwn && IsPassShownInRanking();
    _goOwn->SetActive(isOwn && !isGilded);
    _goldPassBackground->SetActive(isGilded);
    _txtScore->color = isGilded ? Color{1, 1, 1, 1} : _brownColor;
    _txtRank->color = _txtScore->color;
    _txtName->color = isGilded ? Color{1, 0.86f, 0.3f, 1} : _brownColor;
}

}  // namespace gh
