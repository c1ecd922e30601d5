#pragma once

#include <array>
#include <optional>

#include "core/ui/screens/ui_screen.h"
#include "home/house/housing_manager.h"

namespace gh {

class Image;
class Text;

// Plays a story (extra1) between up to four characters, then hands on to whatever the room needs next.
class PopupScenario final : public UIScreen {
public:
    static void Declare(Declaration<PopupScenario>& d);
    void SetExtraValue(int extra1, int extra2) override;
    void Close() override;
    bool Backkey() override;

    // Completes the line that is being typed, or else goes on to the next.
    void NextScript() { _isTextReading = false; }
    void Skip();

private:
    // A, B on the left and C, D on the right.
    struct Slot {
        Ref<Image> character;
        Ref<Image> outgoing;
        Vec2 position;
        Vec2 outside;
        float facing;
    };
    using Changes = std::array<bool, 4>;

    void OnShown() override;
    void OnHidden() override;

    std::array<Slot, 4> Slots() const;
    void SetCharacterSprite(bool isChange, int characterId, int prevCharId, const Slot& slot);
    Changes CastLine(const HousingManager::ScenarioData& line, const HousingManager::ScenarioData& previous);
    void ShowSpeaker(const HousingManager::ScenarioData& line);
    void HandOn();

    Routine SlideIn();
    Routine DisplayScript(int scenarioId);
    Routine CharacterSlide(Changes moves);
    Routine TypeLine(std::string text);
    Routine SlideOut();
    Routine MoveLetterBox(float from, float to);
    Routine ScaleTextPanel(float from, float to);

    Ref<Node> _rtLetterBoxTop, _rtLetterBoxBottom;
    Ref<Image> _characterA, _characterB, _characterC, _characterD;
    Ref<Image> _tempCharA, _tempCharB, _tempCharC, _tempCharD;
    Ref<Node> _txtBg;
    Ref<Text> _txtScript;
    Ref<Node> _imgNext;
    Ref<Node> _nameboxLeft, _nameboxRight;
    Ref<Text> _txtNameLeft, _txtNameRight;
    AudioClip _soundLetterboxIn;
    AudioClip _soundCharIn;
    float _speachSpeed = 0.1f;
    float _characterScale = 1;
    float DURATION_TXT = 0.25f;
    float DURATION_LETTER_BOX = 0.5f;
    float DURATION_CHARACTER_SLIDE = 0.1f;

    bool _isSlide = true;
    bool _isSkip = false;
    bool _isTextReading = true;
    // Until it has been handed on, so that the story can start again if another popup cuts in.
    std::optional<int> _scenarioId;
    RoutineHandle _script;
};

}  // namespace gh
