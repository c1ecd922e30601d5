#include <nlohmann/json.hpp>

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/save/save_document.h"
#include "core/ui/ui_manager.h"
#include "tools/driver/driver.h"

namespace gh {
namespace {

using Json = nlohmann::ordered_json;

Json SaveDocument() {
    return Json::parse(WriteSaveDocument(PlayerInfo::Instance().Saved()));
}

}  // namespace

void Driver::PatchProfile(std::string_view json) {
    // Before that, the profile has not been loaded, and loading would undo the change.
    StepUntil([] { return GameManager::Instance().IsInitializeApplication; }, "start-up");
    PlayerInfo& player = PlayerInfo::Instance();
    Json document = SaveDocument();
    document.update(Json::parse(json));
    if (document["save_version"] < player.saveVersion() || !player.JsonParse(document.dump())) {
        throw std::runtime_error("the profile refused those members");
    }
    player.SaveChange();
}

std::string Driver::State() const {
    const World& world = World::Current();
    const CloudStorage* cloud = world.FindService<CloudStorage>();
    Json buttons = Json::array();
    for (const ButtonInfo& button : Buttons()) {
        buttons.push_back({{"path", button.path},
                           {"handler", button.handler},
                           {"x", static_cast<int>(button.point.x)},
                           {"y", static_cast<int>(button.point.y)}});
    }
    const Json state{{"frame", world.Frame()},
                     {"scene", world.SceneName()},
                     {"popups", UIManager::Instance().PopupNames()},
                     {"errors", Errors()},
                     {"signedIn", cloud && cloud->IsSignedIn()},
                     {"buttons", buttons},
                     {"texts", Texts()},
                     {"profile", SaveDocument()},
                     {"stage", Json::parse(StageJson())}};
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace gh
