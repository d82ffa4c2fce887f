#pragma once
// Base of a dragon's abilities (Eat, Grow, Die, Corona): each reacts to one event of
// the Bot found on its object or a parent. Initialization runs before the ability's
// first frame, so the dragon (its skin, colour and level table) is complete by then.
// Handlers are removed when the ability is destroyed.
#include "engine/core/Component.hpp"

namespace skyfang {

class Bot;

class Ability : public sf::Component {
public:
    Bot* Owner() const { return bot.Get(); }
    bool IsPlayer() const { return isPlayer; }

    virtual void Initialization() = 0;
    void OnStart() override;

protected:
    sf::Handle<Bot> bot;
    bool isPlayer = false;
};

}  // namespace skyfang
