// The coin display counts to the saved amount in half a second with a
// haptic tick per step, and ends exactly on it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/result/MoneyCounter.h"
#include "game/save/SaveData.h"
#include "platform/recording/RecordingPlatform.h"
#include "tests/common/SaveSandbox.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using Result::MoneyCounter;

// Runs the coin display in a headless world at 60 frames a second and compares its label and the
// recorded haptics with the saved amount. A test writes the save first, builds the display with
// Counter(), then changes the save and steps frames. A change is noticed at the end of a frame, so
// the first frame after SetCoin still shows the old number and the count moves from the second.
class MoneyCounterTest : public ::testing::Test {
 protected:
  MoneyCounter& Counter() {
    auto& canvas = MakeCanvas(world);
    auto& rect = MakeRect(world, canvas.GetTransform(), "Coins");
    label = &AddTo<Engine::Text>(rect);
    // The object is switched off while the counter is added, so that coinLabel is set before the
    // counter wakes and writes to it.
    rect.GetGameObject().SetActive(false);
    auto& counter = AddTo<MoneyCounter>(rect);
    counter.coinLabel = label;
    rect.GetGameObject().SetActive(true);  // wakes with the saved amount
    return counter;
  }
  // Steps frames until the label settles; the labels shown on the way.
  std::vector<std::string> Run(int frames) {
    std::vector<std::string> shown;
    for (int i = 0; i < frames; ++i) {
      world.Step(1.0F / 60.0F);
      // Only changes are recorded, after the first frame's label: an amount that stands still for
      // 40 frames gives a single entry.
      if (shown.empty() || shown.back() != label->GetText()) shown.push_back(label->GetText());
    }
    return shown;
  }
  // Counts every haptic since the fixture was built, not since the last call.
  size_t Ticks() const { return platform.bridge->Script().Played().size(); }

  // Members are destroyed in reverse order, so the save and the platform outlive the world whose
  // components use them.
  SaveSandbox sandbox;
  Platform::RecordingPlatform platform;
  Engine::World world;
  Engine::Text* label = nullptr;
};

TEST_F(MoneyCounterTest, AClaimCountsUpInHalfASecondTickingEveryStepAndEndsOnTheSavedAmount) {
  SaveData::SetCoin(140);
  MoneyCounter& counter = Counter();
  EXPECT_EQ(label->GetText(), "140");
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(Ticks(), 0U) << "showing the amount on waking is no count";

  SaveData::SetCoin(200);  // a claim of 60
  // Frame by frame: the number shown and the ticks so far.
  std::vector<int> values;
  std::vector<size_t> ticks;
  // 45 frames are 0.75 seconds, which leaves about 15 frames after the count to show that nothing
  // ticks any more.
  for (int i = 0; i < 45; ++i) {
    world.Step(1.0F / 60.0F);
    values.push_back(std::stoi(label->GetText()));
    ticks.push_back(Ticks());
  }
  // The change is seen at the end of the first frame; the count moves from the next.
  EXPECT_EQ(values[0], 140);
  EXPECT_EQ(ticks[0], 0U);
  EXPECT_GT(values[1], 140);
  EXPECT_LT(values[1], 200);
  for (size_t i = 1; i < values.size(); ++i) {
    EXPECT_GE(values[i], values[i - 1]) << "it only counts up";
    // Frame 0 only notices the change, so the index equals the number of counting frames: at index
    // 3 there have been 3 ticks. Frames already showing 200 are left out, because the ticks stop
    // there.
    if (values[i] != 200) {
      EXPECT_EQ(ticks[i], i) << "one tick in each frame of the count";
    }
  }
  // Half a second is 30 frames, and with frame 0 spent on noticing the change the count ends at
  // index 30; the tolerance of one frame allows for rounding in the summed time.
  const auto reached = std::find(values.begin(), values.end(), 200) - values.begin();
  EXPECT_NEAR(static_cast<double>(reached), 30.0, 1.0) << "200 is reached after half a second";
  EXPECT_EQ(Ticks(), ticks[static_cast<size_t>(reached)]) << "no tick after the end";
  EXPECT_EQ(values.back(), 200);
  EXPECT_EQ(counter.Shown(), 200);
  for (auto kind : platform.bridge->Script().Played()) EXPECT_EQ(kind, Platform::HapticKind::Selection);
}

TEST_F(MoneyCounterTest, TheSameAmountDoesNotCountAndAFallCountsDown) {
  SaveData::SetCoin(500);
  Counter();
  world.Step(1.0F / 60.0F);
  SaveData::SetCoin(500);
  // 40 frames are longer than a whole count, so one would have shown up here.
  EXPECT_EQ(Run(40), std::vector<std::string>{"500"});
  EXPECT_EQ(Ticks(), 0U);

  SaveData::SetCoin(200);  // a purchase
  const auto shown = Run(40);
  EXPECT_EQ(shown.back(), "200");
  // Run drops repeated labels, so each entry has to be strictly below the one before.
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_LT(std::stoi(shown[i]), std::stoi(shown[i - 1]));
}

TEST_F(MoneyCounterTest, ANewAmountDuringACountCarriesOnFromTheNumberShown) {
  SaveData::SetCoin(0);
  MoneyCounter& counter = Counter();
  world.Step(1.0F / 60.0F);
  SaveData::SetCoin(1000);
  // One frame notices the change and nine move the number, well short of the 30 a whole count
  // takes.
  Run(10);
  const int midway = counter.Shown();
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 1000);
  SaveData::SetCoin(100);
  const auto shown = Run(40);
  EXPECT_EQ(shown.back(), "100");
  EXPECT_LE(std::stoi(shown.front()), midway) << "no jump back to where the first count began";
}

TEST_F(MoneyCounterTest, HapticsSwitchedOffCountSilentlyAndTheLabelIsNeverReadBack) {
  SaveData::SetEnableHaptic(false);
  SaveData::SetCoin(10);
  MoneyCounter& counter = Counter();
  world.Step(1.0F / 60.0F);
  label->SetText("9999 coins");  // something else wrote on the label
  SaveData::SetCoin(20);
  const auto shown = Run(40);
  EXPECT_EQ(shown.back(), "20");
  ASSERT_GE(shown.size(), 2U);
  EXPECT_EQ(shown[0], "9999 coins") << "the change is seen at the end of the first frame";
  EXPECT_GE(std::stoi(shown[1]), 10) << "counted from the number it showed, not from the label";
  EXPECT_LE(std::stoi(shown[1]), 20);
  EXPECT_EQ(Ticks(), 0U);
  // Set writes the label at once; no frame is stepped before the check.
  counter.Set(7);
  EXPECT_EQ(label->GetText(), "7");
}

TEST_F(MoneyCounterTest, TheLocaterIsWhereFlyingCoinsLand) {
  MoneyCounter& counter = Counter();
  // With no locater assigned, the display's own position is the target.
  EXPECT_EQ(counter.LocaterPosition(), counter.GetTransform().Position());
  Engine::GameObject* icon = world.CreateGameObject("Icon");
  icon->GetTransform().SetPosition({3, 4, 5});
  counter.locater = &icon->GetTransform();
  EXPECT_EQ(counter.LocaterPosition(), Engine::Vector3(3, 4, 5));
}

}  // namespace
}  // namespace Velmora::Tests
