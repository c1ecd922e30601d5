/*
 * Gathers what the "state" command answers into one JSON snapshot, without running a frame. The
 * profile and the stage arrive as JSON text and are parsed again, so that they nest as objects
 * instead of quoted strings.
 */
#include <nlohmann/json.hpp>

#include "core/profile/player_info.h"
#include "core/save/save_document.h"
#include "core/ui/screens/ui_manager.h"
#include "tools/driver/driver.h"

namespace gh {
namespace {

using Json = nlohmann::ordered_json;

}  // namespace

std::string Driver::State() const {
    const World& world = World::Current();
    const CloudStorage* cloud = world.FindService<CloudStorage>();
    Json buttons = Json::array();
    for (const ButtonInfo& button : Buttons()) {
        // Moved into the window's points, so that x and y can be handed back to "tap" as they are:
        // with bars of 140, a button at 360 is listed at 500.
        const Vec2 point = ToWindow(button.point);
        buttons.push_back({{"path", button.path},
                           {"handler", button.handler},
                           {"x", static_cast<int>(point.x)},
                           {"y", static_cast<int>(point.y)}});
    }
    const Json state{{"frame", world.Frame()},
                     {"scene", world.SceneName()},
                     {"popups", UIManager::Instance().PopupNames()},
                     {"errors", Errors()},
                     {"signedIn", cloud && cloud->IsSignedIn()},
                     {"buttons", buttons},
                     {"texts", Texts()},
                     {"profile", Json::parse(WriteSaveDocument(PlayerInfo::Instance().Saved()))},
                     {"stage", Json::parse(StageJson())}};
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace gh
