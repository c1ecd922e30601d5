#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace gh {

class FieldContext;
struct NodePlan;
struct Value;

// A tree of nodes as content/templates describes it (docs/templates.md). Cheap to copy; may be none.
class Template {
public:
    static constexpr bool kIsRequiredField = true;

    Template() = default;
    // By path, such as "UI/Popup/PopupAlert"; none when there is none. A broken one throws ContentError.
    static Template Find(std::string_view path);
    // The first template in `source`, which may use those of the resources.
    static Template Parse(std::string_view source, std::string_view fileName = "(text)");
    // Of every template in the resources that needs no arguments.
    static std::vector<std::string> AllPaths();

    explicit operator bool() const { return _plan != nullptr; }
    const std::string& Name() const;

    // Builds it as the last child of `parent` (null: of the active scene). All fields are filled before
    // the first component is created. Throws ContentError, leaving nothing behind.
    Node& Instantiate(Node* parent = nullptr) const;
    // Likewise, giving the top node's T.
    template <class T>
    Ref<T> Instantiate(Node* parent = nullptr) const {
        return Instantiate(parent).Get<T>();
    }
    // Builds and discards it without creating any component, to find what is wrong with it.
    void Check() const;

private:
    friend class World;
    // Outside any scene, so nothing in it is created yet.
    std::unique_ptr<Node> Build() const;

    explicit Template(std::shared_ptr<const NodePlan> plan) : _plan(std::move(plan)) {}
    std::shared_ptr<const NodePlan> _plan;
};

// A handler that a template bound by name, such as click=OnClickOk.
struct BoundHandler {
    std::string name;
    std::function<void()> call;  // empty when none is bound; does nothing once its component is gone
};

void ReadField(const Value& value, Template& out, const FieldContext&);
void ReadField(const Value& value, BoundHandler& out, const FieldContext& context);

}  // namespace gh
