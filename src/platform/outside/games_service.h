#pragma once

#include <functional>
#include <string>

namespace gh {

class GamesService {
public:
    enum class Mode { Automatic, Interactive };

    virtual ~GamesService() = default;
    virtual void Authenticate(Mode mode, std::function<void(bool isSuccess)> onEnd) = 0;
    // A code that logs in to the backend once; empty when none could be had.
    virtual void RequestServerAuthCode(std::function<void(const std::string& code)> onCode) = 0;
};

}  // namespace gh
