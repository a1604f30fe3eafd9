// The hidden tap sequence: nine clicks, each at most a second after the one
// before, open the SDK's debug dialog once, on the next frame; a longer pause
// starts the count again.
#include "game/debug/TouchLong.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/debug/GMPanel.h"
#include "game/debug/SlowmoToggler.h"
#include "tests/common/UiTestKit.h"
#include "tests/game/services/ServicesTestKit.h"

namespace Velmora::Tests {
namespace {

using std::chrono::milliseconds;

class TouchLongTest : public ServicesTest {
 protected:
  void SetUp() override {
    Engine::Canvas& canvas = MakeCanvas(*world);
    Engine::RectTransform& corner = MakeRect(*world, canvas.GetTransform(), "Corner");
    AddTo<Engine::Image>(corner);
    button = &AddTo<Engine::Button>(corner);
    touch = &AddTo<TouchLong>(corner);
    world->GetClock().Set(Engine::Clock::FromUnixSeconds(1'700'000'000));
    Frames(1);
  }
  // Clicks with these pauses before each (the first pause is before the first click), a frame after each.
  int DialogsAfter(const std::vector<milliseconds>& pauses) {
    for (milliseconds pause : pauses) {
      world->GetClock().Advance(pause);
      button->Click();
      Frames(1);
    }
    int dialogs = 0;
    for (const auto& call : Sdk().CallsOf("CallActivity"))
      dialogs += call.value("function", "") == "screenDebugDialog" ? 1 : 0;
    return dialogs;
  }
  static std::vector<milliseconds> Quick(int clicks, milliseconds apart = milliseconds(300)) {
    return std::vector<milliseconds>(static_cast<size_t>(clicks), apart);
  }

  Engine::Button* button = nullptr;
  TouchLong* touch = nullptr;
};

TEST_F(TouchLongTest, NineQuickClicksOpenTheDebugDialogOnceAndTheCountStartsAgain) {
  EXPECT_EQ(DialogsAfter(Quick(8)), 0);
  EXPECT_EQ(touch->click, 7);
  EXPECT_EQ(DialogsAfter(Quick(1)), 1);
  EXPECT_EQ(touch->click, 0);
  EXPECT_FALSE(touch->isShowDebug);
  // Eight more quick clicks after the dialog make the next one.
  EXPECT_EQ(DialogsAfter(Quick(7)), 1);
  EXPECT_EQ(DialogsAfter(Quick(1)), 2);
}

TEST_F(TouchLongTest, APauseOfMoreThanASecondRestartsTheCount) {
  struct Case {
    std::vector<milliseconds> pauses;
    int dialogs;
  };
  auto with = [](std::vector<milliseconds> pauses, size_t at, milliseconds pause) {
    pauses[at] = pause;
    return pauses;
  };
  const std::vector<Case> cases = {
      {Quick(9, milliseconds(1000)), 1},            // exactly a second counts as quick
      {with(Quick(9), 5, milliseconds(1001)), 0},   // the sixth click starts again
      {with(Quick(12), 4, milliseconds(1500)), 0},  // the click after the pause and 7 quick ones: 8 in all
      {with(Quick(13), 4, milliseconds(1500)), 1},  // ... and one more makes nine
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    Sdk().ClearCalls();
    touch->click = 0;
    touch->lastClickTime = Engine::Clock::TimePoint::min();
    EXPECT_EQ(DialogsAfter(cases[i].pauses), cases[i].dialogs);
  }
}

TEST_F(TouchLongTest, GMPanelShowsAndHidesItsPanelAndSlowmoQuartersTheTimeScale) {
  Engine::GameObject* panel = world->CreateGameObject("Panel");
  GMPanel& gm = *world->CreateGameObject("GM")->AddComponent<GMPanel>();
  gm.panel = panel;
  gm.Hide();
  EXPECT_FALSE(panel->ActiveSelf());
  gm.Display();
  EXPECT_TRUE(panel->ActiveSelf());

  SlowmoToggler& slowmo = *world->CreateGameObject("Slowmo")->AddComponent<SlowmoToggler>();
  slowmo.Slowmo(true);
  EXPECT_FLOAT_EQ(world->GetTime().timeScale, 0.25F);
  slowmo.Slowmo(false);
  EXPECT_FLOAT_EQ(world->GetTime().timeScale, 1.0F);
}

}  // namespace
}  // namespace Velmora::Tests
