/*
 * Plays the game with weighted random actions and stops at the first sign of harm. A run puts the
 * profile at a starting point, then for each action notes where the game stands, acts, and checks
 * the log and the balances. At regular intervals the action is a proof that the Pilot still finds
 * its way to the main screen or to a board. The actions share one random generator, a count of
 * button presses, and the surroundings that restarts and host switches change. An exception leaves
 * evidence in the folder and is thrown on with the seed and the action's number.
 */
#include "tools/soak/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/screens/ui_manager.h"
#include "engine/base/log.h"
#include "engine/draw/render/renderer.h"
#include "home/house/housing_manager.h"
#include "platform/faults.h"
#include "play/qel_stage_manager.h"
#include "tools/gestures/gestures.h"
#include "tools/soak/pilot.h"
#include "tools/soak/surroundings.h"

namespace gh::soak {
namespace {

constexpr int kActionsBetweenProofs = 250;
constexpr int kActionsBetweenPictures = 20;
constexpr int kDay = 24 * 60 * 60;

// The stage is drawn from `first` to `last`, and 0 leaves a new player's profile as it is.
struct StartingPoint {
    int first = 0;
    int last = 0;
    int gold = 0;
    int stars = 0;
    int items = 0;
    // Of the house. The room after them lacks only its last piece.
    int wholeRooms = -1;
};

// Indexed by seed % kStartingPoints: seed 1 takes the second entry, and seed 10 the empty first
// one. The last entry puts stars 7 and items 2 below the largest 32-bit int, so that even small
// gains come up against the limit.
constexpr StartingPoint kStarts[kStartingPoints] = {
    {},
    {2, 8, 1000, 4, 0},
    {5, 23, 0, 0, 3},
    {14, 40, 5000, 30, 5, 0},
    {31, 75, 200, 2, 0},
    {40, 110, 90'000, 200, 99},
    {75, 149, 3000, 60, 10, 2},
    {100, 149, 0, 0, 1},
    {148, 400, 20'000, 600, 50, 4},
    {31, 3000, 2'147'483'000, 2'147'483'640, 2'147'483'645},
};

constexpr std::string_view kLocales[] = {"en_US", "ko_KR", "de_DE", "ja_JP", "th_TH", "tr_TR", "xx"};
constexpr Vec2 kScreens[] = {{720, 1280}, {540, 960}, {960, 1280}, {1080, 2400}};
constexpr std::string_view kTypings[] = {"Fen",      "a",     " ",        "글리머",
                                         "<b>{0}%s", "'\"\\", "\xff\xfe", "0123456789012"};
// The game reports these when an outside service fails it, which here they do. The log is also where
// the developer's cheat panel refuses what was entered.
constexpr std::string_view kOutsideErrors[] = {"failed to load an ad",
                                               "connection error : ", " error : ", "PopupCheat - "};

// Check wants none of these below zero, and Progress writes them out for the comparison across a
// restart. A balance added here joins both tests.
std::vector<int> Balances() {
    const PlayerInfo& player = PlayerInfo::Instance();
    return {player.Gold(),
            player.Star(),
            player.ItemHammer(),
            player.ItemCrossLine(),
            player.ItemGlove(),
            player.ItemColor(),
            player.BoostLine(),
            player.BoostBomb(),
            player.BoostColor(),
            player.SafeboxGold(),
            player.GoldPassKeyCount(),
            player.BlockBreakMissionCount()};
}

std::string Progress() {
    const PlayerInfo& player = PlayerInfo::Instance();
    return fmt::format("stage {}, balances {}, house {}", player.InGameStageNum(), fmt::join(Balances(), " "),
                       player.HousingData());
}

// Buys through NextPiece, as a player would be offered the pieces, so the open room must be set
// before the inner loop asks for one. A room index beyond the house would make NextPiece give
// null, which is not tested here.
void FurnishAllButOnePiece(int wholeRooms) {
    HousingManager& house = HousingManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    house.LoadData();
    for (int room = 0; room <= wholeRooms; ++room) {
        player.SetHousingOpenRoomIndex(room);
        player.SetHousingOpenScenarioIndex(room);
        player.SetHousingRoomIndex(room);
        const auto pieces = std::ssize(*house.GetRoomFurnitureList(house.GetRoomId(room)));
        // Only a count of purchases; NextPiece chooses the piece. In the last room it starts at 1,
        // so of five pieces four are bought and one is left.
        for (int owned = room == wholeRooms ? 1 : 0; owned < pieces; ++owned) {
            const Furniture& piece = *NextPiece();
            house.SetOwnedFurniture(piece.Index, piece.IsTrash ? kThemeCleaned : kFirstTheme);
        }
    }
    house.Flush(false);
}

bool IsProfileLoaded() {
    return GameManager::Instance().IsInitializeApplication;
}

// The random choices come from _random in the order in which the code asks. One more draw
// anywhere, or two that change places, gives the same seed a different run from there on.
class Monkey {
public:
    explicit Monkey(const MonkeyOptions& options)
        : _options(options), _random(options.seed), _around(options.folder, FirstOptions()) {}

    MonkeyTally Run() {
        int done = 0;
        try {
            // If this throws, done is still 0 and the failure is reported as action 0.
            Begin(kStarts[_options.seed % kStartingPoints]);
            for (; done < _options.actions; ++done) {
                // A new capture for each action, so that an error is charged to the action that
                // logged it.
                const LogCapture log;
                (done + 1) % kActionsBetweenProofs == 0 ? Do(done, {"prove", 0, &Monkey::ProveWayOut})
                                                        : Do(done, PickAction());
                // At done 0, 20, 40 and so on, before the check, so that errors logged while
                // drawing count too.
                if (_options.draws && done % kActionsBetweenPictures == 0) TakeScreenshot();
                Check(log);
            }
        } catch (const std::exception& failure) {
            // Must come before the rethrow, while the game still stands as it failed.
            LeaveEvidence(Game(), _options.folder);
            throw std::runtime_error(
                fmt::format("seed {}, action {}: {}", _options.seed, done, failure.what()));
        }
        // Restart has already added the frames of each world that it replaced, so only the last
        // world's are missing.
        _tally.frames += Game().GetWorld().Frame();
        return _tally;
    }

private:
    struct Action {
        std::string_view name;
        int weight;
        void (Monkey::*run)();
    };

    // Each run has habits of its own, so that rare actions sometimes come thick and fast.
    std::vector<Action> ChooseHabits() {
        std::vector<Action> actions{{"button", 300, &Monkey::PressButton},
                                    {"two buttons", 30, &Monkey::PressTwoButtons},
                                    {"tap", 80, &Monkey::TapAnywhere},
                                    {"drag", 60, &Monkey::DragAnywhere},
                                    {"pointer", 60, &Monkey::PostPointer},
                                    {"back", 50, &Monkey::PressBack},
                                    {"key", 15, &Monkey::PressAnyKey},
                                    {"type", 15, &Monkey::TypeText},
                                    {"wait", 150, &Monkey::Wait},
                                    {"play", 200, &Monkey::Play},
                                    {"focus", 15, &Monkey::ChangeFocus},
                                    {"jump", 10, &Monkey::JumpClock},
                                    {"fault", 6, &Monkey::ChangeFaults},
                                    {"host", 3, &Monkey::SwitchHost},
                                    {"resize", 2, &Monkey::Resize},
                                    {"restart", 2, &Monkey::Restart},
                                    {"finish stage", 2, &Monkey::FinishStage}};
        // A quarter of the actions are boosted for the whole run, the rare ones more. A boosted
        // "restart" goes from 2 to 20, and a boosted "button" from 300 to 900.
        for (Action& action : actions) action.weight *= OneIn(4) ? (action.weight < 20 ? 10 : 3) : 1;
        return actions;
    }

    Action PickAction() {
        int total = 0;
        for (const Action& action : _actions) total += action.weight;
        // Range leaves out its upper bound, so left is below the sum of the weights and the search
        // always finds an action. With unboosted weights, 320 passes "button" (320 - 300 = 20) and
        // stops at "two buttons" (20 - 30 < 0).
        int left = _random.Range(0, total);
        return *std::ranges::find_if(_actions,
                                     [&](const Action& action) { return (left -= action.weight) < 0; });
    }

    GameOptions FirstOptions() {
        // A braced list is evaluated from left to right, which fixes the order of these draws for
        // a given seed.
        return {.world = {.seed = _random.Next(),
                          .clock = WorldOptions().clock + _random.Range(0, 14 * kDay),
                          .screenSize = Pick(kScreens)},
                .platform = {.locale = std::string(Pick(kLocales)), .grantsRequests = OneIn(2)}};
    }

    void Begin(const StartingPoint& start) {
        // The game has to be up before its profile can be changed.
        _around.Start();
        if (start.last == 0) return;
        const int stage = _random.Range(start.first, start.last + 1);
        Game().PatchProfile(fmt::format(R"({{"ingame_stage_num": {}, "gold": {}, "star": {}}})", stage,
                                        start.gold, start.stars));
        for (int item = 0; item < 4; ++item)
            PlayerInfo::Instance().SetItemCount(static_cast<ITEM_TYPE>(item), start.items);
        for (int boost = 0; boost < 3; ++boost)
            PlayerInfo::Instance().SetBoostCount(static_cast<BOOST_TYPE>(boost), start.items);
        if (start.wholeRooms >= 0) FurnishAllButOnePiece(start.wholeRooms);
        // Starts once more, so that the run begins with the start-up of a player who already has
        // this profile.
        _around.Start();
    }

    void Do(int number, const Action& action) {
        // Where the game stands is read before the action, which may well change it. A popup
        // counts before the scene beneath it.
        const std::string popup = TopPopup();
        const std::string place = popup.empty() ? Game().GetWorld().SceneName() : popup;
        ++_tally.places[place];
        Trace(fmt::format("{} frame {} {}: {}", number, Game().GetWorld().Frame(), place, action.name));
        (this->*action.run)();
        // A game that is quitting would take no further action. This covers the proofs too, since
        // the Pilot stops without an exception when the game quits.
        if (Game().GetWorld().IsQuitting()) Restart();
    }

    void Check(const LogCapture& log) const {
        for (const std::string& error : log.Errors()) {
            // A fragment may stand anywhere in the message. One match with kOutsideErrors is
            // enough to pass the error over.
            const auto matches = [&](std::string_view part) { return error.find(part) != error.npos; };
            if (std::ranges::none_of(kOutsideErrors, matches)) throw std::runtime_error("logged: " + error);
        }
        const PlayerInfo& player = PlayerInfo::Instance();
        if (std::ranges::min(Balances()) < 0) throw std::runtime_error("a negative balance: " + Progress());
        if (std::min(player.DisplayGold(), player.DisplayStar()) < 0)
            throw std::runtime_error("a negative counter");
        // The counters on the screen may lag behind while they count up, but must never run ahead
        // of the balance.
        if (player.DisplayGold() > player.Gold() || player.DisplayStar() > player.Star())
            throw std::runtime_error("a counter shows more than the player has");
    }

    // The outside stays as broken as it is: the game needs it only to fetch the room that it opens in.
    void ProveWayOut() {
        // PostPointer may have left the pointer down, and the Pilot's taps begin with a press of
        // their own.
        if (Input::Instance().IsPointerHeld()) Post({InputEvent::Kind::PointerUp, AnyPoint()});
        // ChangeFocus may have left the game without focus.
        SetFocus(true);
        // The pilot would decline the download, which then waits for Wi-Fi.
        Faults::Instance().isOnCellularData = false;
        Pilot pilot(Game());
        // The Pilot calls this before it taps, so the downloads are already allowed when the press
        // on the alert arrives.
        pilot.onPress = [this](const std::string& path) {
            Trace("  " + path);
            if (TopPopup() == "PopupAlert" && Game().GetWorld().SceneName() == "TitleScene") AllowDownloads();
        };
        // The Pilot's journeys also end, without an exception, when the game quits. What follows
        // them must therefore ask first.
        const auto goesOn = [this] { return !Game().GetWorld().IsQuitting(); };
        if (OneIn(3)) {
            pilot.GoToStage();
            if (goesOn()) pilot.MakeMove();
        } else {
            pilot.GoHome();
            // The draw is from -8 to 7, so nine proofs in sixteen that go home buy nothing, and
            // the others try for one to seven pieces.
            for (int pieces = _random.Range(-8, 8); pieces > 0 && goesOn(); --pieces) pilot.FurnishOnePiece();
        }
    }

    void AllowDownloads() {
        Faults::Instance().Set(Outside::AssetPacks, Fault::None);
        _around.SetHostUp(true);
    }

    // --- The player

    void PressButton() {
        const std::vector<ButtonInfo> buttons = Game().Buttons();
        if (buttons.empty()) return Wait();
        // The least worn of three, which leads deeper into the menus than chance does.
        const ButtonInfo button =
            std::ranges::min({Pick(buttons), Pick(buttons), Pick(buttons)}, {},
                             [this](const ButtonInfo& one) { return _presses[one.path]; });
        // Counted by path for the whole run, across restarts, so a button that was pressed often
        // stays less likely.
        ++_presses[button.path];
        Trace("  " + button.path);
        Tap(FlipScreenPoint(button.point));
    }

    // Both are aimed at the screen as it was before the first.
    void PressTwoButtons() {
        const std::vector<ButtonInfo> buttons = Game().Buttons();
        if (buttons.empty()) return;
        const ButtonInfo& first = Pick(buttons);
        // The list holds copies. At least half the time both presses go to the same button, as an
        // impatient player's would.
        for (const ButtonInfo& button : {first, OneIn(2) ? first : Pick(buttons)}) {
            Trace("  " + button.path);
            Tap(FlipScreenPoint(button.point));
        }
    }

    void TapAnywhere() { Tap(AnyPoint()); }

    void DragAnywhere() {
        const Vec2 from = AnyPoint();
        const Vec2 nearby{_random.Range(-90.0f, 90.0f), _random.Range(-90.0f, 90.0f)};
        // Two drags in three stay within 90 units of their start on each axis; the third may cross
        // the whole screen.
        Drag(from, OneIn(3) ? AnyPoint() : from + nearby);
    }

    // Half of a gesture, so that other actions fall inside it.
    void PostPointer() {
        using enum InputEvent::Kind;
        const std::vector<ButtonInfo> buttons = Game().Buttons();
        const Vec2 point = buttons.empty() || OneIn(2) ? AnyPoint() : FlipScreenPoint(Pick(buttons).point);
        if (OneIn(5)) return Post({Wheel, point, _random.Range(-5.0f, 5.0f)});
        // Down is posted only while nothing is held, and a move or a release only while something
        // is, so these halves join into proper gestures however many actions fall between them.
        if (!Input::Instance().IsPointerHeld()) return Post({PointerDown, point});
        OneIn(2) ? Post({PointerMove, point}) : Post({PointerUp, Input::Instance().PointerPosition()});
    }

    void PressBack() { PressKey(Key::Escape); }
    // Count itself is never drawn, since the upper bound is left out.
    void PressAnyKey() { PressKey(static_cast<Key>(_random.Range(0, static_cast<int>(Key::Count)))); }
    void TypeText() { Type(std::string(Pick(kTypings))); }
    // From 1 to 29 frames, and one time in eight up to 239.
    void Wait() { Game().Step(_random.Range(1, OneIn(8) ? 240 : 30)); }

    void Play() {
        Pilot pilot(Game());
        if (!TopPopup().empty()) return OneIn(2) ? pilot.PressOn() : PressButton();
        // The order matters: IsHome may step frames and ReachForNextPiece presses buttons, so the
        // tests without effects come first. When the stars do not suffice, the play goes on below.
        if (OneIn(4) && !Input::Instance().IsPointerHeld() && pilot.IsHome() && pilot.ReachForNextPiece())
            return;
        if (!QelStageManager::Find()) return PressButton();
        if (!Game().IsSettled()) return Wait();
        // Any cell of nine by nine, whether or not a move is possible there.
        if (OneIn(4)) return Game().TapCell({_random.Range(0, 9), _random.Range(0, 9)});
        if (!Game().CanClick("Accept")) Game().PlayBotMove();
    }

    // Random presses leave most stages long before their end.
    void FinishStage() {
        // MakeMove returns when the board has settled or a popup is open, and the condition tells
        // the two apart. The limit of 60 keeps one action from taking over the run.
        for (int moves = 0; moves < 60 && TopPopup().empty() && Game().IsSettled(); ++moves) {
            if (Game().CanClick("Accept")) return;
            Pilot(Game()).MakeMove();
        }
    }

    // --- The device and the network

    void ChangeFocus() {
        SetFocus(!Game().GetWorld().HasFocus());
        // Three times in four the focus is back at once, so that most of a run is played with it.
        // If the first call already gave it, the game hears of it twice.
        if (!OneIn(4)) SetFocus(true);
    }

    void JumpClock() {
        constexpr int kLongestJumps[] = {10, 600, 3 * 60 * 60, 2 * kDay, 20 * kDay};
        // The limit is picked first, so that short jumps are as common as long ones. A single draw
        // up to 20 days would hardly ever give a few seconds.
        Game().Advance(_random.Range(1, Pick(kLongestJumps)));
    }

    void ChangeFaults() {
        // Holds only while Notifications is the last of the services.
        constexpr int kServices = static_cast<int>(Outside::Notifications) + 1;
        if (OneIn(3)) {
            // A third of the changes mend everything, or the faults would only pile up.
            Faults::Instance() = {};
        } else if (OneIn(8)) {
            Faults::Instance().isOnCellularData = true;
        } else {
            const auto service = static_cast<Outside>(_random.Range(0, kServices));
            // These two are sheets on the device itself, for whose answer the start-up rightly waits.
            const bool alwaysAnswers = service == Outside::Consent || service == Outside::Notifications;
            // The upper bound is left out: these two get fault 1 or 2, the others 1, 2 or 3.
            const int fault = _random.Range(1, alwaysAnswers ? 3 : 4);
            Trace(fmt::format("  {} has {}", static_cast<int>(service), fault));
            Faults::Instance().Set(service, static_cast<Fault>(fault));
        }
    }

    // It is down for about a third of the time.
    void SwitchHost() { _around.SetHostUp(!OneIn(3)); }

    void Resize() { Game().GetWorld().SetScreenSize(Pick(kScreens)); }

    void Restart() {
        // The frame count belongs to the world that Start replaces, so it is taken first.
        _tally.frames += Game().GetWorld().Frame();
        _around.options.platform.isOffline = OneIn(8);
        // One start in six has a device clock that is wrong by up to 40 days either way.
        _around.deviceClockError = OneIn(6) ? _random.Range(-40 * kDay, 40 * kDay) : 0;
        // Sets the device for the next start and keeps which one it was until now.
        const bool wasSecondDevice = std::exchange(_around.isSecondDevice, OneIn(4));
        _around.options.platform.account = OneIn(12) ? "other" : "player";
        // Progress can be compared only if a profile was loaded and the device stays the same.
        // Half of those restarts still go without, because the comparison waits for the start-up
        // to end and would keep other actions from falling into it.
        const bool compares = IsProfileLoaded() && wasSecondDevice == _around.isSecondDevice && OneIn(2);
        const std::string before = Progress();
        _around.Start();
        if (!compares) return;
        // Until the profile is loaded, Progress would not show what the restart kept.
        Game().StepUntil(IsProfileLoaded, "start-up");
        if (Progress() != before)
            throw std::runtime_error("a restart turned " + before + " into " + Progress());
    }

    Driver& Game() { return _around.Game(); }
    bool OneIn(int count) { return _random.Range(0, count) == 0; }

    template <class List>
    const std::ranges::range_value_t<List>& Pick(const List& list) {
        // The list must not be empty, and must outlive the reference that is returned.
        return list[_random.Range(0, static_cast<int>(std::size(list)))];
    }

    // Now and then a little outside the screen.
    Vec2 AnyPoint() {
        // Up to a fiftieth of the size beyond each edge: on a screen 720 wide, x runs from -14.4
        // to 734.4.
        return Game().GetWorld().ScreenSize() *
               Vec2{_random.Range(-0.02f, 1.02f), _random.Range(-0.02f, 1.02f)};
    }

    void Post(InputEvent event) {
        Input::Instance().Post(std::move(event));
        Game().Step();
    }

    void Trace(std::string_view line) const {
        // To stderr, apart from the results that main prints to stdout.
        if (_options.traces) fmt::print(stderr, "{}\n", line);
    }

    MonkeyOptions _options;
    // Must stay declared before _around and _actions: members are initialized in this order, and
    // the initializers of both already draw from it.
    Random _random;
    Surroundings _around;
    std::vector<Action> _actions = ChooseHabits();
    MonkeyTally _tally;
    std::map<std::string, int> _presses;
};

}  // namespace

MonkeyTally RunMonkey(const MonkeyOptions& options) {
    return Monkey(options).Run();
}

}  // namespace gh::soak
