// Content check of the vending machine's stages for `velmora validate`:
// every stage's machine has a blue drink to press (else the level cannot be
// won), every drink button has a can to drop, and every can has its
// renderer and a picture for each drink.
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/common/SceneSandbox.h"
#include "game/minigames/vendor/Can.h"
#include "game/minigames/vendor/DrinkButton.h"
#include "game/minigames/vendor/StageMaster.h"

namespace Velmora::Game::Vendor {

namespace {

using Engine::LoadReport;

void CheckStage(int number, const Engine::PrefabRef& row, LoadReport& report) {
  auto prefab = row.Get();
  if (!prefab) {
    report.Add({StageMaster::AssetName, "", "", "stages",
                "stage " + std::to_string(number) + ": no template '" + row.name + "'"});
    return;
  }
  Engine::World sandbox;
  Engine::GameObject* root = BuildPrefabSandbox(sandbox, *prefab);
  if (root == nullptr) return;  // the prefab's own check reports it
  const std::string file = prefab->File();
  auto problem = [&](const std::string& object, const std::string& component, const std::string& field,
                     const std::string& message) {
    report.Add({file, object, component, field, "vendor stage " + std::to_string(number) + ": " + message});
  };

  const auto buttons = root->GetComponentsInChildren<DrinkButton>(true);
  int blue = 0;
  for (const DrinkButton* button : buttons) {
    if (button->canColor == CanColor::Blue) ++blue;
    if (button->can.Get() == nullptr) problem(button->Name(), "DrinkButton", "can", "the button has no can to drop");
  }
  if (buttons.size() < 2)
    problem("", "DrinkButton", "",
            "a choice needs at least two drink buttons (it has " + std::to_string(buttons.size()) + ")");
  if (blue == 0) problem("", "DrinkButton", "canColor", "no button sells the blue drink: the stage cannot be won");

  for (const Can* can : root->GetComponentsInChildren<Can>(true)) {
    if (can->meshRenderer.Get() == nullptr) problem(can->Name(), "Can", "meshRenderer", "the can has no renderer");
    for (CanColor color : {CanColor::Blue, CanColor::Red, CanColor::Green, CanColor::Orange})
      if (!can->TextureOf(color))
        problem(can->Name(), "Can", std::string("mainTexture_") + ToString(color), "the can has no picture of it");
      else if (!can->TextureOf(color).Path())
        problem(can->Name(), "Can", std::string("mainTexture_") + ToString(color),
                "no picture named '" + can->TextureOf(color).name + "'");
  }
}

void CheckVendorStages(LoadReport& report) {
  LoadReport loading;
  auto master = Engine::AssetDatabase::Load<StageMaster>(StageMaster::AssetName, loading);
  // Asset roots without the vending machine (the test fixtures) are left alone.
  if (!master) return;
  if (master->Max() == 0) report.Add({StageMaster::AssetName, "", "", "stages", "the vendor has no stage"});
  for (int stage = 1; stage <= master->Max(); ++stage) CheckStage(stage, *master->Get(stage), report);
}

}  // namespace

}  // namespace Velmora::Game::Vendor

VELMORA_REGISTER_VALIDATION("vendor.stages", Velmora::Game::Vendor::CheckVendorStages)
