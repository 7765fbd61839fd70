#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/prefs/SqlitePrefs.h"

namespace Tarvo {
namespace {

// What one spin costs the store on disk: the bet and the pending spin as two single sets (two
// transactions) or as one batch (one transaction), in a store that already holds a few hundred keys.
class StoreOnDisk {
public:
    StoreOnDisk() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tarvo-bench-XXXXXX").string();
        dir_ = mkdtemp(tmpl.data()) ? tmpl : std::string();
        prefs.Open(dir_ + "/prefs.db");
        for (int i = 0; i < 300; ++i) prefs.SetString("key" + std::to_string(i), std::string(40, 'v'));
    }
    ~StoreOnDisk() {
        prefs.Close();
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    SqlitePrefs prefs;

private:
    std::string dir_;
};

void BM_TwoSingleSets(benchmark::State& state) {
    StoreOnDisk store;
    int n = 0;
    for (auto _ : state) {
        store.prefs.SetInt("tv_slot_coins", ++n);
        store.prefs.SetString("pending_spin", "3,7,12,0,5;" + std::to_string(n));
    }
}
BENCHMARK(BM_TwoSingleSets);

void BM_OneBatchOfTwo(benchmark::State& state) {
    StoreOnDisk store;
    int n = 0;
    for (auto _ : state) {
        ++n;
        PrefsBatch batch;
        batch.SetInt("tv_slot_coins", n).SetString("pending_spin", "3,7,12,0,5;" + std::to_string(n));
        benchmark::DoNotOptimize(store.prefs.Commit(batch));
    }
}
BENCHMARK(BM_OneBatchOfTwo);

}  // namespace
}  // namespace Tarvo

BENCHMARK_MAIN();
