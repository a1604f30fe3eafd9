// Content checks of the shopping date for `velmora validate`: every stage
// shows a girl skin of the skin table, has an answer for each answer button
// of the scene, names one of those buttons as the right answer, and its
// answers are texts of the text table.
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/core/World.h"
#include "game/common/SceneSandbox.h"
#include "game/minigames/shopping/ShoppingScene.h"
#include "game/minigames/shopping/StageMaster.h"
#include "game/tables/CheckedStageTable.h"
#include "game/tables/SkinMasterPack.h"
#include "game/text/LocalizeTextMaster.h"

namespace Velmora::Game::Shopping {

namespace {

using Engine::AssetDatabase;
using Engine::AssetKind;
using Engine::LoadReport;

// The fewest answer buttons a shopping scene has (3 when no scene is found).
size_t AnswerButtons(LoadReport& report) {
  size_t fewest = 0;
  bool found = false;
  for (const Engine::AssetInfo& asset : SceneFilesNaming("ShoppingScene")) {
    Engine::World sandbox;
    if (!BuildSceneSandbox(sandbox, asset.name)) continue;
    for (const ShoppingScene* scene : sandbox.FindObjectsOfType<ShoppingScene>(true)) {
      size_t buttons = 0;
      for (const auto& button : scene->selectButtons) buttons += button.Get() != nullptr ? 1 : 0;
      if (buttons != scene->selectButtons.size())
        report.Add({asset.path.string(), scene->GetTransform().Path(), "ShoppingScene", "selectButtons",
                    "every answer button must be set"});
      if (!found || buttons < fewest) fewest = buttons;
      found = true;
    }
  }
  return found ? fewest : 3;
}

void CheckShopping(LoadReport& report) {
  // Asset roots without this date have nothing to check (the level table's
  // checks report a level of it without its table).
  const auto checked = CheckedStageTable<StageMaster>::Load(report);
  if (!checked.table) return;
  const StageMaster* master = checked.table.get();
  const std::string& file = checked.file;
  const size_t buttons = AnswerButtons(report);
  const auto skins = SkinMasterPack::Get();
  const auto texts = LocalizeTextMaster::Instance();
  for (size_t i = 0; i < master->stages.size(); ++i) {
    const StageData& row = master->stages[i];
    const std::string at = "stages[" + std::to_string(i) + "]";
    auto problem = [&](const std::string& field, const std::string& message) {
      report.Add({file, "", StageMaster::AssetName, at + "." + field, message});
    };
    const SkinData* skin = nullptr;
    for (const SkinData& candidate : skins->All())
      if (candidate.name == row.skinName) skin = &candidate;
    if (skin == nullptr)
      problem("skinName", "'" + row.skinName + "' is not a skin of the skin table");
    else if (!skin->IsGirl())
      problem("skinName", "'" + row.skinName + "' is not a girl skin: she would lose her model");
    if (row.messages.size() != buttons)
      problem("messages", "needs an answer for each of the " + std::to_string(buttons) + " answer buttons, has " +
                              std::to_string(row.messages.size()));
    if (row.correctIndex < 0 || static_cast<size_t>(row.correctIndex) >= buttons)
      problem("correctIndex", "must name one of the " + std::to_string(buttons) + " answer buttons (0 to " +
                                  std::to_string(static_cast<int>(buttons) - 1) + "), found " +
                                  std::to_string(row.correctIndex));
    for (size_t j = 0; j < row.messages.size(); ++j)
      if (texts && texts->Find(row.messages[j]) == nullptr)
        problem("messages[" + std::to_string(j) + "]", "'" + row.messages[j] + "' is not a key of the text table");
  }
}

}  // namespace

}  // namespace Velmora::Game::Shopping

VELMORA_REGISTER_VALIDATION("shopping.stages", Velmora::Game::Shopping::CheckShopping)
