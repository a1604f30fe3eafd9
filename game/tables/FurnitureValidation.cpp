// Content checks of the furniture table for `velmora validate`: names are two
// characters and unique within their category, prices and gift orders are not
// negative, every picture is readable, every slot has its default item "01"
// (what a fresh save shows) and the decoration "04" exists (the flower date
// hands it out).
#include <set>
#include <string>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Validation.h"
#include "engine/render/Picture.h"
#include "game/tables/FurnitureMaster.h"

namespace Velmora {

namespace {

using Engine::AssetDatabase;
using Engine::AssetKind;
using Engine::LoadReport;

// Reports a picture field that is empty or names an unreadable picture. An empty reference returns
// early, so one field gives at most one problem.
void CheckPicture(const Engine::FileRef& picture, const std::string& what, const std::string& field,
                  const std::string& file, LoadReport& report) {
  if (!picture) {
    report.Add({file, "", FurnitureMaster::AssetName, field, "a furniture row needs its " + what});
    return;
  }
  // The loader marks a picture it could not read as a placeholder, so the flag is tested here.
  if (Engine::Pictures::Load(picture.name)->placeholder)
    report.Add({file, "", FurnitureMaster::AssetName, field,
                "the " + what + " '" + picture.name + "' is not a readable picture"});
}

// Checks each row in turn, then looks up the rows that must exist. Problems are collected rather
// than ending the check at the first, so one run can list several.
void CheckFurniture(LoadReport& report) {
  LoadReport loading;
  auto master = AssetDatabase::Load<FurnitureMaster>(FurnitureMaster::AssetName, loading);
  // Without a table there are no rows to check, so the loading problems are passed on instead.
  if (!master) {
    report.Append(loading);
    return;
  }
  const auto path = AssetDatabase::Find(AssetKind::Data, FurnitureMaster::AssetName);
  // The asset name stands in when no path is found, so a problem still says where it belongs.
  const std::string file = path ? path->string() : FurnitureMaster::AssetName;
  auto problem = [&](const std::string& field, const std::string& message) {
    report.Add({file, "", FurnitureMaster::AssetName, field, message});
  };

  std::set<std::pair<FurnitureEnum, std::string>> seen;
  const auto& rows = master->All();
  for (size_t i = 0; i < rows.size(); ++i) {
    const FurnitureData& row = rows[i];
    // The index is 0-based: the third row's name is reported as "furnitures[2].name".
    const std::string at = "furnitures[" + std::to_string(i) + "]";
    const std::string category = FurnitureEnumExtensions::ToStringQuick(row.type);
    if (row.name.size() != 2)
      problem(at + ".name",
              "a furniture name has two characters (the save reads the last two), found '" + row.name + "'");
    // The key is the pair, so a chair "01" and a table "01" can both exist; insert gives false
    // only when the same pair came before.
    if (!seen.insert({row.type, row.name}).second)
      problem(at + ".name", "a second " + category + " row named '" + row.name + "'");
    if (row.price < 0) problem(at + ".price", "the price must not be negative");
    if (row.giftOrder < 0) problem(at + ".giftOrder", "the gift order must not be negative");
    CheckPicture(row.gaugeFill, "thumbnail", at + ".gaugeFill", file, report);
    CheckPicture(row.icon, "icon", at + ".icon", file, report);
  }
  // Interior is left out because decorations fill no slot and so have no default item.
  for (FurnitureEnum slot : {FurnitureEnum::Table, FurnitureEnum::Chair, FurnitureEnum::Floor, FurnitureEnum::Wall})
    if (master->Get(slot, FurnitureEnumExtensions::DefaultNameSuffix) == nullptr)
      problem("furnitures", "the " + FurnitureEnumExtensions::ToStringQuick(slot) +
                                " slot has no item \"01\", which every new player owns and sees");
  if (master->Get(FurnitureEnum::Interior, "04") == nullptr)
    problem("furnitures", "the decoration \"04\" is missing; the flower date gives it");
}

}  // namespace

VELMORA_REGISTER_VALIDATION("room.furniture", CheckFurniture)

}  // namespace Velmora
