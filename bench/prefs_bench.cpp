// Settings store speed on a real file in /tmp: writes per second of each type (each one a
// committed transaction), for both durability levels, atomic adds (alone and against another
// copy of the game writing the same key), reads per second, the start-up burst of a few
// hundred writes, opening a store that holds them, and how long a write takes while another
// program holds the file's lock.
//
//   cmake --preset bench && cmake --build --preset bench && build/bench/bench/prefs_bench
// Figures: the items_per_second column.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>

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

// A coin win: an atomic add inside one write transaction.
void BM_AddInt(benchmark::State& state) {
    StoreFolder folder;
    auto prefs = eng::Prefs::open(folder.file(), "bench");
    for (auto& k : lockKeys(300)) prefs->setInt(k, 1);
    for (auto _ : state) benchmark::DoNotOptimize(prefs->addInt("Coins", 100, 0, {0, 2147483647}));
    state.SetItemsProcessed(state.iterations());
}

// Two copies of the game on one file taking turns: each add finds the other's write and
// loads the store's 300 keys again before it adds. Items are adds of this copy.
void BM_AddAfterAnotherCopysWrite(benchmark::State& state) {
    StoreFolder folder;
    auto mine = eng::Prefs::open(folder.file(), "bench");
    auto other = eng::Prefs::open(folder.file(), "bench other");
    for (auto& k : lockKeys(300)) mine->setInt(k, 1);
    for (auto _ : state) {
        state.PauseTiming();
        other->addInt("Coins", 100);
        state.ResumeTiming();
        benchmark::DoNotOptimize(mine->addInt("Coins", 100));
    }
    state.SetItemsProcessed(state.iterations());
}

// Another program holds the write lock (an open exclusive transaction on its connection).
class LockedFile {
public:
    explicit LockedFile(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    ~LockedFile() {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }

private:
    sqlite3* db_ = nullptr;
};

// The first write that finds the file locked waits its few milliseconds, then keeps the
// change in memory.
void BM_FirstWriteIntoALock(benchmark::State& state) {
    StoreFolder folder;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto prefs = eng::Prefs::open(folder.file(), "bench");
        {
            LockedFile lock(folder.file());
            state.ResumeTiming();
            prefs->setInt("Coins", ++i);
            state.PauseTiming();
        }
        prefs.reset();   // stores the kept change
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}

// Later writes while the lock is still held do not wait at all.
void BM_WriteWhileLocked(benchmark::State& state) {
    StoreFolder folder;
    auto prefs = eng::Prefs::open(folder.file(), "bench");
    auto keys = lockKeys(300);
    LockedFile lock(folder.file());
    prefs->setInt("Coins", 1);
    int i = 0;
    for (auto _ : state) {
        prefs->setInt(keys[size_t(i % 300)], i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

// Wall-clock time: a flush to the storage device waits without using the processor.
BENCHMARK(BM_WriteInt)->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK(BM_WriteFloat)->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK(BM_WriteString)->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK(BM_StartupBurst300)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AddInt)->UseRealTime();
BENCHMARK(BM_AddAfterAnotherCopysWrite)->UseRealTime();
BENCHMARK(BM_FirstWriteIntoALock)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteWhileLocked)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Read);
BENCHMARK(BM_Open300)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    eng::Log::setLevel(eng::LogLevel::Off);   // the lock benches log on every run
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
