#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "game/arena/bots/Target.hpp"

namespace {

// The search cursor passes only entries taken for good: busy ones and destroyed
// objects. An eaten (inactive) object that is not busy may come back, and an object
// appended after the flags were made has no flag: the cursor stops at both.
TEST(TargetGroup, CursorPassesOnlyWhatIsTakenForGood) {
    sf::Engine engine;
    skyfang::Target group;
    std::vector<sf::GameObject*> objs;
    for (int i = 0; i < 6; ++i) {
        objs.push_back(&engine.ActiveScene().CreateObject("o" + std::to_string(i)));
        group.Targets.emplace_back(objs.back());
    }
    group.IsBusy.assign(5, false);  // the sixth was appended later (a car)
    group.IsBusy[0] = true;
    engine.Destroy(*objs[1]);
    objs[2]->SetActive(false);  // eaten, not chosen: it may return
    engine.Step(0.02f);
    EXPECT_EQ(group.FirstMaybeFree(), 2u);
    group.IsBusy[2] = true;
    group.IsBusy[3] = true;
    group.IsBusy[4] = true;
    EXPECT_EQ(group.FirstMaybeFree(), 5u) << "stops where the flags end";
    group.IsBusy.assign(5, false);
    group.FlagsReset();
    EXPECT_EQ(group.FirstMaybeFree(), 0u) << "flags made anew: the search starts over";
}

}  // namespace
