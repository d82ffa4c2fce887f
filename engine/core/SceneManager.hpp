#pragma once
// Scenes are registered once, by name and build index, with a builder that fills a
// fresh Scene. A load (synchronous or asynchronous) happens at the end of a frame:
// the old scene's objects are destroyed (OnDisable, OnDestroy), the new one is built
// inside one construction scope (so every OnCreate of the scene runs after the whole
// scene exists), then SceneLoaded is raised. Objects moved to the persistent scene
// with DontDestroyOnLoad survive loads.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.hpp"
#include "engine/core/Event.hpp"

namespace sf {

class Engine;
class Scene;
class GameObject;

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
    std::function<void(Scene&)> build;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(SceneInfo info);
    const SceneInfo* Find(std::string_view name) const;
    const SceneInfo* Find(int buildIndex) const;
    const std::vector<SceneInfo>& Registered() const { return table; }

    // Loads at the end of this frame. Returns false (and logs) for an unknown scene.
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    // Done at the end of a later frame; null for an unknown scene.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    Scene& ActiveScene() const { return *active; }
    int ActiveBuildIndex() const;
    Scene& PersistentScene() const { return *persistent; }
    void DontDestroyOnLoad(GameObject& root);
    bool LoadPending() const { return pending.has_value(); }

    Event<Scene&> SceneLoaded;
    Event<Scene&> SceneUnloading;
    // Raised with the new, still empty scene after the old one is gone and before its
    // builder runs: whatever the build draws (random numbers, the save) is as it is now.
    Event<Scene&> SceneBuilding;

    // Frame end: performs a due load. Called by the engine.
    void EndOfFrame();
    // Tear down both scenes (engine shutdown).
    void UnloadAll();

private:
    struct Pending {
        SceneInfo info;  // a copy: registering more scenes may move the table
        std::shared_ptr<AsyncOperation> op;
        uint64_t requestFrame;
        bool async;
        std::vector<std::shared_ptr<AsyncOperation>> superseded;  // earlier requests it replaced
    };
    void Switch(const SceneInfo& info);
    std::shared_ptr<AsyncOperation> Request(const SceneInfo* info, bool async);

    Engine& engine;
    std::vector<SceneInfo> table;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::optional<Pending> pending;
};

}  // namespace sf
