#pragma once

#include "tests/journeys/stage_journey.h"

namespace gh {

// A journey that begins on the main screen.
class MainScreenJourney : public StageJourney {
protected:
    static constexpr int kHour = 60 * 60;
    static constexpr int kDay = 24 * kHour;

    // A player before any event has opened, who has had today's gift, with these members of the save changed.
    void GoHome(std::string_view profile = "{}") {
        Start();
        game->UntilScene("TitleScene");
        game->PatchProfile(R"({"ingame_stage_num": 3, "attendance_day": 99991231})");
        game->PatchProfile(profile);
        game->UntilScene("MainScene");
        Arrive();
    }

    // Loads the scene anew, as the end of a stage does, and stops as the arrival begins.
    void Reenter() {
        game->Run("scene MainScene");
        game->StepUntil([] { return !Game().IsMainLoadFinish; }, "the arrival");
    }

    // Sits out the arrival, and closes the popups that it opens. Gives them as the player met them.
    std::vector<std::string> Arrive() {
        game->StepUntil([] { return Game().IsMainLoadFinish; }, "the end of the arrival");
        std::vector<std::string> met;
        while (!Popups().empty()) {
            const std::size_t open = Popups().size();
            met.push_back(Popups().back());
            StepUntilPressing("escape", [open] { return Popups().size() < open; });
        }
        return met;
    }

    std::vector<std::string> Revisit() {
        Reenter();
        return Arrive();
    }

    void Jump(int seconds) {
        game->Advance(seconds);
        game->Step(3);
    }

    void UntilPrompt() {
        game->StepUntil([&] { return Reads("Tap to collect") || Reads("Click to collect"); }, "the prompt");
    }

    // Takes the one box that the reward panel has to show.
    void Collect() {
        UntilPrompt();
        game->Click("GetReward");
        game->StepUntil([] { return !IsShown("RewardPanel"); }, "the end of the rewards");
    }

    bool Reads(std::string_view text) const { return std::ranges::count(game->Texts(), text) > 0; }
    static bool IsShown(std::string_view node) { return World::Current().FindNode(node) != nullptr; }
    static GameManager& Game() { return GameManager::Instance(); }

private:
    void StepUntilPressing(const std::string& key, const std::function<bool()>& isReached) {
        game->StepUntil([&] { return game->Run("key " + key), isReached(); }, "the answer to " + key);
    }
};

}  // namespace gh
