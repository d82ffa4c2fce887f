#include "game/scenes/DataManager.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "game/save/DataSaver.hpp"
#include "game/windows/ScreenshotToast.hpp"
#include "game/foundation/StoredKeys.hpp"
#include "game/save/StoredLanguage.hpp"
#include "game/save/TestForEditorSaver.hpp"

namespace skyfang {
namespace {

void KeepTemplateCopy(sf::Engine& engine, const char* name) {
    if (!engine.templates().Has(name)) {
        sf::Log::Warn("start-up: no \"{}\" template registered; running without it", name);
        return;
    }
    if (sf::GameObject* copy = engine.Instantiate(name)) engine.scenes().DontDestroyOnLoad(*copy);
}

}  // namespace

void DataManager::Bootstrap(sf::Engine& engine) {
    // Once per run: a second store would load the save again over the live tree.
    if (engine.FindObjectOfType<DataSaver>(true)) return;
    auto& data = engine.ActiveScene().CreateObject("Data");
    engine.scenes().DontDestroyOnLoad(data);
    data.AddComponent<DataSaver>();
    // The player's own choice of language wins over the system locale from the first scene.
    StoredLanguage::Apply(engine);
    StoredKeys::Apply(engine);
    data.AddComponent<ScreenshotToast>();
    auto& test = engine.ActiveScene().CreateObject("TestEditorData");
    engine.scenes().DontDestroyOnLoad(test);
    test.AddComponent<TestForEditorSaver>();
    KeepTemplateCopy(engine, "Loader");
    KeepTemplateCopy(engine, "Ads");
}

}  // namespace skyfang
