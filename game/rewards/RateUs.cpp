/*
 * Decides from the play count whether to ask for a rating, and marks the rating done only once the
 * store page has really opened. OnStart subscribes the buttons and queues the window when it is
 * due. A star press goes through LightStars, which sets count for the later steps; SendPageGP
 * starts the opening and Update waits for its result.
 */
#include "game/rewards/RateUs.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/ui/Button.hpp"
#include "game/save/DataSaver.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/config/StoreSettings.hpp"
#include "game/services/AnalyticsEvents.hpp"

namespace skyfang {

// With a first count of 3 and a next of 5 it is due at 3, 8 and 13. A next of 0 or less leaves
// only the first, and that test also guards the modulo.
bool RateUs::IsDue(int playCount) const {
    if (playCount == firstPlayCountShowWindow) return true;
    return nextPlayCountShowWindow > 0 && playCount > firstPlayCountShowWindow &&
           (playCount - firstPlayCountShowWindow) % nextPlayCountShowWindow == 0;
}

void RateUs::OnStart() {
    if (auto* saver = DataSaver::Instance(engine())) rateUsData = &saver->Saver.RateUsData;
    if (url.empty()) url = engine().resources().Load<StoreSettings>(StoreSettings::Resource).storeUrl;
    if (auto* b = closeWindowBttn.Get()) clicks.push_back(b->onClick.Subscribe([this] { CloseWindow(); }));
    for (size_t k = 0; k < starBttns.size(); ++k)
        if (auto* b = starBttns[k].Get())
            clicks.push_back(b->onClick.Subscribe([this, k] { CheckStarsButton(static_cast<int>(k)); }));
    if (auto* b = setRaitingBttn.Get()) clicks.push_back(b->onClick.Subscribe([this] { SendPageGP(); }));
    // The back key closes the prompt as its close button does: reported.
    if (auto* w = window.Get()) clicks.push_back(w->BackPressed.Subscribe([this] { CloseWindow(); }));
    if (rateUsData && !rateUsData->RaitingIsDone && IsDue(rateUsData->PlayCount)) OpenWindow();
}

void RateUs::OnDestroy() { clicks.clear(); }

// c is the zero-based index of the last lit star, and -1 lights none. Only c = 4, the fifth star,
// enables the rating button.
void RateUs::LightStars(int c) {
    for (size_t k = 0; k < starBttnsOn.size(); ++k)
        if (auto* on = starBttnsOn[k].Get()) on->SetActive(static_cast<int>(k) <= c);
    count = c;
    if (auto* b = setRaitingBttn.Get()) b->interactable = c > 3;
}

void RateUs::OpenWindow() {
    LightStars(-1);
    if (auto* w = window.Get()) w->Queue();
}

void RateUs::CheckStarsButton(int c) {
    LightStars(c);
    // Fewer than five stars: the prompt goes at once, unreported, to come back later.
    if (c <= 3)
        if (auto* w = window.Get()) w->Close();
}

void RateUs::CloseWindow() {
    // count is zero-based, so this reports 0 when no star was pressed and 5 for all five.
    AnalyticsEvents::RateUs(engine(), count + 1);
    if (auto* w = window.Get()) w->Close();
}

void RateUs::SendPageGP() {
    if (count <= 3) return;
    CloseWindow();
    auto* opener = engine().Get<sf::UrlOpener>();
    const auto started = opener ? opener->OpenURL(url) : sf::OpenUrlResult::Unavailable;
    if (started != sf::OpenUrlResult::Started) {
        sf::Log::Warn("rate-us: the store page could not be opened; the prompt will come again");
        return;
    }
    // Started only means the request is under way, so RaitingIsDone waits for Update.
    pageOpening = true;
}

void RateUs::Update() {
    if (!pageOpening) return;
    auto* opener = engine().Get<sf::UrlOpener>();
    if (opener && opener->Pending() > 0) return;
    // Cleared before the result is read, so each attempt is judged once. On failure RaitingIsDone
    // stays unset and OnStart can ask again at a later due count.
    pageOpening = false;
    if (opener && opener->LastOpened() && rateUsData) rateUsData->RaitingIsDone = true;
    else sf::Log::Warn("rate-us: the browser did not take the store page; the prompt will come again");
}

}  // namespace skyfang
