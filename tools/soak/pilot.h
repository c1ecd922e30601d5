#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "home/house/furniture.h"
#include "tools/driver/driver.h"

namespace gh::soak {

// Empty when none is open.
std::string TopPopup();
// The first that the newest room offers; null when the house is whole.
const Furniture* NextPiece();
// Writes failure.png and failure.json, the driver's state.
void LeaveEvidence(const Driver& driver, const std::filesystem::path& folder);

// Finds its way through the game with the pointer alone, and declines whatever costs money.
// Where it cannot get on, it throws std::runtime_error with what the screen shows.
class Pilot {
public:
    explicit Pilot(Driver& driver) : _driver(driver) {}

    // To the main screen at rest, giving up a stage if it must.
    void GoHome();
    // To a board that would take a move.
    void GoToStage();
    // One press of the way there.
    void PressOn();
    // One move of the bot's, which must come to an end.
    void MakeMove();
    // From home: buys the next piece of the newest room, if the stars suffice. Gives whether they did.
    bool FurnishOnePiece();
    // The same, but stops as the first popup on the way opens.
    bool ReachForNextPiece();
    // From home: claims every tier of the gold pass that is due.
    void ClaimGoldPass();

    // On the main screen at rest. It takes two frames to be sure.
    bool IsHome();
    // The first of these handlers or ends of paths that can be pressed. Gives whether there was one.
    bool PressAny(std::initializer_list<std::string_view> names);

    // Hears of each press, by the button's path.
    std::function<void(const std::string&)> onPress;

private:
    enum class Goal { Home, Stage };

    bool IsAtBoard() const;
    void AnswerUntil(const std::function<bool()>& isReached, std::string_view what);
    void Answer();
    void AnswerPopup(const std::string& popup);
    void DropStar();
    void OpenNewestRoom();
    [[noreturn]] void GiveUp(std::string_view what) const;

    Driver& _driver;
    Goal _goal = Goal::Home;
};

}  // namespace gh::soak
