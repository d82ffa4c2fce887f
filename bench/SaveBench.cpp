// The save's cost on the main thread: a full save (24 cells, every list filled) as the
// store writes it on pause and quit (JSON, cipher, temporary file, flush, rename) and
// as it reads it at start-up (file, decipher, JSON onto a fresh tree).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "game/save/Data.hpp"
#include "game/save/SaveFile.hpp"
#include "game/save/SaveJson.hpp"
#include "tests/support/Balances.hpp"

namespace {

using namespace skyfang;

Data FullSave() {
    Data d;
    SkinData& s = d.SkinsData;
    for (int i = 0; i < 24; ++i) {
        s.NewCost.push_back(100 * (i + 1) * (i + 1));
        s.ItemAdWatched.push_back(i % 3);
        s.DiamondBuy.push_back(i % 2 == 0);
        s.Levels.push_back(1 + i % 5);
        Cell c;
        c.Index = i;
        c.CellGO = {-5.5f + 2.2f * static_cast<float>(i % 6), 0.0f, 3.3f - 2.2f * static_cast<float>(i / 6)};
        c.IsBusy = i % 4 != 0;
        c.IsOpen = true;
        d.CellData.Cells.push_back(c);
    }
    s.CurrentStep = 23;
    s.IndexSkin = s.TotalIndexSkin = s.MaxIndex = 17;
    sftest::SetCoins(d, 123456789.5f);
    sftest::SetDiamonds(d, 431.25f);
    d.OfflineEarnings.LastDateTime = "12/23/2026 09:30:00";
    d.SettingsData.CurrentLanguage = "Chinese (Simplified)";
    return d;
}

// The data folder's file system decides the flush's cost; $SKYFANG_BENCH_DIR picks it.
std::filesystem::path BenchDir() {
    const char* dir = std::getenv("SKYFANG_BENCH_DIR");
    auto path = std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) /
                ("skyfang-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path;
}

const SaveCipher& Cipher() {
    static const SaveCipher cipher("0123456789abcdefABCDEFGHIJKLMNOP");
    return cipher;
}

void BM_SaveWrite(benchmark::State& state) {
    const auto dir = BenchDir();
    const Data data = FullSave();
    for (auto _ : state) benchmark::DoNotOptimize(SaveFile::Write(dir / "skyfangclash.json", Cipher(), data));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

// The same without the file: what the save costs before the disk's flush.
void BM_SaveEncode(benchmark::State& state) {
    const Data data = FullSave();
    for (auto _ : state) benchmark::DoNotOptimize(Cipher().Encrypt(SaveJson::Write(data)));
}
BENCHMARK(BM_SaveEncode)->Unit(benchmark::kMicrosecond);

void BM_SaveRead(benchmark::State& state) {
    const auto dir = BenchDir();
    SaveFile::Write(dir / "skyfangclash.json", Cipher(), FullSave());
    for (auto _ : state) {
        Data data;
        benchmark::DoNotOptimize(SaveFile::Load(dir / "skyfangclash.json", Cipher(), data));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveRead)->Unit(benchmark::kMicrosecond);

}  // namespace
