/*
 * Finds a stage's solution by scanning the data assets: AllNames picks them by the type written in
 * their JSON, and For loads each in turn and compares scene and stage.
 */
#include "game/level/StageSolution.h"

#include "engine/assets/AssetDatabase.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::StageSolution, "StageSolution")

namespace Velmora {

using Engine::AssetDatabase;
using Engine::AssetKind;

const char* ToString(StageEnding ending) {
  switch (ending) {
    case StageEnding::Clear:
      return "clear";
    case StageEnding::GameOver:
      return "game over";
    case StageEnding::None:
      return "no ending";
    case StageEnding::NotClear:
      return "no clear";
  }
  return "?";
}

const StageLine* StageSolution::Line(const std::string& name) const {
  // Tested first, so a losing line that is itself named "solution" would not be returned.
  if (name == "solution") return &solution;
  for (const auto& line : losing)
    if (line.name == name) return &line;
  return nullptr;
}

std::vector<std::string> StageSolution::AllNames() {
  std::vector<std::string> names;
  for (const auto& info : AssetDatabase::All()) {
    if (info.kind != AssetKind::Data) continue;
    // An asset that fails to load here is passed over, and its report is dropped with it.
    Engine::LoadReport ignored;
    auto json = AssetDatabase::LoadJson(AssetKind::Data, info.name, ignored);
    if (json && json->is_object() && json->value("type", std::string()) == TypeName) names.push_back(info.name);
  }
  return names;
}

std::shared_ptr<const StageSolution> StageSolution::For(const std::string& scene, int stage, std::string* assetName) {
  for (const auto& name : AllNames()) {
    auto solution = AssetDatabase::Load<StageSolution>(name);
    // The first match in AllNames order wins, and assetName is left untouched when none matches.
    if (solution && solution->scene == scene && solution->stage == stage) {
      if (assetName != nullptr) *assetName = name;
      return solution;
    }
  }
  return nullptr;
}

}  // namespace Velmora
