// The preference store on a real file: a write and a read through Prefs, and the end-of-frame commit.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "game/common/SavedGameKeys.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsStore.h"

using namespace game;
using namespace platform;

namespace {

// A store in a scratch folder on disk (not in memory: the commit's cost is the file's), removed after.
class ScratchStore {
public:
    ScratchStore() {
        char pattern[] = "/tmp/prefs-bench-XXXXXX";
        folder_ = mkdtemp(pattern) ? pattern : "";
        Prefs::Open(path());
    }
    ~ScratchStore() {
        Prefs::Close();
        std::filesystem::remove_all(folder_);
    }

    std::string path() const { return folder_ + "/prefs.db"; }

private:
    std::string folder_;
};

// Keys shaped like the saved game's cells, so the hashing is the game's.
std::vector<std::string> CellKeys(int count) {
    std::vector<std::string> keys;
    keys.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) keys.push_back(CellKey(i / 10, i % 10));
    return keys;
}

void BM_PrefsSetIntGetInt(benchmark::State& state) {
    ScratchStore store;
    const std::vector<std::string> keys = CellKeys(100);
    size_t i = 0;
    int32_t value = 0;
    for (auto _ : state) {
        const std::string& key = keys[i];
        i = i + 1 == keys.size() ? 0 : i + 1;
        Prefs::SetInt(key, ++value);
        benchmark::DoNotOptimize(Prefs::GetInt(key, 0));
    }
    Prefs::CommitFrame();
}
BENCHMARK(BM_PrefsSetIntGetInt);

void BM_PrefsCommit100ChangedKeys(benchmark::State& state) {
    ScratchStore store;
    const std::vector<std::string> keys = CellKeys(100);
    int32_t value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++value;
        for (const std::string& key : keys) Prefs::SetInt(key, value);
        state.ResumeTiming();
        Prefs::CommitFrame();
    }
    state.counters["checkpoints"] = static_cast<double>(Prefs::Current().checkpointsCompleted());
}
BENCHMARK(BM_PrefsCommit100ChangedKeys)->Unit(benchmark::kMicrosecond);

// The common frame: nothing changed, nothing written.
void BM_PrefsCommitUnchanged(benchmark::State& state) {
    ScratchStore store;
    Prefs::SetInt("NowScore", 1);
    Prefs::CommitFrame();
    for (auto _ : state) Prefs::CommitFrame();
}
BENCHMARK(BM_PrefsCommitUnchanged);

// Start-up: opening a store of 10,000 keys, with its checks and the read of every row into memory.
void BM_PrefsOpen10000Keys(benchmark::State& state) {
    ScratchStore scratch;
    const std::vector<std::string> keys = CellKeys(10000);
    for (size_t i = 0; i < keys.size(); ++i) Prefs::SetInt(keys[i], static_cast<int32_t>(i));
    Prefs::Close();
    for (auto _ : state) {
        std::unique_ptr<PrefsStore> store = PrefsStore::Open(scratch.path());
        state.PauseTiming();
        if (store->GetInt(keys.back(), -1) != static_cast<int32_t>(keys.size() - 1)) state.SkipWithError("rows lost");
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrefsOpen10000Keys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
