#pragma once

#include <string>
#include <typeinfo>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace gh {

// Without its namespace.
std::string SimpleClassName(const std::type_info& type);

// The base of a component that exists once. T is the component's own class.
template <class T>
class Manager : public Component {
public:
    // The one in the loaded scenes, or else a new one on a node named after the class.
    static T& Instance() {
        if (T* found = Find()) return *found;
        T& created = World::Current().CreateNode(SimpleClassName(typeid(T))).template Add<T>();
        Stored() = &created;
        return created;
    }
    // Likewise, but null instead of a new one.
    static T* Find() {
        Ref<T>& stored = Stored();
        if (!stored) stored = World::Current().FindComponent<T>();
        return stored.Get();
    }

protected:
    // For the OnCreated of a manager that outlives scene loads. A later copy is destroyed and told false.
    bool KeepAsOnlyInstance() {
        Ref<T>& stored = Stored();
        if (stored && stored.Get() != this) {
            GetNode().Destroy();
            return false;
        }
        stored = static_cast<T*>(this);
        GetNode().KeepAcrossScenes();
        return true;
    }

    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        DebugLog(SimpleClassName(typeid(T)), format, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void LogError(fmt::format_string<Args...> format, Args&&... args) {
        DebugLogError(SimpleClassName(typeid(T)), format, std::forward<Args>(args)...);
    }

private:
    struct Slot {
        Ref<T> instance;
    };
    static Ref<T>& Stored() { return World::Current().State<Slot>().instance; }
};

}  // namespace gh
