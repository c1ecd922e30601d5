/*
 * Shows the player's streak as a picture, and hides the gift box node when the streak is zero.
 */
#include "play/popups/widgets/winning_streak.h"

#include "core/profile/player_info.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"

namespace gh {

void WinningStreakImage::Declare(Declaration<WinningStreakImage>& d) {
    d.Field("_sprites", &WinningStreakImage::_sprites);
}
GH_COMPONENT(WinningStreakImage);

void WinningStreakImage::OnShown() {
    const std::size_t streak = PlayerInfo::Instance().InGameWinStreakNumZeroToMax();
    // The list needs at least one sprite. With four, a streak of 6 takes index 3.
    GetNode().Get<Image>()->sprite = _sprites.at(std::min(streak, _sprites.size() - 1));
}

GH_COMPONENT(WinningStreakGiftBox);

void WinningStreakGiftBox::OnStep() {
    if (PlayerInfo::Instance().InGameWinStreakNumZeroToMax() == 0) GetNode().SetActive(false);
}

}  // namespace gh
