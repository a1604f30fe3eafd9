// What the room costs: entering it (the scene with its furniture, the couple
// in their skins, both shop panels and the settings window), a frame of the
// fully furnished room, and a frame in which a slot changes its item (the old
// model destroyed, the new one built).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/World.h"
#include "game/save/DataSerializer.h"
#include "game/save/SaveData.h"
#include "platform/recording/RecordingPlatform.h"

namespace {

using namespace Velmora;

constexpr float kFrame = 1.0F / 60.0F;

class RoomBench {
 public:
  RoomBench() : m_save(std::filesystem::temp_directory_path() / "velmora-room-bench") {
    std::filesystem::remove_all(m_save);
    DataSerializer::Open(m_save);
    Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  }
  ~RoomBench() { std::filesystem::remove_all(m_save); }

  // A launch as the game makes it, then the room and its first frame.
  void Enter(Engine::World& world) const {
    Engine::StartupHooks::ResetRunState();
    Engine::StartupHooks::RunAll();
    world.LoadSceneNow("Room");
    world.Step(kFrame);
  }

 private:
  Platform::RecordingPlatform m_platform;
  std::filesystem::path m_save;
};

void RoomEnter(benchmark::State& state) {
  RoomBench bench;
  for (auto _ : state) {
    Engine::World world;
    bench.Enter(world);
  }
}
BENCHMARK(RoomEnter)->Unit(benchmark::kMillisecond);

void RoomFrameFurnished(benchmark::State& state) {
  RoomBench bench;
  Engine::World world;
  bench.Enter(world);
  for (const char* name : {"01", "02", "03", "04", "05", "06", "07"}) SaveData::ToggleInterior(name);
  world.Step(kFrame);
  for (auto _ : state) world.Step(kFrame);
}
BENCHMARK(RoomFrameFurnished)->Unit(benchmark::kMicrosecond);

void RoomFrameWithASlotChange(benchmark::State& state) {
  RoomBench bench;
  Engine::World world;
  bench.Enter(world);
  bool second = false;
  for (auto _ : state) {
    second = !second;
    SaveData::SetFurniture(FurnitureEnum::Chair, second ? "03" : "02");
    world.Step(kFrame);
  }
}
BENCHMARK(RoomFrameWithASlotChange)->Unit(benchmark::kMicrosecond);

}  // namespace
