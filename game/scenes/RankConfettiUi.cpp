// The star total and the rank-up confetti on the arena's star panel: a burst far below
// the map, filmed by a camera of its own that sees only its layer, shown on the panel.
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/results/RankController.hpp"
#include "game/scenes/ArenaResultsUi.hpp"

namespace skyfang {
namespace {

constexpr int ConfettiLayer = 30;
constexpr sf::Vec3 ConfettiAt{0, -500, 0};

}  // namespace

void BuildRankConfetti(sf::Scene& scene, sf::Transform& starCard) {
    auto& rank = scene.CreateObject("RankController").AddComponent<RankController>();
    auto& film = sf::CreateImage(starCard, "ConfettiImg", {0, 40}, {560, 380}, sf::Color(1, 1, 1, 0));
    film.raycastTarget = false;
    film.transform().SetAsFirstSibling();  // under the panel's texts
    auto& stars = sf::CreateText(starCard, "RankStarText", "0", {230, 185}, {130, 40}, 24);
    stars.raycastTarget = false;
    auto& camObj = scene.CreateObject("ConfettiCamera", &rank.transform());
    auto& cam = camObj.AddComponent<sf::Camera>();
    cam.cullingMask = 1u << ConfettiLayer;
    cam.backgroundColor = sf::Color(0, 0, 0, 0);
    camObj.transform().SetPosition(ConfettiAt + sf::Vec3{0, 0, -12});
    auto& burst = scene.CreateObject("Confetti", &rank.transform());
    burst.layer = ConfettiLayer;
    burst.transform().SetPosition(ConfettiAt);
    auto& ps = burst.AddComponent<sf::ParticleSystem>();
    ps.main.playOnAwake = false;
    ps.main.loop = false;
    ps.main.duration = 1;
    ps.main.startLifetime = 1.6f;
    ps.main.startSpeed = 7;
    ps.main.startSize = 0.35f;
    ps.main.startColor = sf::Color::Rgba8(255, 214, 64);
    ps.main.endColor = sf::Color::Rgba8(255, 90, 160, 0);
    ps.main.gravity = 4;
    ps.burstCount = 120;
    ps.coneAngle = 70;
    rank.starText = stars;
    rank.cameraConfetti = cam;
    rank.imgConfetti = film;
}

}  // namespace skyfang
