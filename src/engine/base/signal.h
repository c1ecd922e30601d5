#pragma once

#include <functional>
#include <vector>

#include "engine/base/ref.h"

namespace gh {

// An event with any number of listeners, called in the order of joining. A destroyed one drops out.
template <class... Args>
class Signal {
public:
    void Add(const Object* listener, std::function<void(Args...)> callback) {
        std::erase_if(_slots, [](const Slot& slot) { return !slot.listener; });
        _slots.push_back({listener, std::move(callback)});
    }
    // Every callback of that listener.
    void Remove(const Object* listener) {
        std::erase_if(_slots, [&](const Slot& slot) { return slot.listener == listener; });
    }
    void Clear() { _slots.clear(); }
    bool IsEmpty() const { return _slots.empty(); }

    // Calls those who were listening when it began, so a listener may join or leave meanwhile.
    void operator()(Args... args) const {
        for (const Slot& slot : std::vector(_slots)) {
            if (slot.listener) slot.callback(args...);
        }
    }

private:
    struct Slot {
        Ref<const Object> listener;
        std::function<void(Args...)> callback;
    };
    std::vector<Slot> _slots;
};

}  // namespace gh
