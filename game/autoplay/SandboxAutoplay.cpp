/*
 * Walks the sandbox's three ad buttons in a fixed order with one routine, started by a component
 * that is added to the scene along with its button handles.
 */
#include "game/autoplay/SandboxAutoplay.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Routine.hpp"
#include "engine/platform/PublisherSdk.hpp"
#include "engine/ui/Button.hpp"

namespace skyfang {
namespace {

struct SandboxAutoplay : sf::Component {
    sf::PlatformSandboxButtons buttons;
    void OnStart() override { StartRoutine(Run()); }
    sf::Routine Run() {
        co_await sf::Wait(1.0f);
        Press(buttons.reward);
        // Passes at once when no ad came up or there is no PublisherSdk, so a missing video does
        // not stall the sequence.
        co_await sf::WaitUntil([this] { return !AdUp(); });
        co_await sf::Wait(0.5f);
        Press(buttons.interstitial);
        co_await sf::WaitUntil([this] { return !AdUp(); });
        Press(buttons.banner);
    }
    bool AdUp() const {
        auto* sdk = engine().Get<sf::PublisherSdk>();
        return sdk && sdk->AdShowing();
    }
    static void Press(const sf::Handle<sf::Button>& b) {
        if (auto* button = b.Get()) button->Press();
    }
};

}  // namespace

void AddSandboxAutoplay(sf::Scene& scene, const sf::PlatformSandboxButtons& buttons) {
    // The handles are assigned after the component is added; Run waits a second before it first
    // reads them.
    scene.CreateObject("SandboxAutoplay").AddComponent<SandboxAutoplay>().buttons = buttons;
}

}  // namespace skyfang
