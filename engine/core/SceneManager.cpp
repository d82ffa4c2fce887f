/*
 * Keeps a table of scene builders and swaps the active scene for a new one at the end of a frame.
 * A load call looks up its entry and files a copy in the single pending slot. EndOfFrame takes it
 * out when due, has Switch clear the old scene and build the next, then marks the waiting
 * operations done. Switch leaves the persistent scene alone, so object trees moved there outlive
 * it.
 */
#include "engine/core/SceneManager.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Subsystem.hpp"

namespace sf {

SceneManager::SceneManager(Engine& e)
    : engine(e), active(std::make_unique<Scene>(e, "", -1)), persistent(std::make_unique<Scene>(e, "DontDestroyOnLoad", -1)) {}

// Defaulted here because the header only forward-declares Scene, and unique_ptr needs the full
// type to delete it.
SceneManager::~SceneManager() = default;

void SceneManager::Register(SceneInfo info) {
    // Either key is enough to match: registering "b" with index 1 over "a" with index 1 replaces
    // "a" in place.
    for (auto& s : table)
        if (s.name == info.name || s.buildIndex == info.buildIndex) {
            s = std::move(info);
            return;
        }
    table.push_back(std::move(info));
}

// The result points into table, so a later Register may invalidate it; Request therefore copies
// the entry.
const SceneInfo* SceneManager::Find(std::string_view name) const {
    for (auto& s : table)
        if (s.name == name) return &s;
    return nullptr;
}

const SceneInfo* SceneManager::Find(int index) const {
    for (auto& s : table)
        if (s.buildIndex == index) return &s;
    return nullptr;
}

int SceneManager::ActiveBuildIndex() const { return active->BuildIndex(); }

std::shared_ptr<AsyncOperation> SceneManager::Request(const SceneInfo* info, bool async) {
    if (!info) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    // A later request replaces an earlier one that has not happened yet; whoever waits
    // on the earlier one is released when the replacing load is done, not before.
    std::vector<std::shared_ptr<AsyncOperation>> superseded;
    if (pending) {
        // The list carries over: if B replaces A and C then replaces B, C's request holds A and B.
        superseded = std::move(pending->superseded);
        superseded.push_back(pending->op);
    }
    pending = Pending{*info, op, async ? engine.time().frameCount : 0, async, std::move(superseded)};
    if (async) op->progress = 0.1f;
    return op;
}

bool SceneManager::LoadScene(std::string_view name) {
    auto* info = Find(name);
    if (!info) Log::Error("scene '{}' is not registered", name);
    return Request(info, false) != nullptr;
}
bool SceneManager::LoadScene(int index) {
    auto* info = Find(index);
    if (!info) Log::Error("scene with build index {} is not registered", index);
    return Request(info, false) != nullptr;
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto* info = Find(name);
    if (!info) Log::Error("scene '{}' is not registered", name);
    return Request(info, true);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    auto* info = Find(index);
    if (!info) Log::Error("scene with build index {} is not registered", index);
    return Request(info, true);
}

void SceneManager::DontDestroyOnLoad(GameObject& obj) {
    GameObject& root = obj.transform().Root()->gameObject();
    if (&root.scene() == persistent.get()) return;
    std::vector<GameObject*> tree{&root};
    // Walked by index because push_back may reallocate the vector while it grows. The whole tree
    // is gathered before any object changes owner.
    for (size_t i = 0; i < tree.size(); ++i)
        for (auto* c : tree[i]->transform().Children()) tree.push_back(&c->gameObject());
    for (auto* g : tree) persistent->Put(g->scene().Take(*g));
}

void SceneManager::EndOfFrame() {
    if (!pending) return;
    Pending& p = *pending;
    if (p.async && p.requestFrame >= engine.time().frameCount) return;  // never in the frame it starts
    // The request stays pending at 0.9 and is looked at again on each call until activation is
    // allowed.
    if (p.async && !p.op->allowSceneActivation) {
        p.op->progress = 0.9f;
        return;
    }
    // The slot is emptied before Switch runs, so a load requested by a handler or builder is kept
    // for a later EndOfFrame.
    Pending done = std::move(p);
    pending.reset();
    Switch(done.info);
    done.superseded.push_back(done.op);
    for (auto& op : done.superseded) {
        op->progress = 1.0f;
        op->isDone = true;
    }
}

void SceneManager::Switch(const SceneInfo& info) {
    SceneUnloading.Raise(*active);
    engine.ClearScene(*active);
#ifdef __GLIBC__
    // The old scene's heap goes back to the system: otherwise the allocator keeps it, and
    // the hangar after a match stays as large as the match was.
    malloc_trim(0);
#endif
    auto next = std::make_unique<Scene>(engine, info.name, info.buildIndex);
    // This destroys the old Scene object itself; until here ActiveScene still returned it, also
    // during ClearScene.
    active = std::move(next);
    Log::Info("scene: loading '{}' (build index {})", info.name, info.buildIndex);
    SceneBuilding.Raise(*active);
    engine.BeginConstruction();
    try {
        if (info.build) info.build(*active);
    } catch (...) {
        // Closes the construction scope before the exception travels on, so Begin and End stay
        // paired.
        engine.EndConstruction();
        throw;
    }
    engine.EndConstruction();
    SceneLoaded.Raise(*active);
}

void SceneManager::UnloadAll() {
    pending.reset();
    // Persistent objects' destroy hooks may still create objects in the active scene.
    engine.ClearScene(*active);
    engine.ClearScene(*persistent);
    engine.ClearScene(*active);
}

}  // namespace sf
