#include "app/Runtime.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Subsystem.hpp"
#include "engine/nav/NavWorld.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/foundation/ConfigAssets.hpp"
#include "game/foundation/DataManager.hpp"
#include "game/foundation/Loader.hpp"
#include "game/scenes/ArenaTemplates.hpp"

namespace skyfang {

Runtime::Runtime(sf::Engine& e, const Options& o) : engine(e), options(o) {
    // Each room adds its subsystem here, in frame order.
    rooms.push_back(std::make_unique<sf::PhysicsWorld>(engine));
    rooms.push_back(std::make_unique<sf::NavWorld>(engine));
    rooms.push_back(std::make_unique<sf::Tweens>(engine));
    // Pointer routing right after the rooms it reads (input, drawing, physics).
    rooms.push_back(std::make_unique<sf::EventSystem>(engine));
    rooms.push_back(std::make_unique<sf::Localization>(engine));
    for (auto& r : rooms) engine.AddSubsystem(r.get());
    // The game's configuration (a bad asset stops start-up here), then the objects that
    // live across every scene.
    ConfigAssets::LoadAll(engine.resources());
    Loader::RegisterTemplate(engine);
    DataManager::Bootstrap(engine);
    // The arena's dragons, edible objects and effects, by name.
    RegisterArenaTemplates(engine);
}

Runtime::~Runtime() {
    for (auto& r : rooms) engine.RemoveSubsystem(r.get());
}

void Runtime::AfterFrame() {}

}  // namespace skyfang
