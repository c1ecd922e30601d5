/*
 * Checks when the promotion scene comes before the title, which lists keep it away and how entries
 * are chosen by country. The fixture builds a complete list and serves its pictures; a test edits
 * that JSON, and the start helper writes it to the host before it starts the game. The first start
 * of a new player passes the scene by, so tests of the list itself get one start out of the way
 * first. The country test needs no game and reads a list directly.
 */
#include "platform/device/preferences.h"
#include "services/promotion/more_manager.h"
#include "tests/services/online_game.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

// The defaults restrict nothing: "all" admits any country and "empty" denies none.
json App(const std::string& id, const char* allowed = "all", const char* denied = "empty") {
    return {{"AOS_PACKAGE", id},
            {"IMG_URL", "/art/" + id},
            {"AOS_ALLOW_CONTRY_CODE", allowed},
            {"AOS_DENY_CONTRY_CODE", denied}};
}

class Promotion : public OnlineGame {
protected:
    Promotion() {
        for (const char* key : {"BG_IMG_URL_COL", "GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL",
                                "START_IMG_URL", "X_IMG_URL"}) {
            list[key] = "/art/frame.png";
        }
        ServePicture("frame");
        // Twelve entries make the list whole. With one of them removed the scene stays away, as a
        // later test checks.
        for (int i = 0; i < 12; ++i) {
            list["PACKAGE"].push_back(App("game" + std::to_string(i)));
            ServePicture("game" + std::to_string(i));
        }
    }

    void ServePicture(const std::string& name) { hostData.Write("site/art/" + name + ".png", picture); }

    bool IsShownAtStart() {
        hostData.Write("site/moregame/list.json", list.dump());
        Start();
        const World& world = game->GetWorld();
        game->StepUntil([&] { return world.SceneName() == "MoreScene" || world.SceneName() == "TitleScene"; },
                        "scene");
        return world.SceneName() == "MoreScene";
    }

    // Set as a member initialiser because the constructor's body already writes this picture to
    // the host.
    const std::string picture = ReadWholeFile(SourceFolder() / "tests/services/green_pixel.png").value();
    json list{{"RATE", "100"}};
};

TEST_F(Promotion, ShowsFromTheSecondStartAndLeadsOnToTheTitle) {
    EXPECT_FALSE(IsShownAtStart());
    // The first start showed nothing but fetched the pictures, so the second can do without the
    // host's copies.
    fs::remove_all(hostData.Path() / "site/art");
    ASSERT_TRUE(IsShownAtStart()) << "from the cache";
    for (const char* button : {"Game11", "OnClickMore", "OnClickStart"}) Press(button);
    EXPECT_THAT(RecordingDesktop::Instance().opened,
                ElementsAre(HasSubstr("/store?id=game"), testing::EndsWith("/store")));
    game->UntilScene("TitleScene");

    game->GetWorld().Service<Preferences>().SetInt("KVD_AUTO_IGNORE", 0);
    EXPECT_FALSE(IsShownAtStart());
    EXPECT_TRUE(MoreManager::Instance().IsMoreViewOk());
}

TEST_F(Promotion, NeedsAWholeListThatWantsToBeShown) {
    // Uses up the first start, which shows nothing in any case, so that each refusal below comes
    // from its change.
    IsShownAtStart();
    // Starts with the bytes of a good picture and adds 2 MiB of zeros, which leaves its size as
    // the difference.
    hostData.Write("site/art/huge.png", picture + std::string(2 << 20, '\0'));
    // Each change is applied to this untouched copy, so the changes do not add up.
    const json whole = list;
    for (const char* change :
         {R"({"op": "replace", "path": "/RATE", "value": 0})", R"({"op": "remove", "path": "/PACKAGE/0"})",
          R"({"op": "remove", "path": "/X_IMG_URL"})",
          R"({"op": "replace", "path": "/X_IMG_URL", "value": "/art/huge.png"})",
          R"({"op": "replace", "path": "/X_IMG_URL", "value": "file:///etc/passwd"})",
          R"({"op": "replace", "path": "/PACKAGE", "value": 7})",
          R"({"op": "add", "path": "/DENY_APPID", "value": "a|com.quenlor.qel"})"}) {
        list = whole.patch(json::array({json::parse(change)}));
        EXPECT_FALSE(IsShownAtStart()) << change;
    }
}

TEST_F(Promotion, AListCannotTouchASave) {
    Boot();
    Player().SetGold(777);
    // The host serves files under the names of the player's own files. If a download were kept in
    // the data folder under the name in its address, it would replace the save.
    const std::string save = PlayerInfo::GetSavePath(Player().UserId()).filename();
    hostData.Write("site/art/" + save, "no picture");
    hostData.Write("site/art/player.dat", "no picture");
    list["X_IMG_URL"] = "/art/" + save;
    list["MORE_IMG_URL"] = "/art/player.dat";
    list["START_IMG_URL"] = "/art/player.dat?/..";
    ASSERT_TRUE(IsShownAtStart());
    EXPECT_TRUE(Shows(TEXT_TYPE::START)) << "the template's own button stands in";
    EXPECT_TRUE(fs::exists(data.Path() / save) && fs::exists(data.Path() / "player.dat"));

    // Offline, the gold has to come from the save on the device and not from the host.
    options.platform.isOffline = true;
    Boot();
    EXPECT_EQ(Player().Gold(), 777);
}

TEST(PromotionApps, AreChosenByCountry) {
    const json list{{"PACKAGE",
                     {App("any"), App("own"), App("empty"), App("korean", "JP|KR"), App("german", "de"),
                      App("notKorean", "all", "kr"), App("notGerman", "", "de"), App("both", "kr", "kr")}}};
    const auto chosen = [&](const char* country) {
        const auto read = PromotionList::Read(list, {"own", country});
        std::vector<std::string> ids;
        for (const PromotionList::App& app : read.value().apps) ids.push_back(app.packageId);
        return ids;
    };
    // Codes match whatever their case and may be joined by a bar, as in JP|KR. The player's own
    // package and the id "empty" are dropped, an empty allow list admits, and allowing wins over
    // denying the same country.
    EXPECT_THAT(chosen("kr"), ElementsAre("any", "korean", "notGerman", "both"));
    // Without a known country, an entry with a deny list is left out as well.
    EXPECT_THAT(chosen(""), ElementsAre("any"));
}

}  // namespace
}  // namespace gh
