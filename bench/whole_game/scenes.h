#pragma once

#include <string>
#include <utility>

#include "bench/whole_game/live_run.h"
#include "board/model/cell_index.h"
#include "tests/support/folders.h"

// What is measured: the parts of the game that ask the most.
namespace gh {

// A data folder whose player has all but furnished the first room and takes part in every event, and a next
// stage that is made for combinations.
class SeasonedPlayer {
public:
    SeasonedPlayer();
    GameOptions Options() const;

private:
    TemporaryFolder _data;
    TemporaryFolder _overlay;
};

using NamedTimes = std::vector<std::pair<std::string, FrameTimes>>;

// From the start of the run to a main screen with nothing open on it. Gives the first opening of the popups
// that the game opens by itself as it comes home, named by their number.
NamedTimes ComeHome(LiveRun& run);
// The first opening of each popup of the present scene, but the second of those that opened by themselves.
NamedTimes OpenHomePopups(LiveRun& run);
NamedTimes OpenStagePopups(LiveRun& run);
FrameTimes Save(LiveRun& run);
FrameTimes Request(LiveRun& run);
FrameTimes EnterStage(LiveRun& run);
// The rainbow with the bomb to its right, the line above or the rainbow to its left, on a full board that has
// eight more specials, until the board is still.
FrameTimes PlayCombination(LiveRun& run, CellIndex direction);

// The bot wins stages from all over the game with no window. Gives game time over processor time.
double TimesRealTime();

}  // namespace gh
