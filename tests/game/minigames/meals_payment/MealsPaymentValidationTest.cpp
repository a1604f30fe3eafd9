// `velmora validate` on the payment errand: codes that no one can type
// (empty, short, long, with 0 or a letter) make their stage unwinnable and
// are rejected, as are a missing key, a keypad without its girl and a card
// swipe of range 0; a level row past the last code is rejected by the level
// table's check.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/minigames/meals_payment/CardSwipe.h"
#include "tests/common/LogCapture.h"
#include "tests/common/TempAssets.h"
#include "tests/common/ValidationProblems.h"

namespace Velmora::Tests {
namespace {

using nlohmann::json;

// Damages a copy of the payment scene, validates it from temporary assets and looks for the
// expected words in the problems' text. Named, SceneBehaviour and Keypad return references into
// the JSON, so each case is a small edit in place. The table covers faults within the scene, a
// separate test sets the scene against the level table, and the last one runs a CardSwipe alone,
// without any assets.
json ShippedScene() {
  std::ifstream file(Engine::AssetDatabase::DefaultRoot() / "scenes/MealsPayment.json");
  return json::parse(file);
}

// Throws when the name is absent, so a renamed object stops the test instead of leaving the scene
// undamaged. The reference leads into the caller's JSON.
json& Named(json& objects, const std::string& name) {
  for (auto& object : objects)
    if (object.value("name", "") == name) return object;
  throw std::runtime_error("no " + name);
}

// Finds the component by its type, so its place in the Canvas's list does not matter.
json& SceneBehaviour(json& scene) {
  for (auto& c : Named(scene["objects"], "Canvas")["components"])
    if (c["type"] == "Velmora.Game.MealsPayment.Scripts.MealsPaymentScene") return c;
  throw std::runtime_error("no scene behaviour");
}

// Takes the first component of the Terminal, so the scene file has to keep the keypad at index 0.
json& Keypad(json& scene) { return Named(scene["objects"], "Terminal")["components"][0]; }

// One kind of damage and the words that the problems must mention. change is a plain function
// pointer, so its lambdas cannot capture anything.
struct BrokenPayment {
  const char* name;
  void (*change)(json& scene);
  std::vector<std::string> mentions;
};
void PrintTo(const BrokenPayment& c, std::ostream* os) { *os << c.name; }

class BrokenMealsPayment : public ::testing::TestWithParam<BrokenPayment> {};

TEST_P(BrokenMealsPayment, IsRejected) {
  json scene = ShippedScene();
  GetParam().change(scene);
  TempAssets assets;
  assets.Write("scenes/MealsPayment.json", scene);
  assets.Use();
  const std::string text = ValidationProblems();
  EXPECT_NE(text.find("MealsPayment.json"), std::string::npos) << text;
  // All the mentions have to appear, though not necessarily in one line or in this order.
  for (const auto& mention : GetParam().mentions) EXPECT_NE(text.find(mention), std::string::npos) << text;
}

// secrets counts from 0 and stages from 1: the case that empties secrets[1] expects a message
// about stage 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenMealsPayment,
    ::testing::Values(BrokenPayment{"AnEmptyCode",
                                    [](json& s) { SceneBehaviour(s)["secrets"][1] = ""; },
                                    {"secrets", "stage 2 cannot be won", "empty"}},
                      BrokenPayment{"AShortCode",
                                    [](json& s) { SceneBehaviour(s)["secrets"][0] = "12"; },
                                    {"stage 1 cannot be won", "padded with 0"}},
                      BrokenPayment{"ALongCode",
                                    [](json& s) { SceneBehaviour(s)["secrets"][2] = "123456"; },
                                    {"stage 3 cannot be won", "6 characters"}},
                      BrokenPayment{"ACodeWithZero",
                                    [](json& s) { SceneBehaviour(s)["secrets"][3] = "1024"; },
                                    {"stage 4 cannot be won", "holds a 0"}},
                      BrokenPayment{"ACodeWithALetter",
                                    [](json& s) { SceneBehaviour(s)["secrets"][0] = "12a4"; },
                                    {"stage 1 cannot be won", "not a digit"}},
                      BrokenPayment{"AMissingKey", [](json& s) { Keypad(s).erase("button5"); }, {"button5", "missing"}},
                      BrokenPayment{"NoEnterKey", [](json& s) { Keypad(s).erase("generalButton"); }, {"generalButton"}},
                      BrokenPayment{"NoGirl", [](json& s) { Keypad(s).erase("girlCtrl"); }, {"girlCtrl", "no girl"}},
                      BrokenPayment{"ASwipeOfRangeZero",
                                    [](json& s) {
                                      // The swipe is expected as the holder's second component. If
                                      // the holder were renamed, nothing would change and the case
                                      // would fail for want of its message.
                                      for (auto& child : Named(s["objects"], "Terminal")["children"])
                                        if (child["name"] == "CardHolder") child["components"][1]["moveRange"] = 0;
                                    },
                                    {"moveRange", "range of 0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MealsPaymentValidationTest, ALevelPastTheLastCodeIsRejected) {
  json scene = ShippedScene();
  // A reference into scene, so the erase below changes the JSON that is written out.
  auto& secrets = SceneBehaviour(scene)["secrets"];
  secrets.erase(secrets.size() - 1);  // the level table still names the last stage
  TempAssets assets;
  assets.Write("scenes/MealsPayment.json", scene);
  assets.Use();
  const std::string text = ValidationProblems();
  EXPECT_NE(text.find("MealsPayment"), std::string::npos) << text;
  // The size is read after the erase, so adding 1 gives the stage that lost its code: with four
  // codes at first, three remain and the text has to name 4.
  EXPECT_NE(text.find(std::to_string(secrets.size() + 1)), std::string::npos) << text;
}

TEST(MealsPaymentValidationTest, TheShippedSceneIsSound) {
  // Points the database at the shipped assets, whatever an earlier test left in use.
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  const std::string text = ValidationProblems();
  EXPECT_EQ(text.find("MealsPayment"), std::string::npos) << text;
}

TEST(CardSwipeTest, ASwipeWithARangeOfZeroIsReportedAndMovesNothing) {
  Engine::World world;
  // The card has no animator and no scene around it, so both error lines can be provoked on the
  // one component.
  auto* card = world.CreateGameObject("Card")->AddComponent<Game::MealsPayment::Scripts::CardSwipe>();
  card->moveRange = 0.0F;
  LogCapture log;
  card->InitMouseData();
  card->Swipe();
  EXPECT_TRUE(log.Contains("moveRange of 0")) << ::testing::PrintToString(log.lines);
  EXPECT_FLOAT_EQ(card->MovedRange(), 0.0F);
  // A swipe that could not be measured does not use the card up: it has moved 0 and can still be
  // moved.
  EXPECT_TRUE(card->IsMovable());
  card->StartMove();  // no animator either
  EXPECT_TRUE(log.Contains("has no animator"));
}

}  // namespace
}  // namespace Velmora::Tests
