/*
 * Turns a note kind into a localized label and a strip animation. The shop's event and both
 * buttons go through SetInfo, which sets the label first and then restarts the strip. The strip
 * object is made active at start and hidden by a Y scale of 0, which is why Visible looks at the
 * scale as well as the active state.
 */
#include "game/hangar/DragonInfo.hpp"

#include "engine/core/Engine.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/hangar/ShopController.hpp"

namespace skyfang {

std::string DragonInfo::TermOf(InfoKind kind) {
    switch (kind) {
        case InfoKind::Reach: return "Reach King Rank tab pop-up";
        case InfoKind::Hangar: return "No more space pop-up";
        case InfoKind::Upgrade: return "Upgrade tab pop-up";
        case InfoKind::NotEnoughDiamond: return "Not enough diamonds tab pop-up";
        case InfoKind::Buy: return "Purchase succeeded tab pop-up";
        default: return "";
    }
}

void DragonInfo::OnStart() {
    if (auto* s = shop.Get()) s->NoHangar.Add(this, &DragonInfo::NoHangar);
    if (auto* b = reachButton.Get()) reachClick = b->onClick.Subscribe([this] { SetInfo(InfoKind::Reach); });
    if (auto* b = upgradeButton.Get()) upgradeClick = b->onClick.Subscribe([this] { SetInfo(InfoKind::Upgrade); });
    // Present from the start, closed until the first note.
    if (auto* go = goInfo.Get()) {
        go->SetActive(true);
        go->transform().localScale = {1, 0, 1};
    }
}

void DragonInfo::OnDestroy() {
    if (auto* s = shop.Get()) s->NoHangar.Remove(this, &DragonInfo::NoHangar);
    reachClick.Reset();
    upgradeClick.Reset();
    // The sequence scales the strip's transform and must not run on after its owner is gone.
    animation.Kill();
}

void DragonInfo::SetInfo(InfoKind kind) {
    shown = kind;
    if (auto* text = textInfo.Get()) {
        auto* loc = text->gameObject().GetComponent<sf::Localize>();
        if (!loc) loc = &text->gameObject().AddComponent<sf::Localize>();
        const std::string term = TermOf(kind);
        // An earlier note without a usable term switched the component off, so it is turned on
        // again before the next term is set.
        loc->SetEnabled(true);
        // The Reach note passes its rank as a term, to be translated in turn; the other kinds get
        // the plain level text, which shows only where their term has a placeholder.
        const std::vector<sf::TermArg> args = kind == InfoKind::Reach ? std::vector<sf::TermArg>{sf::TermArg::Term(reachRankTerm)}
                                                                       : std::vector<sf::TermArg>{upgradeLevelTabReplace};
        if (term.empty() || !loc->SetTerm(term, args)) {
            // No term (Default) or a missing one: an empty strip rather than the last
            // note, also after a language change.
            loc->SetEnabled(false);
            text->text.clear();
        }
    }
    AnimationInfo();
}

void DragonInfo::AnimationInfo() {
    auto* go = goInfo.Get();
    auto* tweens = engine().Get<sf::Tweens>();
    if (!go) return;
    sf::Transform& t = go->transform();
    // Killed before the scale is reset, or the old sequence would go on writing to the same scale.
    animation.Kill();
    t.localScale = {1, 0, 1};
    // Without the tween service the strip stays closed, though the label is already set.
    if (!tweens) return;
    animation = tweens->NewSequence();
    // Opening, holding and closing take one duration each: at 0.5 the note is gone after 1.5 s.
    animation.Append(sf::DoScaleY(t, 1, duration)).AppendInterval(duration).Append(sf::DoScaleY(t, 0, duration));
    animation.SetLink(*go);
}

bool DragonInfo::Visible() const {
    auto* go = goInfo.Get();
    // The small threshold keeps a rounding remainder at the end of closing from counting as open.
    return go && go->ActiveInHierarchy() && go->transform().localScale().y > 0.001f;
}

}  // namespace skyfang
