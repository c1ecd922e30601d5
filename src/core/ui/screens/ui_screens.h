/*
 * Keeps the spelling of view names in one place for the calls to UIManager. A popup's string
 * serves as the last part of its template path, as the name of its node and as its key in
 * UIManager's map, so changing one here means renaming the template too. The constants are inline,
 * so sources that include the header share them.
 */
#pragma once

#include <string_view>

// The names of the screen and popup templates, which are not always those of their classes.
namespace gh::UIScreens {

// UIManager builds templates only from UI/Popup/, so a screen reaches the screen stack through
// RegistScreen, with IsPopup false, and not through ShowPopup.
inline constexpr std::string_view SCREEN_MAIN = "ScreenMain";
inline constexpr std::string_view SCREEN_GAME = "ScreenGame";
inline constexpr std::string_view SCREEN_AI = "ScreenAI";
// ShowPopup with this name looks for the template UI/Popup/PopupQuitApplication. A name without a
// template logs an error and opens nothing.
inline constexpr std::string_view POPUP_QUIT_APPLICATION = "PopupQuitApplication";
inline constexpr std::string_view POPUP_ALERT = "PopupAlert";
inline constexpr std::string_view POPUP_ATTENDANCE = "PopupAttendance";
inline constexpr std::string_view POPUP_GOLDPASS = "PopupGoldpass";
inline constexpr std::string_view POPUP_SETTING = "PopupSetting";
// The string lacks the MISSION of the constant, so look for the template under PopupBlockBreak.
inline constexpr std::string_view POPUP_MISSION_BLOCKBREAK = "PopupBlockBreak";
inline constexpr std::string_view POPUP_RACE = "PopupRace";
inline constexpr std::string_view POPUP_RACE_FINISH = "PopupRaceFinish";
inline constexpr std::string_view POPUP_THEME_SELECT = "PopupThemeSelect";
inline constexpr std::string_view POPUP_FURNITURE_BUY = "PopupFurnitureBuy";
inline constexpr std::string_view POPUP_SCENARIO = "PopupScenario";
inline constexpr std::string_view POPUP_CAREER = "PopupCareer";
inline constexpr std::string_view POPUP_SAFEBOX = "PopupSafebox";
inline constexpr std::string_view POPUP_TIME_PACKAGE = "PopupTimePackage";
inline constexpr std::string_view POPUP_CHEERUP_PACKAGE = "PopupCheerUpPackage";
inline constexpr std::string_view POPUP_CHEAT = "PopupCheat";
inline constexpr std::string_view POPUP_SHOP = "PopupShop";
inline constexpr std::string_view POPUP_STAR_SHOP = "PopupStarShop";
// Note the capital N inside the string: names are compared exactly, case included.
inline constexpr std::string_view POPUP_NICKNAME = "PopupNickName";
inline constexpr std::string_view POPUP_LANGUAGE = "PopupLanguage";
inline constexpr std::string_view POPUP_ROOM_COMPLETE = "PopupRoomComplete";
inline constexpr std::string_view POPUP_HELP = "PopupHelp";
inline constexpr std::string_view POPUP_PURCHASE_SUCCESS = "PopupPurchaseSuccess";
inline constexpr std::string_view POPUP_LOADING = "PopupLoading";
inline constexpr std::string_view POPUP_CONTENT_ALERT = "PopupContentAlert";
inline constexpr std::string_view POPUP_REVIEW = "PopupReview";
inline constexpr std::string_view POPUP_WITHDRAWAL = "PopupWithdrawal";
inline constexpr std::string_view POPUP_ACCOUNT_RESTORE = "PopupAccountRestore";
inline constexpr std::string_view POPUP_EXTRA_TUTORIAL = "PopupExtraTutorial";
inline constexpr std::string_view POPUP_RETRY = "PopupRetry";
inline constexpr std::string_view POPUP_CLEAR = "PopupClear";
inline constexpr std::string_view POPUP_END = "PopupEnd";
inline constexpr std::string_view POPUP_MOVE_END = "PopupMoveEnd";
inline constexpr std::string_view POPUP_IN_GAME_SETTING = "PopupInGameSetting";
inline constexpr std::string_view POPUP_IN_GAME_EXIT = "PopupInGameExit";
inline constexpr std::string_view POPUP_MOVE_MORE = "PopupMoveMore";
inline constexpr std::string_view POPUP_RANK = "PopupRank";
inline constexpr std::string_view POPUP_TWK = "PopupTwk";

}  // namespace gh::UIScreens
