// velthorn-benchmark: times the reading of every table that the start reads, from the files that the build made, in
// each language (only the chosen one is read). The start allows at most 30 ms.
#include <benchmark/benchmark.h>

#include "core/state/my_player_prefs.h"
#include "data/game_value.h"
#include "data/table_manager.h"
#include "engine/base/log.h"

namespace {

void ReadStartTables(benchmark::State& state) {
  Log::SetVerbose(false);
  MyPlayerPrefs::SetLanguage(static_cast<E_Language>(state.range(0)));
  TableManager& tables = TableManager::Instance();
  for (auto _ : state) {
    tables.Init();
    benchmark::DoNotOptimize(tables.GetBlockInfo("D1"));
  }
  state.SetLabel(std::string(EnumName(MyPlayerPrefs::Language())));
  if (!tables.GetBlockInfo("D1") || tables.GetString("UI_Common_Ok").empty() || GameValue::MAX_NEXT_BLOCK() == 0) {
    state.SkipWithError("the built tables were not found beside the program");
  }
}
BENCHMARK(ReadStartTables)->DenseRange(0, ToInt(E_Language::Max) - 1)->Unit(benchmark::kMillisecond);

// A stage group, which a round reads when it first needs it.
void ReadStageGroup(benchmark::State& state) {
  Log::SetVerbose(false);
  TableManager& tables = TableManager::Instance();
  for (auto _ : state) {
    state.PauseTiming();
    tables.Init();
    state.ResumeTiming();
    if (!tables.LoadStageGroup("mini_fixed")) state.SkipWithError("the built stage groups were not found");
  }
}
BENCHMARK(ReadStageGroup)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
