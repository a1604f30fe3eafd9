// The stuck watch: a scene that shows nothing new for the limit is stuck, one
// that keeps taking visible steps (shown objects, texts, buttons, saved
// values) is not, motion alone does not count, and a time scale of 0 does
// not hide a stall.
#include <gtest/gtest.h>

#include <functional>

#include "app/monkey/StuckDetector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;
using App::StuckDetector;

// Every `period` seconds of unscaled time, does `step`.
class Every final : public Behaviour {
 public:
  // The default of 2 seconds lies well under kLimit, so a scene driven by this steps at least
  // twice before the limit could run out.
  float period = 2.0F;
  std::function<void()> step;
  void Update() override {
    // Scaled time would stand still in the rows with time scale 0, and the step would never come.
    m_elapsed += GetWorld().GetTime().unscaledDeltaTime;
    // A period of 0 never returns here, so the step runs on every Update, as Spinner needs.
    if (m_elapsed < period) return;
    m_elapsed = 0.0F;
    if (step) step();
  }

 private:
  float m_elapsed = 0.0F;
};

// One row of the table: a scene, the time scale it runs at, and whether the detector must report
// it as stuck.
struct Fixture {
  const char* name;
  // Builds the scene's moving part into the world; may hand the detector a saved state.
  std::function<void(World&, std::function<std::uint64_t()>&)> build;
  float timeScale;
  bool stuck;
};

class StuckDetectorTest : public ::testing::TestWithParam<Fixture> {};

// In seconds. The test counts 60 frames to a second, so the limit comes to 300 frames.
constexpr double kLimit = 5.0;

TEST_P(StuckDetectorTest, FiresOnlyOnASceneThatTakesNoVisibleStep) {
  const Fixture& fixture = GetParam();
  World world;
  Canvas& canvas = MakeCanvas(world);
  // Made before the fixture is built, because Counter looks up this text and ButtonToggle looks up
  // the canvas.
  AddTo<Text>(MakeRect(world, canvas.GetTransform(), "Caption")).SetText("Level 1");
  std::function<std::uint64_t()> saved;
  fixture.build(world, saved);
  world.GetTime().timeScale = fixture.timeScale;
  // Built after the fixture, which may have filled `saved`; for the other scenes it stays an empty
  // function.
  StuckDetector detector(kLimit, saved);

  int frames = 0;
  // Ends at the first report, or after 1800 frames, six times the limit, so a lively scene has
  // ample time to be misjudged.
  for (; frames < 60 * 30 && !detector.Stuck(); ++frames) {
    world.Step(kUiFrame);
    detector.AfterFrame(world);
  }
  EXPECT_EQ(detector.Stuck().has_value(), fixture.stuck);
  if (fixture.stuck) {
    // Not before the limit, and soon after it (one look every few frames).
    EXPECT_GE(frames, static_cast<int>(kLimit * 60));
    EXPECT_LE(frames, static_cast<int>(kLimit * 60) + 2 * StuckDetector::kSampleFrames);
    EXPECT_EQ(detector.Stuck()->timeScale, fixture.timeScale);
  }
}

void Nothing(World&, std::function<std::uint64_t()>&) {}

// Turns the icon by 3 degrees on every frame and changes nothing else, so a detector that counted
// motion would never fire.
void Spinner(World& world, std::function<std::uint64_t()>&) {
  GameObject* icon = world.CreateGameObject("Spinner");
  Every* every = icon->AddComponent<Every>();
  every->period = 0.0F;
  every->step = [icon, angle = 0.0F]() mutable {
    icon->GetTransform().SetLocalEulerAngles({0.0F, 0.0F, angle += 3.0F});
  };
}

void Blinker(World& world, std::function<std::uint64_t()>&) {
  GameObject* holder = world.CreateGameObject("Blinker");
  GameObject* light = world.CreateGameObject("Light", &holder->GetTransform());
  // The timer sits on the parent, so switching the light off does not touch the object that must
  // switch it on again.
  holder->AddComponent<Every>()->step = [light] { light->SetActive(!light->ActiveSelf()); };
}

void Counter(World& world, std::function<std::uint64_t()>&) {
  Text* text = world.FindObjectOfType<Text>();
  world.CreateGameObject("Counter")->AddComponent<Every>()->step = [text, n = 0]() mutable {
    text->SetText("Coins " + std::to_string(++n));
  };
}

void ButtonToggle(World& world, std::function<std::uint64_t()>&) {
  Canvas* canvas = world.FindObjectOfType<Canvas>();
  Button* button = &AddTo<Button>(MakeRect(world, canvas->GetTransform(), "Claim"));
  world.CreateGameObject("Toggle")->AddComponent<Every>()->step = [button] {
    button->SetInteractable(!button->IsInteractable());
  };
}

void SavedValue(World& world, std::function<std::uint64_t()>& saved) {
  // Shared by both lambdas, so the number outlives this function. Nothing on screen shows it: the
  // detector can learn of the change only through `saved`.
  auto value = std::make_shared<std::uint64_t>(0);
  world.CreateGameObject("Saver")->AddComponent<Every>()->step = [value] { ++*value; };
  saved = [value] { return *value; };
}

// FrozenTime and StepsWhileTimeIsFrozen both run at time scale 0 and differ only in the blinking
// light, so the scale alone cannot decide the result. The names become test name suffixes and must
// be unique.
INSTANTIATE_TEST_SUITE_P(Scenes, StuckDetectorTest,
                         ::testing::Values(Fixture{"StillScene", Nothing, 1.0F, true},
                                           Fixture{"OnlyMotion", Spinner, 1.0F, true},
                                           Fixture{"FrozenTime", Nothing, 0.0F, true},
                                           Fixture{"ShowsAndHides", Blinker, 1.0F, false},
                                           Fixture{"TextChanges", Counter, 1.0F, false},
                                           Fixture{"ButtonTurnsOnAndOff", ButtonToggle, 1.0F, false},
                                           Fixture{"SavedValueChanges", SavedValue, 1.0F, false},
                                           Fixture{"StepsWhileTimeIsFrozen", Blinker, 0.0F, false}),
                         [](const ::testing::TestParamInfo<Fixture>& info) { return std::string(info.param.name); });

// Each loop runs 270 frames, short of the 300 of the limit, but together they make 540. Without
// the restart between them the still world would be reported during the second loop.
TEST(StuckDetectorRestart, ANewLaunchStartsTheCountAgain) {
  World world;
  StuckDetector detector(kLimit);
  for (int i = 0; i < static_cast<int>(kLimit * 60) - 30; ++i) {
    world.Step(kUiFrame);
    detector.AfterFrame(world);
  }
  detector.Restart();
  for (int i = 0; i < static_cast<int>(kLimit * 60) - 30; ++i) {
    world.Step(kUiFrame);
    detector.AfterFrame(world);
  }
  EXPECT_FALSE(detector.Stuck());
}

}  // namespace
}  // namespace Velmora::Tests
