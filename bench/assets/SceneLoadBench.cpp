// What loading a scene costs beside parsing its files: the asset cache is
// cleared, the scene is loaded into the world that loaded it before (as the
// game's one world loads scene after scene; an empty scene in between clears
// it): its file, its prefabs and tables read and parsed, its objects built and
// woken. Then the same JSON files (AssetDatabase::JsonFilesRead) are read and
// parsed with nothing else, in the same iteration. A warm load (files already
// parsed) is timed too: what building the objects alone costs; and the first
// load of a fresh world, which also makes the world's engine systems.
//
//   build/bench/velmora_bench --benchmark_filter=SceneLoad
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "bench/common/StagePlayTimings.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneRegistry.h"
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

// A scene with no objects: loading it clears the world between two timed loads.
const std::string kEmptyScene = "SceneLoadBench.Empty";

double TimedLoad(Engine::World& world, const std::string& scene) {
  const double start = Bench::CpuMicros();
  world.LoadSceneNow(scene);
  return Bench::CpuMicros() - start;
}

void SceneLoad(benchmark::State& state, const std::string& scene) {
  const auto save = std::filesystem::temp_directory_path() / "velmora-scene-load-bench";
  std::filesystem::remove_all(save);
  DataSerializer::Open(save);
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  Engine::SceneRegistry::Register(kEmptyScene, [](Engine::World&) { return true; });
  Platform::RecordingPlatform platform;
  std::vector<double> cold;
  std::vector<double> warm;
  std::vector<double> fresh;
  std::vector<double> raw;
  double bytes = 0.0;
  size_t files = 0;
  // The game's one world, which loads scene after scene: its engine systems (the
  // physics world and the others) are made by its first load and live on.
  auto world = std::make_unique<Engine::World>();
  Engine::StartupHooks::ResetRunState();
  Engine::StartupHooks::RunAll();
  world->LoadSceneNow(scene);
  for (auto _ : state) {
    world->LoadSceneNow(kEmptyScene);
    Engine::AssetDatabase::ClearCache();
    cold.push_back(TimedLoad(*world, scene));
    const auto read = Engine::AssetDatabase::JsonFilesRead();
    files = read.size();
    const double start = Bench::CpuMicros();
    bytes = ParseFiles(read);
    raw.push_back(Bench::CpuMicros() - start);
    world->LoadSceneNow(kEmptyScene);
    warm.push_back(TimedLoad(*world, scene));
  }
  world.reset();
  // The first load of a fresh world, which also makes its engine systems; one
  // world at a time, since the game's startup hooks follow the current world.
  size_t freshFiles = 0;
  for (size_t i = 0; i < cold.size(); ++i) {
    Engine::World first;
    Engine::StartupHooks::ResetRunState();
    Engine::StartupHooks::RunAll();
    Engine::AssetDatabase::ClearCache();
    fresh.push_back(TimedLoad(first, scene));
    freshFiles = Engine::AssetDatabase::JsonFilesRead().size();
  }
  Engine::SceneRegistry::Unregister(kEmptyScene);
  std::filesystem::remove_all(save);
  const double coldMedian = Bench::Percentile(cold, 0.5);
  const double rawMedian = Bench::Percentile(raw, 0.5);
  const double freshMedian = Bench::Percentile(fresh, 0.5);
  state.counters["load_ms"] = coldMedian / 1e3;
  state.counters["raw_parse_ms"] = rawMedian / 1e3;
  state.counters["load_over_parse"] = coldMedian / rawMedian;
  state.counters["warm_load_ms"] = Bench::Percentile(warm, 0.5) / 1e3;
  state.counters["fresh_world_load_ms"] = freshMedian / 1e3;
  state.counters["fresh_world_over_parse"] = freshMedian / rawMedian;
  state.counters["json_files"] = static_cast<double>(files);
  state.counters["fresh_world_json_files"] = static_cast<double>(freshFiles);
  state.counters["json_kb"] = bytes / 1024.0;
}

// Every shipped scene file, so that no scene's load is left unmeasured.
[[maybe_unused]] const bool kRegistered = [] {
  for (const char* scene : {"Bee",          "Can",          "Chat",     "ExitParking", "FakeReward",   "Find",
                            "Gift",         "Introduction", "Kiss",     "Loading",     "MealsPayment", "PickFlower",
                            "Pin",          "PourDrinks",   "Relation", "Room",        "Shopping",     "SkinPortraits",
                            "SkinShowcase", "Talk",         "Taxi",     "TaxiToPark",  "UnLock",       "Vendor"}) {
    benchmark::RegisterBenchmark((std::string("SceneLoad/") + scene).c_str(),
                                 [name = std::string(scene)](benchmark::State& state) { SceneLoad(state, name); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
  }
  return true;
}();

}  // namespace
