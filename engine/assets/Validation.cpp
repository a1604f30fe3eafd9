#include "engine/assets/Validation.h"

#include <map>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

namespace {
std::map<std::string, Validation::Check>& Checks() {
  static std::map<std::string, Validation::Check> checks;
  return checks;
}
Validation::Counts g_counts;
}  // namespace

void Validation::Register(std::string name, Check check) { Checks()[std::move(name)] = std::move(check); }

Validation::Counts Validation::LastCounts() { return g_counts; }

void Validation::Run(LoadReport& report, const std::set<std::string>& leaveOut) {
  g_counts = {};
  report.Append(AssetDatabase::IndexReport());
  AssetDatabase::ClearCache();
  for (const auto& asset : AssetDatabase::All()) {
    switch (asset.kind) {
      case AssetKind::Data:
        ++g_counts.data;
        AssetDatabase::LoadAny(asset.name, report);
        break;
      case AssetKind::Prefab: {
        ++g_counts.prefabs;
        // Built in a world of its own, without waking anything.
        World sandbox;
        auto prefab = Prefab::Load(asset.name, report);
        if (prefab) {
          sandbox.SuspendActivation();
          BuildPrefab(sandbox, *prefab, nullptr, report);
        }
        break;
      }
      case AssetKind::Scene: {
        ++g_counts.scenes;
        World sandbox;
        sandbox.SuspendActivation();
        BuildSceneFile(sandbox, asset.name, report);
        break;
      }
      case AssetKind::File: break;
    }
  }
  for (const auto& [name, check] : Checks()) {
    if (leaveOut.contains(name)) continue;
    ++g_counts.checks;
    try {
      check(report);
    } catch (const std::exception& e) {
      report.Add({"", "", "", "", "check '" + name + "' failed: " + e.what()});
    }
  }
}

}  // namespace Velmora::Engine
