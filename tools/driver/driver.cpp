/*
 * Steps the game and finds what can be pressed in it. The waits go through StepUntil, which runs
 * frames until a condition holds, the game quits or patience runs out. To find a button, the node
 * tree is searched for shown handlers, these are narrowed down by name, and a hit map tells where
 * a press would really reach them, so a button that is wholly covered counts as absent. Points in
 * ButtonInfo count from the top and those for gestures from the bottom, with FlipScreenPoint
 * between the two.
 */
#include "tools/driver/driver.h"

#include <algorithm>
#include <cmath>

#include "core/ui/screens/ui_manager.h"
#include "engine/base/log.h"
#include "engine/draw/render/renderer.h"
#include "engine/draw/views/hit_map.h"
#include "engine/draw/views/screen.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "tools/gestures/gestures.h"

namespace gh {
namespace {

// The middle if that is free; failing that, a spot near an edge that nothing covers.
std::optional<Vec2> FindPointToPress(const PointerHandler& handler, const HitMap& hits) {
    // Tries fifteen spots, the middle row first and the middle of each row first. For a rectangle
    // at (100, 200) of 200 by 50 the first is (200, 225). Points are rounded before the test, so
    // that the point tested is the one given back.
    const Rect rect = ScreenRect(handler.GetNode());
    for (const float y : {0.5f, 0.2f, 0.8f, 0.04f, 0.96f}) {
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            const Vec2 exact = rect.min + rect.size * Vec2(x, y);
            const Vec2 point{std::round(exact.x), std::round(exact.y)};
            if (PointerHandler::PressTargetOf(hits.At(point)).Get() == &handler) return point;
        }
    }
    return std::nullopt;
}

// Lists parents before their children. An inactive child is passed over with everything below it,
// whereas a node whose handler is hidden or not interactable is only left out itself and its
// children are still searched. A handler that is no Button needs only to be shown.
void CollectPressable(const Node& node, std::vector<const PointerHandler*>& handlers) {
    for (const auto& component : node.Components()) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        const auto* button = dynamic_cast<const Button*>(handler);
        if (handler && handler->IsShown() && (!button || button->IsInteractable()))
            handlers.push_back(handler);
    }
    for (const auto& child : node.Children()) {
        if (child->IsActive()) CollectPressable(*child, handlers);
    }
}

// Finding a free point is what costs, so `isWanted` is asked first.
std::vector<ButtonInfo> FindButtons(const std::function<bool(const ButtonInfo&)>& isWanted) {
    std::vector<const PointerHandler*> handlers;
    CollectPressable(World::Current().Root(), handlers);
    std::optional<HitMap> hits;
    std::vector<ButtonInfo> buttons;
    for (const PointerHandler* handler : handlers) {
        const auto* button = dynamic_cast<const Button*>(handler);
        // The point is still unknown here, so isWanted can go by the path and the handler's name
        // alone.
        const ButtonInfo info{handler->GetNode().Path(), button ? button->HandlerName() : ""};
        if (!isWanted(info)) continue;
        // Built for the first wanted button and shared by the others; a search that matches
        // nothing builds none.
        if (!hits) hits.emplace();
        if (const std::optional<Vec2> point = FindPointToPress(*handler, *hits))
            buttons.push_back({info.path, info.handler, FlipScreenPoint(*point)});
    }
    return buttons;
}

// A whole name wins over the end of a path.
std::optional<Vec2> FindButton(std::string_view name) {
    const auto isNamed = [&](const ButtonInfo& button) {
        return button.handler == name || button.path == name;
    };
    // The slash keeps the match to whole names: "Play" fits "Menu/Play" but not "Menu/AutoPlay".
    const std::string tail = '/' + std::string(name);
    const std::vector<ButtonInfo> found =
        FindButtons([&](const ButtonInfo& button) { return isNamed(button) || button.path.ends_with(tail); });
    if (found.empty()) return std::nullopt;
    const auto named = std::ranges::find_if(found, isNamed);
    // Among several that fit equally well, the first in the tree's order is taken.
    return (named == found.end() ? found.front() : *named).point;
}

GameOptions ForDriving(GameOptions options) {
    options.world.isStepped = true;
    if (options.platform.locale.empty()) options.platform.locale = "en_US";
    return options;
}

}  // namespace

Vec2 FlipScreenPoint(Vec2 point) {
    return {point.x, World::Current().ScreenSize().y - point.y};
}

// Members are set up in the order of their declaration, so the errors are counted before the game
// is built, and those logged while it starts belong to this run.
Driver::Driver(GameOptions options)
    : _earlierErrors(LoggedErrorCount()), _game(ForDriving(std::move(options))) {}

void Driver::SetWindow(Vec2 window) {
    // Half of the width that the game leaves over, in whole pixels: a window 1000 wide around a
    // screen of 720 gives bars of 140. A narrower window gives 0. The world must already have the
    // screen size that goes with this window.
    _barWidth = std::max(0.0f, std::floor((window.x - GetWorld().ScreenSize().x) / 2));
}

void Driver::SaveShot(const std::filesystem::path& png) const {
    WithBars(TakeScreenshot(), static_cast<int>(_barWidth)).Save(png);
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames && !GetWorld().IsQuitting(); ++i) GetWorld().Step();
}

void Driver::StepUntil(const std::function<bool()>& isReached, std::string_view what) {
    // The condition is asked before the first frame, so one that holds already costs no time.
    // Patience is counted in frames, 60 to a second, which makes 7200 for 120 s. A quitting game
    // ends the wait without a throw, so a return does not prove that the condition holds.
    for (int frames = 0; !isReached() && !GetWorld().IsQuitting(); ++frames) {
        if (frames == kPatienceSeconds * 60) {
            const std::vector<std::string> popups = UIManager::Instance().PopupNames();
            throw std::runtime_error(fmt::format("no {} after {} s, in {} with {} on top", what,
                                                 kPatienceSeconds, GetWorld().SceneName(),
                                                 popups.empty() ? "no popup" : popups.back()));
        }
        Step();
    }
}

void Driver::UntilScene(std::string_view name) {
    StepUntil([&] { return GetWorld().SceneName() == name; }, name);
}

void Driver::UntilPopup(std::string_view name) {
    // The popup may be anywhere among the open ones, not just on top.
    StepUntil([&] { return std::ranges::count(UIManager::Instance().PopupNames(), name) > 0; }, name);
}

void Driver::Click(std::string_view name) {
    const std::optional<Vec2> point = FindButton(name);
    if (!point) throw std::runtime_error(fmt::format("there is no button {} to press", name));
    Tap(FlipScreenPoint(*point));
}

bool Driver::CanClick(std::string_view name) const {
    return FindButton(name).has_value();
}

void Driver::Advance(double seconds) {
    const bool hadFocus = GetWorld().HasFocus();
    SetFocus(false);
    GetWorld().SkipTime(seconds);
    // Gives back the focus as it was, so a game that had none before the jump still has none after
    // it.
    SetFocus(hadFocus);
}

std::vector<ButtonInfo> Driver::Buttons() const {
    return FindButtons([](const ButtonInfo&) { return true; });
}

std::vector<std::string> Driver::Texts() const {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : World::Current().Root().GetAllInTree<Text>()) {
        if (!text->IsShown() || text->GetText().empty() || !IsVisibleOnScreen(text->GetNode())) continue;
        texts.push_back(text->PlainText());
    }
    return texts;
}

int Driver::Errors() const {
    return LoggedErrorCount() - _earlierErrors;
}

}  // namespace gh
