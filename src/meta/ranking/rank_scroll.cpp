/*
 * Feeds the leaderboard to a reusable scroll, whose row nodes are given new contents through
 * RankScrollItem::SetIndex. While the pass banner is shown it takes index 0 and moves the entries
 * down by one, so GetMaxIndex adds one and SetIndex subtracts one; the two must change together.
 */
#include "meta/ranking/rank_scroll.h"

#include "core/game/game_manager.h"
#include "core/ui/screens/ui_manager.h"
#include "engine/template/declaration.h"
#include "meta/ranking/rank_line.h"

namespace gh {
namespace {

const std::vector<RankData>& Ranking() {
    return GameManager::Instance()._LeaderboardData.rankList;
}

// Names are told apart by their first twelve characters.
std::string_view NameKey(std::string_view name) {
    int characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // In UTF-8, continuation bytes have 10 as their top bits, so only the other bytes begin a
        // character. The cut falls where the thirteenth begins and never splits one.
        const bool beginsCharacter = (static_cast<unsigned char>(name[i]) & 0xc0) != 0x80;
        if (beginsCharacter && ++characters > 12) return name.substr(0, i);
    }
    return name;
}

}  // namespace

void RankScroll::Declare(Declaration<RankScroll>& d) {
    d.Base<ReusableScroll>();
}
GH_COMPONENT(RankScroll);

int RankScroll::GetMaxIndex() {
    // Never less than the number of row nodes; SetIndex hides the line of a row without an entry.
    return std::max(GetNode().ChildCount(),
                    static_cast<int>(Ranking().size()) + (IsPassBannerShown() ? 1 : 0));
}

void RankScroll::SetItemNum(int num) {
    InitScrollData();
    // The height stops at the row nodes there are: 100 items on 12 nodes give 12 rows.
    GetNode().SetSizeDelta({0, RowPitch() * static_cast<float>(std::min(num, GetNode().ChildCount()))});
    ResetPosition();
    SetCurrentIndex(0);
}

void RankScrollItem::Declare(Declaration<RankScrollItem>& d) {
    d.Field("_line", &RankScrollItem::_line);
    d.Field("_goldPassBanner", &RankScrollItem::_goldPassBanner);
    d.Handler("OnClickGoldPassBanner", &RankScrollItem::OnClickGoldPassBanner);
}
GH_COMPONENT(RankScrollItem);

void RankScrollItem::SetIndex(int index) {
    const int entry = IsPassBannerShown() ? index - 1 : index;
    const bool isEntry = entry >= 0 && entry < std::ssize(Ranking());
    // Both parts are switched before the early return, so a reused row loses its former contents
    // even when it has no entry.
    _goldPassBanner->SetActive(IsPassBannerShown() && index == 0);
    _line->GetNode().SetActive(isEntry);
    if (!isEntry) return;

    const GameManager& game = GameManager::Instance();
    const RankData& row = Ranking()[entry];
    const bool isOwn = NameKey(row.name) == NameKey(game.PlayfabID);
    // The player's row takes its place from myRank, the same source as the separate line in
    // PopupRank.
    _line->Show(isOwn ? game._LeaderboardData.myRank.position : row.position, row.name, row.score, isOwn);
}

void RankScrollItem::OnClickGoldPassBanner() {
    constexpr int kBuyMode = 1;
    UIManager::Instance().ShowPopup("PopupGoldpass", true, kBuyMode);
}

}  // namespace gh
