/*
 * Raises events and compares the exact sequence of calls that the handlers write to a shared log.
 * Handlers are attached in three ways: by object and method, by a lambda whose token keeps it
 * subscribed, and by a lambda owned by a component. The tests then change the list at awkward
 * moments, such as during a raise, or destroy an owner, a token or the event itself.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Probe.hpp"

namespace {

using coretest::Log;
using coretest::Probe;

// Make has to set log before an event reaches a Listener, since the handlers use the pointer
// unchecked. The two handlers write different texts, so the log shows which one ran.
struct Listener : sf::Component {
    Log* log = nullptr;
    std::string id;
    void OnScore(int n) { log->push_back(id + " " + std::to_string(n)); }
    void OnOther(int n) { log->push_back(id + " other " + std::to_string(n)); }
};

struct EventTest : testing::Test {
    // Declared first and so destroyed last: the components and handlers that write to it are gone
    // by then.
    Log log;
    sf::Engine engine;
    sf::Event<int> event;
    Listener& Make(const char* id) {
        auto& l = engine.ActiveScene().CreateObject(id).AddComponent<Listener>();
        l.log = &log;
        l.id = id;
        return l;
    }
};

TEST_F(EventTest, AddAndRemoveByObjectAndMethod) {
    EXPECT_FALSE(event.HasSubscribers());
    event.Raise(0);  // no handlers: nothing happens
    auto& a = Make("a");
    auto& b = Make("b");
    event.Add(&a, &Listener::OnScore);
    event.Add(&a, &Listener::OnOther);
    event.Add(&b, &Listener::OnScore);
    EXPECT_TRUE(event.HasSubscribers());
    event.Raise(1);
    event.Remove(&a, &Listener::OnScore);  // only that object and that method
    // Calling the event like a function raises it.
    event(2);
    EXPECT_EQ(log, (Log{"a 1", "a other 1", "b 1", "a other 2", "b 2"}));
}

struct Derived : Listener {};

TEST_F(EventTest, InheritedHandlersAreAddedAndRemovedByTheirObject) {
    auto& d = engine.ActiveScene().CreateObject("d").AddComponent<Derived>();
    d.log = &log;
    d.id = "d";
    event.Add(&d, &Derived::OnScore);
    event.Raise(1);
    // OnScore is inherited, so &Derived::OnScore and &Listener::OnScore are the same member
    // pointer and this finds the handler added above.
    event.Remove(&d, &Listener::OnScore);
    event.Raise(2);
    EXPECT_EQ(log, (Log{"d 1"}));
}

TEST_F(EventTest, RemovedDuringRaiseIsNotCalledAgain) {
    auto& a = Make("a");
    auto& b = Make("b");
    // Subscribed before b, so it runs first and removes b before b's turn in the same raise.
    sf::Subscription first = event.Subscribe([&](int) {
        log.push_back("first");
        event.Remove(&b, &Listener::OnScore);
    });
    event.Add(&b, &Listener::OnScore);
    event.Add(&a, &Listener::OnScore);
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(log, (Log{"first", "a 1", "first", "a 2"}));
    EXPECT_EQ(event.Count(), 2u);
}

TEST_F(EventTest, AddedDuringRaiseWaitsForTheNextRaise) {
    // Holds the inner token after the handler that made it returns; a dropped token would end the
    // subscription at once.
    std::vector<sf::Subscription> subs;
    subs.push_back(event.Subscribe([&](int n) {
        log.push_back("outer " + std::to_string(n));
        if (n == 1) subs.push_back(event.Subscribe([&](int m) { log.push_back("inner " + std::to_string(m)); }));
    }));
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(log, (Log{"outer 1", "outer 2", "inner 2"}));
}

TEST_F(EventTest, TokenRemovesItsHandlerWhenItDiesEvenInsideARaise) {
    auto token = std::make_unique<sf::Subscription>();
    *token = event.Subscribe([&](int) {
        log.push_back("self");
        token.reset();  // the handler ends its own subscription
    });
    sf::Subscription other = event.Subscribe([&](int) { log.push_back("other"); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(log, (Log{"self", "other", "other"}));
    {
        sf::Subscription scoped = event.Subscribe([&](int) { log.push_back("scoped"); });
    }
    other.Reset();
    event.Raise(3);
    // The scoped handler went with its token and other was reset, so raising 3 adds nothing to the
    // three entries.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_FALSE(event.HasSubscribers());
    // A token that outlives its event does no harm.
    sf::Subscription late;
    {
        sf::Event<int> shortLived;
        late = shortLived.Subscribe([](int) {});
    }
    late.Reset();
}

TEST_F(EventTest, DestroyedOwnersAreSkipped) {
    auto& a = Make("a");
    auto& b = Make("b");
    event.Add(&a, &Listener::OnScore);
    // With b as the owner no token is kept; the handler lasts as long as b does.
    event.Subscribe(b, [&](int n) { log.push_back("owned " + std::to_string(n)); });
    engine.Destroy(a.gameObject());
    engine.Destroy(b.gameObject());
    event.Raise(1);  // destroyed this frame: still there until the frame ends
    engine.Step(0.02f);
    EXPECT_FALSE(event.HasSubscribers());
    event.Raise(2);
    EXPECT_EQ(log, (Log{"a 1", "owned 1"}));
    EXPECT_EQ(event.Count(), 0u);
}

TEST_F(EventTest, HandlerMayDestroyTheEventItIsCalledFrom) {
    auto owned = std::make_unique<sf::Event<>>();
    int calls = 0;
    // Release gives up the token but leaves the handler subscribed; otherwise the temporary token
    // would remove it before Raise.
    owned->Subscribe([&] {
        ++calls;
        owned.reset();
    }).Release();
    owned->Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(owned, nullptr);
}

TEST_F(EventTest, NestedRaiseAndClear) {
    // Raise(1) logs 1 and raises 2, which raises 3, which clears the event while all three calls
    // are still open. Raise(9) then finds no handler.
    sf::Subscription s = event.Subscribe([&](int n) {
        log.push_back(std::to_string(n));
        if (n < 3) event.Raise(n + 1);
        if (n == 3) event.Clear();
    });
    event.Raise(1);
    event.Raise(9);
    EXPECT_EQ(log, (Log{"1", "2", "3"}));
}

}  // namespace
