// Settings store speed on a real file in /tmp: writes per second of each type (each one a
// committed transaction), for both durability levels, reads per second, the start-up burst
// of a few hundred writes, and opening a store that holds them.
//
//   cmake --preset bench && cmake --build --preset bench && build/bench/bench/prefs_bench
// Figures: the items_per_second column.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace {

namespace fs = std::filesystem;

class StoreFolder {
public:
    StoreFolder() {
        char tmpl[] = "/tmp/duel-prefs-bench-XXXXXX";
        path_ = mkdtemp(tmpl) ? tmpl : "/tmp/duel-prefs-bench";
        fs::create_directories(path_);
    }
    ~StoreFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string file() const { return path_ + "/settings.db"; }

private:
    std::string path_;
};

// The keys a first run and the low-memory rule write: lock families and their numbers.
std::vector<std::string> lockKeys(int n) {
    std::vector<std::string> keys;
    const char* families[] = {"WeaponLocked", "SkinLocked", "WingsLocked", "WeaponLocked2", "SkinLocked2", "StorMode"};
    for (int i = 0; keys.size() < size_t(n); ++i) keys.push_back(families[i % 6] + std::to_string(i / 6));
    return keys;
}

eng::Durability durabilityOf(const benchmark::State& state) {
    return state.range(0) ? eng::Durability::PowerLoss : eng::Durability::Process;
}

void setLabel(benchmark::State& state) {
    state.SetLabel(state.range(0) ? "power-loss durable (synchronous=FULL)" : "process-kill durable (synchronous=NORMAL)");
}

void BM_WriteInt(benchmark::State& state) {
    StoreFolder folder;
    auto prefs = eng::Prefs::open(folder.file(), "bench", durabilityOf(state));
    auto keys = lockKeys(300);
    int i = 0;
    for (auto _ : state) {
        prefs->setInt(keys[size_t(i % 300)], i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    setLabel(state);
}

void BM_WriteFloat(benchmark::State& state) {
    StoreFolder folder;
    auto prefs = eng::Prefs::open(folder.file(), "bench", durabilityOf(state));
    float score = 0.5f;
    for (auto _ : state) {
        prefs->setFloat("HighScore", score);
        score += 1.0f;
    }
    state.SetItemsProcessed(state.iterations());
    setLabel(state);
}

void BM_WriteString(benchmark::State& state) {
    StoreFolder folder;
    auto prefs = eng::Prefs::open(folder.file(), "bench", durabilityOf(state));
    long long stamp = 638712345678901234LL;
    for (auto _ : state) prefs->setString("timeRemainig", std::to_string(stamp++));
    state.SetItemsProcessed(state.iterations());
    setLabel(state);
}

// The first-run set-up and the low-memory unlock rule: 300 lock keys written one by one.
void BM_StartupBurst300(benchmark::State& state) {
    StoreFolder folder;
    auto keys = lockKeys(300);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(folder.file());
        fs::remove(folder.file() + "-wal");
        fs::remove(folder.file() + "-shm");
        auto prefs = eng::Prefs::open(folder.file(), "bench", durabilityOf(state));
        state.ResumeTiming();
        for (auto& k : keys) prefs->setInt(k, 1 + round);
        ++round;
        state.PauseTiming();
        prefs.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 300);
    setLabel(state);
}

void BM_Read(benchmark::State& state) {
    StoreFolder folder;
    auto prefs = eng::Prefs::open(folder.file(), "bench");
    auto keys = lockKeys(300);
    for (auto& k : keys) prefs->setInt(k, 1);
    prefs->setFloat("HighScore", 12.5f);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(prefs->getInt(keys[i % 300]));
        benchmark::DoNotOptimize(prefs->getFloat("HighScore"));
        ++i;
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

// Start-up cost: open (integrity check included) a store holding 300 keys.
void BM_Open300(benchmark::State& state) {
    StoreFolder folder;
    {
        auto prefs = eng::Prefs::open(folder.file(), "bench");
        for (auto& k : lockKeys(300)) prefs->setInt(k, 1);
    }
    for (auto _ : state) benchmark::DoNotOptimize(eng::Prefs::open(folder.file(), "bench"));
    state.SetItemsProcessed(state.iterations());
}

// Wall-clock time: a flush to the storage device waits without using the processor.
BENCHMARK(BM_WriteInt)->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK(BM_WriteFloat)->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK(BM_WriteString)->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK(BM_StartupBurst300)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Read);
BENCHMARK(BM_Open300)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    eng::Log::setLevel(eng::LogLevel::Warn);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
