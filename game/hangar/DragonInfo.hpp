#pragma once
// The hangar's info note: a thin strip under the balance that scales open in Y, holds
// a moment and closes ("No more space", "Purchase succeeded", ...). Any room raises it
// through the foundation's InfoNote; the hangar's own shops are wired to it directly
// (the main shop's no-space report; the mini shop's purchase and diamond notes). A
// note raised while another shows starts again from a closed strip.
//
// The "Upgrade" note carries the level it asks for in its "{0}" placeholder
// (upgradeLevelTabReplace), so words that hold the letter N stay whole.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/tween/Sequence.hpp"
#include "game/foundation/InfoNote.hpp"

namespace sf {
class Button;
class Text;
}

namespace skyfang {

class ShopController;

class DragonInfo : public InfoNote {
public:
    sf::Handle<sf::Button> reachButton;    // optional: shows the Reach note (a check button)
    sf::Handle<sf::Button> upgradeButton;  // optional: shows the Upgrade note
    sf::Handle<sf::Text> textInfo;         // the note's label (a Localize is added when missing)
    sf::Handle<sf::GameObject> goInfo;     // the strip that scales open
    float duration = 0.5f;
    std::string upgradeLevelTabReplace = "43";
    // The "Reach" note names the rank that opens what the player pressed (the rank's
    // term, "Rank3"), so it follows a language change like any term.
    std::string reachRankTerm;
    sf::Handle<ShopController> shop;

    // The term of a note kind; empty for Default and anything unknown.
    static std::string TermOf(InfoKind kind);
    void SetInfo(InfoKind kind) override;
    void AnimationInfo();
    InfoKind Shown() const { return shown; }
    // Whether the strip is open at all (scale Y above 0).
    bool Visible() const;

    void OnStart() override;
    void OnDestroy() override;

private:
    void NoHangar(InfoKind kind) { SetInfo(kind); }

    sf::Sequence animation;
    sf::Subscription reachClick, upgradeClick;
    InfoKind shown = InfoKind::Default;
};

}  // namespace skyfang
