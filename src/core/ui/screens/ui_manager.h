#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/screens/ui_screen.h"
#include "core/ui/screens/ui_screens.h"

namespace gh {

// Opens popups by name, keeps their order, routes the back key and changes scenes. One to a run.
class UIManager final {
public:
    static UIManager& Instance();

    // The template "UI/Popup/<name>", built under the scene's "UIPopup" node the first time and reused
    // after that. `isSwap` hides the popup beneath until this one closes. If it is on top already it
    // only gets the two numbers.
    void ShowPopup(std::string_view popupName, bool isSwap = false, int extra1 = 0, int extra2 = 0);
    void ClosePopup();
    // Only if that one is on top.
    void ClosePopup(std::string_view popupName);
    void CloseAllPopup();
    void CloseSreen();

    // For a view that is placed in its scene.
    void RegistScreen(std::string_view screenName, UIScreen& screen);
    void UnRegistScreen(std::string_view screenName);

    void OnBackKey();
    bool IsEnabledPopup() const;
    // From the bottom to the top, those hidden by a swap included.
    std::vector<std::string> PopupNames() const;

    // Forgets every view, and leaves them to their scene.
    void Clear();
    void ChangeScene(std::string_view sceneName);

private:
    using Stack = std::vector<Ref<UIScreen>>;

    void loadFromResources(std::string_view name, int extra1, int extra2);

    std::map<std::string, Ref<UIScreen>, std::less<>> _screenList;
    Stack _screenStack;
    Stack _popupStack;
};

}  // namespace gh
