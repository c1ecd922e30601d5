#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace gh {

class Image;

// Fetches the art that the current room needs, then leads on to the main screen or to the first stage.
class ScreenTitle final : public Component {
public:
    static void Declare(Declaration<ScreenTitle>& d);

private:
    void OnStarted() override;

    Routine TitleRoutine();
    Routine DownloadRoutine();
    void Download(std::vector<std::string> names);

    Ref<Image> _gage;
    bool _hasFailed = false;
};

// The art that the main screen needs for the player's room and that is not loaded yet.
std::vector<std::string> MissingBundles();

}  // namespace gh
