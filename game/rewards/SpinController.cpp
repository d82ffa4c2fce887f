/*
 * Runs the wheel from request to result. A free spin goes from ShowReward through ReceivedReward
 * to StartFreeSpin, a paid one through BuySpinDiamond; both meet in StartSpin, which stores the
 * sector and starts the Spin routine, and Finish raises Result. isCoroutine is true while the
 * wheel rests, and Spinning() is its opposite. wheelStep carries the wheel's position from one
 * spin to the next. OnStart must have set the save pointers before the buttons are used.
 */
#include "game/rewards/SpinController.hpp"

#include <cctype>
#include <cmath>
#include <functional>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/DailyQuota.hpp"
#include "game/save/DataSaver.hpp"
#include "game/foundation/DevSwitchEvents.hpp"
#include "game/save/Wallet.hpp"
#include "game/foundation/GlobalFunctions.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/save/TestForEditorSaver.hpp"
#include "game/services/Ads.hpp"
#include "game/services/AnalyticsEvents.hpp"
#include "game/services/KVSDKManager.hpp"

namespace skyfang {
namespace {

void Show(const sf::Handle<sf::GameObject>& h, bool on) {
    if (auto* o = h.Get()) o->SetActive(on);
}

// Banker's rounding, as the slow-down table's thresholds are rounded.
int RoundHalfEven(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

// Sectors are centred on multiples of the step, so the last half sector belongs to sector 0. With
// eight, 350 degrees is 7.78 steps, rounds to 8 and wraps to 0; -45 becomes 315 and gives 7.
int SpinController::SectorOf(float angleDegrees, int sections) {
    if (sections <= 0) return 0;
    const double step = 360.0 / sections;
    double a = std::fmod(static_cast<double>(angleDegrees), 360.0);
    if (a < 0) a += 360;
    return static_cast<int>(std::lround(a / step)) % sections;
}

// Counts forward only, since the wheel turns one way. From 6 to 1 of eight, ahead is 3, so n can
// be 27, 35 or 43 and the choices are 54, 70 and 86; a pick of 4 wraps to index 1 and gives 70.
int SpinController::StepsBetween(int from, int to, int sections, int pick) {
    if (sections <= 0) return 50;
    const int ahead = ((to - from) % sections + sections) % sections;
    // Whole sectors n with 2n in 50..98: n = ahead + k * sections.
    std::vector<int> choices;
    for (int n = ahead; n <= 49; n += sections)
        if (n >= 25) choices.push_back(2 * n);
    if (choices.empty()) return 2 * (25 + ahead);  // fewer sectors than the range spans: never with eight
    return choices[static_cast<size_t>(((pick % static_cast<int>(choices.size())) + static_cast<int>(choices.size())) %
                                       static_cast<int>(choices.size()))];
}

void SpinController::OnStart() {
    auto* saver = DataSaver::Instance(engine());
    if (!saver) return;
    spin = &saver->Saver.Spin;
    // Safe to start before the rest of this method has run, because the routine waits a frame
    // before it touches the wheel or raises Result.
    if (spin->PendingSector >= 0) StartRoutine(PayPending());
    star = &saver->Saver.Star;
    for (size_t i = 0; i < valueText.size() && i < value.size(); ++i)
        if (auto* t = valueText[i].Get()) GlobalFunctions::ShowTerm(*t, value[i]);
    // The free-spins line is made from a term: made again in a new language.
    if (auto* loc = engine().Get<sf::Localization>()) loc->LanguageChanged.Subscribe(*this, [this] { SetFreeTimesText(); });
    auto on = [this](sf::Handle<sf::Button>& b, std::function<void()> f) {
        if (auto* button = b.Get()) subscriptions.push_back(button->onClick.Subscribe(std::move(f)));
    };
    on(openSpinPanel, [this] {
        if (auto* w = spinPanel.Get()) w->Open();
        Show(attention, false);
        // Opening the panel counts as having seen the mark; clearing it in the save keeps it from
        // returning at the next start.
        spin->ShowAttention = false;
        SetFreeTimesText();
    });
    on(closeSpinPanel, [this] {
        if (auto* w = spinPanel.Get()) w->Close();
    });
    on(rewardButton, [this] {
        if (auto* ads = Ads::Of(engine())) ads->SetPlacement("spin");
        ShowReward();
    });
    on(diamondButton, [this] { BuySpinDiamond(); });
    on(infoBttn, [this] { Show(infoPanel, true); });
    on(closeInfoBttn, [this] { Show(infoPanel, false); });
    on(popupClosePanelBttn, [this] {
        if (auto* w = popupPanel.Get()) w->Close();
    });
    if (auto* dev = devSwitches)
        subscriptions.push_back(dev->UnlockRoulette.Subscribe([this] { SpinButtonActivate(); }));
    // Degrees per sector, 360 / 8 = 45, so one half step turns the wheel by 22.5.
    totalAngle = static_cast<float>(360 / (section > 0 ? section : 8));
    SpinButtonActivate();
    SpinPopupActivate();
    isCoroutine = true;
    // Must come before the reward button is shown or hidden below, since a new day refills the
    // count that decides it.
    Update();  // the day's free spins (a first start counts as a new day)
    Show(rewardButtonGO, spin->CountReward > 0);
    if (spin->ShowAttention) ShowAttention();
    else Show(attention, false);
    SetFreeTimesText();
}

void SpinController::OnDestroy() { subscriptions.clear(); }

void SpinController::SpinButtonActivate() {
    auto* button = openSpinPanel.Get();
    if (!button || !star) return;
    const auto* dev = TestForEditorSaver::Instance(engine());
    // The level is compared at the time of the call, so this must be called again after the level
    // or the switch changes; OnStart and the UnlockRoulette event do so.
    button->gameObject().SetActive(star->CurrentLevel >= minLevel || (dev && dev->Saver.UnlockRoulette));
}

void SpinController::SpinPopupActivate() {
    // SpinIsShow is kept in the save and set below, so the pop-up and its analytics event are not
    // repeated at later starts.
    if (!star || star->SpinIsShow || star->CurrentLevel < minLevel) return;
    if (auto* w = popupPanel.Get()) w->Queue();
    AnalyticsEvents::WheelUnlock(engine());
    star->SpinIsShow = true;
    ShowAttention();
}

void SpinController::ShowAttention() {
    Show(attention, true);
    if (spin) spin->ShowAttention = true;
}

void SpinController::SetFreeTimesText() {
    auto* t = freeTimesText.Get();
    if (!t || !spin) return;
    auto* loc = engine().Get<sf::Localization>();
    std::string label = loc ? loc->GetTerm("WHEEL OF FORTUNE desription1") : "";
    // The term may carry a count of its own ("3/3"): the live count replaces it.
    std::string clean;
    for (size_t i = 0; i < label.size(); ++i) {
        // Drops a single digit, a slash and a single digit. "Spins 3/3" becomes "Spins " here,
        // loses its trailing space below, and with two spins left is shown as "Spins 2 / 3".
        if (std::isdigit(static_cast<unsigned char>(label[i])) && i + 2 < label.size() && label[i + 1] == '/' &&
            std::isdigit(static_cast<unsigned char>(label[i + 2]))) {
            i += 2;
            continue;
        }
        clean += label[i];
    }
    while (!clean.empty() && clean.back() == ' ') clean.pop_back();
    t->text = sf::Format("{0} {1} / 3", clean, spin->CountReward);
}

// Asked each frame, so a day that changes while the hangar is open refills the spins without a
// restart.
void SpinController::Update() {
    if (!spin) return;
    if (!DailyQuota::Refill(engine(), spin->DateTime, "wheel")) return;
    spin->CountReward = countReward;
    SetFreeTimesText();
    ShowAttention();
    Show(rewardButtonGO, true);
}

void SpinController::ShowReward() {
    if (!spin) return;
    if (spin->CountReward <= 0) {
        Show(rewardButtonGO, false);
        return;
    }
    // One spin at a time. A video asked for earlier and never delivered may be asked
    // for again (the bridge keeps only the latest request).
    if (Spinning() || freeSpinWaiting) return;
    auto* sdk = KVSDKManager::Instance();
    if (!sdk) return;
    // Set before the request, so a callback made from inside the call is accepted too.
    isReward = true;
    sf::Handle<SpinController> self(*this);
    sdk->ShowReward("1", [self] {
        if (auto* s = self.Get()) s->ReceivedReward(false);
    });
}

void SpinController::ReceivedReward(bool clicked) {
    // Consumes the request, so a second callback for the same video earns no second spin.
    if (!isReward) return;
    isReward = false;
    AnalyticsEvents::WheelUnlockReward(engine());
    if (!clicked)
        if (auto* ads = Ads::Of(engine())) ads->PlacementEventWatch("spin");
    // The earned spin is parked in this flag first. If a paid spin is turning, the flag stays set
    // and the end of Spin() picks it up.
    freeSpinWaiting = true;
    if (!Spinning()) StartFreeSpin();
}

void SpinController::StartFreeSpin() {
    freeSpinWaiting = false;
    // The count is taken when the spin starts, not when the video ends, so it is checked again
    // here.
    if (!spin || spin->CountReward <= 0) return;
    spin->CountReward -= 1;
    SetFreeTimesText();
    if (spin->CountReward <= 0) Show(rewardButtonGO, false);
    StartSpin();
}

void SpinController::BuySpinDiamond() {
    if (Spinning()) return;
    auto* wallet = Wallet::Of(engine());
    // Asking first lets a shortage raise NotEnoughDiamond. Spend can still refuse afterwards, and
    // then no spin starts and nothing is reported.
    if (!wallet || !wallet->Diamonds().CanSpend(priceDiamond)) {
        if (NotEnoughDiamond.HasSubscribers()) NotEnoughDiamond.Raise(InfoKind::NotEnoughDiamond);
        return;
    }
    if (!wallet->Diamonds().Spend(WalletSource::WheelSpin, priceDiamond)) return;
    AnalyticsEvents::WheelUnlockDiamonds(engine());
    StartSpin();
}

// The sector is decided in the same moment the spin is paid for, so the save never
// holds one without the other.
void SpinController::StartSpin() {
    const int sections = section > 0 ? section : 8;
    // A forced sector outside 0..sections-1 is ignored. It serves one spin only, as the next line
    // resets it to -1.
    const int sector = forcedSector >= 0 && forcedSector < sections ? forcedSector : engine().random().Range(0, sections);
    forcedSector = -1;
    // Must be set before the routine starts: Spin() reads its target sector from here.
    if (spin) spin->PendingSector = sector;
    StartRoutine(Spin());
}

sf::Routine SpinController::PayPending() {
    // The hangar's payers (gifts, speed-up, earnings) finish their own start first.
    co_await sf::NextFrame();
    // Checked again after the wait: a spin started during that frame has replaced the pending
    // sector and will pay it itself.
    if (!spin || spin->PendingSector < 0 || Spinning()) co_return;
    const int sector = spin->PendingSector;
    sf::Log::Info("wheel: the spin cut short by the last quit pays its sector {}", sector);
    // Puts the wheel at rest on the sector being paid, as if it had turned there: sector 3 is step
    // 6, at 135 degrees. The next spin then counts from the right place.
    wheelStep = 2 * sector;
    SetWheelAngle(static_cast<float>(wheelStep) * totalAngle * 0.5f);
    Finish(sector);
}

void SpinController::Finish(int sector) {
    finalAngle = static_cast<int>(std::lround(static_cast<double>(wheelStep) * totalAngle * 0.5)) % 360;
    lastResult = sector;
    // Cleared before the event goes out, so listeners already see a save with no spin pending.
    if (spin) spin->PendingSector = -1;
    Result.Raise(lastResult);
}

void SpinController::SetWheelAngle(float degrees) {
    if (auto* w = wheel.Get()) w->transform().SetLocalEulerAngles({0, 0, std::fmod(degrees, 360.0f)});
}

sf::Routine SpinController::Spin() {
    isCoroutine = false;
    const int sections = section > 0 ? section : 8;
    const int sector = spin && spin->PendingSector >= 0 ? spin->PendingSector : 0;
    // A wheel at rest is on a sector centre: an even number of half steps.
    randVal = StepsBetween(wheelStep / 2, sector, sections, engine().random().Range(0, 1000));
    timeInterval = 0;
    // Whole half-sector steps, as integers: the stop is the sector's centre exactly.
    for (int i = 0; i < randVal; ++i) {
        // Wraps after a full turn, 16 half steps with eight sectors. From step 12 (sector 6), 54
        // steps lead to 66, which wraps to 2, the centre of sector 1.
        wheelStep = (wheelStep + 1) % (2 * sections);
        SetWheelAngle(static_cast<float>(wheelStep) * totalAngle * 0.5f);
        // The last threshold passed sets the wait, so chance must be in rising order. With 70
        // steps, index 0 only gives a wait of 0, steps from 36 wait 0.5 of the frame's delta time,
        // and steps 68 and 69 wait 0.96 * 7 = 6.72 of it.
        for (size_t j = 0; j < chance.size(); ++j)
            if (i > RoundHalfEven(static_cast<double>(chance[j]) * randVal))
                timeInterval = chance[j] * engine().time().deltaTime * static_cast<float>(j);
        co_await sf::Wait(timeInterval);
    }
    // Result is raised while Spinning() is still true, so a listener cannot buy or request another
    // spin from inside it.
    Finish(sector);
    sf::Log::Info("wheel: {} half steps, stopped at {} degrees, sector {}", randVal, finalAngle, lastResult);
    // Set before the waiting free spin starts; set after it, the flag could mark that new spin as
    // already at rest.
    isCoroutine = true;
    if (freeSpinWaiting) StartFreeSpin();
}

}  // namespace skyfang
