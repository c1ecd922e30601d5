#pragma once

#include <nlohmann/json.hpp>

#include "play/qel_stage_manager.h"
#include "tests/board/stage_world.h"
#include "tests/journeys/journey.h"
#include "tools/stage_compiler/stage_compiler.h"

namespace gh {

// A journey that spends its time in the play scene.
class StageJourney : public Journey {
protected:
    // Stages count from 1 here. The text is written as StageWorld::Load takes it.
    void SetStage(int number, std::string_view text) const {
        const std::vector<std::uint8_t> file = bake::CompileStage(TestSource(text));
        overlay.Write(fmt::format("MapData/{}", number), std::string(file.begin(), file.end()));
    }

    // Gives every stage of Data/Stage.csv that difficulty and those reward slots ("10000,70,1000,-1,...").
    void SetStageTable(int level, std::string_view slots) const {
        std::string table = "header\nheader\n";
        for (int stage = 1; stage <= 150; ++stage) table += fmt::format("{},{},{}\n", stage, level, slots);
        overlay.Write("Data/Stage.csv", table);
    }

    // Starts the game afresh on that stage, as a player who has seen every tutorial and the house.
    void Load(int number, const nlohmann::json& changes = nlohmann::json::object()) {
        Quit();
        std::filesystem::remove_all(data.Path());
        Start();
        // The scene chooses its stage in its first frame.
        game->UntilScene("PlayScene");
        nlohmann::json profile{{"ingame_stage_num", number - 1},
                               {"ingame_tutorial", 9999},
                               {"housung_room_index", 0},
                               {"housing_scenario_open_index", 0}};
        profile.update(changes);
        game->PatchProfile(profile.dump());
    }
    void Enter(int number, const nlohmann::json& changes = nlohmann::json::object()) {
        Load(number, changes);
        game->UntilSettled();
    }

    // Runs one of the driver's commands, and waits until the game wants another.
    void Do(std::string_view command) {
        game->Run(command);
        game->UntilSettled();
    }
    void MakeHintedMove() {
        const auto& jewels = Stage().NowMap().MatchCandiateIndex();
        const MatchCandidateInfo move = *std::ranges::find_if(jewels, &MatchCandidateInfo::isMove);
        game->Swap(move.pivotIndex, CellIndex::FourDirection.at(move.moveDirection));
    }

    static QelStageManager& Manager() { return QelStageManager::Instance(); }
    static QelStage& Stage() { return *Ref<QelStage>(Manager().Stage()); }
    static int Moves() { return Stage().MoveRetain(); }
    static int TimesHeard(const std::string& clip) { return AudioPlayer::Instance().TimesPlayed(clip); }
    bool Shows(std::string_view text) const {
        return std::ranges::any_of(game->Texts(),
                                   [&](const std::string& shown) { return shown.starts_with(text); });
    }
};

}  // namespace gh
