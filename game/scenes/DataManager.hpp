#pragma once
// The start-up bootstrap: once per run, before the first scene runs, it creates the
// objects that live across every scene, in this order: "Data" with the save store,
// "TestEditorData" with the developer store, a copy of the "Loader" template and a
// copy of the "Ads" template (each skipped with a log line when not registered).
namespace sf { class Engine; }

namespace skyfang {

class DataManager {
public:
    static void Bootstrap(sf::Engine& engine);
};

}  // namespace skyfang
