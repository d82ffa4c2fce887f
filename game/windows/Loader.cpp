#include "game/windows/Loader.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/platform/Device.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "engine/ui/UiTweens.hpp"
#include "game/save/DataSaver.hpp"
#include "game/foundation/SceneOrder.hpp"
#include "game/config/SceneSettings.hpp"

namespace skyfang {
namespace {

sf::GameObject& BuildLoader(sf::Scene& scene, sf::Transform* parent) {
    sf::Canvas& canvas = sf::CreateCanvas(scene, Loader::TemplateName, 900);
    sf::GameObject& root = canvas.gameObject();
    if (parent) root.transform().SetParent(parent);
    sf::Image& cover = sf::CreateImage(root.transform(), "LoadingScreen", {}, {}, sf::Color::Rgba8(18, 24, 52));
    cover.gameObject().GetComponent<sf::RectTransform>()->Stretch();
    sf::Transform& c = cover.transform();
    sf::CreateImage(c, "Glow", {0, 90}, {520, 200}, sf::Color::Rgba8(60, 80, 160, 120));
    sf::Text& title = sf::CreateText(c, "Title", "Sky Fang Clash", {0, 110}, {900, 110}, 72, sf::Color::Rgba8(255, 196, 64));
    title.bold = true;
    title.outlineColor = sf::Color::Rgba8(90, 30, 10);
    sf::CreateText(c, "Subtitle", "Merge. Fly. Devour.", {0, 30}, {900, 50}, 28, sf::Color::Rgba8(200, 210, 255));
    sf::CreateImage(c, "BarBack", {0, -170}, {620, 40}, sf::Color::Rgba8(8, 10, 24));
    sf::Image& bar = sf::CreateImage(c, "LoadingImage", {0, -170}, {600, 26}, sf::Color::Rgba8(255, 140, 40));
    bar.type = sf::Image::Type::Filled;
    bar.fillMethod = sf::Image::FillMethod::Horizontal;
    bar.fillOrigin = sf::Image::Origin::Left;
    bar.fillAmount = 0;
    sf::Text& loading = sf::CreateText(c, "LoadingText", "Loading...", {0, -225}, {600, 40}, 26, sf::Color::Rgba8(220, 225, 255));
    loading.gameObject().AddComponent<sf::Localize>().SetTerm("Loading");
    Loader& loader = root.AddComponent<Loader>();
    loader.loadingScreen = &cover.gameObject();
    loader.loadingImage = &bar;
    return root;
}

}  // namespace

void Loader::RegisterTemplate(sf::Engine& engine) { engine.templates().Register(TemplateName, BuildLoader); }

int Loader::NextMapRow(const SceneSettings& settings, int rankLevel, int& numberOfScene) {
    const auto& list = settings.SceneList;
    const int open = static_cast<int>(std::count_if(list.begin(), list.end(),
                                                    [&](const SceneStruct& s) { return s.Rank <= rankLevel; }));
    // A negative index from a hand-edited save would read before the list.
    numberOfScene = numberOfScene < 0 || numberOfScene >= open - 1 ? 0 : numberOfScene + 1;
    return numberOfScene;
}

float Loader::SmoothFill(float fill, float deltaTime) {
    const float d = std::clamp(deltaTime, 0.0f, 1.0f);
    const float s = 3 * d * d - 2 * d * d * d;
    return fill + (1 - fill) * s;
}

// The loading screen belongs to the game's own scenes after the consent; engine-only
// scenes such as the sandbox are left uncovered.
bool Loader::CoversScene(int buildIndex) {
    return buildIndex != SceneOrder::Consent && !SceneOrder::NameOf(buildIndex).empty();
}

Loader* Loader::Of(sf::Engine& engine) {
    Loader* l = engine.Get<Loader>();
    return l && !l->Destroyed() ? l : nullptr;
}

void Loader::OnCreate() {
    engine().services().Add<Loader>(this);
    sceneSettings = &engine().resources().Load<SceneSettings>(SceneSettings::Resource);
    if (auto* store = DataSaver::Instance(engine())) gameSettings = &store->Saver.SettingsData;
    sceneLoaded = engine().scenes().SceneLoaded.Subscribe([this](sf::Scene& s) { OnSceneLoaded(s); });
    // Made at start-up, before any scene exists, it waits for the first scene instead.
    const int active = engine().scenes().ActiveBuildIndex();
    if (CoversScene(active)) StartScreen();
    // The first animation keeps its length; later ones take the low-memory one.
    if (auto* device = engine().Get<sf::Device>(); device && device->IsLowMemory()) duration = durationOnLowSystemMemory;
}

void Loader::OnStart() {
    if (auto* store = DataSaver::Instance(engine())) star = &store->Saver.Star;
}

void Loader::OnDestroy() {
    engine().services().Remove<Loader>(this);
    sceneLoaded.Reset();
}

void Loader::OnSceneLoaded(sf::Scene& scene) {
    if (loadingMap) {
        // The map is in: the bar runs on to full from where it is, from the frame the map
        // was built, as it does for a map started directly (so a replay of the match,
        // which starts the map directly, counts the same frames to the match's start).
        loadingMap = false;
        if (loadingImage) FillToFull();
        return;
    }
    if (!CoversScene(scene.BuildIndex())) {
        StopFill();
        if (loadingScreen) loadingScreen->SetActive(false);
        return;
    }
    StartScreen();
}

void Loader::StartScreen() {
    if (!loadingScreen || !loadingImage) return;
    loadingScreen->SetActive(true);
    loadingImage->fillAmount = 0;
    FillToFull();
}

void Loader::StopFill() {
    if (auto* tweens = engine().Get<sf::Tweens>(); tweens && loadingImage)
        tweens->Kill(static_cast<const sf::Component*>(loadingImage.Get()));
}

void Loader::FillToFull() {
    StopFill();
    sf::Handle<Loader> self(this);
    sf::DoFillAmount(*loadingImage, 1.0f, duration).OnComplete([self] {
        if (!self) return;
        if (self->loadingScreen) self->loadingScreen->SetActive(false);
        self->Loaded.Raise();
    });
}

void Loader::LoadScene() {
    if (!gameSettings) {
        sf::Log::Error("loader: no save store; the arena cannot be loaded");
        return;
    }
    // A second press while a map is on its way would count and rotate twice.
    if (loadingMap) return;
    gameSettings->LevelCount = sf::SaturatingAdd(gameSettings->LevelCount, 1);
    StartRoutine(LoadNextMap());
}

void Loader::LoadScene(const std::string& name) { engine().scenes().LoadScene(name); }

sf::Routine Loader::LoadNextMap() {
    if (!loadingImage || !loadingScreen) co_return;
    StopFill();
    loadingScreen->SetActive(true);
    loadingImage->fillAmount = 0;
    const int rank = star ? star->CurrentLevel : 0;
    const int row = NextMapRow(*sceneSettings, rank, gameSettings->NumberOfScene);
    auto op = engine().scenes().LoadSceneAsync(sceneSettings->SceneList[static_cast<size_t>(row)].NumberScene);
    if (!op) {
        loadingScreen->SetActive(false);
        co_return;
    }
    loadingMap = true;
    while (loadingMap && !op->isDone) {
        if (loadingImage) loadingImage->fillAmount = SmoothFill(loadingImage->fillAmount, engine().time().deltaTime);
        co_await sf::NextFrame();
    }
    // A load that ended without its scene (replaced by another) leaves the bar to that one.
    loadingMap = false;
}

}  // namespace skyfang
