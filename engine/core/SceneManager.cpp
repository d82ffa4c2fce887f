#include "engine/core/SceneManager.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Subsystem.hpp"

namespace sf {

SceneManager::SceneManager(Engine& e)
    : engine(e), active(std::make_unique<Scene>(e, "", -1)), persistent(std::make_unique<Scene>(e, "DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(SceneInfo info) {
    for (auto& s : table)
        if (s.name == info.name || s.buildIndex == info.buildIndex) {
            s = std::move(info);
            return;
        }
    table.push_back(std::move(info));
}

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
    // A later request replaces an earlier one that has not happened yet.
    if (pending && pending->op) pending->op->isDone = true;
    pending = Pending{info, op, async ? engine.time().frameCount : 0};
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
    for (size_t i = 0; i < tree.size(); ++i)
        for (auto* c : tree[i]->transform().Children()) tree.push_back(&c->gameObject());
    for (auto* g : tree) persistent->Put(g->scene().Take(*g));
}

void SceneManager::EndOfFrame() {
    if (!pending) return;
    Pending& p = *pending;
    if (p.op && p.requestFrame >= engine.time().frameCount) return;  // async: never in the frame it starts
    if (p.op && !p.op->allowSceneActivation) {
        p.op->progress = 0.9f;
        return;
    }
    const SceneInfo* info = p.info;
    auto op = p.op;
    pending.reset();
    Switch(*info);
    if (op) {
        op->progress = 1.0f;
        op->isDone = true;
    }
}

void SceneManager::Switch(const SceneInfo& info) {
    SceneUnloading.Raise(*active);
    // Subsystems are told through the engine's list; copy to tolerate changes.
    for (auto& o : active->Objects())
        if (!o->transform().Parent()) engine.Destroy(*o);
    engine.FlushDestroys();
    auto next = std::make_unique<Scene>(engine, info.name, info.buildIndex);
    active = std::move(next);
    Log::Info("scene: loading '{}' (build index {})", info.name, info.buildIndex);
    engine.BeginConstruction();
    try {
        if (info.build) info.build(*active);
    } catch (...) {
        engine.EndConstruction();
        throw;
    }
    engine.EndConstruction();
    SceneLoaded.Raise(*active);
}

void SceneManager::UnloadAll() {
    for (Scene* s : {active.get(), persistent.get()})
        for (auto& o : s->Objects())
            if (!o->transform().Parent()) engine.Destroy(*o);
    engine.FlushDestroys();
}

}  // namespace sf
