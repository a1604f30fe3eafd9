// What loading a scene costs beside parsing its files: the asset cache is
// cleared, the scene is loaded into a fresh world (its file, its prefabs and
// tables read and parsed, its objects built and woken), and then the same
// JSON files (AssetDatabase::JsonFilesRead) are read and parsed with nothing
// else, in the same iteration. A warm load (files already parsed) is
// timed too: what building the objects alone costs.
//
//   build/bench/velmora_bench --benchmark_filter=SceneLoad
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench/common/StagePlayTimings.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/World.h"
#include "game/save/DataSerializer.h"
#include "platform/recording/RecordingPlatform.h"

namespace {

using namespace Velmora;

double ParseFiles(const std::vector<std::filesystem::path>& files) {
  double bytes = 0.0;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    bytes += static_cast<double>(text.size());
    benchmark::DoNotOptimize(Engine::Json::parse(text));
  }
  return bytes;
}

void SceneLoad(benchmark::State& state, const std::string& scene) {
  const auto save = std::filesystem::temp_directory_path() / "velmora-scene-load-bench";
  std::filesystem::remove_all(save);
  DataSerializer::Open(save);
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  Platform::RecordingPlatform platform;
  Engine::StartupHooks::ResetRunState();
  std::vector<double> cold;
  std::vector<double> warm;
  std::vector<double> raw;
  double bytes = 0.0;
  size_t files = 0;
  for (auto _ : state) {
    Engine::AssetDatabase::ClearCache();
    {
      Engine::World world;
      Engine::StartupHooks::RunAll();
      const double start = Bench::CpuMicros();
      world.LoadSceneNow(scene);
      cold.push_back(Bench::CpuMicros() - start);
    }
    const auto read = Engine::AssetDatabase::JsonFilesRead();
    files = read.size();
    double start = Bench::CpuMicros();
    bytes = ParseFiles(read);
    raw.push_back(Bench::CpuMicros() - start);
    {
      Engine::World world;
      start = Bench::CpuMicros();
      world.LoadSceneNow(scene);
      warm.push_back(Bench::CpuMicros() - start);
    }
  }
  std::filesystem::remove_all(save);
  const double coldMedian = Bench::Percentile(cold, 0.5);
  const double rawMedian = Bench::Percentile(raw, 0.5);
  state.counters["load_ms"] = coldMedian / 1e3;
  state.counters["raw_parse_ms"] = rawMedian / 1e3;
  state.counters["load_over_parse"] = coldMedian / rawMedian;
  state.counters["warm_load_ms"] = Bench::Percentile(warm, 0.5) / 1e3;
  state.counters["json_files"] = static_cast<double>(files);
  state.counters["json_kb"] = bytes / 1024.0;
}
BENCHMARK_CAPTURE(SceneLoad, Pin, std::string("Pin"))->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(SceneLoad, Room, std::string("Room"))->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(SceneLoad, Kiss, std::string("Kiss"))->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(SceneLoad, PourDrinks, std::string("PourDrinks"))->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
