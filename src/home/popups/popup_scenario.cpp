/*
 * Tells a story line by line: letterbox bars slide in, characters take their places, the text is
 * typed out, and everything slides away again. OnShown resets the stage and starts SlideIn, while
 * SetExtraValue starts DisplayScript, which prepares the first line and then waits for _isSlide to
 * drop. _isTextReading and _isSkip carry the player's input into the routines that wait on them.
 * Close does not close at once but swaps the script for SlideOut, which closes the screen at the
 * end and lets HandOn decide what follows.
 */
#include "home/popups/popup_scenario.h"

#include <algorithm>

#include "core/game/game_manager.h"
#include "core/texts/xml_localization.h"
#include "core/ui/screens/input_manager.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "home/house/housing_tutorial.h"

namespace gh {
namespace {

constexpr float kLetterBoxDepth = 150;
constexpr float kRestAfterSlide = 0.2f;
constexpr Color kListening{0.5f, 0.5f, 0.5f, 1};

void ShowCharacter(Image& image, const Sprite& sprite) {
    image.sprite = sprite;
    image.SetNativeSize();
    image.GetNode().SetActive(static_cast<bool>(sprite));
}

Sprite SpriteOf(int characterId) {
    return characterId == HousingManager::kNobody
               ? Sprite()
               : HousingManager::Instance().GetCharacterSprite(characterId);
}

}  // namespace

void PopupScenario::Declare(Declaration<PopupScenario>& d) {
    d.Base<UIScreen>();
    d.Field("_rtLetterBoxTop", &PopupScenario::_rtLetterBoxTop);
    d.Field("_rtLetterBoxBottom", &PopupScenario::_rtLetterBoxBottom);
    d.Field("_characterA", &PopupScenario::_characterA);
    d.Field("_characterB", &PopupScenario::_characterB);
    d.Field("_characterC", &PopupScenario::_characterC);
    d.Field("_characterD", &PopupScenario::_characterD);
    d.Field("_tempCharA", &PopupScenario::_tempCharA);
    d.Field("_tempCharB", &PopupScenario::_tempCharB);
    d.Field("_tempCharC", &PopupScenario::_tempCharC);
    d.Field("_tempCharD", &PopupScenario::_tempCharD);
    d.Field("_txtBg", &PopupScenario::_txtBg);
    d.Field("_txtScript", &PopupScenario::_txtScript);
    d.Field("_imgNext", &PopupScenario::_imgNext);
    d.Field("_nameboxLeft", &PopupScenario::_nameboxLeft);
    d.Field("_nameboxRight", &PopupScenario::_nameboxRight);
    d.Field("_txtNameLeft", &PopupScenario::_txtNameLeft);
    d.Field("_txtNameRight", &PopupScenario::_txtNameRight);
    d.Field("_soundLetterboxIn", &PopupScenario::_soundLetterboxIn);
    d.Field("_soundCharIn", &PopupScenario::_soundCharIn);
    d.Field("_speachSpeed", &PopupScenario::_speachSpeed);
    d.Field("_characterScale", &PopupScenario::_characterScale);
    d.Field("DURATION_TXT", &PopupScenario::DURATION_TXT);
    d.Field("DURATION_LETTER_BOX", &PopupScenario::DURATION_LETTER_BOX);
    d.Field("DURATION_CHARACTER_SLIDE", &PopupScenario::DURATION_CHARACTER_SLIDE);
    d.Handler("NextScript", &PopupScenario::NextScript);
    d.Handler("Skip", &PopupScenario::Skip);
}
GH_COMPONENT(PopupScenario);

// The order matches the characters of a line, and Balloon counts the same places from 1. The first
// two enter from x = -200; the last two enter from x = 200 and are mirrored by facing -1.
std::array<PopupScenario::Slot, 4> PopupScenario::Slots() const {
    constexpr Vec2 kLeft{-200, 0};
    constexpr Vec2 kRight{200, 0};
    return {{{_characterA, _tempCharA, {95, 0}, kLeft, 1},
             {_characterB, _tempCharB, {235, 0}, kLeft, 1},
             {_characterC, _tempCharC, {-235, 0}, kRight, -1},
             {_characterD, _tempCharD, {-95, 0}, kRight, -1}}};
}

void PopupScenario::OnShown() {
    InputManager::Instance().AddConfirmKeys(this, [this] { NextScript(); });
    // Raised before the script below starts, because DisplayScript holds back its first slide
    // until SlideIn lowers it.
    _isSlide = true;
    _isSkip = false;
    _txtScript->SetText("");
    for (const Slot& slot : Slots()) {
        slot.character->GetNode().SetActive(false);
        slot.outgoing->GetNode().SetActive(false);
    }
    StartRoutine(SlideIn());
    if (_scenarioId) SetExtraValue(*_scenarioId, 0);
}

void PopupScenario::OnHidden() {
    InputManager::Instance().keyEvent.Remove(this);
}

void PopupScenario::SetExtraValue(int extra1, int) {
    _scenarioId = extra1;
    _script.Stop();
    _script = StartRoutine(DisplayScript(extra1));
}

bool PopupScenario::Backkey() {
    NextScript();
    return true;
}

// Ends the typing and the wait after it, and makes DisplayScript leave its loop before the next
// line. A character slide in progress still finishes.
void PopupScenario::Skip() {
    SoundManager::PlaySound(_soundButton);
    _isSkip = true;
    _isTextReading = false;
}

// DisplayScript calls this from the very routine that is stopped here, so the call has to stay its
// last step.
void PopupScenario::Close() {
    _isTextReading = false;
    _script.Stop();
    _script = StartRoutine(SlideOut());
}

Routine PopupScenario::SlideIn() {
    SoundManager::PlaySound(_soundLetterboxIn);
    _txtBg->SetScale(0);
    co_await MoveLetterBox(_rtLetterBoxTop->Size().y, -kLetterBoxDepth);
    co_await ScaleTextPanel(0, 1);
    _isSlide = false;
}

// The last step writes the exact end value, and a duration of zero lands at once without dividing.
// The bars mirror each other: y = -150 for the top one means 150 for the bottom one.
Routine PopupScenario::MoveLetterBox(float from, float to) {
    for (float t = 0;; t += DeltaTime()) {
        const bool isOver = t >= DURATION_LETTER_BOX;
        const float y = isOver ? to : Lerp(from, to, t / DURATION_LETTER_BOX);
        _rtLetterBoxTop->SetAnchoredPosition({0, y});
        _rtLetterBoxBottom->SetAnchoredPosition({0, -y});
        if (isOver) co_return;
        co_await NextFrame();
    }
}

Routine PopupScenario::ScaleTextPanel(float from, float to) {
    for (float t = 0; t < DURATION_TXT; co_await NextFrame()) {
        t += DeltaTime();
        _txtBg->SetScale(Lerp(from, to, t / DURATION_TXT));
    }
    _txtBg->SetScale(to);
}

Routine PopupScenario::DisplayScript(int scenarioId) {
    HousingManager::ScenarioData previous;
    for (const HousingManager::ScenarioData& line : HousingManager::Instance().GetScenarioData(scenarioId)) {
        if (_isSkip) break;
        _txtScript->SetText("");
        _imgNext->SetActive(false);
        // The exchange hands over the line before this one and remembers the present one for the
        // next round; the first line is compared with a default one.
        const Changes changes = CastLine(line, std::exchange(previous, line));
        ShowSpeaker(line);

        co_await Until([this] { return !_isSlide; });
        if (std::ranges::count(changes, true) > 0) co_await CharacterSlide(changes);
        co_await TypeLine(XmlLocalization::GetValue(line.ScriptId));
        // TypeLine leaves the flag raised once the text is complete, so this holds the line until
        // the flag is lowered or the story skipped.
        co_await Until([this] { return _isSkip || !_isTextReading; });
    }
    // A story without lines gets here while the bars are still coming in.
    co_await Until([this] { return !_isSlide; });
    Close();
}

PopupScenario::Changes PopupScenario::CastLine(const HousingManager::ScenarioData& line,
                                               const HousingManager::ScenarioData& previous) {
    HousingManager& house = HousingManager::Instance();
    Changes changes{};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const int id = line.Characters()[i];
        const int previousId = previous.Characters()[i];
        // Another expression of the same character has the same name, and stays where it is.
        changes[i] = house.GetCharacterNameKey(id) != house.GetCharacterNameKey(previousId);
        SetCharacterSprite(changes[i], id, previousId, Slots()[i]);
    }
    return changes;
}

// A changed place uses two nodes: the newcomer waits outside while the one before stands in the
// place on the outgoing node, ready for CharacterSlide to cross them. Otherwise only the picture
// changes.
void PopupScenario::SetCharacterSprite(bool isChange, int characterId, int prevCharId, const Slot& slot) {
    ShowCharacter(*slot.character, SpriteOf(characterId));
    slot.character->GetNode().SetAnchoredPosition(isChange ? slot.outside : slot.position);
    if (!isChange) return;
    ShowCharacter(*slot.outgoing, SpriteOf(prevCharId));
    slot.outgoing->GetNode().SetAnchoredPosition(slot.position);
}

// Balloon 3 lights and scales the third character, dims the others and puts the name in the right
// box; 1 and 2 use the left.
void PopupScenario::ShowSpeaker(const HousingManager::ScenarioData& line) {
    std::string name;
    for (int i = 0; i < 4; ++i) {
        const Slot slot = Slots()[i];
        const bool speaks = line.Balloon == i + 1;
        slot.character->color = speaks ? kWhite : kListening;
        slot.character->GetNode().SetScale(Vec2(slot.facing, 1) * (speaks ? _characterScale : 1));
        if (!speaks) continue;
        name = HousingManager::Instance().GetCharacterName(line.Characters()[i]);
        slot.character->GetNode().SetAsLastSibling();
    }
    _nameboxLeft->SetActive(line.Balloon < 3);
    _nameboxRight->SetActive(line.Balloon > 2);
    _txtNameLeft->SetText(name);
    _txtNameRight->SetText(name);
}

Routine PopupScenario::CharacterSlide(Changes moves) {
    SoundManager::PlaySound(_soundCharIn);
    for (float t = 0, progress = 0; progress < 1; co_await NextFrame()) {
        t += DeltaTime();
        // Held to 1 at the end, so both nodes land exactly on their marks: with a duration of 0.5,
        // t = 0.52 gives 1, not 1.04.
        progress = t < DURATION_CHARACTER_SLIDE ? t / DURATION_CHARACTER_SLIDE : 1;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            if (!moves[i]) continue;
            const Slot slot = Slots()[i];
            slot.character->GetNode().SetAnchoredPosition(Lerp(slot.outside, slot.position, progress));
            slot.outgoing->GetNode().SetAnchoredPosition(Lerp(slot.position, slot.outside, progress));
        }
    }
    co_await Seconds(kRestAfterSlide);
}

// The whole line is laid out first and then uncovered, so that no word jumps as it grows.
Routine PopupScenario::TypeLine(std::string text) {
    _txtScript->SetText(std::move(text));
    _isTextReading = true;
    // The count is taken after the text is set, and each pass uncovers one character more. Skip,
    // or lowering the flag, ends the loop early and the -1 below shows the rest.
    for (int i = 0, length = _txtScript->CharacterCount(); _isTextReading && !_isSkip && i < length; ++i) {
        _txtScript->visibleCharacters = i;
        co_await Seconds(_speachSpeed);
    }
    _txtScript->visibleCharacters = -1;
    _imgNext->SetActive(true);
    _isTextReading = true;
}

// Whoever is on stage moves to the outgoing nodes, since those are what CharacterSlide carries
// outside; the emptied character nodes slide in unseen.
Routine PopupScenario::SlideOut() {
    for (const Slot& slot : Slots()) {
        ShowCharacter(*slot.outgoing,
                      slot.character->GetNode().IsActive() ? slot.character->sprite : Sprite());
        slot.character->GetNode().SetActive(false);
    }
    co_await CharacterSlide({true, true, true, true});
    co_await ScaleTextPanel(1, 0);
    co_await MoveLetterBox(-kLetterBoxDepth, _rtLetterBoxTop->Size().y);
    co_await Until([this] { return IsOnTop(); });
    _isSlide = false;
    // Cleared so that the next showing does not tell this story again.
    _scenarioId.reset();
    CloseWithoutSound();
    HandOn();
}

// The icons come back here unless the completion popup or a further tutorial step takes over.
void PopupScenario::HandOn() {
    GameManager& game = GameManager::Instance();
    HousingManager& house = HousingManager::Instance();
    // Tested first and cleared: the room is still full after its closing story, and the next
    // branch would start the celebration over.
    if (std::exchange(game.IsRoomCompleteScenario, false)) {
        game.IsRoomCompleteAnimation = true;
    } else if (house.GetRoomCompletePercent(house.CurrentRoomId()) >= 1) {
        return UIManager::Instance().ShowPopup(UIScreens::POPUP_ROOM_COMPLETE, true);
    } else if (game.IsTutorial) {
        // From 6 the step becomes 7, the second offer, and the tutorial goes on; from 10 it
        // becomes 11, which is kOver.
        if (++game.TutorialStep < HousingTutorial::kOver) return;
        HousingTutorial::End();
    }
    house.SetFurnitureIcon(true);
}

}  // namespace gh
