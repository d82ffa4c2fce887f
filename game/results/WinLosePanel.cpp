/*
 * Runs the end of a match for one result state, from analytics and pay to the optional video
 * reward. Initialization and OnStart gather the tables, save records and button actions;
 * IsActivePanel(true) then starts ResultSequence, which fixes coins once. Pay earns that amount,
 * and Receive later uses the same number for the extra. The flag isReward links ShowReward to
 * Receive, and pausedNav links PauseCrowd to OnDestroy.
 */
#include "game/windows/CoinsText.hpp"
#include "game/results/WinLosePanel.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/nav/NavWorld.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/SurvivalRun.hpp"
#include "game/arena/TimerManager.hpp"
#include "game/foundation/AudioManager.hpp"
#include "game/config/CoinsTable.hpp"
#include "game/save/DataSaver.hpp"
#include "game/save/Wallet.hpp"
#include "game/results/MatchPay.hpp"
#include "game/foundation/GameTools.hpp"
#include "game/services/Ads.hpp"
#include "game/services/AnalyticsEvents.hpp"
#include "game/services/Constants.hpp"
#include "game/services/KVSDKManager.hpp"

namespace skyfang {

namespace {
void Show(const sf::Handle<sf::GameObject>& obj, bool active) {
    if (auto* o = obj.Get()) o->SetActive(active);
}
}  // namespace

std::string WinLosePanel::MapName(int buildIndex) { return AnalyticsEvents::MapName(buildIndex); }

void WinLosePanel::Initialization() {
    Panel::Initialization();
    timerManager = Arena().clock;
    if (!smiles.empty() && psSmile) {
        const int pick = engine().random().Range(0, static_cast<int>(smiles.size()));
        psSmile->sprite = smiles[static_cast<size_t>(pick)];
    }
    coinsController = &engine().resources().Load<CoinsTable>(CoinsTable::Resource);
}

void WinLosePanel::OnStart() {
    auto* saver = DataSaver::Instance(engine());
    // With no save the pointers below stay null and no button is wired; ResultSequence stops on
    // the null coinsData.
    if (!saver) return;
    Data& data = saver->Saver;
    data.FirstStart = 0;
    skinData = &data.SkinsData;
    coinsData = &data.CoinsData;
    wallet = Wallet::Of(engine());
    gameSettings = &data.SettingsData;
    // Tied to the Win panel so that the arena's Win and Lose pair reports one start between them.
    // The Lose panel gets its menu buttons in ResultSequence, once it is known whether this is the
    // first match.
    if (gameState == GameState::Win) {
        AnalyticsEvents::LevelStart(engine(), {engine().scenes().ActiveBuildIndex(), gameSettings->LevelCount});
        WireMainMenu();
    }
    if (auto* b = noThksBttn.Get())
        b->onClick.Subscribe(*this, [this] {
            Show(moneyPanel, false);
            for (auto& s : smilePanel) Show(s, false);
        });
    if (auto* b = getRewardCoinsBttn.Get()) b->onClick.Subscribe(*this, [this] { Show(rewardPanel, false); });
    if (auto* b = rewardBttn.Get()) b->onClick.Subscribe(*this, [this] { ShowReward(); });
    // The ad service's event is a second way into Receive besides the SDK callback in ShowReward;
    // OnDestroy has to remove it again.
    if (ads) ads->ReceivedReward.Add(this, &WinLosePanel::Receive);
}

void WinLosePanel::OnDestroy() {
    if (ads) ads->ReceivedReward.Remove(this, &WinLosePanel::Receive);
    // The crowd outlives the arena: leave it running for the next map.
    if (pausedNav)
        if (auto* nav = engine().Get<sf::NavWorld>()) nav->ResumeAll();
}

void WinLosePanel::WireMainMenu() {
    for (auto& b : mainMenuButton)
        if (auto* button = b.Get()) button->onClick.Subscribe(*this, [this] { MainMenu(); });
}

void WinLosePanel::MainMenu() {
    for (auto& h : headers) Show(h, false);
    Show(rewardPanel, false);
    Show(moneyPanel, false);
    if (auto* m = manager.Get()) m->MainMenu();
}

// A lost manager reads as None, which matches neither Win nor Lose, so the result and the video
// request are both refused.
GameState WinLosePanel::CurrentState() const {
    auto* m = manager.Get();
    return m ? m->State() : GameState::None;
}

void WinLosePanel::IsActivePanel(bool active) {
    Panel::IsActivePanel(active);
    if (active) StartRoutine(ResultSequence());
}

void WinLosePanel::SendEvent(const std::string& result) {
    if (!gameSettings) return;
    int time = timerManager ? timerManager->lengthSession : 0;
    // A win reports the session length, a loss the clock's current reading with its fraction
    // dropped, so 42.9 is sent as 42.
    if (result == "lose") time = timerManager ? static_cast<int>(std::trunc(timerManager->CurrentTime())) : 0;
    // A survival run has no clock: its time is the time survived.
    if (auto* run = Arena().survival.Get()) time = static_cast<int>(std::trunc(run->Seconds()));
    AnalyticsEvents::LevelFinish(engine(), {engine().scenes().ActiveBuildIndex(), gameSettings->LevelCount}, time,
                                 result);
}

// The steps run in this order: the analytics line comes before the pay's wallet line,
// and the lose panel of a first match keeps its buttons for the star panel.
sf::Routine WinLosePanel::ResultSequence() {
    // Being shown is not enough: the manager must really be in this panel's state, or a match that
    // has not ended this way would be paid.
    if (CurrentState() != gameState || !coinsData) co_return;
    PauseCrowd();
    const bool won = gameState == GameState::Win;
    // Read before the star panel can be closed, because closing it clears the flag; both the pay
    // and the button wiring below depend on it.
    const bool firstMatch = DataSaver::Instance(engine())->Saver.IsFirstGameStart;
    // The amount is stored before anything is shown or earned, so the label, the wallet and a
    // later video all work from one number.
    coins = MatchPay::CoinsFor(*coinsController, skinData->IndexSkin, gameState, firstMatch);
    if (!won && !firstMatch) WireMainMenu();
    SendEvent(won ? "win" : "lose");
    ShowSurvivalTime();
    if (won) LevelUp();
    if (won) PlayConfetti();
    PlayResultSound(won);
    Pay();
    // The coins are already earned at this point, so leaving during the wait can cost no more than
    // the emoji row.
    co_await sf::Wait(duration);
    for (auto& s : smilePanel) Show(s, true);
}

void WinLosePanel::ShowSurvivalTime() {
    auto* text = survivalTimeText.Get();
    if (!text) return;
    const SurvivalRun* run = Arena().survival.Get();
    // Switched both ways, so an ordinary match hides the label.
    text->gameObject().SetActive(run != nullptr);
    if (!run) return;
    const std::string time = TimerManager::Format(static_cast<float>(run->Seconds()));
    auto* loc = text->GetComponent<sf::Localize>();
    // The bare time stands in when there is no Localize or the term can't be set.
    if (!loc || !loc->SetTerm("Survival result time", {time})) text->text = time;
}

void WinLosePanel::PauseCrowd() {
    auto* nav = engine().Get<sf::NavWorld>();
    if (!nav || !nav->HasMesh()) return;
    nav->PauseAll();
    // Set only after a real pause, so OnDestroy resumes the crowd from the panel that stopped it
    // and the other panel leaves it alone.
    pausedNav = true;
}

void WinLosePanel::LevelUp() { coinsData->Level = sf::SaturatingAdd(coinsData->Level, 1); }

void WinLosePanel::PlayConfetti() {
    if (auto* ps = psConfetti.Get()) ps->Play();
}

void WinLosePanel::PlayResultSound(bool won) {
    if (auto* audio = AudioManager::Instance(engine()))
        audio->PlayStinger(won ? audio->WinSoundsClips : audio->KillSoundsClips);
}

void WinLosePanel::Pay() {
    if (auto* t = coinsText.Get()) CoinsText::Show(*t, static_cast<float>(coins), "+ ");
    if (auto* ps = psSmile.Get()) ps->Play();
    // The base pay is credited in full here, whether or not a video follows; Receive adds just the
    // difference.
    if (wallet) wallet->Coins().Earn(WalletSource::MatchPay, coins);
}

void WinLosePanel::ShowReward() {
    // One request at a time: a second press while a video is pending is ignored.
    if (isReward || CurrentState() != gameState) return;
    if (auto* a = ads.Get()) a->SetPlacement("3x_dragon_coin");
    auto* sdk = KVSDKManager::Instance();
    if (!sdk) return;
    // Set after the SDK check, so a missing SDK doesn't leave the panel waiting, and before the
    // call, so a callback that comes at once is accepted.
    isReward = true;
    sf::Handle<WinLosePanel> self = *this;
    sdk->ShowReward(Constants::DefaultPosition, [self] {
        // The match may have been left before the video ended: nothing to pay into then.
        if (auto* panel = self.Get()) panel->Receive(false);
    });
}

void WinLosePanel::Receive(bool /*clicked*/) {
    // Whichever of the two reward signals comes first clears the flag and the other ends here, so
    // one video can't pay twice. A signal without a request from this panel is dropped as well.
    if (!isReward) return;
    isReward = false;
    Show(starPanel, false);
    Show(moneyPanel, false);
    Show(rewardPanel, true);
    // With 50 coins the label shows 150 while 100 are earned, since Pay has already credited 50.
    // With 0 coins the panels still switch, but nothing is earned.
    if (coins != 0 && wallet) {
        if (auto* t = coinsTextX.Get()) CoinsText::Show(*t, static_cast<float>(MatchPay::WithVideo(coins)), "+");
        wallet->Coins().Earn(WalletSource::MatchVideo, MatchPay::VideoExtra(coins));
    }
    GameTools::AndroidToast(engine(), "龙币奖励*3");
}

}  // namespace skyfang
