#include "app/automation/StateHash.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/automation/ObjectTreeDump.h"
#include "engine/core/Sha256.h"
#include "engine/core/Transform.h"
#include "engine/fluid/FluidSolver.h"

namespace Velmora::App {

namespace {
// The saved values live one file per key in this folder of the data directory.
constexpr const char* kSaveFolder = "serialize_data";
}  // namespace

std::string StateHashInput(Engine::World& world) {
  // Names set by code may hold any bytes: replace what is not UTF-8 rather than throw.
  std::string input =
      DumpObjectTree(world).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(world.GetApplication().DataDirectory()) / kSaveFolder;
  std::error_code ec;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    input += "save " + path.filename().string() + " " + Engine::Sha256Hex(bytes.str()) + "\n";
  }
  // The liquids bit for bit: their particles are not objects of the tree.
  for (const auto* solver : world.FindObjectsOfType<Engine::FluidSolver>(true)) {
    const Engine::FluidSimulation* simulation = solver->Simulation();
    if (simulation == nullptr) continue;
    std::string bytes(reinterpret_cast<const char*>(simulation->Positions().data()),
                      simulation->Positions().size_bytes());
    bytes.append(reinterpret_cast<const char*>(simulation->Velocities().data()), simulation->Velocities().size_bytes());
    input += "fluid " + solver->GetTransform().Path() + " " + std::to_string(simulation->Count()) + " " +
             Engine::Sha256Hex(bytes) + "\n";
  }
  return input;
}

std::string StateHash(Engine::World& world) { return Engine::Sha256Hex(StateHashInput(world)); }

}  // namespace Velmora::App
