#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "board/model/cell_index.h"

namespace gh {

// Something that a player could press now, at a point in pixels from the top left.
struct ButtonInfo {
    std::string path;
    std::string handler;
    Vec2 point;
};

// The whole, unchanged game in a stepped run, played through real input (docs/driver.md).
// Whatever cannot be done throws std::runtime_error.
class Driver {
public:
    static constexpr int kPatienceSeconds = 120;

    explicit Driver(GameOptions options);

    // One command of the driver's language. Gives what it adds to the answer: a JSON object, as text.
    std::string Run(std::string_view command);

    World& GetWorld() { return _game.GetWorld(); }
    // These stop early when the game quits.
    void Step(int frames = 1);
    void StepUntil(const std::function<bool()>& isReached, std::string_view what);
    void UntilScene(std::string_view name);
    void UntilPopup(std::string_view name);

    // The stage would take a move, or a popup waits for an answer.
    bool IsSettled() const;
    void UntilSettled();
    // On the current map.
    void TapCell(CellIndex index);
    void Swap(CellIndex index, CellIndex direction);
    // Once the stage has settled, the stage bot makes one move or follows the tutorial's step.
    void PlayBotMove();
    // The bot plays on until a popup waits for an answer. Gives whether it won.
    bool PlayStage();

    // By its handler's name, its path, or the end of its path.
    void Click(std::string_view name);
    bool CanClick(std::string_view name) const;
    // The clocks jump ahead, as over a pause in the background.
    void Advance(double seconds);

    // Short cuts that no player has (shortcuts.cpp). Each first waits for what it needs of the start-up.
    // Sets these members of the save document, and saves.
    void PatchProfile(std::string_view json);
    void ChangeScene(const std::string& name);
    void ShowPopup(const std::string& name, int extra1, int extra2);

    std::vector<ButtonInfo> Buttons() const;
    std::vector<std::string> Texts() const;
    // The lines written to the error log since this run began.
    int Errors() const;
    std::string State() const;

    // The window that the commands' points and pictures are of. A window wider than the game can fill shows
    // it in its middle, between bars, as the game's own window does; the game's screen is then that middle
    // alone.
    void SetWindow(Vec2 window);
    Vec2 FromWindow(Vec2 point) const { return {point.x - _barWidth, point.y}; }
    Vec2 ToWindow(Vec2 point) const { return {point.x + _barWidth, point.y}; }
    // The frame as the window shows it, bars included.
    void SaveShot(const std::filesystem::path& png) const;

private:
    std::string StageJson() const;
    void UntilProfileIsLoaded();
    void FetchMissingBundles();

    int _earlierErrors;
    float _barWidth = 0;
    Game _game;
};

// Between the driver's points, counted from the top, and the engine's, counted from the bottom.
Vec2 FlipScreenPoint(Vec2 point);

}  // namespace gh
