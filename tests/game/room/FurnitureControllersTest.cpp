// The room's furniture anchors against the save: a slot shows its saved item
// and follows every change in the next frame; the decorations follow the
// placed list by its length, one removal per change.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/room/FurniturePrefabController.h"
#include "game/room/InteriorPrefabController.h"
#include "game/save/DataSerializer.h"
#include "game/save/SaveData.h"
#include "tests/common/FrameDriver.h"
#include "tests/common/SaveSandbox.h"
#include "tests/common/TempAssets.h"

namespace Velmora::Tests {
namespace {

using Room::FurniturePrefabController;
using Room::InteriorPrefabController;

// The fixtures' table: Table "01" and "02" (no model), the other slots' "01",
// decorations "01", "02" and "04", all with the same small model.
class FurnitureControllersTest : public ::testing::Test {
 protected:
  // The fixture tables are in use before a test creates its first anchor. The frame driver refers
  // to the world, so it is declared after it.
  FurnitureControllersTest() : frames(world) { assets.Use({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"}); }

  // The category is set after the component is added, so no frame may be stepped before this
  // returns.
  FurniturePrefabController& Slot(FurnitureEnum category) {
    auto* anchor = world.CreateGameObject(FurnitureEnumExtensions::ToStringQuick(category) + "Anchor");
    auto* slot = anchor->AddComponent<FurniturePrefabController>();
    slot->type = category;
    return *slot;
  }
  InteriorPrefabController& Interior() {
    return *world.CreateGameObject("Interior")->AddComponent<InteriorPrefabController>();
  }
  // Children that are not being destroyed.
  static int Shown(const Engine::Component& anchor) {
    // A child marked as destroyed counts as 0, so a model being replaced is not counted beside its
    // successor.
    int shown = 0;
    for (const auto* child : anchor.GetTransform().Children()) shown += child->GetGameObject().IsDestroyed() ? 0 : 1;
    return shown;
  }
  // Counts the loaded signals of a slot.
  static std::shared_ptr<int> Signals(FurniturePrefabController& slot) {
    // The handler shares ownership of the counter, so it stays valid however long the subscription
    // lasts; AddTo ties the subscription to the slot.
    auto count = std::make_shared<int>(0);
    slot.OnFurnitureLoadedAsObservable().Subscribe([count](Engine::Unit) { ++*count; }).AddTo(slot);
    return count;
  }

  // The save, the assets and the world are destroyed after whatever is declared below them, so the
  // world goes before the tables and the save its components read.
  SaveSandbox sandbox;
  TempAssets assets;
  Engine::World world;
  FrameDriver frames;
};

TEST_F(FurnitureControllersTest, AFreshSaveShowsTheFirstItemOfEverySlotAndNoDecoration) {
  std::vector<FurniturePrefabController*> slots;
  for (FurnitureEnum c : {FurnitureEnum::Table, FurnitureEnum::Chair, FurnitureEnum::Floor, FurnitureEnum::Wall})
    slots.push_back(&Slot(c));
  auto& interior = Interior();
  frames.Step();
  for (auto* slot : slots) {
    SCOPED_TRACE(FurnitureEnumExtensions::ToStringQuick(slot->type));
    EXPECT_EQ(Shown(*slot), 1);
    EXPECT_EQ(slot->GetTransform().GetChild(0)->GetGameObject().Name(), "TestFurniture");
  }
  EXPECT_EQ(Shown(interior), 0);
  EXPECT_TRUE(interior.generatedInterior.empty());
  EXPECT_EQ(SaveData::GetFurniture(FurnitureEnum::Table), "furniture_Table01");
}

TEST_F(FurnitureControllersTest, ASlotFollowsItsSavedValueAndSignalsEachBuildAFrameLate) {
  auto& slot = Slot(FurnitureEnum::Table);
  // Subscribed before the first frame, so the signal for the first build is counted too.
  const auto signals = Signals(slot);
  frames.Step();
  EXPECT_EQ(*signals, 0) << "one frame late";
  frames.Step();
  EXPECT_EQ(*signals, 1);

  // The cases run in order on one slot and each starts from what the last one left. signalsAfter
  // is a running total that begins at 1 from the first build: the row without a model makes it 2,
  // while the two values that find no row leave it at 4.
  struct Case {
    const char* note;
    const char* value;  // written under the slot's key
    int shown;
    int signalsAfter;
  };
  const std::vector<Case> cases = {
      {"a row without a model clears the slot and still signals", "furniture_Table02", 0, 2},
      {"back to the first item", "furniture_Table01", 1, 3},
      {"only the last two characters count", "anything01", 1, 4},
      {"no row of that name: empty, and no signal", "furniture_Table99", 0, 4},
      {"a value shorter than a name", "1", 0, 4},
      {"a value written for another category names this slot's item by its last two characters", "furniture_Chair01", 1,
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    // Written straight into the store under the slot's key, so that malformed values reach the
    // slot as they are.
    DataSerializer::Instance().SetData(FurnitureEnumExtensions::GetKey(FurnitureEnum::Table), std::string(c.value));
    // Each case takes two frames: the first changes the model, the second delivers its signal.
    frames.Step();
    EXPECT_EQ(Shown(slot), c.shown) << "in the frame after the change";
    frames.Step();
    EXPECT_EQ(*signals, c.signalsAfter);
  }
}

TEST_F(FurnitureControllersTest, ACategoryOutsideTheEnumerationWatchesTheBarePrefix) {
  // A value with no name of its own adds nothing to the prefix, so the key is the bare
  // "furniture_" and the default is that plus "01".
  const auto outside = static_cast<FurnitureEnum>(5);
  EXPECT_EQ(FurnitureEnumExtensions::GetKey(outside), "furniture_");
  EXPECT_EQ(FurnitureEnumExtensions::GetDefaultName(outside), "furniture_01");
  auto& slot = Slot(outside);
  const auto signals = Signals(slot);
  // Two frames, because a signal would only arrive in the second.
  frames.Steps(2);
  // The second argument would come back if nothing were stored under the key, so getting
  // "furniture_01" shows that the slot wrote its default.
  EXPECT_EQ(SaveData::GetFurniture("furniture_", "unused"), "furniture_01") << "its default was stored";
  EXPECT_EQ(Shown(slot), 0) << "no row of that category";
  EXPECT_EQ(*signals, 0);
}

TEST_F(FurnitureControllersTest, DecorationsArePlacedAndTakenAwayOneByOne) {
  auto& interior = Interior();
  frames.Step();
  // The same call places a name that is absent and takes away one that is present, as it does for
  // "04" further down.
  SaveData::ToggleInterior("04");
  frames.Step();
  // Kept to compare identity later: a pot that was built anew would be a different object under
  // the same name.
  Engine::GameObject* pot = interior.Generated("04");
  ASSERT_NE(pot, nullptr);
  SaveData::ToggleInterior("01");
  frames.Step();
  ASSERT_NE(interior.Generated("01"), nullptr);
  EXPECT_EQ(interior.Generated("04"), pot) << "what is built stays";
  EXPECT_EQ(Shown(interior), 2);

  SaveData::ToggleInterior("04");
  frames.Step();
  // Looked up by name again, since the old pointer may no longer lead to a living object.
  EXPECT_EQ(interior.Generated("04"), nullptr);
  EXPECT_EQ(Shown(interior), 1) << "only the pot goes";
  ASSERT_NE(interior.Generated("01"), nullptr);
  EXPECT_FALSE(interior.Generated("01")->IsDestroyed());
}

TEST_F(FurnitureControllersTest, TwoNamesTakenAwayInOneChangeGoOneNowAndOneAtTheNextChange) {
  auto& interior = Interior();
  for (const char* name : {"01", "02", "04"}) SaveData::ToggleInterior(name);
  frames.Step();
  EXPECT_EQ(Shown(interior), 3);
  // Edited in the store: "01" and "02" gone at once.
  DataSerializer::Instance().SetData(SaveData::InteriorPutKey, StringList{"04"});
  // The length falls from 3 to 1, but one change removes one object: "01" goes, while "02" stays
  // on show although the list no longer has it.
  frames.Step();
  EXPECT_EQ(Shown(interior), 2);
  EXPECT_EQ(interior.Generated("01"), nullptr) << "the first built goes first";
  EXPECT_NE(interior.Generated("02"), nullptr);
  frames.Steps(3);
  EXPECT_EQ(Shown(interior), 2) << "nothing more until the length changes again";
  SaveData::ToggleInterior("01");  // placed again: length 2
  // The length goes from 1 to 2, which is a change again: the leftover "02" is removed and "01" is
  // built, so with "04" the total is still 2.
  frames.Step();
  EXPECT_EQ(interior.Generated("02"), nullptr);
  EXPECT_NE(interior.Generated("01"), nullptr);
  EXPECT_NE(interior.Generated("04"), nullptr);
  EXPECT_EQ(Shown(interior), 2);
}

TEST_F(FurnitureControllersTest, APlacedNameWithoutARowIsSkipped) {
  auto& interior = Interior();
  // The first name has no row in the table; the second is a full name whose last two characters
  // lead to row "04".
  DataSerializer::Instance().SetData(SaveData::InteriorPutKey, StringList{"99", "furniture_Interior04"});
  frames.Step();
  EXPECT_EQ(interior.Generated("99"), nullptr);
  // Built decorations are kept under the name as it was placed, so the lookup uses the full string
  // and not "04".
  EXPECT_NE(interior.Generated("furniture_Interior04"), nullptr) << "looked up by its last two characters";
  EXPECT_EQ(Shown(interior), 1);
}

}  // namespace
}  // namespace Velmora::Tests
