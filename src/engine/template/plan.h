#pragma once

#include <functional>

#include "engine/template/syntax.h"

namespace gh {

// A node as it is to be built: its pieces, parameters and loops have all been worked in.
struct NodePlan {
    std::string name;
    std::vector<Value> settings;
    // Each is a record that is named after the component's class.
    std::vector<Value> components;
    std::vector<NodePlan> children;
};

// Gives the template at a path, or null.
using PieceFinder = std::function<const Statement*(std::string_view path)>;

// Throws ContentError.
NodePlan MakePlan(const Statement& node, const PieceFinder& findPiece);
// Whether it has a parameter without a default.
bool NeedsArguments(const Statement& node);

}  // namespace gh
