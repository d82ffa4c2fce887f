/*
 * Drives the frame and the life of each component, from registration through its hooks to the
 * freeing of its memory. Step advances the clock, then runs starts, fixed steps, updates,
 * routines, late updates and rendering, and leaves destruction to the end of the frame. Register
 * fills the flat lists that the hook loops walk by raw pointer. Destroyed things are therefore
 * only marked dead and parked in a graveyard until Compact has dropped those pointers. The flags
 * on each component keep hooks paired and stop them from running twice when hooks call back into
 * the engine.
 */
#include "engine/core/Engine.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/Log.hpp"
#include "engine/core/Subsystem.hpp"

namespace sf {

// The later initialisers read the config member, because cfg has been moved from by then. An empty
// assetsDir falls back to a search for the root, and an empty dataDir skips loading preferences.
Engine::Engine(EngineConfig cfg)
    : config(std::move(cfg)), rng(config.seed),
      resourceStore(config.assetsDir.empty() ? Resources::FindRoot() : config.assetsDir) {
    clock.fixedDeltaTime = config.fixedDeltaTime;
    clock.maximumDeltaTime = config.maximumDeltaTime;
    if (!config.dataDir.empty()) {
        preferences = Prefs(config.dataDir / "prefs.json");
        preferences.Load();
    }
}

Engine::~Engine() {
    // Objects die with their scenes; their OnDestroy hooks run while the engine is whole.
    sceneManager.UnloadAll();
    subsystems.clear();
}

GameObject* Engine::Instantiate(const std::string& name, Transform* parent) {
    // A parent decides the scene, so a child never ends up in a different scene from its parent;
    // the active scene serves only parentless objects.
    return templateTable.Instantiate(name, parent ? parent->gameObject().scene() : ActiveScene(), parent);
}

GameObject* Engine::Instantiate(const std::string& name, Vec3 position, Quat rotation, Transform* parent) {
    return templateTable.Instantiate(name, parent ? parent->gameObject().scene() : ActiveScene(), position, rotation,
                                     parent);
}

void Engine::AddSubsystem(Subsystem* s) { subsystems.push_back(s); }
void Engine::RemoveSubsystem(Subsystem* s) { std::erase(subsystems, s); }

void Engine::Register(Component& c) {
    live.push_back(&c);
    if (c.hookBits & hooks::Update) updaters.push_back(&c);
    if (c.hookBits & hooks::AfterUpdate) afterUpdaters.push_back(&c);
    if (c.hookBits & hooks::PhysicsStep) physicsSteppers.push_back(&c);
    ++liveVersion;
    // With no type lists yet there is nothing to index: ListFor scans live when it makes a list,
    // so c is found then.
    if (!typeLists.empty()) Index(c);
}

Engine::TypeList& Engine::ListFor(std::type_index type, void* (*cast)(Component*)) const {
    if (auto it = typeIndex.find(type); it != typeIndex.end()) return *it->second;
    // Each list is held by unique_ptr, so the pointers kept in typeIndex and memberships survive
    // growth of typeLists.
    auto& list = *typeLists.emplace_back(std::make_unique<TypeList>(TypeList{cast, {}}));
    typeIndex.emplace(type, &list);
    for (Component* c : live)
        if (void* t = cast(c)) list.items.emplace_back(c, t);
    return list;
}

void Engine::Index(Component& c) const {
    // The casts run once per concrete type and list; later components of that type
    // reuse the offsets found.
    Membership& m = memberships[std::type_index(typeid(c))];
    // checked counts the lists this concrete type has been tested against. If it is 1 and there
    // are three lists, only the second and third are cast now. The byte offset can be reused
    // because it is the same in every object of one concrete type.
    for (; m.checked < typeLists.size(); ++m.checked) {
        TypeList* list = typeLists[m.checked].get();
        if (void* t = list->cast(&c))
            m.lists.emplace_back(list, static_cast<char*>(t) - reinterpret_cast<char*>(&c));
    }
    for (auto& [list, offset] : m.lists) list->items.emplace_back(&c, reinterpret_cast<char*>(&c) + offset);
}

// Brings a component as far as its object's state allows: OnCreate once, then OnEnable, then a
// place in the start queue. Inside a construction it only queues, so hooks wait until the whole
// object tree is built. Each flag is set before its hook, so a nested activation does not repeat
// it.
void Engine::Activate(Component& c) {
    if (c.destroyPending) return;
    if (constructionDepth > 0) {
        constructionQueue.push_back(&c);
        return;
    }
    if (!c.owner->ActiveInHierarchy()) return;
    // A waiting component may be startable now.
    if (c.inStartQueue) startsSettled = false;
    if (!c.created) {
        c.created = true;
        c.OnCreate();
    }
    // Everything is tested again because OnCreate may have disabled, deactivated or destroyed the
    // component.
    if (c.enabled && !c.enabledCalled && c.owner->ActiveInHierarchy() && !c.destroyPending) {
        c.enabledCalled = true;
        c.OnEnable();
        if (!c.started && !c.inStartQueue) {
            c.inStartQueue = true;
            startQueue.push_back(&c);
            startsSettled = false;
        }
    }
}

// OnDisable runs only to match an earlier OnEnable, so calling this on an inactive component is
// harmless. Clearing the flag first keeps a nested call from running the hook twice.
void Engine::Deactivate(Component& c) {
    if (c.hasRoutines) scheduler.StopAll(&c);
    if (c.enabledCalled) {
        c.enabledCalled = false;
        c.OnDisable();
    }
}

void Engine::EndConstruction() {
    // Constructions nest, and only the outermost one releases the queued components.
    if (--constructionDepth > 0) return;
    // Hooks may build more objects: take the queue as it grows.
    for (size_t i = 0; i < constructionQueue.size(); ++i) {
        Component* c = constructionQueue[i];
        if (c->life->alive) Activate(*c);
    }
    constructionQueue.clear();
}

void Engine::RunStarts() {
    // A queue that holds only components waiting to be enabled stays as it is until one
    // of them is activated or another joins: a pass over it would change nothing.
    if (startsSettled) return;
    // OnStart may activate further components, which start in the next pass. The limit stops an
    // endless chain from hanging the frame; what is left over waits for the next call.
    for (int pass = 0; pass < 8 && !startQueue.empty(); ++pass) {
        auto queue = std::move(startQueue);
        startQueue.clear();
        for (Component* c : queue) {
            c->inStartQueue = false;
            if (!c->life->alive || c->started || c->destroyPending) continue;
            // Still disabled or inactive, so it goes back in the queue and its OnStart is kept for
            // later.
            if (!c->IsActiveAndEnabled()) { c->inStartQueue = true; startQueue.push_back(c); continue; }
            c->started = true;
            c->OnStart();
        }
        // Components that stay disabled wait in the queue; do not spin on them.
        if (std::all_of(startQueue.begin(), startQueue.end(), [](Component* c) { return !c->IsActiveAndEnabled(); })) {
            startsSettled = true;
            break;
        }
    }
    if (startQueue.empty()) startsSettled = true;
}

template <class Fn>
void Engine::CallEach(const std::vector<Component*>& list, Fn&& hook) {
    // Index loop over the length at the start: hooks may add components (to the end)
    // but never remove any before the end of the frame.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c->started && c->enabledCalled && !c->destroyPending) hook(*c);
    }
}

void Engine::Step(float dt) {
    if (quitDone) return;
    if (!(dt >= 0)) dt = 0;  // NaN or negative from a broken clock
    // The cap bounds how many fixed steps one long stall can cause. Unscaled time is capped as
    // well.
    dt = std::min(dt, clock.maximumDeltaTime);
    ++clock.frameCount;
    clock.unscaledDeltaTime = dt;
    clock.deltaTime = dt * clock.timeScale;
    clock.unscaledTime += dt;
    clock.time += clock.deltaTime;

    ForSubsystems([&](Subsystem& s) { s.BeginFrame(*this); });
    RunStarts();

    accumulator += clock.deltaTime;
    const float fixedDt = clock.fixedDeltaTime;
    float frameDelta = clock.deltaTime;
    // Leftover time carries into the next frame: with a step of 0.02 and a frame of 0.05, two
    // steps run and 0.01 remains. The small slack lets a step through when rounding leaves the sum
    // just short.
    while (accumulator >= fixedDt - 1e-7) {
        accumulator -= fixedDt;
        clock.fixedTime += fixedDt;
        clock.inFixedStep = true;
        // PhysicsStep hooks that read deltaTime see the fixed step; the frame's own value is put
        // back after each step.
        clock.deltaTime = fixedDt;
        CallEach(physicsSteppers, [](Component& c) { c.PhysicsStep(); });
        ForSubsystems([&](Subsystem& s) { s.FixedStep(*this, fixedDt); });
        clock.inFixedStep = false;
        clock.deltaTime = frameDelta;
    }
    // Components activated during the fixed steps get OnStart here, in time for this frame's
    // Update.
    RunStarts();

    CallEach(updaters, [](Component& c) { c.Update(); });
    ForSubsystems([&](Subsystem& s) { s.Update(*this, clock.deltaTime); });
    scheduler.ResumeFrame();
    CallEach(afterUpdaters, [](Component& c) { c.AfterUpdate(); });
    ForSubsystems([&](Subsystem& s) { s.AfterUpdate(*this); });
    ForSubsystems([&](Subsystem& s) { s.Render(*this); });

    scheduler.ResumeEndOfFrame();
    // Due times use scaled time, so a timeScale of 0 holds them back. This runs before
    // FlushDestroys so that due objects go this frame. After an erase the next entry sits at i,
    // hence no increment.
    for (size_t i = 0; i < delayed.size();) {
        if (clock.time + TimeEpsilon >= delayed[i].at) {
            if (auto* o = delayed[i].obj.Get()) Destroy(*o);
            delayed.erase(delayed.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    FlushDestroys();
    sceneManager.EndOfFrame();
    ForSubsystems([&](Subsystem& s) { s.EndFrame(*this); });
    if (quitRequested) Quit();
}

void Engine::Destroy(GameObject& obj, float delay) {
    if (obj.destroyPending) return;
    if (delay > 0) {
        // The object is not marked yet, so an immediate Destroy can still overtake the delayed
        // one.
        delayed.push_back({clock.time + delay, Handle<GameObject>(obj)});
        return;
    }
    obj.destroyPending = true;
    destroyQueue.emplace_back(obj);
}

void Engine::Destroy(Component& c) {
    if (c.destroyPending) return;
    // destroyPending stays clear until the flush, so the component keeps receiving its hooks for
    // the rest of the frame.
    componentDestroyQueue.emplace_back(c);
}

void Engine::FlushDestroys() {
    // Destroy hooks may destroy more: loop until nothing is queued.
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        // The queues are moved out first, so hooks can append to the members without disturbing
        // the loops.
        auto comps = std::move(componentDestroyQueue);
        componentDestroyQueue.clear();
        for (auto& h : comps)
            if (auto* c = h.Get()) DestroyComponentNow(*c);
        auto objs = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& h : objs)
            if (auto* o = h.Get()) DestroyNow(*o);
    }
    if (dirty) Compact();
}

void Engine::DestroyComponentNow(Component& c) {
    // Set before any hook runs, so Activate refuses the component if OnDisable tries to bring it
    // back.
    c.destroyPending = true;
    Deactivate(c);
    if (c.created) c.OnDestroy();
    c.life->alive = false;
    GameObject& owner = *c.owner;
    dirty = true;
    // Keep the memory until Compact() has dropped it from the live list.
    auto it = std::find_if(owner.components.begin(), owner.components.end(),
                           [&](auto& p) { return p.get() == &c; });
    if (it != owner.components.end()) {
        graveyard.push_back(std::move(*it));
        owner.components.erase(it);
    }
}

void Engine::DestroyNow(GameObject& obj) {
    // Children first, so a parent's OnDestroy still sees a whole hierarchy above it.
    std::vector<GameObject*> tree{&obj};
    // Lists parents before children, so the reverse walks below go from the leaves up: for R with
    // child A and grandchild B, the hooks run B, A, R. The whole tree is disabled before the first
    // OnDestroy.
    for (size_t i = 0; i < tree.size(); ++i)
        for (auto* ch : tree[i]->transform().Children()) tree.push_back(&ch->gameObject());
    for (auto* g : tree) g->destroyPending = true;
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        for (auto& c : (*it)->components) {
            c->destroyPending = true;
            Deactivate(*c);
        }
    }
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        for (size_t i = 0; i < (*it)->components.size(); ++i) {
            Component& c = *(*it)->components[i];
            if (c.created) c.OnDestroy();
            c.life->alive = false;
        }
        (*it)->life->alive = false;
    }
    Transform& t = obj.transform();
    // Only the root can have a parent that survives, and that parent must not keep a pointer to a
    // freed transform.
    if (t.parent) {
        auto& s = t.parent->children;
        s.erase(std::find(s.begin(), s.end(), &t));
        t.parent = nullptr;
    }
    for (auto* g : tree) {
        g->transform().children.clear();
        g->transform().parent = nullptr;
        graveyardObjects.push_back(g->scene().Take(*g));
    }
    dirty = true;
}

void Engine::ClearScene(Scene& scene) {
    // Destroy hooks may create objects in the dying scene (an effect, a replacement):
    // those go in the next pass. A scene that keeps refilling itself is cut off.
    constexpr int MaxPasses = 16;
    // Destroying the roots takes their descendants along, and flushing at once shows whether the
    // hooks added anything.
    for (int pass = 0; pass < MaxPasses && !scene.Objects().empty(); ++pass) {
        for (GameObject* root : scene.Roots()) Destroy(*root);
        FlushDestroys();
    }
    if (scene.Objects().empty()) return;
    Log::Error("scene '{}': destroy hooks kept creating objects; {} dropped without their hooks", scene.Name(),
               scene.Objects().size());
    Abandon(scene);
}

// Empties a scene without calling OnDisable or OnDestroy, so nothing can refill it meanwhile.
// Routines are still stopped.
void Engine::Abandon(Scene& scene) {
    scene.Compact();
    for (auto& obj : scene.objects) {
        for (auto& c : obj->components) {
            c->destroyPending = true;
            if (c->hasRoutines) scheduler.StopAll(c.get());
            c->life->alive = false;
        }
        obj->destroyPending = true;
        obj->life->alive = false;
        obj->transform().children.clear();
        obj->transform().parent = nullptr;
    }
    for (auto& obj : scene.objects) graveyardObjects.push_back(std::move(obj));
    scene.objects.clear();
    dirty = true;
    Compact();
}

// Every raw pointer to a dead component must leave the lists before the graveyards are cleared,
// because the test itself reads the component's life token.
void Engine::Compact() {
    const auto dead = [](Component* c) { return !c->life->alive; };
    std::erase_if(live, dead);
    std::erase_if(updaters, dead);
    std::erase_if(afterUpdaters, dead);
    std::erase_if(physicsSteppers, dead);
    for (auto& list : typeLists) std::erase_if(list->items, [](auto& item) { return !item.first->life->alive; });
    ++liveVersion;
    std::erase_if(startQueue, [](Component* c) { return !c->life->alive; });
    std::erase_if(constructionQueue, [](Component* c) { return !c->life->alive; });
    graveyard.clear();
    graveyardObjects.clear();
    dirty = false;
}

namespace {
// Pause and quit are where the game saves: one failing hook must not keep the others
// (and the stores) from running.
template <class Fn>
void Guarded(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("{}: {}", what, e.what());
    }
}
}  // namespace

void Engine::SetAppPaused(bool value) {
    if (paused == value) return;
    paused = value;
    // The count is taken once, so components added by these hooks are not called in this round.
    const size_t n = live.size();
    for (size_t i = 0; i < n; ++i)
        if (live[i]->created && !live[i]->destroyPending) Guarded("OnAppPause", [&] { live[i]->OnAppPause(value); });
    ForSubsystems([&](Subsystem& s) { Guarded("app pause", [&] { s.AppPause(*this, value); }); });
    // Saved last, so preferences changed by the hooks above are included.
    if (value) SavePreferences();
}

void Engine::SavePreferences() {
    std::string why;
    const bool written = preferences.Save(why);
    storeHealth.Report("preferences", written, why);
}

void Engine::Quit() {
    if (quitDone) return;
    // Set before the hooks, so a hook that calls Quit returns at once and later Steps do nothing.
    quitDone = true;
    quitRequested = true;
    const size_t n = live.size();
    for (size_t i = 0; i < n; ++i)
        if (live[i]->created && !live[i]->destroyPending) Guarded("OnQuit", [&] { live[i]->OnQuit(); });
    ForSubsystems([&](Subsystem& s) { Guarded("quit", [&] { s.Quit(*this); }); });
    SavePreferences();
    Log::Info("engine: quit after {} frames, {:.2f} s", clock.frameCount, clock.time);
}

}  // namespace sf
