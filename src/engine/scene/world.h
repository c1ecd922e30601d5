#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/random.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace gh {

class Scheduler;

struct WorldOptions {
    // Searched in order. Empty: just the baked resources that belong to this program.
    std::vector<std::filesystem::path> resourceFolders;
    // Stepped: a set clock, and tasks and requests that end at frame boundaries. Live: real time.
    bool isStepped = true;
    std::uint64_t seed = 1;
    // The Unix time at which a stepped run begins.
    std::int64_t clock = 1'800'000'000;
    Vec2 screenSize{720, 1280};
};

// One run of the game: its scenes, its time and all run-wide state. There is one at a time.
class World final : public Object {
public:
    static constexpr float kSteppedFrame = 1.0f / 60;
    static constexpr float kLongestFrame = 0.1f;

    explicit World(WorldOptions options = {});
    ~World() override;
    static World& Current();

    const WorldOptions& Options() const { return _options; }
    bool IsStepped() const { return _options.isStepped; }

    // --- Frames

    // Runs one frame; `draw` is called at the point where the frame is to be drawn.
    void Step(float seconds = kSteppedFrame, const std::function<void()>& draw = {});
    void StepFrames(int count);
    // Runs in the "answers" step of the next frame to reach it. Any thread may post.
    void Post(std::function<void()> answer);
    Signal<> OnInput;    // first in every frame
    Signal<> OnAnswers;  // next: services deliver their answers here
    Signal<bool> OnFocus;
    // Tells OnFocus and then every shown component, when it is a change.
    void SetFocus(bool hasFocus);
    bool HasFocus() const { return _hasFocus; }
    void Quit() { _isQuitting = true; }
    bool IsQuitting() const { return _isQuitting; }

    // --- Time and chance

    std::int64_t Frame() const { return _frame; }
    // Scaled seconds: of this frame, and since the run began.
    float DeltaTime() const { return _unscaledDeltaTime * timeScale; }
    double Time() const { return _time; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    // Seconds since the run began, pauses in the background included.
    double RealTime() const;
    // The device's clock, in Unix seconds. Any thread may read it.
    double DeviceTime() const;
    // Moves RealTime and DeviceTime ahead, as a pause in the background does.
    void SkipTime(double seconds);
    // The main thread's generator. Seed any other from it, so that one seed fixes the run.
    Random& Rng() { return _random; }

    float timeScale = 1;
    int targetFrameRate = 60;
    bool keepsScreenOn = false;

    // The part of the window that the game fills, in pixels.
    Vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vec2 size);

    // --- Scenes. The scene X is the template "Scenes/X". Loads take effect at the end of the frame.

    void LoadScene(std::string name);
    void LoadSceneAdditively(std::string name);
    const std::string& SceneName() const;
    // Its children are the scenes' roots: first what is kept across loads, then each loaded scene.
    Node& Root() const { return *_root; }
    Node& ActiveScene() const { return *_activeScene; }
    // At the top of the active scene.
    Node& CreateNode(std::string name);
    // These three see active nodes only, and give the first in tree order.
    Ref<Node> FindNode(std::string_view name) const;
    Ref<Node> FindNodeWithTag(std::string_view tag) const;
    template <class T>
    Ref<T> FindComponent() const {
        const Ref<Node> node = FindFirst([](const Node& n) { return static_cast<bool>(n.Get<T>()); });
        return node ? node->Get<T>() : Ref<T>();
    }

    // --- Run-wide state, by type. It outlives every node, and goes in the reverse order of its making.

    // The one T of this run, default-constructed at first use. Use it in place of any static variable.
    template <class T>
    T& State() {
        if (T* found = FindService<T>()) return *found;
        return Provide<T>(std::make_unique<T>());
    }
    // Installs the implementation of an interface: Provide<Store>(std::make_unique<SandboxStore>()).
    template <class Interface, class T>
    T& Provide(std::unique_ptr<T> service) {
        T& provided = *service;
        SetSlot(SlotOf<Interface>(), std::shared_ptr<Interface>(std::move(service)));
        return provided;
    }
    template <class Interface>
    Interface* FindService() const {
        const std::size_t slot = SlotOf<Interface>();
        return slot < _slots.size() ? static_cast<Interface*>(_slots[slot]) : nullptr;
    }
    // Throws when none was provided.
    template <class Interface>
    Interface& Service() const {
        Interface* found = FindService<Interface>();
        if (!found) ThrowMissingService(typeid(Interface));
        return *found;
    }

private:
    friend class Node;
    friend class Component;
    struct Internals;

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }
    static std::size_t NewSlot();
    [[noreturn]] static void ThrowMissingService(const std::type_info& type);
    void SetSlot(std::size_t slot, std::shared_ptr<void> value);
    Ref<Node> FindFirst(const std::function<bool(const Node&)>& matches) const;
    void DeliverAnswers();
    void DestroyDoomed();
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    void LoadRequestedScenes();

    WorldOptions _options;
    Random _random;
    Vec2 _screenSize;
    std::vector<void*> _slots;
    std::vector<std::shared_ptr<void>> _state;
    std::unique_ptr<Internals> _internals;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<Node> _root;
    Ref<Node> _keptScene;
    Ref<Node> _activeScene;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
    std::int64_t _frame = 0;
    double _time = 0;
    float _unscaledDeltaTime = kSteppedFrame;
    bool _hasFocus = true;
    bool _isQuitting = false;
};

// Short forms of what nearly every component asks of the current world.
float DeltaTime();
// From `low` up to but not including `high`.
int RandomRange(int low, int high);
float RandomRange(float low, float high);

// Calls it, and logs an exception instead of letting it through.
void CallGuarded(const std::function<void()>& call);

}  // namespace gh
