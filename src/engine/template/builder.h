#pragma once

#include "engine/template/declaration.h"
#include "engine/template/plan.h"

namespace gh {

// Turns a plan into nodes: first the whole tree, then the fields, so that any may refer to any node.
class TemplateBuilder final : private FieldContext {
public:
    // Throws ContentError.
    static std::unique_ptr<Node> Build(const NodePlan& plan);

private:
    struct Unfilled {
        Component* component;
        const Value* record;
        const TypeDescription* description;
    };

    std::unique_ptr<Node> MakeNode(const NodePlan& plan, int layer);
    void ApplySetting(Node& node, const Value& setting) const;
    void Fill(const Unfilled& unfilled);
    Node& Owner() const override { return *_owner; }
    Node& FindNode(const Value& path) const override;

    std::vector<Unfilled> _unfilled;
    Node* _owner = nullptr;
};

}  // namespace gh
