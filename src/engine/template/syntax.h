#pragma once

#include "engine/template/value.h"

namespace gh {

// One line of a template file with the lines indented below it, as written.
struct Statement {
    enum class Kind { Node, Component, Parameters, Loop };

    Kind kind = Kind::Node;
    // Of the node, the component's class, or the loop's variable.
    std::string name;
    // A loop has one: the range or list that it goes through. A parameter without a default is a record.
    std::vector<Value> values;
    std::vector<Statement> body;
    SourcePlace place;
};

// The top-level nodes of a file. Throws ContentError.
std::vector<Statement> ParseTemplateFile(std::string_view source, std::string_view fileName);

}  // namespace gh
