#pragma once
// The loading screen. One copy of the "Loader" template lives for the whole run (the
// bootstrap keeps it across scene loads). Whenever a scene other than the consent
// scene starts, the bar fills from 0 to 1 over Duration(), the cover hides and Loaded
// is raised. LoadScene() counts a match and loads the next arena map of the rotation
// allowed by the player's rank, easing the bar towards full while the map loads.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"

namespace sf { class Image; class Scene; struct AsyncOperation; }

namespace skyfang {

struct SceneSettings;
struct GameSettingsData;
struct Star;

class Loader : public sf::Component {
public:
    static constexpr const char* TemplateName = "Loader";
    // Registers the "Loader" template (cover, bar, title) with the engine.
    static void RegisterTemplate(sf::Engine& engine);
    // The run's loading cover (on its persistent object), or null.
    static Loader* Of(sf::Engine& engine);

    sf::Handle<sf::GameObject> loadingScreen;  // the full-screen cover
    sf::Handle<sf::Image> loadingImage;        // the bar; fill runs 0 to 1
    float duration = 2.0f;
    float durationOnLowSystemMemory = 6.0f;    // replaces duration on low-memory devices
    sf::Event<> Loaded;                        // the fill animation completed

    float Duration() const { return duration; }
    // LevelCount + 1, then the next map of the rotation (nothing when the cover or the
    // bar is missing, though the match was counted).
    void LoadScene();
    // Loads the named scene at once, without the loading screen.
    void LoadScene(const std::string& name);

    // The rotation step: the row of SceneList the next match loads, with numberOfScene
    // advanced and wrapped over the rows open at rankLevel.
    static int NextMapRow(const SceneSettings& settings, int rankLevel, int& numberOfScene);
    // fill moved towards 1 by the smooth step of the frame time.
    static float SmoothFill(float fill, float deltaTime);
    static bool CoversScene(int buildIndex);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void StartScreen();
    void FillToFull();
    void StopFill();
    sf::Routine LoadNextMap();
    void OnSceneLoaded(sf::Scene& scene);

    const SceneSettings* sceneSettings = nullptr;
    GameSettingsData* gameSettings = nullptr;
    Star* star = nullptr;
    bool loadingMap = false;
    sf::Subscription sceneLoaded;
};

}  // namespace skyfang
