// One headless frame of a full hangar: 24 dragons of mixed levels paying coins every
// second, one of them held and dragged to and fro by the injected pointer, the balance
// and the shop updating. BM_HangarFrame is the frame as a headless run steps it (no
// drawing: nobody looks at it); BM_HangarFrameDrawn also builds and paints every frame
// with the software renderer, as a window would show it.
#include <cmath>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "app/Options.hpp"
#include "app/Runtime.hpp"
#include "app/SceneTable.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "game/save/DataSaver.hpp"
#include "game/hangar/Merge.hpp"

namespace {

void RunHangarFrames(benchmark::State& state, bool draw) {
    sf::Log::SetQuiet(true);
    const auto dir = std::filesystem::temp_directory_path() / "skyfang-hangar-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    skyfang::Options o;
    o.headless = true;
    o.fixedDt = true;
    o.dataDir = dir;
    o.deviceMemoryMb = 8000;
    sf::EngineConfig cfg;
    cfg.headless = true;
    cfg.dataDir = dir;
    {
        sf::Engine engine(cfg);
        skyfang::RegisterScenes(engine);
        skyfang::Runtime runtime(engine, o);
        auto& save = skyfang::DataSaver::Instance(engine)->Saver;
        save.SkinsData.IndexSkin = 16;
        save.CellData.Cells.resize(24);
        for (int i = 0; i < 24; ++i) {
            save.CellData.Cells[static_cast<size_t>(i)].IsBusy = true;
            save.CellData.Cells[static_cast<size_t>(i)].Index = i % 12;
        }
        engine.scenes().LoadScene("Merge");
        engine.Step(0);
        for (int i = 0; i < 60 * 3; ++i) engine.Step(1.0f / 60.0f);
        auto* cam = engine.Get<sf::Graphics>()->MainCamera();
        auto* input = engine.Get<sf::Input>();
        const sf::Vec3 at = cam->WorldToScreen(save.CellData.Cells[7].CellGO);
        input->InjectPointerDown({at.x, at.y});
        engine.Step(1.0f / 60.0f);
        auto* graphics = engine.Get<sf::Graphics>();
        int frame = 0;
        for (auto _ : state) {
            const float dx = 60.0f * std::sin(static_cast<float>(frame++) * 0.1f);
            input->InjectPointerMove({at.x + dx, at.y - 20});
            engine.Step(1.0f / 60.0f);
            if (draw) graphics->RenderFrame();
        }
        input->InjectPointerUp({at.x, at.y});
        engine.Step(1.0f / 60.0f);
        engine.scenes().UnloadAll();
    }
    std::filesystem::remove_all(dir);
}

void BM_HangarFrame(benchmark::State& state) { RunHangarFrames(state, false); }
void BM_HangarFrameDrawn(benchmark::State& state) { RunHangarFrames(state, true); }
BENCHMARK(BM_HangarFrame)->Unit(benchmark::kMillisecond)->Iterations(1200);
BENCHMARK(BM_HangarFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
