/*
 * Builds a live node tree from a NodePlan in two passes. MakeNode recursively creates the nodes,
 * applies their settings and attaches their components, queueing each component with the record
 * meant for it. Build then runs Fill over that queue, so a field can refer to a node that was made
 * after its own. While a component is filled, _owner is the node carrying it, and node paths and
 * handler names are resolved from there. Component types come from a registry kept under two keys:
 * the written name creates a component, and its C++ type finds its handlers again later.
 */
#include "engine/template/builder.h"

#include <algorithm>
#include <cctype>
#include <typeindex>

#include "engine/base/numbers.h"
#include "engine/template/template.h"

namespace gh {
namespace {

// Filled before main() and never changed after.
struct Registry {
    std::map<std::string, ComponentType, std::less<>> byName;
    std::map<std::type_index, ComponentType> byType;
};

// A local static is constructed on the first call, so registrations from other .cpp files can run
// during static initialization in any order.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Takes either a name from the table or four numbers in the order minX,minY,maxX,maxY. Y grows
// upwards: "top" is 1. Writing 0,.5,1,.5 gives the same result as "fill-x".
void ApplyAnchor(Node& node, const Value& value) {
    struct Anchor {
        std::string_view name;
        float minX, minY, maxX, maxY;
    };
    constexpr Anchor kAnchors[] = {
        {"center", .5, .5, .5, .5}, {"top", .5, 1, .5, 1},       {"bottom", .5, 0, .5, 0},
        {"left", 0, .5, 0, .5},     {"right", 1, .5, 1, .5},     {"top-left", 0, 1, 0, 1},
        {"top-right", 1, 1, 1, 1},  {"bottom-left", 0, 0, 0, 0}, {"bottom-right", 1, 0, 1, 0},
        {"fill", 0, 0, 1, 1},       {"fill-x", 0, .5, 1, .5},    {"fill-y", .5, 0, .5, 1},
        {"fill-top", 0, 1, 1, 1},   {"fill-bottom", 0, 0, 1, 0}, {"fill-left", 0, 0, 0, 1},
        {"fill-right", 1, 0, 1, 1},
    };
    for (const Anchor& anchor : kAnchors) {
        if (anchor.name == value.Text())
            return node.SetAnchors({anchor.minX, anchor.minY}, {anchor.maxX, anchor.maxY});
    }
    // Text without a comma can only have been meant as a name, so it is reported as an unknown
    // anchor and not as a wrong count of numbers.
    if (value.text.find(',') == std::string::npos) value.Fail("there is no such anchor");
    const std::vector<float> n = value.Numbers(4, 4);
    node.SetAnchors({n[0], n[1]}, {n[2], n[3]});
}

// The nearest node of that name below `top`, or null.
Node* FindNearest(const Node& top, std::string_view name, const Value& path) {
    // Searches breadth first, one whole level at a time. A level is finished even after a match,
    // because a second match at the same depth is an error; one further down is ignored. `top`
    // itself is not compared.
    for (std::vector<const Node*> level{&top}; !level.empty();) {
        Node* found = nullptr;
        std::vector<const Node*> below;
        for (const Node* node : level) {
            for (const auto& child : node->Children()) {
                below.push_back(child.get());
                if (child->Name() != name) continue;
                if (found) path.Fail("two nodes named " + std::string(name) + " are equally near");
                found = child.get();
            }
        }
        if (found) return found;
        level = std::move(below);
    }
    return nullptr;
}

// Widens the search step by step: everything below `start`, then everything below its parent, and
// so on up to the root. Two equally near matches fail at the step that meets them.
Node* FindAround(Node& start, std::string_view name, const Value& path) {
    for (Node* node = &start; node; node = node->Parent()) {
        if (Node* found = FindNearest(*node, name, path)) return found;
        // FindNearest compares children only, and the root is nobody's child, so its name has to
        // be checked here. Other ancestors are compared when their parent's turn comes.
        if (!node->Parent() && node->Name() == name) return node;
    }
    return nullptr;
}

// Looks for the first component on this node whose class declares the handler, and returns null
// when none does, which tells the caller to go on to the parent.
std::function<void()> BindHandler(const Node& node, std::string_view name, std::optional<int> argument,
                                  const Value& value) {
    for (const auto& owned : node.Components()) {
        Component& component = *owned;
        // The lookup uses the dynamic type, and at() throws for a type that was not registered.
        const auto& handlers = TheRegistry().byType.at(typeid(component)).describe().handlers;
        const auto found = handlers.find(name);
        if (found == handlers.end()) continue;
        const TypeDescription::Handler& handler = found->second;
        // A handler with the right name but the wrong use of an argument ends the search with an
        // error; later components and ancestors are not tried.
        if (handler.takesArgument != argument.has_value()) {
            value.Fail(handler.takesArgument ? "the handler needs a number" : "the handler takes no number");
        }
        // The handler is captured by reference because it lives in the static description of its
        // class. The cast to void* yields the address of the most derived object, which the erased
        // call casts straight back to its class; a Component* could point elsewhere inside the
        // object.
        return WhileAlive(&component, [&handler, object = dynamic_cast<void*>(&component), argument] {
            handler.call(object, argument.value_or(0));
        });
    }
    return nullptr;
}

}  // namespace

// The result is false when the name is already taken, and the earlier entry stays. Returning a
// value lets GH_COMPONENT register a class by initializing a static.
bool RegisterComponent(std::string_view name, const std::type_info& type, ComponentType component) {
    TheRegistry().byType.emplace(type, component);
    return TheRegistry().byName.emplace(name, component).second;
}

// Splits the text from the back: "Menu/Ok.Pick(2)" gives the argument 2, then the path "Menu/Ok"
// and the handler "Pick". The last dot is the separator, so a path may itself contain "..", as in
// "../Menu.Open".
void ReadField(const Value& value, BoundHandler& out, const FieldContext& context) {
    std::string_view name = value.Text();
    std::optional<int> argument;
    if (const std::size_t open = name.find('('); open != name.npos && name.ends_with(')')) {
        argument = ParseInt(name.substr(open + 1, name.size() - open - 2));
        name = name.substr(0, open);
    }
    const Node* start = &context.Owner();
    if (const std::size_t dot = name.rfind('.'); dot != name.npos) {
        // Copying the value keeps its place, so an error in the path is reported where the handler
        // was written.
        Value path = value;
        path.text = name.substr(0, dot);
        start = &context.FindNode(path);
        name.remove_prefix(dot + 1);
    }

    out = {std::string(name), nullptr};
    // Climbs from the start node to the root and stops at the first node that has the handler,
    // even when a path was given. This relies on all components being attached before any field is
    // read.
    for (const Node* node = start; node && !out.call; node = node->Parent()) {
        out.call = BindHandler(*node, name, argument, value);
    }
    if (!out.call) value.Fail("no component here or above has that handler");
}

std::unique_ptr<Node> TemplateBuilder::Build(const NodePlan& plan) {
    TemplateBuilder builder;
    std::unique_ptr<Node> top = builder.MakeNode(plan, 0);
    // The queue holds pointers into the plan and into the tree, so both must stay in place until
    // this loop ends. Parents are filled before their children.
    for (const Unfilled& unfilled : builder._unfilled) builder.Fill(unfilled);
    return top;
}

std::unique_ptr<Node> TemplateBuilder::MakeNode(const NodePlan& plan, int layer) {
    auto node = std::make_unique<Node>(plan.name);
    // The parent's layer is set first so that a "layer" setting can override it. Children are
    // given the resulting layer: layer=5 on a panel reaches its whole subtree, except below a node
    // that sets another.
    node->SetLayer(layer);
    // A margin is measured from the pivot, wherever that is written.
    for (const bool isPivot : {true, false}) {
        for (const Value& setting : plan.settings) {
            // An empty setting is skipped and leaves the node's default alone.
            if ((setting.name == "pivot") == isPivot && !setting.IsEmpty()) ApplySetting(*node, setting);
        }
    }
    for (const Value& record : plan.components) {
        const auto type = TheRegistry().byName.find(record.name);
        if (type == TheRegistry().byName.end()) record.Fail("there is no such component");
        _unfilled.push_back({&node->Attach(type->second.create()), &record, &type->second.describe()});
    }
    for (const NodePlan& child : plan.children) node->Adopt(MakeNode(child, node->Layer()));
    return node;
}

void TemplateBuilder::ApplySetting(Node& node, const Value& setting) const {
    // The argument's type selects the ReadField overload. No owner is set during this pass, so the
    // types read here must be ones whose readers ignore the context.
    const auto read = [&](auto field) {
        ReadField(setting, field, *this);
        return field;
    };
    const std::string& name = setting.name;
    if (name == "pos") return node.SetAnchoredPosition(read(Vec2()));
    if (name == "size") return node.SetSizeDelta(read(Vec2()));
    if (name == "pivot") return node.SetPivot(read(Vec2()));
    if (name == "scale") return node.SetScale(read(Vec2()));
    if (name == "rotation") return node.SetRotation(read(0.0f));
    if (name == "anchor") return ApplyAnchor(node, setting);
    if (name == "active") return node.SetActive(read(true));
    if (name == "tag") return node.SetTag(setting.Text());
    if (name == "layer") return node.SetLayer(read(0));
    // Arguments that match no parameter of a piece arrive here as settings of its top node, so a
    // misspelt parameter is caught at this point.
    if (name != "margin") setting.Fail("neither a field of a node nor a parameter of its piece");
    const Insets margin = read(Insets());
    // Margins count inwards while offsets count right and up, hence the two negations. A margin of
    // 10,20,30,40 (left,top,right,bottom) gives the offsets (10,40) and (-30,-20).
    node.SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
}

void TemplateBuilder::Fill(const Unfilled& unfilled) {
    // Must come before any field is read, since FindNode and Owner dereference it.
    _owner = &unfilled.component->GetNode();
    void* object = dynamic_cast<void*>(unfilled.component);
    const std::vector<Value>& items = unfilled.record->items;
    // "enabled" is handled here for every component and is no part of a class's description. It
    // has to be taken out of the record, or Read would reject it as an unknown field.
    const auto enabled = std::ranges::find(items, "enabled", &Value::name);
    if (enabled == items.end()) return unfilled.description->Read(object, *unfilled.record, *this);

    bool isEnabled = true;
    if (!enabled->IsEmpty()) ReadField(*enabled, isEnabled, *this);
    unfilled.component->SetEnabled(isEnabled);
    Value rest = *unfilled.record;
    // The iterator belongs to the plan's own list, so it is turned into an index before it is used
    // on the copy.
    rest.items.erase(rest.items.begin() + (enabled - items.begin()));
    unfilled.description->Read(object, rest, *this);
}

// The first step of a path may search outwards through the ancestors; later steps look only below
// the node reached so far. "Icon" can therefore match a node elsewhere in the tree, while "./Icon"
// must lie below the owner, because "." uses up the first step. Going ".." from the root fails.
Node& TemplateBuilder::FindNode(const Value& path) const {
    Node* node = _owner;
    bool isFirst = true;
    for (const std::string_view name : Split(path.Text(), '/')) {
        if (name == "..") {
            node = node->Parent();
        } else if (name != ".") {
            node = isFirst ? FindAround(*node, name, path) : FindNearest(*node, name, path);
        }
        if (!node) path.Fail("there is no node " + std::string(name));
        isFirst = false;
    }
    return *node;
}

}  // namespace gh
