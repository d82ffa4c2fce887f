/*
 * Builds the hangar's shop windows and connects the events of one part to the window that answers
 * them. BuildShopWindows makes the windows and links those it has at hand: the mini shop to the
 * info note, and the shop to the no-money offer. WireInfoNote runs later and adds the wheel and
 * survival, which other builders make. Both connect by subscribing small callbacks that set the
 * note or the offer.
 */
#include "game/windows/ModalWindow.hpp"
#include "game/scenes/MergeShopWindows.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Animator.hpp"
#include "game/hangar/DragonInfo.hpp"
#include "game/hangar/DragonTap.hpp"
#include "game/hangar/EvolutionController.hpp"
#include "game/hangar/MergeController.hpp"
#include "game/hangar/MiniShop.hpp"
#include "game/hangar/ShopController.hpp"
#include "game/results/SurvivalMode.hpp"
#include "game/rewards/ChestController.hpp"
#include "game/rewards/SpinController.hpp"
#include "game/rewards/RewardController.hpp"
#include "game/scenes/HangarUiKit.hpp"

namespace skyfang {

void BuildShopWindows(HangarUi& ui, sf::Transform& main, MergeController& controller, ShopController& shop) {
    DragonInfo& info = BuildInfoNote(ui, shop);
    EvolutionController& evolution = BuildEvolution(ui, controller, shop);
    BuildBook(ui, main, controller);
    MiniShop& mini = BuildMiniShop(ui, main, controller, shop);
    // The callbacks outlive this call, so they carry a copied pointer to the note; both mini shop
    // events show their message through the same SetInfo.
    DragonInfo* note = &info;
    mini.BuyInfo.Subscribe(info, [note](InfoKind k) { note->SetInfo(k); });
    mini.NotEnoughDiamond.Subscribe(info, [note](InfoKind k) { note->SetInfo(k); });
    // The no-money offer answers the shop; the other offers stay shut while it is up.
    RewardController& noMoney = BuildNoMoneyOffer(ui);
    RewardController* offer = &noMoney;
    // The event carries the price that could not be paid, and the offer takes that number as its
    // reward. A dragon costing 500 thus brings up an offer of 500.
    shop.NoMoney.Subscribe(noMoney, [offer](int cost) { offer->SetReward(cost); });
    // Evolution and the mini shop watch the same panel object. This reads noMoneyPanel, so
    // BuildNoMoneyOffer must have filled it by now.
    evolution.rewardPanel = noMoney.noMoneyPanel->gameObject();
    mini.rewardPanel = noMoney.noMoneyPanel->gameObject();
    BuildChest(ui);
    // The showcase answers a tap: its model flashes and rests a second.
    if (auto* model = controller.model.Get(); model && model->transform().Parent()) {
        sf::GameObject& showcase = model->transform().Parent()->gameObject();
        // Both components go on the parent, which has the box collider, and not on the model,
        // which has none. The Animator is added first so that it is already there when DragonTap
        // arrives.
        showcase.AddComponent<sf::Animator>().SetInteger(DragonTap::motionName, 1);
        showcase.AddComponent<DragonTap>();
    }
}

void WireInfoNote(sf::Scene& scene) {
    sf::Engine& engine = scene.engine();
    auto* info = engine.FindObjectOfType<DragonInfo>(true);
    // Without the note there is nobody to answer, so nothing is subscribed. The wheel and survival
    // are each optional too.
    if (!info) return;
    DragonInfo* note = info;
    if (auto* wheel = engine.FindObjectOfType<SpinController>(true))
        wheel->NotEnoughDiamond.Subscribe(*info, [note](InfoKind k) { note->SetInfo(k); });
    if (auto* survival = engine.FindObjectOfType<SurvivalMode>(true)) {
        // The note names the rank that opens survival, as the button under it does.
        sf::Handle<SurvivalMode> mode(survival);
        // Survival is held by a handle and tested on each call, so the note still opens if it has
        // gone, with the rank term left as it was. The term is set before SetInfo so that the note
        // is shown with the current rank.
        survival->ReachGold.Subscribe(*info, [note, mode](InfoKind k) {
            if (auto* m = mode.Get()) note->reachRankTerm = m->RankTerm();
            note->SetInfo(k);
        });
    }
}

}  // namespace skyfang
