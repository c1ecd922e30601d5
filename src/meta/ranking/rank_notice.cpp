/*
 * Decides on each step whether the badge shows: the server clock must be connected and the player
 * signed in, and then either reset check is enough.
 */
#include "meta/ranking/rank_notice.h"

#include "core/profile/player_info.h"
#include "engine/template/declaration.h"
#include "services/account/playfab_manager.h"
#include "services/ranking/qel_playfab_manager.h"

namespace gh {

void RankNotice::Declare(Declaration<RankNotice>& d) {
    d.Field("_goNotice", &RankNotice::_goNotice);
}
GH_COMPONENT(RankNotice);

void RankNotice::OnStep() {
    _goNotice->SetActive(IsServerClockConnected() && PlayFabManager::Instance().isSignin &&
                         (QelPlayfabManager::IsResetLeaderboard() || PlayerInfo::Instance().IsRankReset()));
}

}  // namespace gh
