#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace gh {

// One object of a scene: a named place in the tree, a rectangle, and components. Its parent owns it.
// Make one with World::CreateNode, AddChild or Template::Instantiate.
class Node final : public Object {
public:
    explicit Node(std::string name);
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    // The render layer, 0 to 31, by which cameras choose what they draw.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer & 31; }
    void SetLayerRecursively(int layer);
    // The names from the top of its scene down to it, joined by '/'.
    std::string Path() const;

    // --- Life

    bool IsActive() const { return _isActive; }
    bool IsActiveInTree() const { return _isActiveInTree; }
    void SetActive(bool isActive);
    // Takes effect at the end of the frame.
    void Destroy();
    // Moves it out of its scene, so that scene loads leave it alone.
    void KeepAcrossScenes();

    // --- Tree

    // For the top nodes of a scene, the scene's own root.
    Node* Parent() const { return _parent; }
    std::span<const std::unique_ptr<Node>> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    // Throws when there is no such child.
    Node& Child(int index) const;
    // By names joined with '/', each a direct child of the one before; null when there is none.
    Node* Find(std::string_view path) const;
    Node& AddChild(std::string name);
    // Makes it the last child and keeps its local values. Null is the top of the active scene.
    void SetParent(Node* parent);
    // Likewise, but it stays where it is in the world.
    void SetParentInPlace(Node* parent);
    // Later siblings are drawn above earlier ones in a canvas. The index is held to the range.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // --- Components

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    // The first of that type, or none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }
    // On this node or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }
    // On this node and below it, inactive nodes included, in tree order.
    template <class T>
    std::vector<Ref<T>> GetAllInTree() const {
        std::vector<Ref<T>> all;
        Collect(all);
        return all;
    }
    // Whether one of them passes `test`, found without making a list: for what is asked every frame. The
    // test must leave the tree as it is.
    template <class T, class Test>
    bool AnyInTree(const Test& test) const {
        for (const auto& component : _components) {
            if (const auto* found = dynamic_cast<const T*>(component.get()); found && test(*found))
                return true;
        }
        for (const auto& child : _children) {
            if (child->AnyInTree<T>(test)) return true;
        }
        return false;
    }

    // --- Place. The node's origin is its rectangle's pivot.

    Vec2 LocalPosition() const { return AnchorPoint() + _anchoredPosition; }
    void SetLocalPosition(Vec2 position) { _anchoredPosition = position - AnchorPoint(); }
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale) { _scale = scale; }
    void SetScale(float scale) { _scale = {scale, scale}; }
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }
    Affine LocalTransform() const { return Affine::Of(LocalPosition(), _rotation, _scale); }
    Affine WorldTransform() const;

    // --- Rectangle. Anchors are fractions of the parent's rectangle; the pivot is one of its own.

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { _anchoredPosition = position; }
    // The size beyond the span of the anchors: the whole size when they coincide.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size) { _sizeDelta = size; }
    Vec2 Size() const;
    void SetSize(Vec2 size);
    // Places the two corners relative to the two anchors.
    void SetOffsets(Vec2 min, Vec2 max);
    Rect LocalRect() const;

private:
    friend class Component;
    friend class World;
    friend class Template;
    friend class TemplateBuilder;

    template <class T>
    void Collect(std::vector<Ref<T>>& all) const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
        }
        for (const auto& child : _children) child->Collect(all);
    }

    Component& Attach(std::unique_ptr<Component> component);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void MarkActivity(std::vector<Ref<Component>>& changed);
    Vec2 AnchorPoint() const;

    std::string _name;
    std::string _tag;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec2 _anchoredPosition{};
    Vec2 _scale{1, 1};
    Vec2 _sizeDelta{};
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    float _rotation = 0;
    int _layer = 0;
    bool _isActive = true;
    bool _isActiveInTree = false;
};

}  // namespace gh
