/*
 * Matches taps on invisible buttons against a code and then offers test switches. OnStart loads
 * the code, wires the buttons and applies the stored hide switch; Tap collects digits and Update
 * compares them once a frame. The currency buttons pay into the wallet; the other handlers change
 * a flag in TestForEditorSaver and save it, and some also refresh the screen or raise an event for
 * listeners.
 */
#include "game/frontend/DevPanel.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/render/WorldText.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/save/DataSaver.hpp"
#include "game/save/Wallet.hpp"
#include "game/save/TestForEditorSaver.hpp"

namespace skyfang {
namespace {

// The least number of recent taps kept; a longer code raises it in Tap.
constexpr size_t CodeLength = 6;
constexpr float HiddenAlpha = 0.001f;

}  // namespace

void DevPanelSettings::Read(sf::AssetReader& r) {
    r.Read("code", code);
    if (code.empty()) r.Fail("code", "needs at least one digit");
}

// Subscribes a click to one of the Do methods; a button the scene does not have is skipped.
void DevPanel::Bind(sf::Handle<sf::Button>& button, void (DevPanel::*action)()) {
    if (auto* b = button.Get()) b->onClick.Subscribe(*this, [this, action] { (this->*action)(); });
}

void DevPanel::OnStart() {
    // Without the setting correctPassword stays empty, and Update then never opens the panel.
    if (engine().resources().Exists(DevPanelSettings::Resource))
        correctPassword = engine().resources().Load<DevPanelSettings>(DevPanelSettings::Resource).code;
    else
        sf::Log::Warn("developer panel: no {} setting; the panel stays closed", DevPanelSettings::Resource);
    for (auto& d : bttns) {
        auto* b = d.Bttn.Get();
        if (!b) continue;
        // Invisible but still pressable.
        if (auto* img = b->GetComponent<sf::Image>()) img->color.a = 0;
        std::string value = d.Value;
        b->onClick.Subscribe(*this, [this, value] { Tap(value); });
    }
    if (auto* b = resetBttn.Get()) {
        if (auto* img = b->GetComponent<sf::Image>()) img->color.a = 0;
        b->onClick.Subscribe(*this, [this] { playerPassword.clear(); });
    }
    if (auto* b = devPanelCloseBttn.Get()) b->onClick.Subscribe(*this, [this] {
        if (auto* p = devPanel.Get()) p->SetActive(false);
    });
    Bind(addCoins, &DevPanel::DoAddCoins);
    Bind(addDiamonds, &DevPanel::DoAddDiamonds);
    Bind(unlockRoulette, &DevPanel::DoUnlockRoulette);
    Bind(unlockAllMaps, &DevPanel::DoUnlockAllMaps);
    Bind(unlockAllBoosters, &DevPanel::DoUnlockAllBoosters);
    Bind(hideUIMerge, &DevPanel::DoHideUIMerge);
    Bind(hideUIGameplay, &DevPanel::DoHideUIGameplay);
    Bind(showInterstitial, &DevPanel::DoShowInterstitial);
    Bind(unlockAllDragons, &DevPanel::DoUnlockAllDragons);
    // showMediationDebugger has no debugger to show on the desktop.
    if (auto* saver = TestForEditorSaver::Instance(engine())) HideUI(InArena() ? saver->Saver.HideGameplayUI : saver->Saver.HideMergeUI);
    ShowInterstitialLabel();
    if (auto* p = devPanel.Get()) p->SetActive(false);
}

bool DevPanel::InArena() const { return inArena; }

// Appends the digit and trims from the front. With a four-digit code keep is 6, so after the eight
// taps 12345678 the text is 345678; with an eight-digit code keep is 8, so the whole code still
// fits.
void DevPanel::Tap(const std::string& value) {
    playerPassword += value;
    // Only the last taps count: a wrong tap before the code needs no reset.
    const size_t keep = std::max(CodeLength, correctPassword.size());
    if (playerPassword.size() > keep) playerPassword.erase(0, playerPassword.size() - keep);
}

bool DevPanel::IsOpen() const {
    auto* p = devPanel.Get();
    return p && p->ActiveSelf();
}

// Compares the end of the entered text with the code: 991234 would match a code of 1234. The
// empty-code test matters, since an empty code would match any text and open the panel at once.
void DevPanel::Update() {
    auto* p = devPanel.Get();
    if (!p || correctPassword.empty() || playerPassword.size() < correctPassword.size()) return;
    if (playerPassword.compare(playerPassword.size() - correctPassword.size(), std::string::npos, correctPassword) != 0)
        return;
    p->SetActive(true);
    // Cleared so the same taps do not open the panel again on the frame after it is closed.
    playerPassword.clear();
}

// Only hiding changes the interface: the previous alphas are not kept, so false cannot restore
// them. The settings panel closes in both cases.
void DevPanel::HideUI(bool hide) {
    if (hide) {
        for (sf::GameObject* root : engine().ActiveScene().Roots()) {
            for (auto* img : root->GetComponentsInChildren<sf::Image>(true)) img->color.a = HiddenAlpha;
            for (auto* text : root->GetComponentsInChildren<sf::Text>(true)) text->color.a = HiddenAlpha;
            // The labels over the world go too (the field's level badges, the payouts,
            // the names over the bots), with the disc a badge's number sits on.
            for (auto* label : root->GetComponentsInChildren<sf::WorldText>(true)) {
                label->color.a = HiddenAlpha;
                // Only a disc on the label's direct parent fades, and only if it is not a ground
                // shape; shapes on the ground keep their alpha.
                if (sf::Transform* parent = label->transform().Parent())
                    if (auto* disc = parent->gameObject().GetComponent<sf::ShapeRenderer>(); disc && !disc->onGround)
                        disc->color.a = HiddenAlpha;
            }
        }
    }
    if (auto* s = settingsPanel.Get()) s->SetActive(false);
}

void DevPanel::DoAddCoins() {
    if (auto* wallet = Wallet::Of(engine())) wallet->Coins().Earn(WalletSource::DevPanel, AddCoins);
}

void DevPanel::DoAddDiamonds() {
    if (auto* wallet = Wallet::Of(engine())) wallet->Diamonds().Earn(WalletSource::DevPanel, AddDiamonds);
}

void DevPanel::DoUnlockRoulette() {
    auto* saver = TestForEditorSaver::Instance(engine());
    if (!saver) return;
    // The flag is set and saved before the event goes out, so a listener that reads the store
    // finds it set.
    saver->Saver.UnlockRoulette = true;
    saver->Save();
    UnlockRoulette.Raise();
}

void DevPanel::DoUnlockAllMaps() {
    if (auto* saver = TestForEditorSaver::Instance(engine())) {
        saver->Saver.UnlockAllMaps = true;
        saver->Save();
    }
}

void DevPanel::DoUnlockAllBoosters() {
    if (auto* saver = TestForEditorSaver::Instance(engine())) {
        saver->Saver.UnlockAllBoosters = true;
        saver->Save();
    }
}

void DevPanel::DoHideUIMerge() {
    auto* saver = TestForEditorSaver::Instance(engine());
    if (!saver) return;
    saver->Saver.HideMergeUI = !saver->Saver.HideMergeUI;
    saver->Save();
    HideUI(saver->Saver.HideMergeUI);
}

void DevPanel::DoHideUIGameplay() {
    auto* saver = TestForEditorSaver::Instance(engine());
    if (!saver) return;
    saver->Saver.HideGameplayUI = !saver->Saver.HideGameplayUI;
    saver->Save();
    // In the hangar the switch is only stored; an arena's OnStart reads it and hides its interface
    // then.
    if (InArena()) HideUI(saver->Saver.HideGameplayUI);
}

void DevPanel::DoShowInterstitial() {
    auto* saver = TestForEditorSaver::Instance(engine());
    if (!saver) return;
    saver->Saver.RemoveInterstitial = !saver->Saver.RemoveInterstitial;
    saver->Save();
    ShowInterstitialLabel();
}

// The label names what the next press will do: while RemoveInterstitial is set, it offers to show
// them again.
void DevPanel::ShowInterstitialLabel() {
    auto* saver = TestForEditorSaver::Instance(engine());
    if (auto* t = showInterstitialText.Get(); t && saver)
        t->text = saver->Saver.RemoveInterstitial ? "show interstitial" : "remove interstitial";
}

void DevPanel::DoUnlockAllDragons() {
    auto* saver = TestForEditorSaver::Instance(engine());
    if (!saver) return;
    saver->Saver.UnlockAllDragons = true;
    UnlockAllDragons.Raise();
    saver->Save();
}

}  // namespace skyfang
