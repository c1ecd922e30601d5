#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/world.h"
#include "engine/template/template.h"

namespace gh {

// Keeps the instances of one template for reuse, without limit. T is a component with an Init().
template <class T>
class ObjectPool {
public:
    // Once, before the first GetObject. A null parent is the top of the active scene.
    void Init(Template source, Node* parent) {
        _template = std::move(source);
        const std::string name = _template.Name() + "ObjectPool";
        _parent = parent ? &parent->AddChild(name) : &World::Current().CreateNode(name);
    }

    // The longest idle object or a new one, after its Init(). Throws when the template has no T.
    Ref<T> GetObject() {
        Ref<T> object;
        while (!object && !_objectPoolQ.empty()) {
            object = _objectPoolQ.front();
            _objectPoolQ.pop_front();
        }
        if (!object) object = CreateObject();
        _idle.erase(object.Get());
        object->Init();
        _runningObject.push_back(object);
        return object;
    }

    // Takes an object back. Giving back an idle one does nothing.
    void Dispose(Ref<T> object) {
        if (!object || !_idle.insert(object.Get()).second) return;
        object->GetNode().SetActive(false);
        if (object->GetNode().Parent() != _parent.Get()) object->GetNode().SetParent(_parent.Get());
        _objectPoolQ.push_back(object);
    }

    bool IsIdle(const T& object) const { return _idle.contains(&object); }
    const std::deque<Ref<T>>& ObjectPoolQ() const { return _objectPoolQ; }
    // One entry for each hand-out, returned since or not. Only the pool's owner empties it.
    std::vector<Ref<T>>& RunningObject() { return _runningObject; }

private:
    Ref<T> CreateObject() {
        Node& node = _template.Instantiate(&*_parent);
        if (Ref<T> object = node.Get<T>()) return object;
        node.Destroy();
        throw std::logic_error("the template " + _template.Name() + " lacks the component of its pool");
    }

    Ref<Node> _parent;
    std::deque<Ref<T>> _objectPoolQ;
    std::unordered_set<const T*> _idle;
    Template _template;
    std::vector<Ref<T>> _runningObject;
};

}  // namespace gh
