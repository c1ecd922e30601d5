/*
 * Prepares a player with some progress and leads a LiveRun through the scenes that are measured.
 * SeasonedPlayer puts a stage of its own in an overlay folder and a profile in a data folder, and
 * its options pass both on to later games. The scene functions act on the running game through its
 * singletons, so their order matters: home first, then a stage, then a move in it. TimesRealTime
 * stands apart and plays stages in games of its own.
 */
#include "bench/whole_game/scenes.h"

#include <fmt/core.h>

#include <ctime>

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/screens/ui_manager.h"
#include "engine/draw/views/camera.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "home/house/housing_manager.h"
#include "play/qel_stage_manager.h"
#include "services/ranking/qel_playfab_manager.h"
#include "tools/driver/driver.h"
#include "tools/stage_compiler/stage_compiler.h"
#include "turn/qel_stage.h"

namespace gh {
namespace {

// The next stage is 41, and that is the number under which kBusyStage is stored.
constexpr int kStagesWon = 40;
// About two thirds of a second at 60 frames a second.
constexpr int kPopupFrames = 40;
// PlayCombination starts from the @ in row 4, column 4, counted from zero. Its neighbours decide
// what each direction in MeasurePlay sets off, so the board and those directions have to change
// together.
constexpr char kBusyStage[] = R"(title combinations
moves 30
colours 4
goals grass
map
  . . . . . . . . .
  . .* . . .- . . .* .
  . . . . . . . . .
  . . . . r- . . . .
  . .| . @ @ r* . .| .
  . . . . . . . . .
  . . . . . . . . .
  . .* . . .- . . .* .
  B8 . . . . . . . B8
under g8
)";

struct Popup {
    const char* name;
    int extra = 0;
};

// Doubled braces come out as single ones, and the lone pair takes the number: 40 gives
// "ingame_stage_num": 40.
std::string ProfileAfter(int stagesWon) {
    return fmt::format(R"({{"ingame_stage_num": {}, "ingame_tutorial": 9999, "attendance_day": 99991231,
        "housung_room_index": 0, "housing_room_open_index": 0, "housing_scenario_open_index": 0}})",
                       stagesWon);
}

NamedTimes OpenEach(LiveRun& run, std::initializer_list<Popup> popups) {
    NamedTimes times;
    UIManager& ui = UIManager::Instance();
    for (const Popup& popup : popups) {
        // The popup is opened within the first timed frame, so the cost of making it shows up as
        // the longest frame.
        times.emplace_back(popup.name,
                           run.Play(kPopupFrames, [&] { ui.ShowPopup(popup.name, true, popup.extra); }));
        // These frames are not kept. They clear the screen before the next popup is timed.
        run.Play(5, [&] { ui.CloseAllPopup(); });
    }
    return times;
}

// Also asked while scenes change, when Find may give null.
bool IsWaitingForMove() {
    return QelStageManager::Find() && QelStageManager::Find()->IsWaitingForMove();
}

// Cells are placed in the world but input arrives in screen points, hence the way through the main
// camera. A stage must be loaded.
void Point(InputEvent::Kind kind, CellIndex cell) {
    const Vec2 position = QelStageManager::Instance().Stage()->GetBlockPosition(cell);
    Input::Instance().Post({kind, Camera::Main()->WorldToScreenPoint(position)});
}

}  // namespace

SeasonedPlayer::SeasonedPlayer() {
    const std::vector<std::uint8_t> stage = bake::CompileStage(kBusyStage);
    // The overlay comes before the default folder in Options, so that this file is meant to stand
    // in for the usual stage 41.
    _overlay.Write(fmt::format("MapData/{}", kStagesWon + 1), std::string(stage.begin(), stage.end()));

    GameOptions options = Options();
    // Only this preparing game has its clock set a minute back; the options given out later do not
    // set one.
    options.world.clock = std::time(nullptr) - 60;
    // Ends with the constructor, so the data folder is free again before a measured game opens it.
    Driver game(options);
    game.UntilScene("TitleScene");
    game.PatchProfile(ProfileAfter(kStagesWon));
    HousingManager& house = HousingManager::Instance();
    const std::vector<int>& pieces = *house.GetRoomFurnitureList(house.CurrentRoomId());
    // The last would complete the room.
    for (const int piece : std::span(pieces).first(pieces.size() - 1)) {
        house.BuyFurniture(piece);
        house.SetScenarioEnd(piece);
    }
    house.Flush(false);
}

// The paths are those of this object's own folders, so it must outlive the games that use them.
GameOptions SeasonedPlayer::Options() const {
    return {.world = {.resourceFolders = {_overlay.Path(), Resources::DefaultFolder()}, .isStepped = false},
            .platform = {.dataFolder = _data.Path(), .locale = "en_US", .grantsRequests = true}};
}

NamedTimes ComeHome(LiveRun& run) {
    // The frames up to here are dropped; only the arrival itself is of interest.
    run.PlayUntil([] { return World::Current().SceneName() == "MainScene"; });
    run.Play(2);
    // They open in the frame that ends the arrival.
    const FrameTimes arrival = run.PlayUntil([] { return GameManager::Instance().IsMainLoadFinish; });
    FrameTimes times;
    // The last frame of the wait is the one in which loading finished. There is none if it had
    // already finished.
    if (!arrival.empty()) times.push_back(arrival.back());
    // Has to be counted before the popups are closed below.
    const std::size_t opened = UIManager::Instance().PopupNames().size();
    // With one frame from the arrival, 39 more make up the 40.
    for (const FrameTime& time : run.Play(kPopupFrames - static_cast<int>(times.size())))
        times.push_back(time);
    run.Play(30, [] { UIManager::Instance().CloseAllPopup(); });
    return {{fmt::format("coming home, {} popups", opened), times}};
}

NamedTimes OpenHomePopups(LiveRun& run) {
    HousingManager& house = HousingManager::Instance();
    // The piece that SeasonedPlayer left unbought.
    const int lastPiece = house.GetRoomFurnitureList(house.CurrentRoomId())->back();
    return OpenEach(run, {{"PopupSetting"},
                          {"PopupLanguage"},
                          {"PopupNickName"},
                          {"PopupShop"},
                          {"PopupStarShop"},
                          {"PopupCheerUpPackage"},
                          {"PopupTimePackage"},
                          {"PopupAttendance"},
                          {"PopupBlockBreak"},
                          {"PopupGoldpass"},
                          {"PopupRace"},
                          {"PopupRaceFinish"},
                          {"PopupSafebox"},
                          {"PopupRank"},
                          {"PopupCareer"},
                          {"PopupHelp"},
                          {"PopupReview"},
                          {"PopupTwk"},
                          {"PopupContentAlert"},
                          {"PopupScenario", 1},
                          {"PopupFurnitureBuy", lastPiece},
                          {"PopupThemeSelect", lastPiece},
                          {"PopupRoomComplete"},
                          {"PopupRetry", 1},
                          {"PopupPurchaseSuccess"},
                          {"PopupAlert"},
                          {"PopupWithdrawal"},
                          {"PopupAccountRestore"},
                          {"PopupLoading"},
                          {"PopupCheat"},
                          {"PopupQuitApplication"}});
}

// Those that end the stage come last.
NamedTimes OpenStagePopups(LiveRun& run) {
    return OpenEach(run, {{"PopupInGameSetting"},
                          {"PopupInGameExit"},
                          {"PopupMoveMore"},
                          {"PopupExtraTutorial"},
                          {"PopupEnd"},
                          {"PopupMoveEnd"},
                          {"PopupClear"}});
}

// Adding one makes sure that the value really changes. The 59 frames after it are timed too, so
// work that the change puts off for a moment is still seen.
FrameTimes Save(LiveRun& run) {
    return run.Play(60, [] { PlayerInfo::Instance().SetGold(PlayerInfo::Instance().Gold() + 1); });
}

FrameTimes Request(LiveRun& run) {
    // The frames after the call catch the handling of an answer that comes within about a second.
    return run.Play(60, [] { QelPlayfabManager::Instance().LoadLeaderBoard(); });
}

FrameTimes EnterStage(LiveRun& run) {
    // A stage that is being left may still be waiting for a move. Without these frames the wait
    // below could end at once, on the old stage.
    FrameTimes times = run.Play(3, [] { UIManager::Instance().ChangeScene("PlayScene"); });
    for (const FrameTime& time : run.PlayUntil(IsWaitingForMove)) times.push_back(time);
    return times;
}

FrameTimes PlayCombination(LiveRun& run, CellIndex direction) {
    const CellIndex rainbow{4, 4};
    const CellIndex partner = rainbow + direction;
    // Input is only posted here; the frames that follow take it in, and so its handling is timed.
    Point(InputEvent::Kind::PointerDown, rainbow);
    FrameTimes times = run.Play(2);
    Point(InputEvent::Kind::PointerMove, partner);
    // The stage has to stop waiting first. Otherwise the last loop would find it still waiting and
    // end before the combination had played.
    for (const FrameTime& time : run.PlayUntil([] { return !IsWaitingForMove(); })) times.push_back(time);
    Point(InputEvent::Kind::PointerUp, partner);
    for (const FrameTime& time : run.PlayUntil(IsWaitingForMove)) times.push_back(time);
    return times;
}

double TimesRealTime() {
    double played = 0;
    std::clock_t spent = 0;
    // Fifteen stages, from 4 won to 144 won, each with a new data folder.
    for (int stagesWon = 4; stagesWon < 150; stagesWon += 10) {
        const TemporaryFolder data;
        Driver game({.platform = {.dataFolder = data.Path(), .grantsRequests = true}});
        game.UntilScene("PlayScene");
        game.PatchProfile(ProfileAfter(stagesWon));
        // Subtracting before and adding after leaves out the start: from 12 to 72 seconds adds 60.
        played -= game.GetWorld().Time();
        // Processor time of the whole process, not wall time.
        spent -= std::clock();
        game.PlayStage();
        spent += std::clock();
        played += game.GetWorld().Time();
    }
    // 900 seconds played for 3 of processor time give 300.
    return played / (static_cast<double>(spent) / CLOCKS_PER_SEC);
}

}  // namespace gh
