#pragma once

namespace gh {

// The values of GameManager::TutorialStep that mean something. Each story's end, each press of the install
// button and each purchase counts one step on.
struct HousingTutorial {
    static constexpr int kOfferFirstPiece = 3;
    static constexpr int kBoughtFirstPiece = 5;
    static constexpr int kOfferSecondPiece = 7;
    static constexpr int kBoughtSecondPiece = 9;
    static constexpr int kOver = 11;

    static void End();
};

}  // namespace gh
