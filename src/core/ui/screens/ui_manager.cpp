/*
 * Keeps a stack of popups and a stack of screens, plus a map from names to views that lets a
 * closed popup be shown again instead of rebuilt. Opening pushes a view; closing deactivates its
 * node and pops it, while the map still refers to it. References that became null with their scene
 * are skipped when a stack is read. ChangeScene clears all three containers before it loads.
 */
#include "core/ui/screens/ui_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/template/template.h"

namespace gh {
namespace {

// Views that went with their scene, without a ChangeScene to clear them, are dropped on the way.
Ref<UIScreen> Top(std::vector<Ref<UIScreen>>& stack) {
    while (!stack.empty() && !stack.back()) stack.pop_back();
    return stack.empty() ? nullptr : stack.back();
}

bool HideTop(std::vector<Ref<UIScreen>>& stack) {
    const Ref<UIScreen> top = Top(stack);
    if (!top) return false;
    stack.pop_back();
    top->GetNode().SetActive(false);
    return true;
}

void CloseTop(std::vector<Ref<UIScreen>>& stack) {
    if (!HideTop(stack)) return;
    // Activates the next view without asking whether a swap had hidden it, so no record of swaps
    // is needed.
    if (const Ref<UIScreen> next = Top(stack)) next->GetNode().SetActive(true);
}

}  // namespace

UIManager& UIManager::Instance() {
    return World::Current().State<UIManager>();
}

void UIManager::ShowPopup(std::string_view popupName, bool isSwap, int extra1, int extra2) {
    if (const Ref<UIScreen> top = Top(_popupStack)) {
        // A repeated request for the popup on top pushes nothing, so a single close still removes
        // it.
        if (top->GetNode().Name() == popupName) return top->SetExtraValue(extra1, extra2);
        if (isSwap) top->GetNode().SetActive(false);
    }

    const auto known = _screenList.find(popupName);
    // The entry may be null when the popup's node went with its scene; the popup is then built
    // anew and replaces the dead entry.
    if (known == _screenList.end() || !known->second) return loadFromResources(popupName, extra1, extra2);
    const Ref<UIScreen> popup = known->second;
    popup->GetNode().SetActive(true);
    popup->SetExtraValue(extra1, extra2);
    // A reused node keeps its old place among its siblings, so it is moved to the end to match its
    // place on the stack.
    popup->GetNode().SetAsLastSibling();
    _popupStack.push_back(popup);
}

void UIManager::loadFromResources(std::string_view name, int extra1, int extra2) {
    const Ref<Node> parent = World::Current().FindNode("UIPopup");
    if (!parent) return;
    const Template source = Template::Find("UI/Popup/" + std::string(name));
    if (!source) return LogError("can not load UI '{}'", name);

    Node& node = source.Instantiate(parent.Get());
    // ShowPopup, ClosePopup and UnRegistScreen go by the node's name, so it has to equal the key
    // in the map.
    node.SetName(std::string(name));
    node.SetScale(1);
    // Anchors at opposite corners, with no offsets, stretch the popup over its whole parent.
    node.SetAnchors({0, 0}, {1, 1});
    node.SetOffsets({}, {});
    const Ref<UIScreen> popup = node.Get<UIScreen>();
    popup->SetExtraValue(extra1, extra2);
    node.SetAsLastSibling();
    _screenList.insert_or_assign(std::string(name), popup);
    _popupStack.push_back(popup);
}

void UIManager::ClosePopup() {
    CloseTop(_popupStack);
}

void UIManager::ClosePopup(std::string_view popupName) {
    const Ref<UIScreen> top = Top(_popupStack);
    if (top && top->GetNode().Name() == popupName) ClosePopup();
}

void UIManager::CloseAllPopup() {
    // HideTop, unlike CloseTop, does not activate the popup beneath, so swapped-out popups are not
    // switched on along the way.
    while (HideTop(_popupStack)) {
    }
}

void UIManager::CloseSreen() {
    CloseTop(_screenStack);
}

void UIManager::RegistScreen(std::string_view screenName, UIScreen& screen) {
    Ref<UIScreen>& known = _screenList[std::string(screenName)];
    // A live view already under this name keeps the entry; the new one still goes on its stack.
    if (!known) known = &screen;
    (screen.IsPopup ? _popupStack : _screenStack).emplace_back(&screen);
}

void UIManager::UnRegistScreen(std::string_view screenName) {
    _screenList.erase(std::string(screenName));
}

void UIManager::OnBackKey() {
    // A popup whose Backkey returns false lets the key go on to the top screen.
    if (const Ref<UIScreen> popup = Top(_popupStack); popup && popup->Backkey()) return;
    if (const Ref<UIScreen> screen = Top(_screenStack)) screen->Backkey();
}

bool UIManager::IsEnabledPopup() const {
    // Tests each reference, since a null one can stay lower in the stack until Top reaches it.
    return std::ranges::any_of(_popupStack, [](const Ref<UIScreen>& popup) { return popup != nullptr; });
}

std::vector<std::string> UIManager::PopupNames() const {
    std::vector<std::string> names;
    for (const Ref<UIScreen>& popup : _popupStack) {
        if (popup) names.push_back(popup->GetNode().Name());
    }
    return names;
}

void UIManager::Clear() {
    _screenList.clear();
    _screenStack.clear();
    _popupStack.clear();
}

void UIManager::ChangeScene(std::string_view sceneName) {
    Clear();
    World::Current().LoadScene(std::string(sceneName));
}

}  // namespace gh
