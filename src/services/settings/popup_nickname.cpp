/*
 * Lets the player replace the current name. The OK button follows each edit through IsAcceptable,
 * and a press starts ChangeName, which waits for the ranking manager to be idle, sends the name
 * and waits again for the answer. Finish then records whether the name is the default one, tells
 * the waiting listener and closes.
 */
#include "services/settings/popup_nickname.h"

#include <utf8proc.h>

#include <algorithm>

#include "core/game/game_manager.h"
#include "core/texts/prohibited_word.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/template/declaration.h"
#include "engine/text/unicode.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "services/ranking/qel_playfab_manager.h"

namespace gh {
namespace {

constexpr std::size_t kShortestName = 3;

// Covers the Unicode space, line and paragraph separators, such as the no-break space U+00A0 and
// the ideographic space U+3000.
bool IsSeparator(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
           category == UTF8PROC_CATEGORY_ZP;
}

bool IsBackendIdle() {
    return !QelPlayfabManager::Instance().IsLoading;
}

}  // namespace

void PopupNickname::Declare(Declaration<PopupNickname>& d) {
    d.Base<UIScreen>();
    d.Field("_btnOk", &PopupNickname::_btnOk);
    d.Field("_nickNameIF", &PopupNickname::_nickNameIF);
    d.Handler("ChangeText", &PopupNickname::ChangeText);
    d.Handler("OnClickOkBtn", &PopupNickname::OnClickOkBtn);
}
GH_COMPONENT(PopupNickname);

bool PopupNickname::IsAcceptable(std::string_view name) {
    const std::u32string characters = DecodeUtf8(name);
    // Length is counted in code points, not bytes: two Hangul syllables take 6 bytes but are still
    // too short.
    return characters.size() >= kShortestName && std::ranges::none_of(characters, IsSeparator) &&
           !ProhibitedWord::Instance().isContainedProhibiteName(name) &&
           name != GameManager::Instance().PlayfabID;
}

void PopupNickname::OnShown() {
    _nickNameIF->SetText(GameManager::Instance().PlayfabID);
    // The current name is not acceptable as a new one, so OK starts out disabled.
    ChangeText();
}

void PopupNickname::ChangeText() {
    _btnOk->SetInteractable(IsAcceptable(_nickNameIF->GetText()));
}

Routine PopupNickname::ChangeName() {
    SoundManager::PlaySound(_soundButton);
    // As it was at the press: it may be edited into something unacceptable during the wait.
    const std::string name = _nickNameIF->GetText();
    co_await Until(IsBackendIdle);
    // Compared after the wait, against the name as it is by then. An unchanged name needs no
    // request.
    if (name == GameManager::Instance().PlayfabID) {
        Finish(true);
        co_return;
    }

    QelPlayfabManager& backend = QelPlayfabManager::Instance();
    backend.ChangeNickName(name);
    // ChangeNickName has raised IsLoading before returning, so this waits for its answer.
    co_await Until(IsBackendIdle);
    // After a failure the popup stays open for another try, and the listener stays registered.
    if (!backend.IsSuccessUpdateNickName) co_return;
    backend.IsFirstLogin = false;
    Finish(false);
}

void PopupNickname::Finish(bool isDefaultName) {
    GameManager& game = GameManager::Instance();
    game.IsDefaultNickName = isDefaultName;
    // Emptied before the call, so the listener runs once and may register a new one without losing
    // it.
    if (const auto listener = std::exchange(game.OnChangedNickName, {})) listener();
    CloseWithoutSound();
}

}  // namespace gh
