/*
 * Keeps the star text equal to the save and answers a rank-up with a sound and filmed confetti.
 * SetStar writes the text and remembers the number in shownStars; Update compares that with the
 * save each frame and rewrites only on a change. RankUp is called by the star controller's event,
 * from OnStart until OnDestroy.
 */
#include "game/results/RankController.hpp"

#include "engine/core/Engine.hpp"
#include "engine/i18n/Localize.hpp"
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
    auto* t = starText.Get();
    if (!t || !saver) return;
    // Recorded only once a text and a saver exist; until then shownStars keeps its -1 and Update
    // tries again each frame.
    shownStars = saver->Saver.Star.CurrentStar;
    const std::string count = sf::Format("{0}", shownStars);
    // Labelled ("Stars 3"), so the number beside the medal says what it counts.
    auto* loc = t->GetComponent<sf::Localize>();
    if (!loc) loc = &t->gameObject().AddComponent<sf::Localize>();
    // If the term cannot be set, the bare number is shown.
    if (!loc->SetTerm("Rank stars count", {count})) t->text = count;
}

void RankController::Update() {
    auto* saver = DataSaver::Instance(engine());
    if (saver && saver->Saver.Star.CurrentStar != shownStars) SetStar();
}

void RankController::RankUp() {
    ++rankUps;
    if (auto* audio = AudioManager::Instance(engine())) audio->PlayStinger(audio->RankSoundsClips);
    SetStar();
    auto* img = imgConfetti.Get();
    if (img) img->color = sf::Color::White();
    if (auto* g = engine().Get<sf::Graphics>()) {
        // The film belongs to the sprite store, not to this component, so another RankController
        // using the same store finds it by name too.
        sf::Sprite* film = g->Sprites().FindMutable(TargetName);
        if (!film) film = &g->Sprites().AddRenderTarget(TargetName, 256, 256);
        // Camera and image must be given the same film, or the burst is drawn where nobody sees
        // it.
        if (auto* cam = cameraConfetti.Get()) cam->targetTexture = film;
        if (img) img->sprite = film;
    }
    if (auto* ps = GetComponentInChildren<sf::ParticleSystem>(true)) ps->Play();
}

}  // namespace skyfang
