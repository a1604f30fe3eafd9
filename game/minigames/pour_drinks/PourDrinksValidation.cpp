// Content checks of the drink date for `velmora validate`: every stage has
// bottles and wants one of them; the bottle that pours has its motions; every
// glass stands above the ground (the level reads heights from 0 up) and holds
// its liquid at least a particle's width above the table, or liquid resting
// in it would count as spilled.
#include <algorithm>
#include <limits>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/SceneSandbox.h"
#include "game/common/TagName.h"
#include "game/minigames/pour_drinks/PourDrinksScene.h"
#include "game/minigames/pour_drinks/PourDrinksValidation.h"
#include "game/tables/CheckedStageTable.h"

namespace Velmora::Game::PourDrinks {

namespace {

using Engine::AssetDatabase;
using Engine::AssetKind;
using Engine::LoadReport;

// The numbers here mean something only once the flags are set. `built` stays false until a
// PourDrinksScene is found, and `radius` and `tableTop` keep their zeros when CheckScene returns
// early, so CheckStages tests both flags before it measures a glass.
struct SceneFacts {
  bool built = false;
  float tableTop = 0.0F;
  bool hasTable = false;
  float radius = 0.0F;
};

// What the stages are measured against, from the shipped scene built in a sandbox.
SceneFacts CheckScene(LoadReport& report) {
  SceneFacts facts;
  const auto path = AssetDatabase::Find(AssetKind::Scene, SceneName);
  // A scene that is not found, does not build or holds no PourDrinksScene returns with `built`
  // false and adds no problem here. CheckStages then leaves the glasses out but still checks the
  // data of each row.
  if (!path) return facts;
  Engine::World sandbox;
  if (!BuildSceneSandbox(sandbox, SceneName)) return facts;
  const auto scenes = sandbox.FindObjectsOfType<PourDrinksScene>(true);
  if (scenes.empty()) return facts;
  facts.built = true;
  const PourDrinksScene& scene = *scenes.front();
  const std::string file = path->string();
  auto problem = [&](const std::string& field, const std::string& message) {
    report.Add({file, scene.Name(), "PourDrinksScene", field, message});
  };
  if (const BottleController* bottle = scene.selectedBottle.Get()) {
    if (bottle->anims.empty()) problem("selectedBottle", "the pouring bottle has no motions in `anims`");
  } else {
    problem("selectedBottle", "no bottle to pour with");
  }
  const FluidCollisionEventHandler* handler = scene.fluidHandler.Get();
  // The solver is looked up on the handler's own object, so a handler without one beside it ends
  // the same way as no handler. The early return leaves `hasTable` false, which keeps the glass
  // checks from running with a radius of 0.
  const Engine::FluidSolver* solver =
      handler != nullptr ? handler->GetGameObject().GetComponent<Engine::FluidSolver>() : nullptr;
  if (solver == nullptr) {
    problem("fluidHandler", "no fluid solver to pour into");
    return facts;
  }
  facts.radius = solver->radius;
  for (const auto& ref : solver->colliders) {
    const Engine::Collider* c = ref.Get();
    // Only colliders in the solver's own list are looked at: a tagged table that stands in the
    // scene but is not listed there is still reported as unknown to the solver.
    if (c == nullptr || !c->GetGameObject().CompareTag(TagName::Table)) continue;
    facts.hasTable = true;
    facts.tableTop = c->GetBounds().Max().y;
  }
  if (!facts.hasTable)
    problem("fluidHandler", "the fluid solver knows no collider tagged \"Table\": a spill would go unseen");
  return facts;
}

}  // namespace

// One pass over the colliders, inactive ones included, finds the lowest point, the top of the
// floor and a lid; each broken rule then adds its own message. One glass can so report several
// problems, except that a glass without a solid collider reports only that.
std::vector<std::string> GlassProblems(const Engine::GameObject& glass, float tableTop, float radius) {
  std::vector<std::string> problems;
  // The float maximum stands for "no solid collider seen yet"; the test after the loop relies on
  // it.
  float lowest = std::numeric_limits<float>::max();
  float floorTop = std::numeric_limits<float>::max();
  float floorCentre = std::numeric_limits<float>::max();
  bool hasLid = false;
  for (const Engine::Collider* c : glass.GetComponentsInChildren<Engine::Collider>(true)) {
    const Engine::Bounds b = c->GetBounds();
    // The lid is looked for before triggers are skipped, so a lid that is a trigger counts as
    // well.
    if (c->GetGameObject().CompareTag(TagName::Lid)) hasLid = true;
    if (c->IsTrigger()) continue;
    lowest = std::min(lowest, b.Min().y);
    // The floor of the glass: the solid part whose middle is lowest.
    if (b.center.y < floorCentre) {
      floorCentre = b.center.y;
      // A floor from y 1.00 to 1.04 has its middle at 1.02 and walls from 1.00 to 1.40 have theirs
      // at 1.20, so this ends at 1.04 whichever collider comes first.
      floorTop = b.Max().y;
    }
  }
  if (lowest == std::numeric_limits<float>::max()) {
    problems.emplace_back("the glass '" + glass.Name() + "' has no solid collider to hold the liquid");
    return problems;
  }
  if (lowest < 0.0F)
    problems.emplace_back("the glass '" + glass.Name() + "' reaches below world y 0, where its level cannot be read");
  // For a radius of 0.05 the floor must top the table by 0.1: over a table at 1.0, a floor at 1.08
  // is reported and one at 1.15 passes.
  if (floorTop - tableTop < 2.0F * radius)
    problems.emplace_back("the floor of the glass '" + glass.Name() +
                          "' is less than a particle's width above the table: "
                          "liquid in it would count as spilled");
  if (!hasLid) problems.emplace_back("the glass '" + glass.Name() + "' has no collider tagged \"Lid\"");
  return problems;
}

std::vector<std::pair<std::string, std::string>> RowProblems(const StageData& row) {
  std::vector<std::pair<std::string, std::string>> problems;
  // An empty shelf is reported once: the index is not tested then, as no `correctDrink` could fit.
  if (row.drinks.empty())
    problems.emplace_back("drinks", "a stage needs bottles to choose from");
  else if (row.CorrectDrink() == nullptr)
    problems.emplace_back("correctDrink", "correctDrink " + std::to_string(row.correctDrink) + " is not one of the " +
                                              std::to_string(row.drinks.size()) + " drinks");
  // The range is tested as a whole and then negated, so a NaN, which fails both comparisons, is
  // reported too. 0 is reported, 1 passes.
  if (!(row.correctAmount > 0.0F && row.correctAmount <= 1.0F))
    problems.emplace_back("correctAmount", "the line must be within the glass (above 0, at most 1)");
  return problems;
}

namespace {

// Measures the scene once, then checks each row by its data and, where its background brings a
// glass, by that glass's shape. Problems name the row by its index from 0, so a wrong amount in
// stage 1 reads "stages[0].correctAmount".
void CheckStages(LoadReport& report) {
  const auto checked = CheckedStageTable<StageMaster>::Load(report);
  if (!checked.table) return;
  const StageMaster* master = checked.table.get();
  const std::string& file = checked.file;
  const SceneFacts facts = CheckScene(report);
  for (size_t i = 0; i < master->stages.size(); ++i) {
    const StageData& row = master->stages[i];
    const std::string at = "stages[" + std::to_string(i) + "].";
    for (const auto& [field, message] : RowProblems(row))
      report.Add({file, "", StageMaster::AssetName, at + field, message});
    auto prefab = row.background.Get();
    // Without a table height there is nothing to measure a glass against. The row's own problems
    // have been added by now, so skipping loses none of them.
    if (!prefab || !facts.built || !facts.hasTable) continue;
    // Each row gets a world of its own, so the glass found below can only come from this row's
    // background.
    Engine::World sandbox;
    Engine::GameObject* built = BuildPrefabSandbox(sandbox, *prefab);
    if (built == nullptr) continue;  // the prefab's own check reports it
    const GlassController* glass = built->GetComponentInChildren<GlassController>(true);
    if (glass == nullptr) continue;  // the scene's own glass is used
    for (const std::string& message : GlassProblems(glass->GetGameObject(), facts.tableTop, facts.radius))
      report.Add({file, "", StageMaster::AssetName, at + "background", message});
  }
}

}  // namespace

}  // namespace Velmora::Game::PourDrinks

// CheckStages sits in an unnamed namespace, so this line has to stay in the same source file to
// reach it.
VELMORA_REGISTER_VALIDATION("pour_drinks.stages", Velmora::Game::PourDrinks::CheckStages)
