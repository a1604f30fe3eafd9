// What saving costs: a checkpoint writes one durable file per changed key
// (write, flush to disk, rename), while reads after the first never touch
// the disk.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "bench/common/StagePlayTimings.h"
#include "engine/assets/AssetDatabase.h"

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
  std::filesystem::path Files() const { return m_path / DataSerializer::DirectoryName; }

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

// The files of the store folder and their bytes.
std::map<std::filesystem::path, std::vector<char>> Snapshot(const std::filesystem::path& folder) {
  std::map<std::filesystem::path, std::vector<char>> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path()] = std::vector<char>(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// The same durable write done directly: each file written to a temporary, flushed, closed and renamed over
// the old one, then the folder flushed once.
void WriteDirectly(const std::filesystem::path& folder,
                   const std::vector<std::pair<std::filesystem::path, std::vector<char>>>& files) {
  for (const auto& [path, bytes] : files) {
    const std::string temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) continue;
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
    ::rename(temporary.c_str(), path.c_str());
  }
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ::fsync(dir);
  ::close(dir);
}

// A checkpoint of the keys a cleared level changes (the level reached, the next level, the relation gauge)
// against the same bytes written directly, alternately in the same run.
void CheckpointApplyVsDirectWrite(benchmark::State& state) {
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  SaveFolder folder;
  SaveData::Level();
  std::vector<double> apply;
  std::vector<double> direct;
  size_t written = 0;
  int level = 1;
  for (auto _ : state) {
    const auto before = Snapshot(folder.Files());
    SaveData::SetAchieveLevel(level);
    SaveData::SetLevel(++level);
    SaveData::SetRelationGauge(static_cast<float>(level % 5) / 5.0F);
    // Wall time: the flushes wait for the disk, not the CPU.
    const auto wallStart = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(SaveData::Apply());
    apply.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wallStart).count());
    std::vector<std::pair<std::filesystem::path, std::vector<char>>> changed;
    for (auto& [path, bytes] : Snapshot(folder.Files())) {
      auto old = before.find(path);
      if (old == before.end() || old->second != bytes) changed.emplace_back(path, std::move(bytes));
    }
    written = changed.size();
    const auto directStart = std::chrono::steady_clock::now();
    WriteDirectly(folder.Files(), changed);
    direct.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - directStart).count());
  }
  const double applyMedian = Bench::Percentile(apply, 0.5);
  const double directMedian = Bench::Percentile(direct, 0.5);
  state.counters["apply_us"] = applyMedian;
  state.counters["direct_write_us"] = directMedian;
  state.counters["apply_over_direct"] = applyMedian / directMedian;
  state.counters["files_written"] = static_cast<double>(written);
}
BENCHMARK(CheckpointApplyVsDirectWrite)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
