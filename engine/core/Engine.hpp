#pragma once
// The runtime: owns the scenes, the clock, the random source, the preferences, the
// routines and the list of live components, and runs one frame per Step().
//
// Frame order (Step):
//   1. subsystems' BeginFrame (input, window events)
//   2. pending OnStart calls
//   3. fixed steps while the accumulator holds one: components' PhysicsStep,
//      subsystems' FixedStep (the physics world steps and delivers triggers)
//   4. pending OnStart calls (components created by the physics phase)
//   5. components' Update, then subsystems' Update (tweens)
//   6. routines resumed
//   7. components' AfterUpdate, then subsystems' AfterUpdate
//   8. subsystems' Render
//   9. end of frame: end-of-frame routines, delayed and deferred destroys, a due
//      scene switch, subsystems' EndFrame
// Within a phase components are called in creation order.
#include <filesystem>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <memory>
#include <vector>

#include "engine/core/Prefs.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Services.hpp"
#include "engine/core/StoreHealth.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Time.hpp"

namespace sf {

class Component;
class GameObject;
class Subsystem;

struct EngineConfig {
    std::filesystem::path dataDir;     // empty: no prefs file (tests)
    std::filesystem::path assetsDir;   // empty: Resources::FindRoot()
    uint64_t seed = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.1f;
    bool headless = true;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineConfig& Config() const { return config; }
    Time& time() { return clock; }
    const Time& time() const { return clock; }
    Random& random() { return rng; }
    Prefs& prefs() { return preferences; }
    SceneManager& scenes() { return sceneManager; }
    RoutineScheduler& routines() { return scheduler; }
    Services& services() { return registry; }
    Templates& templates() { return templateTable; }
    Resources& resources() { return resourceStore; }
    // Each store reports its writes here; the app's exit status reads it.
    StoreHealth& stores() { return storeHealth; }
    // Shorthands for the active scene.
    Scene& ActiveScene() { return sceneManager.ActiveScene(); }
    GameObject* Instantiate(const std::string& templateName, Transform* parent = nullptr);
    GameObject* Instantiate(const std::string& templateName, Vec3 position, Quat rotation, Transform* parent = nullptr);
    template <class T> T* Get() const { return registry.Get<T>(); }

    void AddSubsystem(Subsystem* s);
    void RemoveSubsystem(Subsystem* s);

    // One frame of dt seconds of real time (clamped to maximumDeltaTime).
    void Step(float dt);

    // Destroy an object (with its children) or a component at the end of the frame,
    // or after delay game seconds.
    void Destroy(GameObject& obj, float delay = 0);
    void Destroy(Component& c);

    // The frame clock and the physics step's remainder: a run that restores what another
    // run had at some frame steps its physics on the same frames from there on (replays).
    struct ClockState {
        Time time;
        double accumulator = 0;
    };
    ClockState GetClockState() const { return {clock, accumulator}; }
    void SetClockState(const ClockState& state) {
        clock = state.time;
        accumulator = state.accumulator;
    }

    // App pause and resume reach every live component and subsystem.
    void SetAppPaused(bool paused);
    bool AppPaused() const { return paused; }
    // Quit at the end of the current frame: every component's OnQuit, subsystems' Quit,
    // preferences written. Quit() does it at once.
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    bool HasQuit() const { return quitDone; }
    void Quit();

    // While a construction scope is open, OnCreate/OnEnable of added components wait
    // until the outermost scope closes, so a whole object tree exists first.
    void BeginConstruction() { ++constructionDepth; }
    void EndConstruction();

    // Every live component, in creation order.
    const std::vector<Component*>& LiveComponents() const { return live; }
    // Changes whenever a component joins or leaves the live list.
    uint64_t LiveVersion() const { return liveVersion; }

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Every live component that is a T (any state), in creation order, with its T*.
    template <class T>
    const std::vector<std::pair<Component*, void*>>& ComponentsOfType() const;

    // Engine internals used by GameObject and SceneManager.
    void Register(Component& c);
    void Activate(Component& c);       // OnCreate if needed, OnEnable if enabled
    void Deactivate(Component& c);     // OnDisable and its routines stopped
    void FlushDestroys();
    // Destroys every object of the scene now, hooks included, also objects that those
    // hooks create in it; leaves the scene empty.
    void ClearScene(Scene& scene);

private:
    // Index loop: a subsystem may add or remove subsystems from its hook.
    template <class Fn>
    void ForSubsystems(Fn&& fn) {
        for (size_t i = 0; i < subsystems.size(); ++i) fn(*subsystems[i]);
    }
    void RunStarts();
    // One phase's hook on every component of list that is started, enabled and active;
    // those added meanwhile wait for the next phase.
    template <class Fn>
    void CallEach(const std::vector<Component*>& list, Fn&& hook);
    void SavePreferences();
    void DestroyNow(GameObject& obj);
    void DestroyComponentNow(Component& c);
    void Abandon(Scene& scene);
    void Compact();

    EngineConfig config;
    Time clock;
    Random rng;
    Prefs preferences;
    StoreHealth storeHealth;
    RoutineScheduler scheduler{clock};
    Services registry;
    Templates templateTable;
    Resources resourceStore;
    std::vector<Subsystem*> subsystems;
    std::vector<Component*> live;
    // The live components whose type has that hook, in creation order.
    std::vector<Component*> updaters, afterUpdaters, physicsSteppers;
    // The type index: for each type asked for by ComponentsOfType, its live components
    // in creation order. Built by one scan the first time a type is asked for, then kept
    // up to date: Register appends, Compact drops the dead.
    struct TypeList {
        void* (*cast)(Component*);  // the T* of a component, null when it is not a T
        std::vector<std::pair<Component*, void*>> items;
    };
    // Per concrete component type: the type lists it belongs to, with the offset from
    // the Component to the T inside it (fixed for one concrete type), for the first
    // `checked` lists of typeLists.
    struct Membership {
        size_t checked = 0;
        std::vector<std::pair<TypeList*, std::ptrdiff_t>> lists;
    };
    TypeList& ListFor(std::type_index type, void* (*cast)(Component*)) const;
    void Index(Component& c) const;
    mutable std::unordered_map<std::type_index, TypeList*> typeIndex;
    mutable std::vector<std::unique_ptr<TypeList>> typeLists;
    mutable std::unordered_map<std::type_index, Membership> memberships;
    uint64_t liveVersion = 0;  // bumped whenever live gains or loses a component
    std::vector<Component*> startQueue;
    bool startsSettled = true;  // startQueue holds only components that wait to be enabled
    std::vector<Component*> constructionQueue;
    std::vector<Handle<GameObject>> destroyQueue;
    std::vector<Handle<Component>> componentDestroyQueue;
    struct Delayed { double at; Handle<GameObject> obj; };
    std::vector<Delayed> delayed;
    std::vector<std::unique_ptr<Component>> graveyard;
    std::vector<std::unique_ptr<GameObject>> graveyardObjects;
    double accumulator = 0;
    int constructionDepth = 0;
    bool dirty = false;
    bool paused = false;
    bool quitRequested = false;
    bool quitDone = false;
    SceneManager sceneManager{*this};  // last: its scenes die before the lists above
};

}  // namespace sf

#include "engine/core/Component.hpp"
#include "engine/core/Scene.hpp"

namespace sf {

template <class T>
const std::vector<std::pair<Component*, void*>>& Engine::ComponentsOfType() const {
    // A hash lookup: the list is kept up to date as components come and go, so finds
    // cost the same in scenes of thousands of components.
    return ListFor(std::type_index(typeid(T)), [](Component* c) -> void* { return dynamic_cast<T*>(c); }).items;
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    for (auto& [c, t] : ComponentsOfType<T>())
        if (!c->Destroyed() && (includeInactive || c->gameObject().ActiveInHierarchy())) return static_cast<T*>(t);
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& [c, t] : ComponentsOfType<T>())
        if (!c->Destroyed() && (includeInactive || c->gameObject().ActiveInHierarchy())) out.push_back(static_cast<T*>(t));
    return out;
}

}  // namespace sf
