/*
 * Runs the timed speed-up of the hangar's payouts and its daily count of uses. A video
 * (ShowReward, then ReceivedReward) or diamonds (Diamond) lead to SpeedUpMinus, which takes one
 * use and starts the clock through StartSpeedUp; Update counts down and calls Stop at zero.
 * endTime, in engine time, decides when the speed-up ends, and currentTime is derived from it for
 * the display. KeepRest puts the rest into the save on pause, quit and closing, and OnStart picks
 * it up again.
 */
#include "game/hangar/SpeedUpController.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/DailyQuota.hpp"
#include "game/save/DataSaver.hpp"
#include "game/save/Wallet.hpp"
#include "game/foundation/GameTools.hpp"
#include "game/foundation/InfoNote.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/hangar/MergeController.hpp"
#include "game/services/Ads.hpp"
#include "game/services/Constants.hpp"
#include "game/services/KVSDKManager.hpp"

namespace skyfang {

// Changes how often the dragons pay, not how much: a wait of 0.5 s instead of 1 s makes two
// payouts where there was one.
void SpeedUpController::SetPayout(float seconds) {
    if (auto* mc = mergeController.Get()) mc->payoutInterval = seconds;
}
namespace {

// Leaves an object alone when its state already matches, so repeated refreshes do not switch it
// again.
void Show(const sf::Handle<sf::GameObject>& h, bool on) {
    if (auto* o = h.Get(); o && o->ActiveSelf() != on) o->SetActive(on);
}

void ShowButton(const sf::Handle<sf::Button>& h, bool on) {
    if (auto* b = h.Get(); b && b->gameObject().ActiveSelf() != on) b->gameObject().SetActive(on);
}

}  // namespace

// Gives 0 without a save, which makes ShowReward and Diamond return before any video or payment.
int SpeedUpController::UsesLeft() const { return speedUp ? speedUp->SpeedUpCurrCount : 0; }

void SpeedUpController::OnStart() {
    // A speed-up never outlives its hangar.
    SetPayout(1.0f);
    auto* saver = DataSaver::Instance(engine());
    if (!saver) {
        sf::Log::Error("speed-up: no save store; the speed-up stays off");
        return;
    }
    speedUp = &saver->Saver.SpeedUp;
    taskData = &saver->Saver.TaskData;
    ads = Ads::Of(engine());
    if (speedUp->SpeedUpCurrCount < 0 || speedUp->SpeedUpCurrCount > SpeedUp::SpeedUpCount) {
        sf::Log::Warn("speed-up: {} speed-ups left today is out of 0-{}; kept within", speedUp->SpeedUpCurrCount,
                      SpeedUp::SpeedUpCount);
        speedUp->SpeedUpCurrCount = std::clamp(speedUp->SpeedUpCurrCount, 0, SpeedUp::SpeedUpCount);
    }
    if (auto* b = diamondsBttn.Get()) b->onClick.Subscribe(*this, [this] { Diamond(); });
    if (auto* b = speedUpBttn.Get())
        b->onClick.Subscribe(*this, [this] {
            if (auto* a = ads.Get()) a->SetPlacement("speedup");
            ShowReward();
        });
    if (auto* b = speedUpBttnPanel.Get())
        b->onClick.Subscribe(*this, [this] {
            if (auto* w = speedUpPanel.Get()) w->Open();
        });
    for (auto& h : closeNoMoneyPanelButton)
        if (auto* b = h.Get())
            b->onClick.Subscribe(*this, [this] {
                if (auto* w = speedUpPanel.Get()) w->Close();
            });
    // The two refreshes after this are needed as well, since RefillIfDue returns without touching
    // text or buttons when nothing is due.
    RefillIfDue();
    UpdateText();
    ButtonsIsActive();
    Show(speedUpPanelInMenu, false);
    Show(speedUpAnimationGO, false);
    ShowTimer();
    // The rest of a speed-up the last hangar (or run) left runs on.
    if (speedUp->SecondsLeft > 0) {
        // Copied out before the field is cleared, so the rest is handed over to the running clock
        // and does not stay in the save beside it.
        const float left = speedUp->SecondsLeft;
        speedUp->SecondsLeft = 0;
        sf::Log::Info("speed-up: {:.0f} s kept from the last visit run on", left);
        StartSpeedUp(left);
    }
}

// What is left of a running speed-up goes into the save, to run on at the next start.
void SpeedUpController::KeepRest() {
    if (!speedUp) return;
    // With endTime 130 and engine time 100, 30 s are saved. When nothing runs, 0 replaces an older
    // rest, so a finished speed-up does not start again.
    speedUp->SecondsLeft = running ? std::clamp(static_cast<float>(endTime - engine().time().time), 0.0f,
                                                SpeedUp::MaxSecondsLeft)
                                   : 0.0f;
}

void SpeedUpController::OnAppPause(bool) { KeepRest(); }
void SpeedUpController::OnQuit() { KeepRest(); }

void SpeedUpController::RefillIfDue() {
    if (!speedUp) return;
    // The count is set back to the full allowance rather than added to, so unused uses do not pile
    // up over the days.
    if (!DailyQuota::Refill(engine(), speedUp->DateTime, "speed-up")) return;
    speedUp->SpeedUpCurrCount = SpeedUp::SpeedUpCount;
    UpdateText();
    ButtonsIsActive();
}

void SpeedUpController::UpdateText() {
    if (auto* t = countSpeedUpText.Get()) t->text = sf::Format("x {0}", UsesLeft());
}

void SpeedUpController::ButtonsIsActive() {
    const bool left = UsesLeft() > 0;
    ShowButton(speedUpBttn, left);
    ShowButton(diamondsBttn, left);
    Show(times, !left);
}

void SpeedUpController::ShowReward() {
    // The day may have changed since the last check, so the refill comes before the count is
    // tested.
    RefillIfDue();
    if (UsesLeft() <= 0) return;
    auto* sdk = KVSDKManager::Instance();
    if (!sdk) return;
    isSpeedUp = true;
    // The video may end after the hangar has closed; the handle then yields null and the callback
    // does nothing.
    sf::Handle<SpeedUpController> self = *this;
    sdk->ShowReward(Constants::DefaultPosition, [self] {
        if (auto* c = self.Get()) c->ReceivedReward(false);
    });
}

void SpeedUpController::ReceivedReward(bool) {
    // One request allows one reward; a repeated callback stops here.
    if (!isSpeedUp) return;
    isSpeedUp = false;
    // The day's last use may have gone to diamonds while the video played.
    if (UsesLeft() <= 0) return;
    SpeedUpMinus();
    GameTools::RewardToast(engine());
}

void SpeedUpController::Diamond() {
    RefillIfDue();
    // Tested before Spend, so no diamonds are taken when there is no use to give for them.
    if (UsesLeft() <= 0) {
        sf::Log::Info("speed-up: none left today; the diamonds are kept");
        return;
    }
    auto* wallet = Wallet::Of(engine());
    if (!wallet || !wallet->Diamonds().Spend(WalletSource::SpeedUp, diamondPrice)) {
        NotEnoughDiamonds.Raise(InfoKind::NotEnoughDiamond);
        InfoNote::Show(note, InfoKind::NotEnoughDiamond);
        return;
    }
    SpeedUpMinus();
}

// Shared end of the video and diamond paths. Both have tested UsesLeft by now, and the diamonds
// are already spent, so this only takes the use, refreshes the display, counts the achievement and
// starts the clock.
void SpeedUpController::SpeedUpMinus() {
    if (auto* w = speedUpPanel.Get()) w->Close();
    if (speedUp && speedUp->SpeedUpCurrCount > 0) speedUp->SpeedUpCurrCount -= 1;
    ButtonsIsActive();
    UpdateText();
    isSpeedUp = false;
    if (taskData) taskData->SpeedUpAchievement += 1;
    SpeedUpPlay();
}

void SpeedUpController::SpeedUpPlay() { StartSpeedUp(TimerSpeedUp); }

void SpeedUpController::StartSpeedUp(float seconds) {
    // Written as a negation so that a value that is not a number is refused along with zero and
    // negative ones.
    if (!(seconds > 0)) return;
    const double now = engine().time().time;
    // A start during a running speed-up extends it: 40 s left and 60 s more make 100 s. Otherwise
    // the time counts from now, since endTime may be an old one.
    endTime = (running ? endTime : now) + seconds;
    running = true;
    SetPayout(0.5f);
    currentTime = static_cast<float>(endTime - now);
    Show(speedUpPanelInMenu, true);
    Show(speedUpAnimationGO, true);
    if (auto* ps = psCoins.Get()) {
        ps->gameObject().SetActive(true);
        // An extension finds the effect already playing and leaves it running.
        if (!ps->IsPlaying()) ps->Play();
    }
    sf::Log::Info("speed-up: income doubled for {:.0f} s more", currentTime);
    ShowTimer();
}

void SpeedUpController::Stop() {
    running = false;
    currentTime = 0;
    SetPayout(1.0f);
    Show(speedUpPanelInMenu, false);
    Show(speedUpAnimationGO, false);
    if (auto* ps = psCoins.Get()) ps->Stop();
    ShowTimer();
}

void SpeedUpController::ShowTimer() {
    auto* t = timerText.Get();
    if (!t) return;
    // Fractions are cut off and negative times count as 0: 125.7 s becomes 125 and reads 02:05.
    const int left = static_cast<int>(std::max(0.0f, currentTime));
    t->text = sf::Format("{0:00}:{1:00}", left / 60, left % 60);
}

void SpeedUpController::Update() {
    if (running) {
        // Worked out from endTime each frame instead of subtracting frame times, so no rounding
        // error builds up and an extension takes effect at once.
        currentTime = static_cast<float>(endTime - engine().time().time);
        if (currentTime <= 0) Stop();
        else ShowTimer();
    }
    // The day is looked at once a second: the allowance comes back after midnight.
    const double now = engine().time().unscaledTime;
    // Measured in unscaled time, apart from the countdown, so the check does not depend on a
    // speed-up running.
    if (now >= nextDayCheck) {
        nextDayCheck = now + 1;
        RefillIfDue();
    }
}

void SpeedUpController::OnDestroy() {
    // Has to come before running is cleared below, because KeepRest saves 0 when nothing runs.
    KeepRest();
    if (running) {
        sf::Log::Info("speed-up: the hangar closed with {:.0f} s left, kept for the next visit; the income is back to "
                      "normal meanwhile",
                      currentTime);
        SetPayout(1.0f);
        running = false;
    }
}

}  // namespace skyfang
