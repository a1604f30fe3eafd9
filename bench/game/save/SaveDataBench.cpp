// What saving costs: a checkpoint writes one durable file per changed key
// (write, flush to disk, rename), while reads after the first never touch
// the disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "game/save/DataSerializer.h"
#include "game/save/SaveData.h"

namespace {

using namespace Velmora;

class SaveFolder {
 public:
  SaveFolder() : m_path(std::filesystem::temp_directory_path() / "velmora-save-bench") {
    std::filesystem::remove_all(m_path);
    DataSerializer::Open(m_path);
    // A store of the size a player's save reaches: twenty keys, all on disk.
    for (int i = 0; i < 20; ++i) DataSerializer::Instance().SetData("key" + std::to_string(i), std::int32_t{i});
    DataSerializer::Instance().Apply();
  }
  ~SaveFolder() { std::filesystem::remove_all(m_path); }

 private:
  std::filesystem::path m_path;
};

void ApplyChangedKeys(benchmark::State& state) {
  SaveFolder folder;
  const int changed = static_cast<int>(state.range(0));
  std::int32_t value = 0;
  for (auto _ : state) {
    for (int i = 0; i < changed; ++i) DataSerializer::Instance().SetData("key" + std::to_string(i), ++value);
    benchmark::DoNotOptimize(DataSerializer::Instance().Apply());
  }
  state.SetItemsProcessed(state.iterations() * changed);
}
BENCHMARK(ApplyChangedKeys)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);

void ApplyWithNothingChanged(benchmark::State& state) {
  SaveFolder folder;
  for (auto _ : state) benchmark::DoNotOptimize(DataSerializer::Instance().Apply());
}
BENCHMARK(ApplyWithNothingChanged);

void ReadCachedLevel(benchmark::State& state) {
  SaveFolder folder;
  SaveData::Level();
  for (auto _ : state) benchmark::DoNotOptimize(SaveData::Level());
}
BENCHMARK(ReadCachedLevel);

}  // namespace
