#pragma once

#include "engine/scene/component.h"

namespace gh {

// Brings the game up behind the logo. The scene is entered again after the terms and after a change of
// language, so what is done once a run is kept apart from what is done on every pass.
class Initializer final : public Component {
private:
    void OnStarted() override;

    static void InitializeApplication();
    static Routine InitInappProduct();
    Routine SetUpRoutine();
    static void ShowTerms();
    static Routine LeaveRoutine();
};

}  // namespace gh
