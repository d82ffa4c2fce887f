#include "game/hangar/Merge.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Layers.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/WorldText.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/save/Cell.hpp"
#include "game/config/CoinsTable.hpp"
#include "game/save/DataSaver.hpp"
#include "game/save/Wallet.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/hangar/MergeController.hpp"
#include "game/hangar/Trash.hpp"

namespace skyfang {

float Merge::PayoutSeconds() const {
    auto* mc = controller.Get();
    return mc ? mc->payoutInterval : 1.0f;
}
namespace {

sf::Camera* MainCamera(sf::Engine& engine) {
    auto* g = engine.Get<sf::Graphics>();
    return g ? g->MainCamera() : nullptr;
}

}  // namespace

int Merge::ColliderLayer(sf::Engine& engine) {
    auto* layers = engine.Get<sf::Physics::Layers>();
    if (!layers) return 0;
    int l = layers->NameToLayer("BotCollider");
    if (l < 0) l = layers->Add("BotCollider");
    // Dragons meet dragons and the showcase, which share the layer.
    layers->SetCollision(l, l, true);
    return l;
}

void Merge::OnCreate() {
    gameObject().layer = ColliderLayer(engine());
}

void Merge::OnStart() {
    if (auto* t = GetComponentInChildren<sf::WorldText>(true)) {
        LevelText = t;
        t->text = sf::Format("{0}", Index + 1);
    }
    if (!rectMoneyText.Get() && MoneyText.Get()) {
        rectMoneyText = &MoneyText.Get()->gameObject();
        startPositionMoneyText = rectMoneyText.Get()->transform().localPosition;
    }
    if (auto* ps = PsStart.Get()) engine().Destroy(*ps, 1.0f);
    coinsController = &engine().resources().Load<CoinsTable>(CoinsTable::Resource);
    const int rows = static_cast<int>(coinsController->BringsMoney.size());
    NewInd = Index < rows ? Index : rows - 1;
    Supplement = coinsController->SupplementFor(NewInd);
    if (auto* m = MoneyText.Get()) m->text = sf::Format("{0}", Supplement);
    curSuppliment = static_cast<float>(Supplement);
    Deselected();
}

void Merge::Update() {
    currentTime += engine().time().deltaTime;
    // Frame times are float steps: one second of them may sum to a hair under 1.
    if (currentTime + static_cast<float>(sf::TimeEpsilon) < PayoutSeconds()) return;
    Supplement = static_cast<int>(curSuppliment * 1.5f);
    if (auto* m = MoneyText.Get()) m->text = sf::Format("{0}", Supplement);
    if (auto* wallet = Wallet::Of(engine())) wallet->Coins().Earn(WalletSource::DragonIncome, Supplement);
    MoneyAnimationText();
    currentTime = 0;
}

void Merge::MoneyAnimationText() {
    auto* label = MoneyText.Get();
    auto* tweens = engine().Get<sf::Tweens>();
    if (!label || !tweens) return;
    const float seconds = PayoutSeconds();
    label->color = sf::Color::White().WithAlpha(0);
    sf::Handle<sf::WorldText> h = label;
    tweens->Fade([h] { return h.Get() ? h.Get()->color : sf::Color::White(); },
                 [h](sf::Color c) { if (auto* t = h.Get()) t->color = c; }, 1.0f, seconds)
        .SetLink(*label);
    sf::Transform& t = label->transform();
    sf::DoKill(t);
    t.localPosition = startPositionMoneyText;
    sf::DoLocalMoveY(t, startPositionMoneyText.y + 0.7f, seconds);
}

void Merge::Selected() {
    if (auto* ps = PsSelected.Get()) ps->Play();
    if (auto* ps = PsDeselected.Get()) ps->Stop();
}

void Merge::Deselected() {
    if (auto* ps = PsSelected.Get()) ps->Stop(true);
    if (auto* ps = PsDeselected.Get()) ps->Play();
}

void Merge::Die() {
    if (cell) cell->IsBusy = false;
}

bool Merge::RewardWindowOpen() {
    return ModalWindow::AnyOpen(engine());
}

void Merge::OnTriggerEnter(sf::Collider& other) {
    sf::GameObject& o = other.gameObject();
    if (auto* m = o.GetComponent<Merge>(); m && m != this && m->Index == Index) merge = m;
    if (o.CompareTag("Player")) model = &o;
}

// Only what left is forgotten: a dragon carried across a neighbour onto its partner
// still merges when the neighbour's exit comes after the partner's enter.
void Merge::OnTriggerExit(sf::Collider& other) {
    sf::GameObject& o = other.gameObject();
    if (merge.Get() && &merge.Get()->gameObject() == &o) merge.Reset();
    if (model.Get() == &o) model.Reset();
}

bool Merge::PointerOnGround(sf::Vec2 pointer, sf::Vec3& out) const {
    auto* cam = MainCamera(engine());
    const float ground = cell ? cell->CellGO.y : transform().Position().y;
    return cam && cam->ScreenToGround(pointer, ground, out);
}

void Merge::OnPointerDown(sf::PointerEvent& e) {
    // A dragon on its way into a merge belongs to the merge.
    if (merging) return;
    MouseUp(e.position);
}

void Merge::MouseUp(sf::Vec2 pointer) {
    merges.clear();
    auto* mc = controller.Get();
    for (auto* other : mc ? mc->FieldDragons() : std::vector<Merge*>{})
        if (other->Index == Index && !other->merging) merges.emplace_back(other);
    if (RewardWindowOpen()) return;
    held = true;
    for (auto& h : merges)
        if (auto* m = h.Get()) m->Selected();
    Deselected();
    auto* cam = MainCamera(engine());
    const sf::Vec3 position = transform().Position();
    if (cam) screenSpace = cam->WorldToScreen(position);
    sf::Vec3 under;
    offset = PointerOnGround(pointer, under) ? position - under : sf::Vec3{};
    offset.y = 0;
}

void Merge::OnPointerDrag(sf::PointerEvent& e) {
    if (held) MouseDrag(e.position);
}

// The dragon slides over the field's plane under the pointer; the camera looks down
// at the field, so the plane is what the player sees the finger move on.
void Merge::MouseDrag(sf::Vec2 pointer) {
    if (RewardWindowOpen()) return;
    sf::Vec3 under;
    if (PointerOnGround(pointer, under)) {
        sf::Vec3 p = under + offset;
        p.y = cell ? cell->CellGO.y : transform().Position().y;
        transform().SetPosition(p);
    }
    if (auto* t = trash()) {
        if (t->ItsRubbish) t->TrashOpen();
        else t->TrashClose();
    }
}

void Merge::OnPointerUp(sf::PointerEvent&) {
    if (held) Release();
}

void Merge::Release() {
    held = false;
    for (auto& h : merges)
        if (auto* m = h.Get()) m->Deselected();
    merges.clear();
    Trash* t = trash();
    // Over the trash the dragon is thrown away, even when it also touches a partner:
    // a merge started now would lose its dragon halfway.
    const bool thrown = t && t->ItsRubbish;
    Merge* partner = merge.Get();
    if (partner && (partner->merging || partner->Destroyed())) partner = nullptr;
    if (!partner || thrown) BackToCell();
    else StartRoutine(MergeDragons(partner));
    if (model.Get() && !thrown) OnUpdate.Raise(Index);
    if (thrown) {
        sf::Log::Info("hangar: a level {} dragon is thrown away", Index + 1);
        t->TrashReject();
        if (cell) cell->IsBusy = false;
        engine().Destroy(gameObject());
    }
}

void Merge::BackToCell() {
    if (cell) transform().SetPosition(cell->CellGO);
}

void Merge::HideLabels() {
    if (auto* m = MoneyText.Get()) m->gameObject().SetActive(false);
    if (auto* l = LevelText.Get()) l->gameObject().SetActive(false);
    if (auto* b = Level.Get()) b->SetActive(false);
}

sf::Routine Merge::MergeDragons(sf::Handle<Merge> partnerHandle) {
    Merge* partner = partnerHandle.Get();
    merging = true;
    partner->merging = true;
    // The save changes only when the slide ends, in one step: this cell freed and the
    // partner's cell given the next level. A scene change, a quit or a kill during the
    // slide leaves both dragons in the save, never one.
    HideLabels();
    partner->HideLabels();
    const sf::Vec3 target = partner->cell ? partner->cell->CellGO : partner->transform().Position();
    if (auto* tweens = engine().Get<sf::Tweens>()) {
        tweens->NewSequence()
            .Append(sf::DoMove(transform(), target + sf::Vec3{offsetX, 0, 0}, duration))
            .Append(sf::DoMove(transform(), target, duration));
        tweens->NewSequence()
            .Append(sf::DoMove(partner->transform(), target - sf::Vec3{offsetX, 0, 0}, duration))
            .Append(sf::DoMove(partner->transform(), target, duration));
    }
    co_await sf::Wait(duration * 2);
    Deselected();
    if (Merge* p = partnerHandle.Get()) {
        if (cell) cell->IsBusy = false;
        NewDragon(*p);
        engine().Destroy(p->gameObject());
    } else {
        // The partner went without merging: this dragon stays, on its cell.
        merging = false;
        for (sf::GameObject* o : {MoneyText.Get() ? &MoneyText.Get()->gameObject() : nullptr,
                                  LevelText.Get() ? &LevelText.Get()->gameObject() : nullptr, Level.Get()})
            if (o) o->SetActive(true);
        BackToCell();
        co_return;
    }
    engine().Destroy(gameObject());
}

void Merge::NewDragon(Merge& partner) {
    OnMerge.Raise(Index, partner.cell);
    const sf::Vec3 at = partner.cell ? partner.cell->CellGO : partner.transform().Position();
    if (auto* grow = engine().Instantiate(psGrow, at, sf::Quat::Identity())) engine().Destroy(*grow, 2.0f);
}

}  // namespace skyfang
