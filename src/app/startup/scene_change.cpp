/*
 * Sets the global C++ locale to the classic one, so streams made later treat numbers alike on
 * every device, and loads LogoScene half a second afterwards.
 */
#include <locale>

#include "engine/scene/world.h"
#include "engine/template/declaration.h"

namespace gh {

// The boot scene's one component.
class SceneChange final : public Component {
    void OnStarted() override {
        std::locale::global(std::locale::classic());
        StartRoutine(LoadLogoRoutine());
    }

    static Routine LoadLogoRoutine() {
        co_await Seconds(0.5);
        World::Current().LoadScene("LogoScene");
    }
};
GH_COMPONENT(SceneChange);

}  // namespace gh
