/*
 * Plays the running stage without a script, through the driver's own taps, swaps and keys.
 * PlayBotMove waits for the game to settle, then closes an introduction, follows the tutorial's
 * step or makes the move that the stage bot chooses. PlayStage repeats this until another popup is
 * up.
 */
#include <fmt/core.h>

#include "core/profile/player_info.h"
#include "core/ui/screens/ui_manager.h"
#include "play/qel_stage_manager.h"
#include "tools/bot/player/stage_bot.h"
#include "tools/driver/driver.h"
#include "tools/gestures/gestures.h"

namespace gh {
namespace {

bool IsIntroducingObstacle() {
    const std::vector<std::string> popups = UIManager::Instance().PopupNames();
    return !popups.empty() && popups.back() == "PopupExtraTutorial";
}

// Of a settled game.
bool IsBotsTurn() {
    return IsIntroducingObstacle() || UIManager::Instance().PopupNames().empty();
}

// A step without a swap asks for an item, whose button is numbered by the distance of the step's
// type from ItemHammer: the type two after it gives "Item2/Button". A swap whose direction is Zero
// stands for a tap on the cell itself.
void Follow(Driver& driver, const TutorialInfo& step) {
    if (step.EndsAtRelease()) return Tap(driver.GetWorld().ScreenSize() / 2.0f);
    if (step.Swap.empty()) {
        return driver.Click(fmt::format("Item{}/Button", ToInt(step.type) - ToInt(TutorialType::ItemHammer)));
    }
    const auto [index, direction] = step.Swap.front();
    direction == CellIndex::Zero ? driver.TapCell(index) : driver.Swap(index, direction);
}

CellIndex AnyFreeJewel(const QelStage& stage) {
    for (const Ref<QelCell>& cell : stage.NowCells()) {
        if (cell->IsNormalJewerly() && !cell->IsCovered()) return cell->Index();
    }
    throw std::runtime_error("there is no jewel to use the item on");
}

}  // namespace

void Driver::PlayBotMove() {
    if (!QelStageManager::Find()) throw std::runtime_error("no stage is running");
    UntilSettled();
    if (!IsBotsTurn()) throw std::runtime_error("a popup waits for an answer");
    // Closing the introduction is the whole of this call; the board's move is left to the next
    // one, which settles the game again first.
    if (IsIntroducingObstacle()) return PressKey(Key::Escape);

    const QelStageManager& manager = *QelStageManager::Find();
    if (const TutorialInfo* step = manager.CurrentStep()) return Follow(*this, *step);
    // The wand's tutorial ends with the wand in hand.
    if (manager.ItemType == ITEM_TYPE::ITEM_COLOR) return TapCell(AnyFreeJewel(*manager.Stage()));

    const std::optional<StageMove> move = bot::ChooseMove(*manager.Stage());
    if (!move) throw std::runtime_error("the board has no move");
    Swap(move->pivot, move->direction);
}

bool Driver::PlayStage() {
    constexpr int kMostSteps = 300;
    const int stageIndex = PlayerInfo::Instance().InGameStageNum();
    // The comma settles the game before each test, so IsBotsTurn also sees the popup that follows
    // the last move.
    for (int steps = 0; UntilSettled(), IsBotsTurn(); ++steps) {
        if (steps == kMostSteps) throw std::runtime_error("the stage does not end");
        PlayBotMove();
    }
    // A win shows as a higher stage number: 12 before the first move and 13 now gives true. That
    // is why the number is read before the loop.
    return PlayerInfo::Instance().InGameStageNum() > stageIndex;
}

}  // namespace gh
