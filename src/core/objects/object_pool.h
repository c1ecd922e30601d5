#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/draw/list/pictures_ahead.h"
#include "engine/scene/world.h"
#include "engine/template/template.h"

namespace gh {

// Keeps the instances of one template for reuse, without limit. T is a component with an Init().
// Instances can be made ahead of need (Warm) as spares, which wait in a hidden holder, and their pictures
// made ready at every size. A spare stands in only where the pool would otherwise make a new instance, and is
// shown there as a new one would be, so a warmed pool hands out the same objects in the same order and plays
// the same game.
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
        if (!object) object = TakeSpareOrCreate();
        // Where the holder stands among its siblings decides the order of drawing, so a pool warmed before
        // its first use takes the place that it would have taken had it been made then.
        if (!std::exchange(_isUsed, true) && _spareHolder) _parent->SetAsLastSibling();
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

    // Makes spares until at least `count` objects wait, idle or spare, for later GetObjects, and has the
    // renderer make their pictures.
    void Warm(int count) {
        const auto waiting = [&] { return static_cast<int>(_objectPoolQ.size() + _spares.size()); };
        if (waiting() < count) {
            if (!_spareHolder) {
                _spareHolder = &_parent->AddChild("Spares");
                _spareHolder->SetActive(false);
            }
            while (waiting() < count) _spares.push_back(CreateObject(*_spareHolder));
        }
        // Those of an earlier stage may have been freed since. The instances of a template mostly show the
        // same.
        const auto isWaiting = [](const Ref<T>& object) { return static_cast<bool>(object); };
        for (const std::deque<Ref<T>>* queue : {&_spares, &_objectPoolQ}) {
            const auto one = std::ranges::find_if(*queue, isWaiting);
            if (one == queue->end()) continue;
            PicturesAhead::Instance().AddTree((*one)->GetNode());
            break;
        }
    }

    bool IsIdle(const T& object) const { return _idle.contains(&object); }
    int SpareCount() const { return static_cast<int>(_spares.size()); }
    const std::deque<Ref<T>>& ObjectPoolQ() const { return _objectPoolQ; }
    // One entry for each hand-out, returned since or not. Only the pool's owner empties it.
    std::vector<Ref<T>>& RunningObject() { return _runningObject; }

private:
    Ref<T> TakeSpareOrCreate() {
        while (!_spares.empty()) {
            Ref<T> spare = _spares.front();
            _spares.pop_front();
            if (!spare) continue;
            spare->GetNode().SetParent(_parent.Get());
            return spare;
        }
        return CreateObject(*_parent);
    }

    Ref<T> CreateObject(Node& parent) {
        Node& node = _template.Instantiate(&parent);
        if (Ref<T> object = node.Get<T>()) return object;
        node.Destroy();
        throw std::logic_error("the template " + _template.Name() + " lacks the component of its pool");
    }

    Ref<Node> _parent;
    Ref<Node> _spareHolder;
    std::deque<Ref<T>> _objectPoolQ;
    std::deque<Ref<T>> _spares;
    std::unordered_set<const T*> _idle;
    Template _template;
    std::vector<Ref<T>> _runningObject;
    bool _isUsed = false;
};

}  // namespace gh
