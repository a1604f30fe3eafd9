// Prefabs, scenes and data assets read from files: nesting, references,
// Instantiate's remapping, and errors that name where the problem is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Validation.h"
#include "engine/core/World.h"
#include "tests/engine/assets/TestComponents.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;
namespace fs = std::filesystem;

// Follows asset files on their way to live objects: a prefab, scene or table is loaded by name
// from the database's root, and the Linker components on the built objects show where each
// reference ended up. PrefabTest points the database at the fixture assets before each test body.
// BadFileTest instead writes a temporary root around one faulty file, runs the validation over it
// and searches the report's text. The database is reached through static calls and shared between
// tests, so both set its root before they load anything.
class PrefabTest : public ::testing::Test {
 protected:
  // Runs before each test of this fixture, so a root set by another suite, such as the temporary
  // one of BadFileTest, is replaced before anything is loaded.
  void SetUp() override { AssetDatabase::Initialize({fs::path(VELMORA_TEST_FIXTURES) / "assets"}); }
  // Instantiate is called without a world, yet its objects land in this one: stepping it is what
  // starts their components.
  World world;
};

// The references cross file borders in both directions: the outer prefab's Body points into a
// wheel instance, while each wheel points at a part of itself. Both wheels have a child called
// Hub, so a lookup by name alone would mix them up.
TEST_F(PrefabTest, NestedInstancesResolveTheirOwnAndTheOuterReferences) {
  auto prefab = Prefab::Load("TestCar");
  ASSERT_TRUE(prefab);
  GameObject* car = Instantiate(*prefab);
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->Name(), "Car");
  EXPECT_EQ(car->Tag(), "Player");

  auto* carLinker = car->GetComponent<Linker>();
  GameObject* body = &car->GetTransform().Find("Body")->GetGameObject();
  GameObject* front = &car->GetTransform().Find("FrontWheel")->GetGameObject();
  GameObject* rear = &car->GetTransform().Find("RearWheel")->GetGameObject();
  EXPECT_EQ(carLinker->target.Get(), body);
  // Color channels run from 0 to 1, so the 8-bit values 92 and 138 become about 0.361 and 0.541.
  EXPECT_EQ(carLinker->tint, Color(1.0F, 92.0F / 255.0F, 138.0F / 255.0F, 1.0F));
  EXPECT_EQ(carLinker->spawn.name, "TestWheel");

  auto* bodyLinker = body->GetComponent<Linker>();
  // This reaches an object inside a nested instance, so the wheel's children must exist before
  // Body's references are resolved.
  EXPECT_EQ(bodyLinker->target.Get(), &front->GetTransform().Find("Hub")->GetGameObject());
  EXPECT_EQ(bodyLinker->peer.Get(), rear->GetComponent<Linker>());
  // Stops the test here if the list is short, because the next line indexes its second entry.
  ASSERT_EQ(bodyLinker->points.size(), 2U);
  EXPECT_EQ(bodyLinker->points[1].Get(), &rear->GetTransform());

  // Each wheel's own reference points at its own hub; the override touched the front one only.
  EXPECT_EQ(front->GetComponent<Linker>()->target.Get(), &front->GetTransform().Find("Hub")->GetGameObject());
  EXPECT_EQ(rear->GetComponent<Linker>()->target.Get(), &rear->GetTransform().Find("Hub")->GetGameObject());
  EXPECT_EQ(front->GetComponent<Linker>()->count, 4);
  EXPECT_EQ(rear->GetComponent<Linker>()->count, 0);
  EXPECT_FALSE(front->GetTransform().Find("Hub")->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(front->GetTransform().LocalPosition().x, 1.0F);
  EXPECT_FLOAT_EQ(car->GetTransform().Position().y, 1.0F);  // the template's pose

  // An override may add objects under the instance; their references resolve in the outer file.
  Transform* cap = rear->GetTransform().Find("Hub/Cap");
  ASSERT_NE(cap, nullptr);
  // The cap hangs inside the rear wheel but its target is the car's Body, which the wheel prefab
  // knows nothing of. Resolving it from the wheel's own root could not find that object.
  EXPECT_EQ(cap->GetGameObject().GetComponent<Linker>()->target.Get(), body);
  EXPECT_FLOAT_EQ(cap->LocalPosition().z, 0.2F);
  EXPECT_EQ(front->GetTransform().Find("Hub")->ChildCount(), 0) << "the other instance is untouched";
}

// A reference to something inside the copied hierarchy must move to the copy's counterpart, and
// one to something outside it must stay as it is. The car is changed after it was built, so the
// copy has to come from the live object and not from the prefab file.
TEST_F(PrefabTest, InstantiatingAnObjectRemapsInternalReferencesAndKeepsOuterOnes) {
  GameObject* car = Instantiate(*Prefab::Load("TestCar"));
  GameObject* outsider = world.CreateGameObject("Outsider");
  car->GetTransform().Find("Body")->GetGameObject().GetComponent<Linker>()->peer.Reset(nullptr);
  // Outsider is not part of the car's hierarchy, which gives the copy one reference that must not
  // be remapped.
  car->GetComponent<Linker>()->points = {Ref<Transform>(&outsider->GetTransform())};

  GameObject* parent = world.CreateGameObject("Parent");
  parent->GetTransform().SetPosition({0, 10, 0});
  GameObject* copy = Instantiate(*car, &parent->GetTransform());
  ASSERT_NE(copy, car);
  auto* copyLinker = copy->GetComponent<Linker>();
  // If this reference were copied as it stands, it would still point at the first car's Body, and
  // changing the copy would reach into the original.
  EXPECT_EQ(copyLinker->target.Get(), &copy->GetTransform().Find("Body")->GetGameObject());
  EXPECT_EQ(copyLinker->points[0].Get(), &outsider->GetTransform());
  EXPECT_EQ(copyLinker->tint, car->GetComponent<Linker>()->tint);
  // The car's local y is 1 and the parent stands at y = 10, so the copy's world y is 1 + 10 = 11.
  // Keeping the world pose instead would give 1.
  EXPECT_FLOAT_EQ(copy->GetTransform().Position().y, 11.0F);  // local pose kept under the new parent
  // Checks the remapping below the top level too: the wheel's Linker is on a child of the copy and
  // its target is one level deeper.
  auto* copiedFront = copy->GetTransform().Find("FrontWheel");
  EXPECT_EQ(copiedFront->GetGameObject().GetComponent<Linker>()->target.Get(),
            &copiedFront->Find("Hub")->GetGameObject());

  // Instantiating a component answers the same component on the copy.
  Linker* bodyCopy = Instantiate(*car->GetTransform().Find("Body")->GetGameObject().GetComponent<Linker>());
  EXPECT_NE(bodyCopy, nullptr);
  EXPECT_EQ(bodyCopy->GetGameObject().Name(), "Body");
}

// Waking and starting are two moments. The component is active and enabled as soon as Instantiate
// returns, with no frame in between, and it has started by the end of the next Step.
TEST_F(PrefabTest, InstantiateWakesTheCopyBeforeReturning) {
  GameObject* car = Instantiate(*Prefab::Load("TestCar"));
  EXPECT_TRUE(car->GetComponent<Linker>()->IsActiveAndEnabled());
  world.Step(1.0F / 60.0F);
  EXPECT_TRUE(car->GetComponent<Linker>()->HasStarted());
}

TEST_F(PrefabTest, ASceneFileResolvesPathsFromItsRoots) {
  // The load is done when this call returns, so the objects can be looked up without a Step.
  ASSERT_TRUE(world.LoadSceneNow("TestGarage"));
  GameObject* sign = GameObject::Find("Sign");
  ASSERT_NE(sign, nullptr);
  // The expected object is found by a path that begins at the root object Car, although the
  // reference is held by Sign, another object. A path taken relative to Sign would not lead there.
  EXPECT_EQ(sign->GetComponent<Linker>()->target.Get(), GameObject::Find("Car/Body"));
  EXPECT_EQ(sign->GetComponent<Linker>()->peer.Get(), GameObject::Find("Car")->GetComponent<Linker>());
  EXPECT_EQ(GameObject::FindWithTag("MainCamera")->Name(), "Main Camera");
}

TEST_F(PrefabTest, DataAssetsLoadOnceByName) {
  auto table = AssetDatabase::Load<TestTable>("TestTable");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->title, "Fixture table");
  ASSERT_EQ(table->rows.size(), 2U);
  EXPECT_EQ(table->rows[1].face, TestFace::Smile);
  // Compares the returned pointers and not the tables' contents: the second load must answer the
  // very same object. An unknown name gives null, as the next line checks.
  EXPECT_EQ(AssetDatabase::Load<TestTable>("TestTable"), table);
  EXPECT_EQ(AssetDatabase::Load<TestTable>("NoSuchTable"), nullptr);
}

// The other tests of this fixture rest on these files, so they must pass the same validation that
// the bad files have to fail.
TEST_F(PrefabTest, TheFixturesValidate) {
  LoadReport report;
  // The ladder's check asks a whole game of the level table (every stage played, a solution for every
  // level, relation rows to the end); the fixtures' small table is not one.
  Validation::Run(report, {"ladder"});
  EXPECT_TRUE(report.Ok()) << report.ToString();
}

// --- bad files: each problem names its file, object, component and field

struct BadFileCase {
  // Serves as the test's suffix and as part of the temporary folder's name. GoogleTest needs it
  // unique within the suite and made of letters, digits or underscores.
  const char* name;
  const char* folder;  // prefabs, scenes or data
  // A borrowed pointer, so the text must outlive the tests; the cases use string literals and the
  // constant kNestedTooDeep.
  const char* content;
  // Each entry must occur somewhere in the whole report. Order does not matter, and further text
  // or further errors do no harm.
  std::vector<std::string> mentions;
};

// GoogleTest finds this by argument-dependent lookup and prints the name when a case fails;
// without it the output would be the raw bytes of the struct.
void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

// A file nested far deeper than any authored one.
const std::string kNestedTooDeep = R"({ "objects": )" + std::string(300, '[') + std::string(300, ']') + "}";

// Holds no World of its own, since the test body makes one only after the temporary root is
// written and set.
class BadFileTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadFileTest, ReportsWhereTheProblemIs) {
  const auto& param = GetParam();
  const fs::path root = fs::temp_directory_path() / ("velmora-bad-" + std::string(param.name));
  // A failed ASSERT below returns before the folder is removed at the end, so files of an earlier
  // run may still be here.
  fs::remove_all(root);
  fs::create_directories(root / param.folder);
  // Good.json is written for every case, also those about scenes or data, and an output stream
  // does not create missing folders.
  fs::create_directories(root / "prefabs");
  // A sound prefab for the override cases to nest: they address its child Part, or a path that it
  // does not have.
  std::ofstream(root / "prefabs" / "Good.json") << R"({ "name": "Good", "children": [ { "name": "Part" } ] })";
  std::ofstream(root / param.folder / "Bad.json") << param.content;
  AssetDatabase::Initialize({root});

  LoadReport report;
  {
    // The inner block ends this World before the scene branch further down makes another one.
    World world;
    Validation::Run(report);
  }
  ASSERT_FALSE(report.Ok());
  const std::string text = report.ToString();
  for (const auto& mention : param.mentions) EXPECT_NE(text.find(mention), std::string::npos) << text;
  fs::remove_all(root);

  // The game itself logs and goes on: loading the bad scene does not throw.
  if (std::string(param.folder) == "scenes") {
    AssetDatabase::Initialize({root});
    World world;
    EXPECT_NO_THROW(world.LoadSceneNow("Bad"));
  }
}

// The number cases sit just past different limits. 3000000000 is above the int limit of
// 2147483647; 1e300 is past every integer type, so it is refused as not a whole number. 4294967298
// is 2 to the 32nd plus 2, which cut to 32 bits would pass as layer 2. 1e39 fits a double but not
// a float, whose limit is about 3.4e38, and 1e999 fits neither, so the JSON parser itself stops.
// Face 7 has no name among three, and 300 brackets exceed 256 levels.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFileTest,
    ::testing::Values(
        BadFileCase{"BrokenJson", "prefabs", R"({ "name": "Bad", )", {"Bad.json", "broken JSON"}},
        BadFileCase{
            "UnknownComponent",
            "prefabs",
            R"({ "name": "Bad", "children": [ { "name": "Arm", "components": [ { "type": "NoSuchThing" } ] } ] })",
            {"Bad.json", "object 'Arm'", "component 'NoSuchThing'", "unknown component type"}},
        BadFileCase{"UnknownField",
                    "prefabs",
                    R"({ "name": "Bad", "components": [ { "type": "Test.Linker", "colour": "#FFFFFF" } ] })",
                    {"Bad.json", "component 'Test.Linker'", "field 'colour'", "unknown field"}},
        BadFileCase{
            "WrongFieldType",
            "scenes",
            R"({ "objects": [ { "name": "Root", "children": [ { "name": "Leaf", "components": [ { "type": "Test.Linker", "count": "many" } ] } ] } ] })",
            {"Bad.json", "object 'Root/Leaf'", "component 'Test.Linker'", "field 'count'", "whole number"}},
        BadFileCase{
            "MissingReference",
            "scenes",
            R"({ "objects": [ { "name": "Root", "components": [ { "type": "Test.Linker", "target": "Root/Nowhere" } ] } ] })",
            {"Bad.json", "object 'Root'", "field 'target'", "no object at path 'Root/Nowhere'"}},
        BadFileCase{"MissingPrefab",
                    "scenes",
                    R"({ "objects": [ { "name": "Thing", "prefab": "NoSuchPrefab" } ] })",
                    {"Bad.json", "object 'Thing'", "field 'prefab'", "NoSuchPrefab"}},
        BadFileCase{"UnknownKeyOfAnObject",
                    "prefabs",
                    R"({ "name": "Bad", "children": [ { "name": "Arm", "colour": "#FFFFFF" } ] })",
                    {"Bad.json", "object 'Arm'", "field 'colour'", "unknown key of an object"}},
        // "path" and "type" belong to overrides, not to an object node.
        BadFileCase{"OverrideKeysOnAnObject",
                    "scenes",
                    R"({ "objects": [ { "name": "Root", "path": "Root", "type": "Test.Linker" } ] })",
                    {"Bad.json", "object 'Root'", "field 'path'", "field 'type'", "unknown key of an object"}},
        BadFileCase{"UnknownKeyOfAnOverride",
                    "prefabs",
                    R"({ "name": "Bad", "children": [ { "prefab": "Good", "name": "Inner",
                         "overrides": [ { "path": "Part", "colour": "#FFFFFF" } ] } ] })",
                    {"Bad.json", "object 'Inner/Part'", "field 'colour'", "unknown key of an override"}},
        BadFileCase{"ChildrenAtAMissingPath",
                    "prefabs",
                    R"({ "name": "Bad", "children": [ { "prefab": "Good", "name": "Inner",
                         "overrides": [ { "path": "Nowhere", "children": [ { "name": "Hat" } ] } ] } ] })",
                    {"Bad.json", "object 'Inner'", "overrides[0]", "no object at path 'Nowhere'"}},
        BadFileCase{"BadNestedList",
                    "data",
                    R"({ "type": "Test.Table", "rows": [ { "name": "a", "value": 1.5 } ] })",
                    {"Bad.json", "field 'rows[0].value'", "whole number"}},
        BadFileCase{"UnknownEnumName",
                    "data",
                    R"({ "type": "Test.Table", "rows": [ { "face": "Grin" } ] })",
                    {"Bad.json", "field 'rows[0].face'", "Grin"}},
        BadFileCase{"UnknownTableType", "data", R"({ "type": "NoSuchTable" })", {"Bad.json", "field 'type'"}},
        BadFileCase{"WholeNumberPastTheFieldsRange",
                    "data",
                    R"({ "type": "Test.Table", "rows": [ { "value": 3000000000 } ] })",
                    {"Bad.json", "field 'rows[0].value'", "3000000000 is out of range (-2147483648 to 2147483647)"}},
        BadFileCase{"WholeNumberPastEveryInteger",
                    "data",
                    R"({ "type": "Test.Table", "rows": [ { "value": 1e300 } ] })",
                    {"Bad.json", "field 'rows[0].value'", "whole number"}},
        BadFileCase{"NumberPastEveryFloat",
                    "prefabs",
                    R"({ "name": "Bad", "position": [0, 1e39, 0] })",
                    {"Bad.json", "field 'position'", "too large"}},
        BadFileCase{"LayerPastTheIntRange",
                    "prefabs",
                    R"({ "name": "Bad", "layer": 4294967298 })",
                    {"Bad.json", "field 'layer'", "a number from 0 to 31"}},
        BadFileCase{"EnumNumberPastItsNames",
                    "data",
                    R"({ "type": "Test.Table", "rows": [ { "face": 7 } ] })",
                    {"Bad.json", "field 'rows[0].face'", "7 is not a value of the enum (0 to "}},
        BadFileCase{"NumberPastEveryDouble",
                    "data",
                    R"({ "type": "Test.Table", "title": 1e999 })",
                    {"Bad.json", "broken JSON", "number overflow"}},
        BadFileCase{"NestedTooDeep", "scenes", kNestedTooDeep.c_str(), {"Bad.json", "nests deeper than 256 levels"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmora::Tests
