#include "game/autoplay/AutoplaySwitch.hpp"

#include "engine/core/Engine.hpp"

namespace skyfang::AutoplaySwitch {
namespace {

// Its presence among the services is the switch; it holds nothing.
struct Tag {};
Tag tag;

}  // namespace

void Set(sf::Engine& engine, bool on) {
    if (on) engine.services().Add<Tag>(&tag);
    else engine.services().Remove<Tag>(&tag);
}

bool On(const sf::Engine& engine) { return engine.Get<Tag>() != nullptr; }

}  // namespace skyfang::AutoplaySwitch
