/*
 * Runs the game frame by frame and owns its node tree and run-wide state. Step fixes the order of
 * a frame: input, answers, steps, routines, late steps, drawing, and only then the destruction of
 * doomed objects and the scene loads asked for meanwhile. Putting these off keeps nodes in place
 * while the frame's code still uses them. Other threads reach in through Post, whose answers wait
 * behind a mutex, and through the clocks, whose sums are atomic.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>

#include "engine/base/log.h"
#include "engine/scene/scheduler.h"
#include "engine/template/template.h"

namespace gh {
namespace {

World* currentWorld = nullptr;

// Counts from the clock's epoch: 1970 for system_clock, but unspecified for steady_clock, whose
// values are of use only as differences.
template <class Clock>
double SecondsOf() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// Goes depth first, a parent before its children. An inactive node hides its whole subtree from
// the search, and `node` itself is not tested.
Node* FindBelow(const Node& node, const std::function<bool(const Node&)>& matches) {
    for (const auto& child : node.Children()) {
        if (!child->IsActiveInTree()) continue;
        if (matches(*child)) return child.get();
        if (Node* found = FindBelow(*child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

struct World::Internals {
    std::mutex answersMutex;
    std::vector<std::function<void()>> answers;
    std::optional<std::string> nextScene;
    std::vector<std::string> addedScenes;
    double startedAt = SecondsOf<std::chrono::steady_clock>();
    // Atomic because DeviceTime, which adds them up, may be called from any thread.
    std::atomic<double> steppedTime = 0;
    std::atomic<double> skippedTime = 0;
};

World::World(WorldOptions options)
    : _options(std::move(options)),
      _random(_options.seed),
      _screenSize(_options.screenSize),
      _internals(std::make_unique<Internals>()),
      _scheduler(std::make_unique<Scheduler>()),
      _root(std::make_unique<Node>("World")) {
    // Thrown before currentWorld is touched, so the world that exists stays current.
    if (currentWorld) throw std::logic_error("there is a world already");
    currentWorld = this;
    // The root has no parent to take its activity from, so it is marked by hand before it gets
    // children.
    _root->_isActiveInTree = true;
    // Must stay the first child: LoadRequestedScenes destroys from the back until only this one is
    // left.
    _keptScene = &_root->AddChild("Kept");
    _activeScene = &_root->AddChild("");
}

World::~World() {
    // Routines go first, as their locals may refer to nodes or state. currentWorld is cleared
    // last, so that destructors can still call Current().
    _scheduler->StopAllRoutines();
    while (_root->ChildCount() > 0) _root->_children.back()->Detach();
    _internals->answers.clear();
    while (!_state.empty()) {
        // Held until the end of the pass, when its slot is already null: while its destructor
        // runs, FindService no longer finds it, but still finds what was made before it.
        const std::shared_ptr<void> last = std::move(_state.back());
        _state.pop_back();
        std::replace(_slots.begin(), _slots.end(), last.get(), static_cast<void*>(nullptr));
    }
    currentWorld = nullptr;
}

World& World::Current() {
    if (!currentWorld) throw std::logic_error("there is no world");
    return *currentWorld;
}

void World::Step(float seconds, const std::function<void()>& draw) {
    ++_frame;
    // After a hitch of 0.5 seconds with a timeScale of 2, the frame counts as 0.1 unscaled seconds
    // and _time moves by 0.2.
    _unscaledDeltaTime = std::clamp(seconds, 0.0f, kLongestFrame);
    _time += DeltaTime();
    _internals->steppedTime = _internals->steppedTime + _unscaledDeltaTime;

    CallGuarded([this] { OnInput(); });
    // Comes before RunStarted, so a component that an answer shows is started and stepped in this
    // same frame.
    DeliverAnswers();
    _scheduler->RunStarted();
    _scheduler->RunSteps();
    _scheduler->RunDueRoutines(_frame, _time);
    // What the steps and routines have just shown must be laid out and posed before it is drawn.
    _scheduler->RunStarted();
    _scheduler->RunLateSteps();
    _scheduler->RunEndOfFrameRoutines();
    if (draw) draw();
    DestroyDoomed();
    LoadRequestedScenes();
}

void World::StepFrames(int count) {
    for (int i = 0; i < count; ++i) Step();
}

void World::Post(std::function<void()> answer) {
    const std::lock_guard lock(_internals->answersMutex);
    _internals->answers.push_back(std::move(answer));
}

void World::DeliverAnswers() {
    std::vector<std::function<void()>> answers;
    {
        const std::lock_guard lock(_internals->answersMutex);
        // The answers run with the lock released, since one that posts again would otherwise block
        // on it. What it posts lands in the emptied list and waits for the next frame.
        answers.swap(_internals->answers);
    }
    CallGuarded([this] { OnAnswers(); });
    for (const auto& answer : answers) CallGuarded(answer);
}

void World::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
    CallGuarded([&] { OnFocus(hasFocus); });
    // The list is complete before the first call, so components added by an OnFocus are not told.
    // IsShown is asked just before each call, which leaves out those that an earlier one hid.
    for (const Ref<Component>& component : _root->GetAllInTree<Component>()) {
        if (component->IsShown()) CallGuarded([&] { component->OnFocus(hasFocus); });
    }
}

double World::RealTime() const {
    const double run = IsStepped() ? _internals->steppedTime.load()
                                   : SecondsOf<std::chrono::steady_clock>() - _internals->startedAt;
    return run + _internals->skippedTime;
}

double World::DeviceTime() const {
    // RealTime already contains the skipped time, so only the live branch adds it. With a clock of
    // 1'800'000'000, 120 default frames lead to about 1'800'000'002.
    if (IsStepped()) return static_cast<double>(_options.clock) + RealTime();
    return SecondsOf<std::chrono::system_clock>() + _internals->skippedTime;
}

void World::SkipTime(double seconds) {
    // Leaves _time alone, so routines that wait for Seconds are not brought forward.
    _internals->skippedTime = _internals->skippedTime + seconds;
}

void World::SetScreenSize(Vec2 size) {
    // Holds each side to at least one pixel: 0 by 500 becomes 1 by 500.
    _screenSize = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
}

void World::LoadScene(std::string name) {
    _internals->nextScene = std::move(name);
    // Drops additions asked for earlier but not later ones: adding A, loading B and then adding C
    // gives B and C.
    _internals->addedScenes.clear();
}

void World::LoadSceneAdditively(std::string name) {
    _internals->addedScenes.push_back(std::move(name));
}

const std::string& World::SceneName() const {
    return _activeScene->Name();
}

Node& World::CreateNode(std::string name) {
    return _activeScene->AddChild(std::move(name));
}

Ref<Node> World::FindFirst(const std::function<bool(const Node&)>& matches) const {
    return FindBelow(*_root, matches);
}

Ref<Node> World::FindNode(std::string_view name) const {
    return FindFirst([&](const Node& node) { return node.Name() == name; });
}

Ref<Node> World::FindNodeWithTag(std::string_view tag) const {
    return FindFirst([&](const Node& node) { return node.Tag() == tag; });
}

void World::DestroyDoomed() {
    // An OnDestroyed may doom more objects. They land in the emptied lists, and the loop goes on
    // until none are left.
    while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            // Null when it went earlier, with its node or through a second entry in the list.
            if (component) DestroyNow(*component);
        }
        for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
            if (node) DestroyNow(*node);
        }
    }
}

void World::DestroyNow(Node& node) {
    node.SetActive(false);
    for (const Ref<Component>& component : node.GetAllInTree<Component>()) {
        // One before it may have rescued this one's node.
        const Node* above = component->_node;
        while (above && above != &node) above = above->_parent;
        if (above && component->_isCreated) Scheduler::Call(*component, &Component::OnDestroyed);
    }
    // In case one of them showed it again.
    node.SetActive(false);
    // The returned owner is dropped at once, which destroys the node and all below it; `node` must
    // not be used after this.
    node.Detach();
}

void World::DestroyNow(Component& component) {
    component.SetEnabled(false);
    if (component._isCreated) Scheduler::Call(component, &Component::OnDestroyed);
    component.SetEnabled(false);
    component.StopAllRoutines();
    component.Expire();
    auto& components = component._node->_components;
    // Looked up only now, because OnDestroyed may have added or removed components and so shifted
    // the places.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Taken out before the erase and destroyed on return, so its destructor sees a list that no
    // longer holds it.
    const std::unique_ptr<Component> doomed = std::move(*place);
    components.erase(place);
}

void World::LoadRequestedScenes() {
    // A scene that cannot be built is logged, and leaves the present one standing.
    const auto build = [](const std::string& name) {
        std::unique_ptr<Node> scene;
        CallGuarded([&] {
            const Template found = Template::Find("Scenes/" + name);
            if (!found) throw std::runtime_error("there is no scene " + name);
            scene = found.Build();
        });
        return scene;
    };

    // Both requests are taken before anything is built or destroyed, so a load asked for during
    // this one waits for the end of the next frame.
    const std::optional<std::string> next = std::exchange(_internals->nextScene, std::nullopt);
    const std::vector<std::string> added = std::exchange(_internals->addedScenes, {});
    if (std::unique_ptr<Node> scene = next ? build(*next) : nullptr) {
        // The active scene goes last, and takes along whatever the others make as they go.
        while (_root->ChildCount() > 1) DestroyNow(*_root->_children.back());
        // Set before the scene joins the tree, so whatever asks for the active scene during Adopt
        // gets the new one.
        _activeScene = scene.get();
        _root->Adopt(std::move(scene));
    }
    // These are added even when the main scene could not be built.
    for (const std::string& name : added) {
        if (std::unique_ptr<Node> scene = build(name)) _root->Adopt(std::move(scene));
    }
}

std::size_t World::NewSlot() {
    // Numbers are given per type for the whole program, not per world, so a later world may leave
    // gaps in its _slots.
    static std::atomic<std::size_t> count;
    return count++;
}

void World::ThrowMissingService(const std::type_info& type) {
    throw std::logic_error("nothing provides " + TypeName(type));
}

void World::SetSlot(std::size_t slot, std::shared_ptr<void> value) {
    // With 2 slots, storing at 5 grows the list to 6 and leaves 2 to 4 null, which FindService
    // reports as not provided.
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    // The slot points to the new object before the old one is destroyed on return. In _state the
    // new one goes to the back: replacing A in [A, B] by C leaves [B, C], so C is the first to go
    // at the end.
    void* replaced = std::exchange(_slots[slot], value.get());
    _state.push_back(std::move(value));
    if (!replaced) return;
    const auto place = std::ranges::find(_state, replaced, &std::shared_ptr<void>::get);
    const std::shared_ptr<void> old = std::move(*place);
    _state.erase(place);
}

float DeltaTime() {
    return World::Current().DeltaTime();
}

int RandomRange(int low, int high) {
    return World::Current().Rng().Range(low, high);
}

float RandomRange(float low, float high) {
    return World::Current().Rng().Range(low, high);
}

void CallGuarded(const std::function<void()>& call) {
    try {
        // An empty function throws std::bad_function_call here, which is logged like any other
        // failure.
        call();
    } catch (const std::exception&) {
        LogFailureOf(nullptr, std::current_exception());
    }
}

}  // namespace gh
