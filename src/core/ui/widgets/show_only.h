#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace gh {

// Shows the node at that index and hides the rest: all of them, for an index outside the list.
inline void ShowOnly(const std::vector<Ref<Node>>& nodes, int index) {
    for (int i = 0; i < std::ssize(nodes); ++i) nodes[i]->SetActive(i == index);
}

}  // namespace gh
