// The engine core's frame costs: the per-frame walk over components, raising an
// event, and resuming waiting routines.
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Event.hpp"

namespace {

struct Trivial : sf::Component {
    int frames = 0;
    void Update() override { ++frames; }
};

// The reported rate is component updates per second, because each step counts as count items: at
// the registered 10,000, a 2 ms frame would read as 5 million.
void BM_FrameTrivialComponents(benchmark::State& state) {
    sf::Engine engine;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine.ActiveScene().CreateObject("o").AddComponent<Trivial>();
    engine.Step(1.0f / 60.0f);  // every OnStart out of the way
    for (auto _ : state) engine.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameTrivialComponents)->Arg(10000)->Unit(benchmark::kMillisecond);

struct Listener : sf::Component {
    int sum = 0;
    void OnValue(int v) { sum += v; }
};

void BM_EventRaise10(benchmark::State& state) {
    sf::Engine engine;
    sf::Event<int> event;
    std::vector<sf::Subscription> tokens;
    for (int i = 0; i < 10; ++i) {
        // The lambda below captures through this reference, so it refers to the component itself
        // and not to a loop variable that ends with the pass.
        auto& l = engine.ActiveScene().CreateObject("l").AddComponent<Listener>();
        // Half by object and method (watching the owner's life), half through tokens.
        if (i % 2 == 0) event.Add(&l, &Listener::OnValue);
        else tokens.push_back(event.Subscribe([&l](int v) { l.sum += v; }));
    }
    int v = 0;
    for (auto _ : state) event.Raise(++v);
    benchmark::DoNotOptimize(engine.FindObjectOfType<Listener>()->sum);
}
BENCHMARK(BM_EventRaise10);

// Never finishes: each resume adds one to the caller's counter and suspends again. The counter is
// borrowed, so it must live as long as the routine is resumed.
sf::Routine EveryFrame(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await sf::NextFrame();
    }
}

void BM_RoutineResume(benchmark::State& state) {
    sf::Engine engine;
    auto& owner = engine.ActiveScene().CreateObject("owner").AddComponent<Trivial>();
    int ticks = 0;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) owner.StartRoutine(EveryFrame(&ticks));
    for (auto _ : state) {
        // Runs the scheduler directly instead of a whole engine.Step, which keeps the component
        // walk out of the time; the frame number must therefore be advanced by hand.
        ++engine.time().frameCount;
        engine.routines().ResumeFrame();
    }
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RoutineResume)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
