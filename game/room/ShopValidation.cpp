// Content checks of the shops for `velmora validate`, on every prefab and
// scene that holds a shop or a badge: the cell templates have their cell on
// the root with every layer in place, the lists, page buttons and veils are
// set, the tabs name each furniture category once, a scene gives the shop its
// cameras, and every badge sits on an image.
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/common/SceneSandbox.h"
#include "game/room/NotificationIcon.h"
#include "game/room/SkinShopController.h"

namespace Velmora::Room {

namespace {

using Engine::AssetDatabase;
using Engine::AssetKind;
using Engine::LoadReport;

// An object's path as reports give it: from a root object's name in a scene,
// from below the root in a prefab ("" for the root itself).
std::string PathOf(const Engine::GameObject& object, bool inScene) {
  std::vector<const Engine::GameObject*> chain;
  for (const Engine::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent())
    chain.push_back(&t->GetGameObject());
  if (!inScene) chain.pop_back();
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += (path.empty() ? "" : "/") + (*it)->Name();
  return path;
}

struct Where {
  LoadReport& report;
  std::string file;
  std::string object;
  std::string component;
  void Problem(const std::string& field, const std::string& message) const {
    report.Add({file, object, component, field, message});
  }
};

template <class T>
void Require(const Engine::Ref<T>& ref, const char* field, const Where& where) {
  if (ref.Get() == nullptr) where.Problem(field, "must be set");
}

void CheckCellLayers(const ShopCell& cell, const Where& where) {
  Require(cell.imageGrad, "imageGrad", where);
  Require(cell.imageGray, "imageGray", where);
  Require(cell.imageWhite, "imageWhite", where);
  Require(cell.stateText, "stateText", where);
  Require(cell.billImage, "billImage", where);
  Require(cell.priceText, "priceText", where);
  Require(cell.selectedImage, "selectedImage", where);
  Require(cell.selectableImage, "selectableImage", where);
  Require(cell.buyingImage, "buyingImage", where);
  Require(cell.uiButton, "uiButton", where);
}

// The template's cell, built in a world of its own without waking anything.
// A template shared by several shops is looked at once per run.
template <class Cell, class Extra>
void CheckTemplate(const Engine::PrefabRef& cellTemplate, const char* field, const char* cellName, const Where& shop,
                   std::set<std::string>& checked, Extra checkExtra) {
  if (cellTemplate.name.empty()) {
    shop.Problem(field, "needs a cell template");
    return;
  }
  if (!checked.insert(cellTemplate.name).second) return;
  auto prefab = cellTemplate.Get();
  if (!prefab) return;  // the reference itself is reported by the loading
  Engine::World sandbox;
  Engine::GameObject* root = Game::BuildPrefabSandbox(sandbox, *prefab);
  if (root == nullptr) return;  // the prefab's own check reports it
  const Cell* cell = root->GetComponent<Cell>();
  const Where where{shop.report, prefab->File(), "", cellName};
  if (cell == nullptr) {
    shop.Problem(field, "the template '" + cellTemplate.name + "' has no " + cellName + " on its root");
    return;
  }
  CheckCellLayers(*cell, where);
  checkExtra(*cell, where);
}

void CheckShop(const SkinShopController& shop, bool inScene, const Where& where, std::set<std::string>& checked) {
  CheckTemplate<SkinImageUI>(shop.skinImageUI, "skinImageUI", "SkinImageUI", where, checked,
                             [](const SkinImageUI& cell, const Where& w) { Require(cell.skinImage, "skinImage", w); });
  CheckTemplate<FurnitureImageUI>(shop.furnitureImageUI, "furnitureImageUI", "FurnitureImageUI", where, checked,
                                  [](const FurnitureImageUI& cell, const Where& w) {
                                    Require(cell.furnitureImage, "furnitureImage", w);
                                    Require(cell.emptyText, "emptyText", w);
                                  });
  Require(shop.skinUIRootTransform, "skinUIRootTransform", where);
  Require(shop.furnitureUIRootTransform, "furnitureUIRootTransform", where);
  Require(shop.maleSkinButton, "maleSkinButton", where);
  Require(shop.femaleSkinButton, "femaleSkinButton", where);
  Require(shop.maleButtonImage, "maleButtonImage", where);
  Require(shop.femaleButtonImage, "femaleButtonImage", where);
  // A prefab leaves the cameras to the scene that places it.
  if (inScene) Require(shop.cameraManager, "cameraManager", where);

  std::map<FurnitureEnum, int> tabs;
  for (size_t i = 0; i < shop.furnitureSelectButtons.size(); ++i) {
    const std::string field = "furnitureSelectButtons[" + std::to_string(i) + "]";
    const FurnitureSelectButton* tab = shop.furnitureSelectButtons[i].Get();
    if (tab == nullptr) {
      where.Problem(field, "must be set");
      continue;
    }
    ++tabs[tab->type];
    const Where at{where.report, where.file, PathOf(tab->GetGameObject(), inScene), "FurnitureSelectButton"};
    if (tab->GetButton() == nullptr) at.Problem("", "a tab needs a Button on its object");
    Require(tab->furnitureIconImage, "furnitureIconImage", at);
  }
  for (FurnitureEnum category : {FurnitureEnum::Table, FurnitureEnum::Chair, FurnitureEnum::Floor, FurnitureEnum::Wall,
                                 FurnitureEnum::Interior}) {
    const std::string name = FurnitureEnumExtensions::ToStringQuick(category);
    if (tabs[category] == 0)
      where.Problem("furnitureSelectButtons", "no tab opens the category " + name);
    else if (tabs[category] > 1)
      where.Problem("furnitureSelectButtons", "more than one tab opens the category " + name);
  }
}

bool Mentions(const std::filesystem::path& path, const std::vector<std::string>& words) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  for (const auto& word : words)
    if (s.find(word) != std::string::npos) return true;
  return false;
}

void CheckShops(LoadReport& report) {
  std::set<std::string> checkedTemplates;
  for (const auto& asset : AssetDatabase::All()) {
    const bool scene = asset.kind == AssetKind::Scene;
    if (!scene && asset.kind != AssetKind::Prefab) continue;
    // A scene may place the shop as a prefab instance; a prefab that holds one names its parts.
    if (!scene && !Mentions(asset.path, {"SkinShopController", "NotificationIcon"})) continue;
    Engine::World sandbox;
    sandbox.SuspendActivation();
    LoadReport building;
    if (scene) {
      if (!Engine::BuildSceneFile(sandbox, asset.name, building)) continue;
    } else {
      auto prefab = Engine::Prefab::Load(asset.name, building);
      if (!prefab || Engine::BuildPrefab(sandbox, *prefab, nullptr, building) == nullptr) continue;
    }
    if (!building.Ok()) continue;  // the generic loading reports it
    const std::string file = asset.path.string();
    for (const SkinShopController* shop : sandbox.FindObjectsOfType<SkinShopController>(true))
      CheckShop(*shop, scene, {report, file, PathOf(shop->GetGameObject(), scene), "SkinShopController"},
                checkedTemplates);
    for (const NotificationIcon* badge : sandbox.FindObjectsOfType<NotificationIcon>(true))
      if (badge->GetGameObject().GetComponent<Engine::Image>() == nullptr)
        report.Add({file, PathOf(badge->GetGameObject(), scene), "NotificationIcon", "",
                    "a badge needs an Image on its object"});
  }
}

}  // namespace

VELMORA_REGISTER_VALIDATION("room.shops", CheckShops)

}  // namespace Velmora::Room
