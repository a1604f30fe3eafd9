/*
 * Loads the indexed data assets, prefabs and scenes, then runs the registered checks, gathering
 * their problems in one report owned by the caller. Prefabs and scenes are built in short-lived
 * worlds with activation suspended, so building them serves only to expose load problems. The
 * checks and counts are static state shared between calls: registration fills the map beforehand,
 * and each run starts the counts afresh.
 */
#include "engine/assets/Validation.h"

#include <fmt/format.h>

#include <chrono>
#include <map>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

namespace {
// A function-local static is built on first use, so registrations made by static initialisers in
// other source files find the map ready whatever their order.
std::map<std::string, Validation::Check>& Checks() {
  static std::map<std::string, Validation::Check> checks;
  return checks;
}
Validation::Counts g_counts;
}  // namespace

void Validation::Register(std::string name, Check check) { Checks()[std::move(name)] = std::move(check); }

Validation::Counts Validation::LastCounts() { return g_counts; }

void Validation::Run(LoadReport& report, const std::set<std::string>& leaveOut, const Progress& progress) {
  using StepClock = std::chrono::steady_clock;
  auto stepStart = StepClock::now();
  size_t problemsBefore = 0;
  const auto stepDone = [&](std::string what) {
    const auto now = StepClock::now();
    if (progress)
      progress({std::move(what), report.Errors().size() - problemsBefore,
                std::chrono::duration<double>(now - stepStart).count()});
    stepStart = now;
    problemsBefore = report.Errors().size();
  };
  g_counts = {};
  // Index problems go in before the first step ends, so they are counted with the loading.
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
      case AssetKind::File:
        break;
    }
  }
  stepDone(fmt::format("loading {} data assets, {} prefabs and {} scenes", g_counts.data, g_counts.prefabs,
                       g_counts.scenes));
  for (const auto& [name, check] : Checks()) {
    if (leaveOut.contains(name)) continue;
    ++g_counts.checks;
    // A check that throws a std::exception becomes one more problem, and the checks after it still
    // run.
    try {
      check(report);
    } catch (const std::exception& e) {
      report.Add({"", "", "", "", "check '" + name + "' failed: " + e.what()});
    }
    stepDone("check '" + name + "'");
  }
}

}  // namespace Velmora::Engine
