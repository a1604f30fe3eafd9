// `velmora validate` on the room scene: each part the room works with, its
// four camera views and its furniture anchors, reported where they are missing.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/Validation.h"
#include "engine/core/World.h"
#include "tests/common/TempAssets.h"
#include "tests/common/ValidationProblems.h"

namespace Velmora::Tests {
namespace {

using nlohmann::json;

// Breaks the shipped room in one way per case and checks that validation says where the damage is.
// A case holds a change to the parsed scene and the texts the report must contain. The test saves
// the changed scene under a new name, runs the validation and searches its report, which must not
// name the shipped room's own file.
json ShippedRoom() {
  std::ifstream file(Engine::AssetDatabase::DefaultRoot() / "scenes/Room.json");
  return json::parse(file);
}

// Searches this one array and not the children, so cases about "Chair" or "Floor" go through the
// children of "Room" themselves. Gives null for an unknown name, which the cases don't check.
json* Named(json& objects, const std::string& name) {
  for (auto& object : objects)
    if (object.value("name", "") == name) return &object;
  return nullptr;
}

// The change is a plain function pointer, so its lambda can't capture anything.
struct BrokenRoom {
  const char* name;
  void (*change)(json& scene);
  std::vector<std::string> mentions;
};

// GoogleTest calls this to print a parameter; without it a failure would show raw bytes.
void PrintTo(const BrokenRoom& c, std::ostream* os) { *os << c.name; }

class BrokenRoomTest : public ::testing::TestWithParam<BrokenRoom> {};

TEST_P(BrokenRoomTest, IsReportedWhereTheProblemIs) {
  // Parsed afresh for each case, so changes don't add up.
  json scene = ShippedRoom();
  GetParam().change(scene);
  TempAssets assets;
  assets.Write("scenes/BrokenRoom.json", scene);
  assets.Use();
  Engine::LoadReport report;
  Engine::Validation::Run(report, {StageSolutionsCheck});
  const std::string text = report.ToString();
  EXPECT_NE(text.find("BrokenRoom.json"), std::string::npos) << text;
  for (const auto& mention : GetParam().mentions) EXPECT_NE(text.find(mention), std::string::npos) << text;
  EXPECT_EQ(text.find("scenes/Room.json"), std::string::npos) << "the shipped room stays sound\n" << text;
}

// The last argument makes test names from the case names, which must therefore be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenRoomTest,
    ::testing::Values(
        BrokenRoom{"NoTapToNext",
                   [](json& s) { (*Named(s["objects"], "RoomScene"))["components"][0].erase("tapToNext"); },
                   {"RoomScene", "RoomScene", "tapToNext", "must be set"}},
        BrokenRoom{"NoCouple",
                   [](json& s) { (*Named(s["objects"], "RoomScene"))["components"][0]["persons"] = json::array(); },
                   {"persons", "name the boy and the girl"}},
        BrokenRoom{"ThreeViews",
                   [](json& s) {
                     // Removes the fourth camera, hence "found 3".
                     for (auto& component : (*Named(s["objects"], "Cameras"))["components"])
                       if (component["type"] == "VirtualCameraManager") component["cameras"].erase(3);
                   },
                   {"Cameras", "VirtualCameraManager", "cameras", "found 3"}},
        BrokenRoom{"TwoTablesAndNoChair",
                   [](json& s) {
                     // One change breaks two counts: Table rises to 2 and Chair drops to 0.
                     for (auto& child : (*Named(s["objects"], "Room"))["children"])
                       if (child.value("name", "") == "Chair") child["components"][0]["category"] = "Table";
                   },
                   {"one Table slot, found 2", "one Chair slot, found 0"}},
        BrokenRoom{"ASlotOfDecorations",
                   [](json& s) {
                     for (auto& child : (*Named(s["objects"], "Room"))["children"])
                       if (child.value("name", "") == "Floor") child["components"][0]["category"] = "Interior";
                   },
                   {"Room/Floor", "decorations need an InteriorPrefabController", "one Floor slot, found 0"}},
        BrokenRoom{"NoDecorations",
                   [](json& s) {
                     auto& children = (*Named(s["objects"], "Room"))["children"];
                     for (auto it = children.begin(); it != children.end(); ++it)
                       if (it->value("name", "") == "Interior") {
                         // Erasing invalidates the iterator, so the loop must end right here.
                         children.erase(it);
                         break;
                       }
                   },
                   {"InteriorPrefabController", "one anchor for its decorations"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmora::Tests
