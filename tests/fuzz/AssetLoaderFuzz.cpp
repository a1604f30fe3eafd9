// Any bytes as an authored file: as a table (a data asset of the type its
// "type" names), as a prefab and as a scene, all read through the component
// and data-asset registries as the game and `velmora validate` read them. A
// load either builds or reports problems that name the file; it never
// crashes. A prefab that built is also copied live (the registry's copy of
// every field), as Instantiate does.
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/core/World.h"
#include "game/save/DataSerializer.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace Velmora;
using namespace Velmora::Engine;

constexpr const char* kName = "FuzzInput";

const std::filesystem::path& InputRoot() { return Fuzz::ScratchFolder("asset_loader"); }

void WriteInput(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A load that found problems names the input file in at least one of them
// (a missing nested prefab adds a line of its own that names no file).
void CheckReport(const LoadReport& report, const char* folder) {
  if (report.Ok()) return;
  const std::string file = (InputRoot() / folder / (std::string(kName) + ".json")).string();
  bool named = false;
  for (const auto& error : report.Errors()) {
    FUZZ_CHECK(!error.message.empty());
    named = named || error.file == file;
  }
  if (!named) std::fprintf(stderr, "no problem names %s:\n%s\n", file.c_str(), report.ToString().c_str());
  FUZZ_CHECK(named);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::QuietLog();
  const auto& root = InputRoot();
  for (const char* folder : {"scenes", "prefabs", "tables"}) std::filesystem::create_directories(root / folder);
  for (const char* folder : {"scenes", "prefabs", "tables"})
    std::ofstream(root / folder / (std::string(kName) + ".json"));
  // The shipped assets first: the input may name their prefabs, tables and pictures.
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot(), root});
  std::filesystem::create_directories(root / "data");
  DataSerializer::Open(root / "data");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& root = InputRoot();
  for (const char* folder : {"scenes", "prefabs", "tables"})
    WriteInput(root / folder / (std::string(kName) + ".json"), data, size);
  AssetDatabase::ClearCache();

  {
    LoadReport report;
    AssetDatabase::LoadAny(kName, report);
    CheckReport(report, "tables");
  }
  {
    LoadReport report;
    World world;
    world.GetApplication().SetDataDirectory((root / "data").string());
    if (auto prefab = Prefab::Load(kName, report)) {
      world.SuspendActivation();
      GameObject* built = BuildPrefab(world, *prefab, nullptr, report);
      if (built != nullptr) Instantiate(*built);
    }
    CheckReport(report, "prefabs");
  }
  {
    LoadReport report;
    World world;
    world.SuspendActivation();
    BuildSceneFile(world, kName, report);
    CheckReport(report, "scenes");
  }
  return 0;
}
