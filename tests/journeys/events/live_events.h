#pragma once

#include <fmt/core.h>

#include "engine/draw/drawables/image.h"
#include "engine/text/text.h"
#include "tests/services/online_game.h"

namespace gh {

// A player who has come far enough for every event, at home, with all of them just begun.
class LiveEvents : public OnlineGame {
protected:
    static constexpr int kHour = 60 * 60;
    // 09:00 UTC.
    static constexpr std::int64_t kMondayMorning = 1799658000;

    LiveEvents() { options.world.clock = kMondayMorning; }

    void SetTable(const std::string& name, const std::string& rows) const {
        overlay.Write("Data/" + name + ".csv", "title\ncolumns\n" + rows);
    }

    void BootAtStage(int stage) {
        Boot();
        game->PatchProfile(fmt::format(R"({{"ingame_stage_num": {}, "housung_room_index": 0,
            "housing_room_open_index": 0, "housing_scenario_open_index": 0}})",
                                       stage));
    }

    void ComeHome() {
        BootAtStage(40);
        LoadHome();
        UntilArrived();
        UIManager::Instance().CloseAllPopup();
        Player().SetAttendanceDay(29991231);
    }

    void LoadHome() {
        UIManager::Instance().ChangeScene("MainScene");
        game->Step(3);
    }

    // Takes whatever the reward panel shows on the way.
    void CollectUntil(const std::function<bool()>& isReached) {
        for (int tries = 0; !isReached(); ++tries) {
            if (tries > 1000) throw std::runtime_error("the rewards never ended");
            if (game->CanClick("GetReward")) game->Click("GetReward");
            game->Step(15);
        }
    }
    void UntilArrived() {
        CollectUntil([] { return Game().IsMainLoadFinish; });
    }

    void Back() {
        game->Run("key escape");
        Settle();
    }

    // Below the main screen, or else below the popups. Throws when there is none.
    static Node& At(const std::string& path) {
        const Node& canvas = *World::Current().FindNode("Canvas");
        Node* const found = canvas.Find("UIScreen/ScreenMain/MainLayer/MainUI/" + path);
        return *Ref(found ? found : canvas.Find("UIPopup/" + path));
    }
    static bool IsShown(const std::string& path) { return At(path).IsActiveInTree(); }
    static std::string TextAt(const std::string& path) { return At(path).Get<Text>()->GetText(); }
    static float FillAt(const std::string& path) { return At(path).Get<Image>()->fillAmount; }
};

}  // namespace gh
