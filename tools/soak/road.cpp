/*
 * Plays the game as one steady player, day by day, until the wanted number of stages is won, and
 * writes a diary of what each day brought. A day starts with Wake, then repeats a won stage and a
 * visit home up to ten times, calls on the events and closes with WriteDiary. Progress lost
 * overnight, a logged error or a stage that the bot cannot win ends the road with an exception.
 * The day's figures gather in _today, partly through callbacks on input and on the pilot's
 * presses.
 */
#include "tools/soak/road.h"

#include <fmt/format.h>
#include <malloc.h>

#include <optional>
#include <set>

#include "core/profile/player_info.h"
#include "core/ui/screens/ui_manager.h"
#include "tools/soak/pilot.h"

namespace gh::soak {
namespace {

constexpr int kWinsADay = 10;
constexpr int kMostTries = 100;
constexpr int kDay = 24 * 60 * 60;
// 09:00 UTC.
constexpr std::int64_t kMondayMorning = 1799658000;

int CountNodes(const Node& node) {
    int count = 1;
    for (const auto& child : node.Children()) count += CountNodes(*child);
    return count;
}

class Traveller : public Object {
public:
    explicit Traveller(const RoadOptions& options) : _options(options) {}

    RoadDiary Travel() try {
        // A road may end in the middle of a day, which still gets its visit to the events and its
        // line in the diary.
        for (int day = 0; _today.stagesWon < _options.stages; ++day) {
            Wake(day);
            for (int wins = 0; wins < kWinsADay && _today.stagesWon < _options.stages; ++wins) {
                WinStage();
                SeeToHome();
            }
            VisitEvents();
            WriteDiary();
        }
        return _diary;
    } catch (const std::exception& failure) {
        // There may be no game, if making one is what failed.
        if (_game) LeaveEvidence(*_game, _options.folder);
        throw std::runtime_error(fmt::format("at stage {}: {}", Stage(), failure.what()));
    }

private:
    // Every other night the game is only left in the background.
    void Wake(int day) {
        const std::int64_t morning = kMondayMorning + std::int64_t{day} * kDay;
        // Day 0 has no game yet and always makes one. After that odd days keep it running and even
        // days restart it, or no day does when restarts are off.
        if (_game && (day % 2 == 1 || !_options.restarts)) {
            // Only the rest of the night: the clock has already moved on while the day was played.
            _game->Advance(static_cast<double>(morning) - _game->GetWorld().DeviceTime());
            return _game->Step(30);
        }
        _game.reset();
        // Gives each day a seed of its own: day 4 of seed 2 has 2004. Different roads stay apart
        // for their first 1000 days.
        _game.emplace(GameOptions{.world = {.seed = _options.seed * 1000 + day, .clock = morning},
                                  .platform = {.dataFolder = _options.folder, .grantsRequests = true}});
        // A new world has no listeners, so this is added again after each restart.
        _game->GetWorld().OnInput.Add(this, [this] { NotePopups(); });
        // The pilot refers to the driver in _game and so is made anew after it.
        _pilot.emplace(*_game);
        _pilot->onPress = [this](const std::string& path) {
            _today.adverts += path.find("AdCard") != path.npos;
        };
        if (day == 0) return;
        _pilot->GoHome();
        // The profile's stage number counts the stages won, so after seven wins it must read 7.
        if (PlayerInfo::Instance().InGameStageNum() != _today.stagesWon)
            throw std::runtime_error("the restart lost progress");
    }

    void WinStage() {
        // Each try goes to a board and plays it. The body runs only after a loss, and the
        // hundredth loss in a row gives up.
        for (int tries = 1; _pilot->GoToStage(), !_game->PlayStage(); ++tries, ++_today.losses) {
            if (tries == kMostTries) throw std::runtime_error("the bot cannot win");
        }
        ++_today.stagesWon;
    }

    void SeeToHome() {
        // Before _isBrowsing is set, so that popups which meet the player on the way home count as
        // the game's own doing, unlike those that the traveller opens below.
        _pilot->GoHome();
        _isBrowsing = true;
        while (_pilot->FurnishOnePiece()) {
            // The open room's index equals the number of rooms done. When it goes from 0 to 1 the
            // list is still empty, so the current stage is noted for the first room.
            if (PlayerInfo::Instance().HousingOpenRoomIndex() > std::ssize(_diary.roomsDoneAtStage))
                _diary.roomsDoneAtStage.push_back(_today.stagesWon);
        }
        _pilot->ClaimGoldPass();
        _isBrowsing = false;
        if (_game->Errors() > 0) throw std::runtime_error("an error was logged");
    }

    void VisitEvents() {
        _isBrowsing = true;
        for (const char* button : {"ShowBlockBreakPopup", "ShowRacePopup", "ShowSafebox", "ShowRankPopup",
                                   "ShowCheerUpPackage", "ShowStarShop"}) {
            // An event that is not on offer has no button and is passed over.
            if (!_pilot->PressAny({button})) continue;
            _game->Step(90);
            _pilot->GoHome();
        }
        _isBrowsing = false;
    }

    void NotePopups() {
        const std::vector<std::string> open = UIManager::Instance().PopupNames();
        for (const std::string& popup : open) {
            // Counts a popup when it appears, not at each input while it stays open. One that
            // closes and returns between two inputs is counted once.
            if (_openPopups.contains(popup)) continue;
            ++_diary.popups[popup];
            _today.homePopups +=
                !_isBrowsing && popup != "PopupRetry" && World::Current().SceneName() == "MainScene";
        }
        _openPopups = {open.begin(), open.end()};
    }

    void WriteDiary() {
        const PlayerInfo& player = PlayerInfo::Instance();
        _today.gold = player.Gold();
        _today.stars = player.Star();
        _today.items = player.ItemHammer() + player.ItemCrossLine() + player.ItemGlove() + player.ItemColor();
        _today.boosters = player.BoostLine() + player.BoostBomb() + player.BoostColor();
        _today.nodes = CountNodes(_game->GetWorld().Root());
        const struct mallinfo2 heap = mallinfo2();
        // Bytes in use in the ordinary heap plus those in blocks that were mapped on their own,
        // which the first figure leaves out.
        _today.heapBytes = heap.uordblks + heap.hblkhd;
        _diary.days.push_back(_today);
        // The day's counters start again from zero, but the stages won run on over the whole road:
        // Travel, Wake and Stage rely on it.
        _today = {.stagesWon = _today.stagesWon};
    }

    int Stage() const { return _today.stagesWon + 1; }

    RoadOptions _options;
    RoadDiary _diary;
    RoadDay _today;
    std::set<std::string> _openPopups;
    bool _isBrowsing = false;
    // Declared after the diary and the sets that its callbacks write to, and before the pilot that
    // refers to it, so that it is destroyed between them.
    std::optional<Driver> _game;
    std::optional<Pilot> _pilot;
};

}  // namespace

std::string RoadDiary::Table() const {
    std::string text = "day stage losses popups adverts   gold stars items boosters nodes heap KB\n";
    for (int number = 1; const RoadDay& day : days) {
        // The widths follow the heading above, so a new column must be added to both.
        text += fmt::format("{:3} {:5} {:6} {:6} {:7} {:6} {:5} {:5} {:8} {:5} {:7}\n", number++,
                            day.stagesWon, day.losses, day.homePopups, day.adverts, day.gold, day.stars,
                            day.items, day.boosters, day.nodes, day.heapBytes / 1024);
    }
    text += fmt::format("rooms done at stages: {}\npopups:", fmt::join(roomsDoneAtStage, ", "));
    for (const auto& [name, count] : popups) text += fmt::format(" {} {};", name, count);
    return text;
}

RoadDiary TravelRoad(const RoadOptions& options) {
    return Traveller(options).Travel();
}

}  // namespace gh::soak
