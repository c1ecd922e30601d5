/*
 * Steers the game to a goal by looking at the screen, pressing one fitting button, stepping some
 * frames and looking again. AnswerUntil is that loop, Answer and AnswerPopup choose the press from
 * the popup, the scene and the goal, and PressAny finds the button and taps it. The goal is kept
 * from call to call and decides, for instance, whether a lost stage is retried or left. A journey
 * that takes too many looks ends in GiveUp, while one during which the game quits ends without an
 * exception, so callers must ask about that themselves.
 */
#include "tools/soak/pilot.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/screens/ui_manager.h"
#include "engine/draw/render/renderer.h"
#include "engine/draw/views/screen.h"
#include "home/house/housing_manager.h"
#include "play/qel_stage_manager.h"
#include "tools/gestures/gestures.h"

namespace gh::soak {
namespace {

constexpr int kFramesBetweenLooks = 15;
// With 15 frames between looks, a journey may take 18,000 frames besides those that the answers
// step themselves.
constexpr int kMostLooks = 1200;

// Drags the lower part of the screen up by so much of its height, and lets the list there come to rest.
void Scroll(Driver& driver, float share) {
    const Vec2 screen = driver.GetWorld().ScreenSize();
    Drag(screen * Vec2(0.5f, 0.35f), screen * Vec2(0.5f, 0.35f + share));
    driver.Step(40);
}

}  // namespace

std::string TopPopup() {
    const std::vector<std::string> popups = UIManager::Instance().PopupNames();
    return popups.empty() ? "" : popups.back();
}

const Furniture* NextPiece() {
    HousingManager& house = HousingManager::Instance();
    const int room = PlayerInfo::Instance().HousingOpenRoomIndex();
    if (room >= house.RoomCount()) return nullptr;
    // The list's order decides which piece comes next, among those that are open and not yet
    // owned.
    for (const int index : *house.GetRoomFurnitureList(house.GetRoomId(room))) {
        if (house.IsOpenFurniture(index) && !house.IsOwnedFurniture(index))
            return house.GetFurnitureData(index);
    }
    // Keeps a rule of the house: the newest open room has something left to buy, since its last
    // piece opens the next room.
    throw std::runtime_error("the newest room offers no piece, yet the next is locked");
}

void LeaveEvidence(const Driver& driver, const std::filesystem::path& folder) {
    // Written first, so that the state is there even if the picture fails.
    std::ofstream(folder / "failure.json") << driver.State();
    CallGuarded([&] { SaveScreenshot(folder / "failure.png"); });
}

bool Pilot::IsHome() {
    const GameManager& game = GameManager::Instance();
    const auto isAtRest = [&] {
        return _driver.GetWorld().SceneName() == "MainScene" && TopPopup().empty() && game.IsMainLoadFinish &&
               game.Rewards.empty() && !game.IsRoomFirstOpen && _driver.CanClick("StartGame");
    };
    if (!isAtRest()) return false;
    // A main screen that has only just loaded looks at rest until its arrival begins.
    _driver.Step(2);
    return isAtRest();
}

bool Pilot::IsAtBoard() const {
    return TopPopup().empty() && _driver.IsSettled() && !_driver.CanClick("Accept");
}

void Pilot::GoHome() {
    _goal = Goal::Home;
    AnswerUntil([this] { return IsHome(); }, "way home");
}

void Pilot::GoToStage() {
    _goal = Goal::Stage;
    AnswerUntil([this] { return IsAtBoard(); }, "way to a stage");
}

void Pilot::PressOn() {
    _goal = Goal::Stage;
    Answer();
}

void Pilot::MakeMove() {
    _driver.PlayBotMove();
    // A move that ends the stage may open a popup before the board settles, so either one ends the
    // wait.
    _driver.StepUntil([this] { return _driver.IsSettled() || !TopPopup().empty(); }, "end of the turn");
}

bool Pilot::FurnishOnePiece() {
    if (!ReachForNextPiece()) return false;
    // Gives the popup time to open. The purchase itself happens on the way home, where AnswerPopup
    // meets PopupFurnitureBuy and drops the star.
    _driver.Step(kFramesBetweenLooks);
    GoHome();
    return true;
}

bool Pilot::ReachForNextPiece() {
    const PlayerInfo& player = PlayerInfo::Instance();
    const Furniture* piece = NextPiece();
    // Stars equal to the cost are enough.
    if (!piece || piece->Cost > player.Star()) return false;

    // From an older room this call only moves to the newest one and still gives true. A caller
    // that loops buys the piece on its next call.
    if (player.HousingRoomIndex() >= 0 && player.HousingRoomIndex() != player.HousingOpenRoomIndex()) {
        OpenNewestRoom();
    } else if (_driver.Click("BtnShowHousingEdit"); player.HousingOpenScenarioIndex() >= 0) {
        const std::string icon = fmt::format("{}_{}", piece->Index, piece->IsTrash ? "Clean" : "Install");
        // The condition does the pressing: it is tried until the icon, such as 12_Install, is
        // there to be pressed.
        _driver.StepUntil([&] { return PressAny({icon}); }, icon);
    }
    return true;
}

void Pilot::OpenNewestRoom() {
    const std::string card = fmt::format("Room{}/Picture", PlayerInfo::Instance().HousingOpenRoomIndex());
    _driver.Click("ShowCareerPopup");
    _driver.StepUntil([&] { return PressAny({card}); }, card);
}

void Pilot::ClaimGoldPass() {
    const PlayerInfo& player = PlayerInfo::Instance();
    if (!player.IsGoldpassRewardAble() || !PressAny({"ShowGoldPassPopup"})) return;
    // The list opens at the newest tier, and the older ones lie above it.
    for (int looks = 0; player.IsGoldpassRewardAble() && TopPopup() == "PopupGoldpass"; ++looks) {
        if (looks == kMostLooks) GiveUp("way to claim a tier");
        _driver.Step(kFramesBetweenLooks);
        // Scrolls at every sixteenth look if nothing could be claimed. Looks 0 to 127 scroll one
        // way, at most eight times, and looks 128 to 255 the other way, so the whole list passes
        // by again and again.
        if (!PressAny({"GetFreeReward", "GetSpecReward"}) && looks % 16 == 15)
            Scroll(_driver, looks % 256 < 128 ? -0.1f : 0.1f);
    }
    GoHome();
}

bool Pilot::PressAny(std::initializer_list<std::string_view> names) {
    const std::vector<ButtonInfo> buttons = _driver.Buttons();
    // The order of the names is the order of preference, whatever the order of the buttons.
    for (const std::string_view name : names) {
        const auto found = std::ranges::find_if(buttons, [&](const ButtonInfo& button) {
            // The slash makes the name match a whole part of the path: Close fits Popup/Close but
            // not Popup/ForceClose.
            return button.handler == name || button.path.ends_with(fmt::format("/{}", name));
        });
        if (found == buttons.end()) continue;
        // Told before the tap, so that the listener can still prepare what the press will need.
        if (onPress) onPress(found->path);
        Tap(FlipScreenPoint(found->point));
        return true;
    }
    return false;
}

void Pilot::AnswerUntil(const std::function<bool()>& isReached, std::string_view what) {
    // The goal is tested before the first answer, so nothing is pressed if it is already reached.
    for (int looks = 0; !isReached() && !_driver.GetWorld().IsQuitting(); ++looks) {
        if (looks == kMostLooks) GiveUp(what);
        Answer();
        _driver.Step(kFramesBetweenLooks);
    }
}

void Pilot::Answer() {
    // These come before all else, whatever popup or scene they stand in. Declining first is what
    // keeps money out of it.
    if (PressAny({"Decline", "GetReward", "HideAllSubContentDesc", "InstallTutorialFurniture"})) return;
    if (const std::string popup = TopPopup(); !popup.empty()) return AnswerPopup(popup);

    const QelStageManager* stage = QelStageManager::Find();
    if (!stage) {
        if (_goal == Goal::Stage && IsHome()) return _driver.Click("StartGame");
        // The terms are accepted only once they are ticked, and a second press takes the ticks away.
        if (PressAny({"agreeAll"})) _driver.Step();
        PressAny({"HousingUI/Buttons/Back", "Accept", "OnClickStart", "CloseNotice", "Close"});
    } else if (_goal == Goal::Home && IsAtBoard()) {
        // Leaving goes over several looks: put away a chosen item, open the settings, then exit
        // through the popups. A tutorial, or a board without these buttons, is played on instead.
        if (stage->IsTuto() || !PressAny({"OnClickCancelItem", "ShowInGameSettingPopup"}))
            _driver.PlayBotMove();
    }
}

void Pilot::AnswerPopup(const std::string& popup) {
    if (popup == "PopupFurnitureBuy") return DropStar();
    // A popup with a branch of its own still falls through to the general list below if none of
    // the branch's buttons can be pressed.
    if (popup == "PopupRetry" && _goal == Goal::Stage &&
        PressAny({"OnClickBackgroundImage", "OnClickRetryButton"}))
        return;
    if (popup == "PopupEnd" && _goal == Goal::Stage && PressAny({"OnClickNextButton"})) return;
    if (popup == "PopupInGameSetting" && _goal == Goal::Stage && PressAny({"OnClickSettingButon"})) return;
    if (popup == "PopupInGameExit" && _goal == Goal::Home && PressAny({"OnClickEndButton"})) return;
    // In the settings, on the way home, the exit button must be tried before Close, which would
    // only lead back to the board.
    PressAny({"Skip", "AcceptTheme", "ReceiveReward", "RestoreAccount", "OnClickExitButton", "Close",
              "OnClickCloseBtn", "CloseRewardPanel", "OnClickBackgroundImage", "OnClickContinueBtn"});
}

void Pilot::DropStar() {
    const Node& popup = *_driver.GetWorld().FindNode("PopupFurnitureBuy");
    // Cancelling is what ends the tutorial for a player who cannot pay.
    if (PlayerInfo::Instance().Star() == 0 && PressAny({"Cancel"})) return;
    // The star may not be ready yet. Returning leaves it to the next look.
    if (!_driver.CanClick("PopupFurnitureBuy/Star")) return;
    Drag(ScreenRect(*popup.Find("Star")).Center(), ScreenPosition(*popup.Find("Target")));
}

void Pilot::GiveUp(std::string_view what) const {
    std::vector<std::string> buttons;
    // Path and handler both, since PressAny could have matched either.
    for (const ButtonInfo& button : _driver.Buttons()) buttons.push_back(button.path + ' ' + button.handler);
    throw std::runtime_error(
        fmt::format("no {} in {}; popups: [{}]; buttons: [{}]", what, _driver.GetWorld().SceneName(),
                    fmt::join(UIManager::Instance().PopupNames(), ", "), fmt::join(buttons, ", ")));
}

}  // namespace gh::soak
