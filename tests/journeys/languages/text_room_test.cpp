/*
 * Walks the game once per language through scenes, popups, a story line and the platform
 * templates, and lets one Proofreader try the texts of the boxes it meets. The reader and the set
 * of opened popups gather over the whole walk, so both checks come at its end. The reader's faults
 * become failures, and in English the walk is also held against the popup templates and the table
 * of texts, so that one which nobody visits fails too.
 */
#include "engine/template/template.h"
#include "tests/journeys/events/live_events.h"
#include "tests/journeys/languages/proofreader.h"

namespace gh {
namespace {

using Language = XmlLocalization::Language;

// A popup, and the range of the first number that it is opened with.
struct Visit {
    std::string popup;
    // Both ends count: {"PopupHelp", 0, 7} opens eight times, and a row with only a name opens
    // once, with 0.
    int first = 0;
    int last = 0;
};

constexpr int kWindow = 1194;  // the first piece of furniture

const Visit kAtHome[] = {
    {"PopupAlert", 0, 19},
    {"PopupHelp", 0, 7},
    {"PopupContentAlert", 0, 2},
    {"PopupGoldpass", 0, 1},
    {"PopupRetry", 0, 1},
    {"PopupQuitApplication"},
    {"PopupReview"},
    {"PopupTwk"},
    {"PopupShop"},
    {"PopupStarShop"},
    {"PopupCheerUpPackage"},
    {"PopupTimePackage"},
    {"PopupSetting"},
    {"PopupLanguage"},
    {"PopupNickName"},
    {"PopupPurchaseSuccess"},
    {"PopupWithdrawal"},
    {"PopupAccountRestore"},
    {"PopupBlockBreak"},
    {"PopupRace"},
    {"PopupRaceFinish"},
    {"PopupSafebox"},
    {"PopupRank"},
    {"PopupAttendance"},
    {"PopupCareer"},
    {"PopupFurnitureBuy", kWindow, kWindow},
    {"PopupThemeSelect", kWindow, kWindow},
    {"PopupRoomComplete"},
    {"PopupLoading"},
};
const Visit kInAStage[] = {
    {"PopupInGameSetting"},
    {"PopupInGameExit"},
    {"PopupMoveMore", 0, 6},
    {"PopupExtraTutorial", 1, 1},
    {"PopupMoveEnd", 0, 2},
    {"PopupClear"},
    {"PopupEnd"},
};

constexpr int kLastId = 9999;
// Excused only from being met; where such a text does turn up, its fit is still judged.
const std::set<int> kWithoutABox = {
    365,  366,  367,  368,  369,  370, 371, 372,  // the desktop shows notifications
    2800,                                         // a racer's name, in a box made for longer ones
    2000, 2001, 2002, 2003, 2004,                 // named, but shown nowhere
};

class EveryLanguage : public LiveEvents, public testing::WithParamInterface<int> {
protected:
    void ReadScene(std::string_view scene) {
        UIManager::Instance().ChangeScene(scene);
        game->UntilScene(scene);
        game->Step(2);
        reader.ReadEverything();
    }

    // Reads the whole world and not just the popup, but Proofreader skips a box whose path and
    // wording it has had before. The name goes into `opened` as a template path, the form in which
    // ExpectNothingWasMissed looks it up.
    void ReadPopup(const std::string& popup, int extra) {
        UIManager::Instance().ShowPopup(popup, false, extra);
        game->Step(2);
        reader.ReadEverything();
        opened.insert("UI/Popup/" + popup);
        UIManager::Instance().CloseAllPopup();
    }

    void ReadPopups(std::span<const Visit> visits) {
        for (const Visit& visit : visits) {
            for (int extra = visit.first; extra <= visit.last; ++extra) ReadPopup(visit.popup, extra);
        }
    }

    // Until one who speaks has begun a line.
    void ReadStory() {
        UIManager::Instance().ShowPopup("PopupScenario", false, 100);
        game->StepUntil([&] { return Shows(XmlLocalization::GetValue(6100)); }, "the first line");
        reader.ReadEverything();
        opened.insert("UI/Popup/PopupScenario");
    }

    // The platform's sheets and adverts.
    void ReadPlatform() {
        for (const std::string& path : Template::AllPaths()) {
            // The instances stay in the world, so that the single reading after the loop covers
            // them together.
            if (path.starts_with("Platform/")) Template::Find(path).Instantiate();
        }
        reader.ReadEverything();
    }

    void ExpectNothingWasMissed() const {
        for (const std::string& path : Template::AllPaths()) {
            // The developers' tools are in English only.
            if (!path.starts_with("UI/Popup/") || path == "UI/Popup/PopupCheat") continue;
            EXPECT_TRUE(opened.contains(path)) << path << " is never opened here";
        }
        for (int id = 1; id <= kLastId; ++id) {
            // An id with an empty text is passed over, so the loop can run through gaps up to
            // kLastId.
            if (XmlLocalization::GetValue(id).empty() || kWithoutABox.contains(id)) continue;
            EXPECT_TRUE(reader.HasRead(id)) << "text " << id << " is never met here";
        }
    }

    Proofreader reader;
    std::set<std::string> opened;
};

TEST_P(EveryLanguage, FitsEveryScreenAndPopup) {
    const auto language = static_cast<Language>(GetParam());
    BootAtStage(40);
    // Chosen before the home screen loads, so that its boxes are filled in this language.
    XmlLocalization::SetLanguage(language);
    LoadHome();
    UntilArrived();
    reader.ReadEverything();
    UIManager::Instance().CloseAllPopup();
    ReadPopups(kAtHome);
    ReadStory();

    ReadScene("PlayScene");
    game->UntilSettled();
    game->Step(60);
    // ReadScene has read this scene two steps in; the second look is for what appears once the
    // board has settled.
    reader.ReadEverything();
    ReadPopups(kInAStage);

    for (const char* scene : {"MoreScene", "AgreeScene", "AgreeNotificationScene", "LogoScene", "TitleScene"})
        ReadScene(scene);
    ReadPlatform();

    for (const std::string& fault : reader.Faults()) ADD_FAILURE() << fault;
    // The walk is the same in each language, so it is enough to check once that it is complete.
    if (language == Language::en) ExpectNothingWasMissed();
}

INSTANTIATE_TEST_SUITE_P(, EveryLanguage, testing::Range(0, XmlLocalization::kLanguageCount),
                         [](const auto& row) {
                             return std::string(XmlLocalization::CodeOf(static_cast<Language>(row.param)));
                         });

}  // namespace
}  // namespace gh
