/*
 * Keeps the tree of nodes: ownership, activity and placement. A parent owns its children and
 * components, and `_parent` only points back. Moves go through Detach and then Adopt, and Adopt
 * and SetActive both end in RefreshActivity, which settles the flags of a whole branch before any
 * component callback runs. World transforms are not stored but worked out through the parents at
 * each call.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace gh {

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
    Expire();
    for (const auto& component : _components) component->Expire();
    // One at a time, so that a destructor that looks at the tree finds it whole.
    while (!_children.empty()) _children.back()->Detach();
    // Each leaves the list before it dies, so its destructor does not find it among the node's
    // components.
    while (!_components.empty()) {
        const std::unique_ptr<Component> last = std::move(_components.back());
        _components.pop_back();
    }
}

void Node::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (const auto& child : _children) child->SetLayerRecursively(layer);
}

std::string Node::Path() const {
    // Above the top of a scene stand the scene's root and the world's.
    const bool isTop = !_parent || !_parent->_parent || !_parent->_parent->_parent;
    return isTop ? _name : _parent->Path() + '/' + _name;
}

void Node::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) != isActive) RefreshActivity();
}

// Parents are settled before their children, who read the parent's flag. Where a node's flag does
// not change, nothing below it can change either, so the walk stops there. A node without a parent
// counts as inactive.
void Node::MarkActivity(std::vector<Ref<Component>>& changed) {
    const bool isActiveInTree = _isActive && _parent && _parent->_isActiveInTree;
    if (std::exchange(_isActiveInTree, isActiveInTree) == isActiveInTree) return;
    for (const auto& component : _components) changed.emplace_back(component.get());
    for (const auto& child : _children) child->MarkActivity(changed);
}

// The whole branch is created before any of it is shown, and all its routines stop before any is hidden.
void Node::RefreshActivity() {
    std::vector<Ref<Component>> changed;
    MarkActivity(changed);
    // Callbacks may switch nodes again, so each turn asks for the node's present state, not the
    // one that was marked. `_isCreated` is set before the call, which keeps OnCreated to one run.
    for (const Ref<Component>& component : changed) {
        if (!component->_node->_isActiveInTree) {
            component->StopAllRoutines();
        } else if (!std::exchange(component->_isCreated, true)) {
            Scheduler::Call(*component, &Component::OnCreated);
        }
    }
    for (const Ref<Component>& component : changed) component->Refresh();
}

void Node::Destroy() {
    World::Current()._doomedNodes.emplace_back(this);
}

void Node::KeepAcrossScenes() {
    SetParentInPlace(World::Current()._keptScene.Get());
}

Node& Node::Child(int index) const {
    return *_children.at(index);
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        // The first child with the name decides: if the rest of the path is not below it, a later
        // child of the same name is not tried.
        if (child->_name != path.substr(0, slash)) continue;
        return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Node& Node::AddChild(std::string name) {
    return Adopt(std::make_unique<Node>(std::move(name)));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *_children.emplace_back(std::move(child));
    adopted._parent = this;
    adopted.RefreshActivity();
    return adopted;
}

// Needs a parent. The activity flags stay as they were until Adopt refreshes them, so a move
// between two active parents hides and shows nothing.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

void Node::SetParent(Node* parent) {
    if (!parent) parent = &World::Current().ActiveScene();
    // Checked before anything moves, so a throw leaves the tree as it was. The walk starts at
    // `parent` itself, which also refuses a node as its own parent.
    for (const Node* above = parent; above; above = above->_parent) {
        if (above == this) throw std::logic_error("cannot put " + Path() + " below itself");
    }
    parent->Adopt(Detach());
}

// Keeps the position, rotation and scale seen in the world. Under a parent of scale 2, a node of
// scale 1 that moves to a parent of scale 4 gets scale 0.5. A new parent squeezed to zero on an
// axis leaves the scale alone, as nothing could make up for it.
void Node::SetParentInPlace(Node* parent) {
    const auto lengthsOf = [](const Affine& t) { return Vec2(Distance({}, t.xAxis), Distance({}, t.yAxis)); };
    const auto rotationOf = [](const Node* node) {
        float degrees = 0;
        for (; node; node = node->_parent) degrees += node->_rotation;
        return degrees;
    };
    const Vec2 position = WorldPosition();
    const Vec2 oldScale = lengthsOf(_parent->WorldTransform());
    const float oldRotation = rotationOf(_parent);

    // `parent` may be null, meaning the active scene, so what follows reads `_parent` instead.
    SetParent(parent);
    const Vec2 newScale = lengthsOf(_parent->WorldTransform());
    if (newScale.x > 0 && newScale.y > 0) _scale *= oldScale / newScale;
    _rotation += oldRotation - rotationOf(_parent);
    SetWorldPosition(position);
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    // From the back: that is where nodes come and go.
    int index = _parent->ChildCount() - 1;
    while (_parent->_children[index].get() != this) --index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    const auto first = _parent->_children.begin();
    const auto from = first + SiblingIndex();
    const auto to = first + std::clamp(index, 0, _parent->ChildCount() - 1);
    // Shifts those in between by one and keeps their order. In A B C D, moving A to 2 gives B C A
    // D, and moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(_parent->ChildCount() - 1);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // Must come before Refresh, which asks the node whether it is active and may run OnCreated and
    // OnShown at once.
    attached._node = this;
    attached.Refresh();
    return attached;
}

Vec2 Node::WorldPosition() const {
    return _parent ? _parent->WorldTransform().Point(LocalPosition()) : LocalPosition();
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->WorldTransform().Inverse().Point(position) : position);
}

Affine Node::WorldTransform() const {
    return _parent ? _parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
}

Vec2 Node::Size() const {
    if (_anchorMin == _anchorMax || !_parent) return _sizeDelta;
    // With anchors apart, the delta is added to the stretched span: a parent of 200 by 100,
    // anchors (0, 0) to (1, 0.5) and a delta of (-20, 10) give 180 by 60. SetSize solves the same
    // sum for the delta.
    return _parent->Size() * (_anchorMax - _anchorMin) + _sizeDelta;
}

void Node::SetSize(Vec2 size) {
    _sizeDelta = _parent ? size - _parent->Size() * (_anchorMax - _anchorMin) : size;
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    // `min` counts from the lower anchor and `max` from the upper one. Offsets (10, 5) and (-10,
    // -5) make the node 20 narrower and 10 lower than its anchors' span.
    _sizeDelta = max - min;
    _anchoredPosition = min + _sizeDelta * _pivot;
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size * _pivot, size};
}

Vec2 Node::AnchorPoint() const {
    if (!_parent) return {};
    // Measured from the parent's pivot: with that at (0.5, 0.5) and both anchors at (1, 1), a
    // parent of 200 by 100 gives (100, 50). A zero fraction spares the walk up for the parent's
    // size.
    const Vec2 fraction = _anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot;
    return fraction == Vec2() ? fraction : _parent->Size() * fraction;
}

}  // namespace gh
