#include "core/ui/dialogs/popup_loading.h"

#include <algorithm>

#include "core/game/game_manager.h"
#include "core/ui/dialogs/popup_alert.h"
#include "core/ui/screens/ui_manager.h"
#include "engine/template/declaration.h"

namespace gh {
namespace {

constexpr double kPatienceSeconds = 30;

}  // namespace

void PopupLoading::Declare(Declaration<PopupLoading>& d) {
    d.Base<UIScreen>();
}
GH_COMPONENT(PopupLoading);

void PopupLoading::OnShown() {
    _startTime = World::Current().Time();
    _checkTime = true;
}

void PopupLoading::OnHidden() {
    _checkTime = false;
    if (const auto listener = std::exchange(GameManager::Instance().OnEndLoadingListener, {})) listener();
}

void PopupLoading::OnStep() {
    if (!_checkTime || World::Current().Time() - _startTime <= kPatienceSeconds) return;
    _checkTime = false;
    Close();
    // That closed whatever was on top. The cover takes no back key, so it must not be left behind.
    UIManager& ui = UIManager::Instance();
    while (!_checkTime && std::ranges::count(ui.PopupNames(), GetNode().Name()) > 0) ui.ClosePopup();
    PopupAlert::Show(PopupAlert::PopupType::NetworkError);
}

}  // namespace gh
