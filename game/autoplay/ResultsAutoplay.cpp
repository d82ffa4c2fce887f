#include "game/autoplay/ResultsAutoplay.hpp"

#include "engine/core/Engine.hpp"
#include "engine/platform/PublisherSdk.hpp"
#include "engine/ui/Button.hpp"
#include "game/arena/GameManager.hpp"
#include "game/autoplay/AutoplayTap.hpp"
#include "game/results/StarController.hpp"
#include "game/results/WinLosePanel.hpp"

namespace skyfang {

namespace {
bool Active(const sf::Handle<sf::GameObject>& obj) {
    auto* o = obj.Get();
    return o && o->ActiveInHierarchy();
}
}  // namespace

// Tapped, not pressed: whatever covers the button on screen takes the tap. One tap at
// a time, so a second one never lands on the screen the first one opens.
void ResultsAutoplay::Press(const sf::Handle<sf::Button>& b) {
    const double now = engine().time().time;
    if (now - lastTap < TapInterval) return;
    if (auto* button = b.Get(); button && AutoplayTap::Tap(engine(), *button)) lastTap = now;
}

// True once the same screen has been up for seconds.
bool ResultsAutoplay::Ready(float seconds) { return shownFor >= seconds; }

WinLosePanel* ResultsAutoplay::CurrentPanel() const {
    auto* m = manager.Get();
    if (!m) return nullptr;
    for (auto& h : panels)
        if (auto* p = h.Get(); p && p->gameState == m->State()) return p;
    return nullptr;
}

void ResultsAutoplay::Update() {
    auto* sdk = engine().Get<sf::PublisherSdk>();
    if (sdk && sdk->AdShowing()) return;  // the video runs out by itself
    const void* screen = nullptr;
    StarController* s = stars.Get();
    WinLosePanel* panel = CurrentPanel();
    if (s && Active(s->starPanel)) screen = s;
    else if (panel && Active(panel->rewardPanel)) screen = panel->rewardPanel.Get();
    else if (panel && Active(panel->moneyPanel)) screen = panel->moneyPanel.Get();
    if (screen != lastScreen) {
        lastScreen = screen;
        shownFor = 0;
        askedForVideo = false;
    }
    if (!screen) return;
    shownFor += engine().time().deltaTime;
    if (screen == s) {
        if (Ready(starSeconds)) Press(s->closeStarPanelBttn);
    } else if (screen == panel->rewardPanel.Get()) {
        if (Ready(lookSeconds)) Press(panel->getRewardCoinsBttn);
    } else {
        OnMoneyPanel(*panel);
    }
}

void ResultsAutoplay::OnMoneyPanel(WinLosePanel& panel) {
    if (!Ready(lookSeconds)) return;
    if (!askedForVideo) {
        askedForVideo = true;
        Press(panel.rewardBttn);
        return;
    }
    if (Ready(lookSeconds + rewardWait)) Press(panel.noThksBttn);
}

}  // namespace skyfang
