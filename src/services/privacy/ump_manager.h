#pragma once

namespace gh {

// The privacy consent of the ad network. Its errors are logged, and never hold up the game.
class UmpManager {
public:
    static constexpr int Version = 2;

    // Shows the form if the player has yet to answer it, and starts the ads if they are then allowed.
    static void ConsentRequest();
    // The form once more, unless one is under way.
    static void ShowConsent();
    static bool IsConsentFinish();
    // Whether the player must be offered the form in the settings.
    static bool IsConsentOn();
};

}  // namespace gh
