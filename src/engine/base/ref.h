#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace gh {

// Anything that a Ref can point at: nodes, components, and whatever else must be able to go away.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

protected:
    // Makes every Ref read as none before the destructor runs.
    void Expire() { _life.reset(); }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<char> _life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef();

// A weak handle: it reads as none once its target is destroyed. Following an empty one throws; the
// engine logs that and abandons just the step, routine or handler that it happened in.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) _life = static_cast<const Object*>(target)->_life;
    }
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _life.expired() ? nullptr : _target; }
    explicit operator bool() const { return !_life.expired(); }
    T* operator->() const {
        if (_life.expired()) ThrowEmptyRef();
        return _target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !Get(); }

private:
    T* _target = nullptr;
    std::weak_ptr<char> _life;
};

// Wraps a callback so that it does nothing once `receiver` is gone. Give every service one of these.
template <class F>
auto WhileAlive(const Object* receiver, F callback) {
    return [alive = Ref<const Object>(receiver), callback = std::move(callback)](auto&&... args) mutable {
        if (alive) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace gh
