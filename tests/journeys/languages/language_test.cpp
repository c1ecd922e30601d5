/*
 * Checks that a language chosen in the settings survives a restart, and that story text in several
 * scripts is typed without splitting a character or shifting the line. Both tests run the whole
 * game and read the texts it shows.
 */
#include "engine/text/unicode.h"
#include "tests/journeys/events/live_events.h"

namespace gh {
namespace {

using enum XmlLocalization::Language;
using Languages = LiveEvents;

TEST_F(Languages, TheOneChosenInTheSettingsOutlastsARestartAndTheLocale) {
    options.platform.locale = "de_DE";
    Boot();
    Open("PopupSetting");
    EXPECT_TRUE(Shows("Einstellungen"));
    PressAndSettle("ShowChangeLanguage");
    Press("SetRu");
    Press("ApplyLanguage");
    game->UntilScene("LogoScene");
    game->UntilScene("TitleScene");
    EXPECT_EQ(XmlLocalization::GetValue(TEXT_TYPE::GAME_TITLE), "Глиммерхолт");

    // The locale is still German, so Russian can only come from the saved choice.
    Boot();
    Open("PopupSetting");
    EXPECT_TRUE(Shows("Настройки"));
}

TEST_F(Languages, AStoryIsTypedInWholeCharactersOnLinesThatStayPut) {
    ComeHome();
    // With a letter of the first line and its marks, or a space that must not break.
    for (const auto& [language, character] : {std::pair{th, "ท่"}, {hi, "कु"}, {fr, "\u00A0"}}) {
        XmlLocalization::SetLanguage(language);
        const std::string line = XmlLocalization::GetValue(6100);
        const std::vector<std::string> characters = SplitCharacters(line);
        const auto found = std::ranges::find(characters, character);
        ASSERT_NE(found, characters.end());

        UIManager::Instance().ShowPopup("PopupScenario", false, 100);
        const Ref<Text> box = At("PopupScenario/Speech/Line").Get<Text>();
        game->StepUntil([&] { return box->GetText() == line; }, "the first line");
        EXPECT_GT(box->LineCount(), 1);
        const int index = static_cast<int>(found - characters.begin());
        // Equal heights before and after the character mean that no line break falls at it.
        EXPECT_EQ(box->CaretRect(index).min.y, box->CaretRect(index + 1).min.y);

        // Taken while the line is still being typed. If words were laid out as they appear, this
        // position would move.
        const Rect end = box->CaretRect(box->CharacterCount());
        std::set<int> steps;
        game->StepUntil(
            [&] {
                EXPECT_EQ(box->CaretRect(box->CharacterCount()), end);
                steps.insert(box->visibleCharacters);
                return box->visibleCharacters < 0;
            },
            "the end of the line");
        // One step for each character, and none for a mark.
        EXPECT_EQ(*steps.rbegin(), std::ssize(characters) - 1);
        UIManager::Instance().CloseAllPopup();
    }
}

}  // namespace
}  // namespace gh
