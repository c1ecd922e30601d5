#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace gh {

// A request to the reward-code server. It sits on a node while it runs, which bars a second from that node.
class Reward final : public Component {
public:
    // The callback gets the answer's body, and nothing on a failure. The server pays only once, so it is
    // called even if the node has gone.
    static void Connect(Node* go, const std::string& gameid, const std::string& uuid,
                        std::function<void(const std::string& body)> callback);
};

}  // namespace gh
