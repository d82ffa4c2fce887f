/*
 * Runs the opening countdown and moves the game manager through StartState and TutorialState.
 * SetStartPanel and SetTutorialState form a pair, called by the loader's Loaded event, or directly
 * by OnStart when there is no loader. The first steps through the icons with a tween sequence, or
 * a plain routine when there is nothing to fade; the second only waits, so both run side by side.
 */
#include "game/arena/StartPanel.hpp"

#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "game/arena/GameManager.hpp"
#include "game/windows/Loader.hpp"

namespace skyfang {

void StartPanel::OnStart() {
    if (!loader) {
        // Started without a loading screen (a tool or a test scene): count down at once.
        SetStartPanel();
        SetTutorialState();
        return;
    }
    loader->Loaded.Add(this, &StartPanel::SetStartPanel);
    loader->Loaded.Add(this, &StartPanel::SetTutorialState);
}

void StartPanel::OnDestroy() {
    if (!loader) return;
    loader->Loaded.Remove(this, &StartPanel::SetStartPanel);
    loader->Loaded.Remove(this, &StartPanel::SetTutorialState);
}

void StartPanel::ShowIcon(int index) {
    if (!mainImage) return;
    mainImage->sprite = index >= 0 && index < static_cast<int>(numberIcons.size()) ? numberIcons[static_cast<size_t>(index)]
                                                                                    : nullptr;
    // Every new icon starts transparent, which gives the next fade to white its starting colour.
    // An index outside numberIcons clears the sprite.
    mainImage->color = sf::Color::Clear();
}

void StartPanel::SetSprite() {
    ++counter;
    ShowIcon(counter);
}

void StartPanel::SetStartPanel() {
    if (auto* m = manager.Get()) m->StartState();
    counter = 0;
    ShowIcon(0);
    auto* tweens = engine().Get<sf::Tweens>();
    if (!tweens || !mainImage) {
        // Without tweens or an image the countdown only counts.
        StartRoutine([](StartPanel* self) -> sf::Routine {
            // self is a parameter, not a capture: the coroutine frame copies parameters, while
            // captures would die with the temporary lambda.
            for (int i = 0; i < 4; ++i) {
                co_await sf::Wait(self->duration());
                self->SetSprite();
            }
        }(this));
        return;
    }
    sf::Handle<sf::Image> image = mainImage;
    auto seq = tweens->NewSequence();
    for (int i = 0; i < 4; ++i) {
        seq.Append(tweens->To([image] { return image ? image->color : sf::Color::Clear(); },
                              [image](sf::Color c) { if (image) image->color = c; }, sf::Color::White(), duration()));
        seq.AppendCallback([this] { SetSprite(); });
    }
    // The step callbacks hold a raw this, so the sequence must not outlive this component.
    seq.SetLink(*this);
}

void StartPanel::SetTutorialState() { StartRoutine(TutorialAfterDelay()); }

sf::Routine StartPanel::TutorialAfterDelay() {
    co_await sf::Wait(tutorialDelay);
    if (auto* m = manager.Get()) m->TutorialState();
}

}  // namespace skyfang
