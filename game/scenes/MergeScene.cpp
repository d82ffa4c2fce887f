/*
 * Builds the hangar scene from code: camera, floor, cells, showcase, controllers, interface and,
 * when autoplay is on, the built-in player. BuildMergeScene drives it: small builders create the
 * objects, and their results are stored in fields of the merge and shop controllers, which also
 * point at each other. Other parts find each other by type through the engine once they exist, so
 * the order of the calls matters. Interface builders come after the controllers they fill, lookups
 * after the builders whose objects they seek, and the autoplay features last.
 */
#include "game/scenes/MergeScene.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "game/autoplay/AutoplaySwitch.hpp"
#include "game/autoplay/HangarAutoplay.hpp"
#include "game/foundation/AudioManager.hpp"
#include "game/config/CellsSettings.hpp"
#include "game/windows/HangarWindows.hpp"
#include "game/windows/Loader.hpp"
#include "game/windows/WindowStack.hpp"
#include "game/frontend/DevPanel.hpp"
#include "game/frontend/TutorialSteps.hpp"
#include "game/hangar/BookOfDragons.hpp"
#include "game/hangar/CellsController.hpp"
#include "game/hangar/EvolutionController.hpp"
#include "game/hangar/FieldCursor.hpp"
#include "game/hangar/MiniShop.hpp"
#include "game/hangar/OfflineEarningsController.hpp"
#include "game/hangar/SpeedUpController.hpp"
#include "game/hangar/Trash.hpp"
#include "game/rewards/ChestController.hpp"
#include "game/rewards/DiamondController.hpp"
#include "game/rewards/GiftController.hpp"
#include "game/rewards/RateUs.hpp"
#include "game/rewards/RewardController.hpp"
#include "game/rewards/SpinController.hpp"
#include "game/rewards/SpinResult.hpp"
#include "game/scenes/SceneAudio.hpp"
#include "game/rewards/Tasks.hpp"
#include "game/hangar/Merge.hpp"
#include "game/hangar/MergeController.hpp"
#include "game/hangar/ShopController.hpp"
#include "game/services/Ads.hpp"
#include "game/scenes/EconomyUi.hpp"
#include "game/scenes/FrontendUi.hpp"
#include "game/scenes/MergeShopWindows.hpp"
#include "game/scenes/MergeTemplates.hpp"
#include "game/scenes/TutorialUi.hpp"
#include "game/scenes/RetentionUi.hpp"

namespace skyfang {
namespace {

// Where the showcase stands: right of the widest field.
constexpr sf::Vec3 ShowcaseAt{9.7f, 0, -0.8f};

void PlaceCamera(sf::Scene& scene) {
    auto& obj = scene.CreateObject("Main Camera");
    obj.tag = "MainCamera";
    auto& cam = obj.AddComponent<sf::Camera>();
    cam.fieldOfView = 40;
    cam.backgroundColor = sf::Color::Rgba8(28, 38, 64);
    obj.transform().SetEulerAngles({58, 0, 0});
    obj.transform().SetPosition({2.6f, 15.6f, -11.6f});
}

// Two flat rectangles that must not fight for the same depth: the floor lies at y -0.02 with order
// -4, the field's border at -0.01 with order -3. The showcase continues the sequence with -2 and
// -1, so a new ground layer has to take its place in both height and order.
void BuildFloor(sf::Scene& scene) {
    auto& floor = scene.CreateObject("Floor");
    floor.transform().SetPosition({2.2f, -0.02f, 0.2f});
    auto& shape = floor.AddComponent<sf::ShapeRenderer>();
    shape.shape = sf::ShapeRenderer::Shape::Rectangle;
    shape.rectSize = {40, 24};
    shape.color = sf::Color::Rgba8(52, 70, 104);
    shape.sortingOrder = -4;
    auto& field = scene.CreateObject("FieldBorder");
    field.transform().SetPosition({0, -0.01f, 0});
    auto& border = field.AddComponent<sf::ShapeRenderer>();
    border.shape = sf::ShapeRenderer::Shape::Rectangle;
    border.rectSize = {13.6f, 9.0f};
    border.color = sf::Color::Rgba8(36, 50, 80);
    border.sortingOrder = -3;
}

// The scene's cells stand at the widest layout's places; the layout moves the open ones.
CellsController& BuildCells(sf::Scene& scene) {
    auto& engine = scene.engine();
    auto& controller = scene.CreateObject("CellsController").AddComponent<CellsController>();
    const auto& settings = engine.resources().Load<CellsSettings>(CellsSettings::Resource);
    // Without layouts the controller is still returned, with no cells, so the rest of the scene
    // can be built around it.
    if (settings.NumberOfCells.empty()) return controller;
    // The last layout is taken as the widest without comparing, so the settings must list layouts
    // in growing order; a larger one earlier in the list would get too few cells.
    const auto& widest = settings.NumberOfCells.back();
    auto& holder = scene.CreateObject("Cells");
    for (int i = 0; i < widest.CellsCount; ++i) {
        // A cell with no listed place stands at the origin. With CellsCount 12 and 10 places,
        // cells 10 and 11 both start there.
        const sf::Vec3 at = i < static_cast<int>(widest.Postions.size()) ? widest.Postions[static_cast<size_t>(i)]
                                                                          : sf::Vec3{};
        // A cell whose template can't be instantiated is skipped, so later cells move down one
        // index in Cells and the count falls below CellsCount.
        if (auto* cell = engine.Instantiate(HangarCellTemplate, at, sf::Quat::Identity(), &holder.transform()))
            controller.Cells.emplace_back(cell);
    }
    return controller;
}

// Returns the Model child and not the showcase root. The root carries the tag, the layer and the
// collider, while the controller gets the child; code that needs the root goes through the model's
// parent, as BuildShopWindows does, so the two must stay parent and child.
sf::GameObject& BuildShowcase(sf::Scene& scene) {
    auto& showcase = scene.CreateObject("Showcase");
    showcase.tag = "Player";
    showcase.layer = Merge::ColliderLayer(scene.engine());
    showcase.transform().SetPosition(ShowcaseAt);
    // The trigger box is 3.2 wide and deep, twice the disc's radius of 1.6, so it covers the
    // pedestal's top but not the outer ring.
    auto& box = showcase.AddComponent<sf::BoxCollider>();
    box.size = {3.2f, 2, 3.2f};
    box.isTrigger = true;
    auto& pedestal = scene.CreateObject("Pedestal", &showcase.transform());
    auto& ring = pedestal.AddComponent<sf::ShapeRenderer>();
    ring.shape = sf::ShapeRenderer::Shape::Circle;
    // The ring has radius 1.9 and lies one order below the disc of 1.6, which leaves a translucent
    // rim 0.3 wide around the pedestal.
    ring.radius = 1.9f;
    ring.color = sf::Color::Rgba8(255, 214, 64, 90);
    ring.sortingOrder = -2;
    auto& top = scene.CreateObject("PedestalTop", &showcase.transform());
    auto& disc = top.AddComponent<sf::ShapeRenderer>();
    disc.shape = sf::ShapeRenderer::Shape::Circle;
    disc.radius = 1.6f;
    disc.color = sf::Color::Rgba8(70, 92, 140);
    disc.sortingOrder = -1;
    auto& model = scene.CreateObject("Model", &showcase.transform());
    model.transform().localScale = {1.05f, 1.05f, 1.05f};
    return model;
}

sf::ParticleSystem& BuildPanelEffect(sf::Scene& scene) {
    auto& obj = scene.CreateObject("PsUnlockedPanel");
    obj.transform().SetPosition({2.3f, 0.5f, 0.8f});
    auto& ps = obj.AddComponent<sf::ParticleSystem>();
    ps.main.playOnAwake = false;
    ps.main.loop = false;
    ps.main.duration = 1.5f;
    ps.main.startLifetime = 1.6f;
    ps.main.startSpeed = 6;
    ps.main.startSize = 0.3f;
    ps.main.startColor = sf::Color::Rgba8(255, 220, 90);
    ps.main.endColor = sf::Color::Rgba8(255, 120, 200, 0);
    ps.main.gravity = 3;
    ps.burstCount = 90;
    ps.rateOverTime = 30;
    ps.shapeRadius = 1;
    ps.coneAngle = 80;
    return ps;
}

// The links between the parts the builders above made in different rooms.
void WireHangarLinks(sf::Scene& scene) {
    sf::Engine& e = scene.engine();
    // The panel may be missing, in which case the book and the wheel simply get a null pointer
    // here.
    DevPanel* dev = e.FindObjectOfType<DevPanel>(true);
    for (auto* book : e.FindObjectsOfType<BookOfDragons>(true)) book->devSwitches = dev;
    for (auto* wheel : e.FindObjectsOfType<SpinController>(true)) wheel->devSwitches = dev;
    // One handle to the note is shared by the four kinds of controller below, so they all speak
    // through the same note.
    sf::Handle<InfoNote> note(e.FindObjectOfType<InfoNote>(true));
    for (auto* c : e.FindObjectsOfType<OfflineEarningsController>(true)) c->note = note;
    for (auto* c : e.FindObjectsOfType<SpeedUpController>(true)) c->note = note;
    for (auto* c : e.FindObjectsOfType<EvolutionController>(true)) c->note = note;
    for (auto* c : e.FindObjectsOfType<MiniShop>(true)) c->note = note;
    for (auto* result : e.FindObjectsOfType<SpinResult>(true)) {
        result->earnings = e.FindObjectOfType<OfflineEarningsController>(true);
        result->speedUp = e.FindObjectOfType<SpeedUpController>(true);
    }
}

// The features the built-in player reads, made by the builders above.
HangarFeatures HangarFeaturesOf(sf::Scene& scene, MergeController& controller, ShopController& shop) {
    // Each feature is looked up by type and stored unchecked; one that was not built stays empty,
    // and the reader of this struct has to allow for that. Call it after all the builders, since a
    // lookup made too early leaves its feature empty for good.
    sf::Engine& e = scene.engine();
    HangarFeatures f;
    f.merge = controller;
    f.shop = shop;
    f.tasks = e.FindObjectOfType<Tasks>(true);
    f.gifts = e.FindObjectOfType<GiftController>(true);
    f.wheel = e.FindObjectOfType<SpinController>(true);
    f.speedUp = e.FindObjectOfType<SpeedUpController>(true);
    f.diamonds = e.FindObjectOfType<DiamondController>(true);
    f.offline = e.FindObjectOfType<OfflineEarningsController>(true);
    f.book = e.FindObjectOfType<BookOfDragons>(true);
    f.miniShop = e.FindObjectOfType<MiniShop>(true);
    f.chest = e.FindObjectOfType<ChestController>(true);
    f.evolution = e.FindObjectOfType<EvolutionController>(true);
    f.rateUs = e.FindObjectOfType<RateUs>(true);
    f.noMoney = e.FindObjectOfType<RewardController>(true);
    f.tutorial = e.FindObjectOfType<TutorialSteps>(true);
    return f;
}

// Clips are given by name. Merging has six to choose from, unlocking and ranking one each, held in
// lists so that more can be added without touching the fields.
void AddMusic(sf::Scene& scene) {
    auto& audio = scene.CreateObject("AudioManager").AddComponent<AudioManager>();
    audio.MusicClip = "MusicHangar";
    audio.MergeSoundsClips = {"Merge1", "Merge2", "Merge3", "Merge4", "Merge5", "Merge6"};
    audio.UnlockSoundsClips = {"StingerLevel"};
    audio.RankSoundsClips = {"StingerRank"};
}

// The field by keys and gamepad, over the cells, the trash and the showcase.
void BuildFieldCursor(sf::Scene& scene, CellsController& cells, sf::GameObject* showcase) {
    auto& cursor = scene.CreateObject("FieldCursor").AddComponent<FieldCursor>();
    cursor.cells = cells;
    cursor.showcase = showcase;
    // The trash is made by BuildMergeUi, so this builder has to run after it; earlier, the cursor
    // would have no trash to reach.
    cursor.trash = scene.engine().FindObjectOfType<Trash>(true);
    cursor.controller = scene.engine().FindObjectOfType<MergeController>(true);
}

}  // namespace

void BuildMergeScene(sf::Scene& scene) {
    sf::Engine& engine = scene.engine();
    PlaceCamera(scene);
    BuildFloor(scene);
    AddMusic(scene);
    // The cells first: their set-up runs before the controller restores dragons on them.
    CellsController& cells = BuildCells(scene);
    auto& controller = scene.CreateObject("MergeController").AddComponent<MergeController>();
    auto& shop = scene.CreateObject("ShopController").AddComponent<ShopController>();
    controller.cells = cells;
    controller.shop = shop;
    // Must be set before BuildMergeUi, whose shop windows read the model's parent to make the
    // showcase answer taps. With no model yet, that step would be skipped silently.
    controller.model = BuildShowcase(scene);
    controller.psUnlockedPanel = BuildPanelEffect(scene);
    shop.mergeController = controller;
    // The window queue first among the interface: windows offer themselves from their set-up on.
    WindowStack::Of(engine).queue = &scene.CreateObject("HangarWindows").AddComponent<HangarWindows>();
    BuildMergeUi(scene, controller, shop);
    BuildFieldCursor(scene, cells, controller.model.Get());
    // Looked up rather than returned, as BuildTrash hands nothing back; it exists only from
    // BuildMergeUi on.
    controller.trash = engine.FindObjectOfType<Trash>(true);
    BuildRetentionUi(scene, controller, shop);
    BuildHangarFrontend(scene);
    BuildEconomyUi(scene, controller);
    BuildHangarTutorial(scene, controller, shop);
    // The wiring calls search the whole scene and connect what they find, so a window built after
    // them would stay unconnected.
    WireInfoNote(scene);
    WireHangarLinks(scene);
    WireSceneAudio(scene);
    if (AutoplaySwitch::On(engine)) {
        auto& autoplay = scene.CreateObject("HangarAutoplay").AddComponent<HangarAutoplay>();
        // The features are filled in right after the component is added, once everything they
        // refer to has been made and wired.
        autoplay.features = HangarFeaturesOf(scene, controller, shop);
        autoplay.loader = Loader::Of(engine);
        autoplay.ads = Ads::Of(engine);
    }
    sf::Log::Info("hangar built: {} cells", cells.SceneCellCount());
}

}  // namespace skyfang
