#include "game/results/RankController.hpp"

#include "engine/core/Engine.hpp"
#include "game/foundation/AudioManager.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/save/DataSaver.hpp"
#include "game/results/StarController.hpp"

namespace skyfang {

void RankController::OnStart() {
    SetStar();
    if (auto* s = starController.Get()) s->OnUpdRank.Add(this, &RankController::RankUp);
}

void RankController::OnDestroy() {
    if (auto* s = starController.Get()) s->OnUpdRank.Remove(this, &RankController::RankUp);
}

void RankController::SetStar() {
    auto* saver = DataSaver::Instance(engine());
    if (auto* t = starText.Get(); t && saver) t->text = sf::Format("{0}", saver->Saver.Star.CurrentStar);
}

void RankController::RankUp() {
    ++rankUps;
    if (auto* audio = AudioManager::Instance(engine())) audio->PlayStinger(audio->RankSoundsClips);
    SetStar();
    auto* img = imgConfetti.Get();
    if (img) img->color = sf::Color::White();
    if (auto* g = engine().Get<sf::Graphics>()) {
        sf::Sprite* film = g->Sprites().FindMutable(TargetName);
        if (!film) film = &g->Sprites().AddRenderTarget(TargetName, 256, 256);
        if (auto* cam = cameraConfetti.Get()) cam->targetTexture = film;
        if (img) img->sprite = film;
    }
    if (auto* ps = GetComponentInChildren<sf::ParticleSystem>(true)) ps->Play();
}

}  // namespace skyfang
