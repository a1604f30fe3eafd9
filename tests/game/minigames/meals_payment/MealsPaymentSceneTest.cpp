// The payment errand in the real scene, headless: the intro's cameras and
// the card, a wrong check lost 1.5 s later with the keypad locked from then
// on, and the skip: it clears an undecided level and never a decided one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/stages/StagePlayer.h"
#include "engine/core/GameObject.h"
#include "game/minigames/meals_payment/MealsPaymentScene.h"
#include "tests/common/LogCapture.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::MealsPayment::Scripts;
using Outcome = MealsPaymentScene::Outcome;
using Engine::Json;
// Plays scripted taps through the payment scene and samples it after every frame, so that timing
// can be checked afterwards. Wait, Tap and Keys build the steps as JSON, and PlayLine runs them on
// stage 1 and returns the player's report with the list of samples. The tests search that list
// with First for the earliest frame on which something held, and compare the times of two such
// frames. PlayLine can also send a skip itself, a set time after the level is decided.
constexpr float kFrame = 1.0F / 60.0F;

// The scene's state as seen after one frame. A camera of 0 means that no virtual camera had a
// priority above 0, and outcome stays empty until the level is decided.
struct Frame {
  float time = 0.0F;
  int camera = 0;
  std::string cardState;
  bool selectable = false;
  std::optional<Outcome> outcome;
  bool gameOverShown = false;
  bool resultShown = false;
  std::string display;
};

struct Play {
  App::StagePlayReport report;
  std::vector<Frame> frames;
  // Returns the earliest matching sample, or null when there is none. The pointer leads into
  // frames, so it is valid as long as this Play is.
  template <class P>
  const Frame* First(P holds) const {
    for (const Frame& f : frames)
      if (holds(f)) return &f;
    return nullptr;
  }
};

Json Wait(float seconds) { return {{"do", "wait"}, {"seconds", seconds}}; }
Json Tap(const std::string& object) { return {{"do", "tap"}, {"object", object}}; }
// Appends one tap per digit to its own copy of the steps and returns it, so the caller's array is
// unchanged. For example "12" adds taps on Terminal/Key1 and Terminal/Key2, in that order.
Json Keys(const std::string& digits, Json steps) {
  for (char c : digits) steps.push_back(Tap(std::string("Terminal/Key") + c));
  return steps;
}

// Stage 1's code is 1234. `late` sends an earned skip straight to the scene that many seconds after
// the first check (a rewarded ad closing late).
Play PlayLine(Json steps, std::optional<float> late = std::nullopt) {
  StageSolution solution;
  solution.scene = "MealsPayment";
  solution.stage = 1;
  // A line may end with the enter tap while the game-over panel comes 1.5 s later, so the play
  // needs time after its last step.
  solution.settleSeconds = 5.0F;
  StageLine line;
  // No ending is asked for here; the tests compare report.ending themselves.
  line.ending = StageEnding::None;
  line.steps = std::move(steps);
  Play play;
  int frames = 0;
  float decidedAt = -1.0F;
  bool sent = false;
  App::StagePlaySettings settings;
  settings.afterFrame = [&](Engine::World&) {
    // Counted before the early return below, so the times stay measured from the play's first
    // frame even if the scene is not found yet.
    ++frames;
    Engine::GameObject* canvas = Engine::GameObject::Find("Canvas");
    auto* scene = canvas != nullptr ? canvas->GetComponent<MealsPaymentScene>() : nullptr;
    if (scene == nullptr) return;
    Frame f;
    f.time = static_cast<float>(frames) * kFrame;
    if (auto* cameras = scene->cameraManager.Get())
      for (int n = 1; n <= static_cast<int>(cameras->cameras.size()); ++n)
        if (auto* view = cameras->GetVirtualCamera(n); view != nullptr && view->Priority() > 0) f.camera = n;
    if (auto* card = scene->_cardSwipe.Get())
      if (auto* animator = card->animator.Get()) f.cardState = animator->GetCurrentStateInfo().name;
    if (auto* keypad = scene->pass.Get()) {
      f.selectable = keypad->IsSelectable();
      f.display = keypad->Display();
    }
    f.outcome = scene->GetOutcome();
    if (auto* panel = scene->gameOverUI.Get()) f.gameOverShown = panel->GetGameObject().ActiveInHierarchy();
    if (auto* result = scene->resultUIController.Get()) f.resultShown = result->GetGameObject().ActiveInHierarchy();
    // A negative decidedAt means undecided. It is set once, on the first frame with an outcome,
    // and the late skip is timed from there.
    if (decidedAt < 0.0F && f.outcome) decidedAt = f.time;
    // With late at 0.5 the skip goes out on the first frame at least half a second after the
    // result, which is before the game-over panel's 1.5 s. The sent flag keeps it to one call.
    if (late && !sent && decidedAt >= 0.0F && f.time - decidedAt >= *late) {
      sent = true;
      scene->OnClearReward(true);
    }
    // The fields were read before the skip was sent, so its effects show from the next sample on.
    play.frames.push_back(f);
  };
  play.report = App::StagePlayer::Play(solution, line, settings);
  if (late) {
    // Without this check a play that never reached a result would pass as if the late skip had
    // been harmless.
    EXPECT_TRUE(sent) << "the late skip was never sent";
  }
  return play;
}

TEST(MealsPaymentSceneTest, TheIntroMovesToTheTerminalAt0Point8AndTheCardGoesAt1Point9) {
  const Play play = PlayLine(Json::array({Wait(2.5F)}));
  ASSERT_FALSE(play.frames.empty());
  EXPECT_EQ(play.frames.front().camera, 1);
  const Frame* third = play.First([](const Frame& f) { return f.camera == 3; });
  ASSERT_NE(third, nullptr);
  // The tolerance of two and a half frames is about 0.042 s.
  EXPECT_NEAR(third->time, 0.8F, 2.5F * kFrame);
  const Frame* moving = play.First([](const Frame& f) { return f.cardState == "Move"; });
  ASSERT_NE(moving, nullptr);
  EXPECT_NEAR(moving->time, 1.9F, 2.5F * kFrame);
  const Frame* live = play.First([](const Frame& f) { return f.selectable; });
  ASSERT_NE(live, nullptr);
  // Samples are a whole frame apart, so a tolerance of half a frame demands the same frame.
  EXPECT_NEAR(live->time, moving->time, 0.5F * kFrame) << "the keypad takes keys as the card goes";
}

TEST(MealsPaymentSceneTest, EnterAfterThreeDigitsLosesOneAndAHalfSecondsLaterAndLocksTheKeypad) {
  // The card goes at 1.9 s and the keypad takes keys from then on, so the 2.3 s wait puts the
  // first key safely after that.
  Json steps = Keys("123", Json::array({Wait(2.3F)}));
  steps.push_back(Tap("Terminal/Enter"));
  steps.push_back(Wait(0.2F));
  // The right code follows 0.2 s after the wrong check, well inside the 1.5 s before the panel, so
  // the keypad itself has to refuse it.
  steps = Keys("1234", steps);
  steps.push_back(Tap("Terminal/Enter"));
  const Play play = PlayLine(steps);
  EXPECT_EQ(play.report.ending, StageEnding::GameOver) << play.report.Describe();
  EXPECT_THAT(play.report.problems, ::testing::IsEmpty());
  const Frame* decided = play.First([](const Frame& f) { return f.outcome.has_value(); });
  const Frame* shown = play.First([](const Frame& f) { return f.gameOverShown; });
  ASSERT_NE(decided, nullptr);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(*decided->outcome, Outcome::Over);
  EXPECT_NEAR(shown->time - decided->time, 1.5F, 2.5F * kFrame);
  // Read from the very sample in which the outcome first appears, so the lock may not come a frame
  // later.
  EXPECT_FALSE(decided->selectable) << "locked at the first result";
  EXPECT_EQ(play.First([](const Frame& f) { return f.display == "CONFIRMED"; }), nullptr)
      << "the right code after a wrong one never confirms";
  EXPECT_EQ(play.First([](const Frame& f) { return f.resultShown; }), nullptr);
}

// A row either taps the skip button in its steps or sets lateAfterResult, in which case PlayLine
// calls the scene directly after the result.
struct SkipCase {
  const char* name;
  Json steps;
  std::optional<float> lateAfterResult;
  StageEnding ending;
};
void PrintTo(const SkipCase& c, std::ostream* out) { *out << c.name; }

Json WrongThenEnter() {
  Json steps = Keys("1111", Json::array({Wait(2.3F)}));
  steps.push_back(Tap("Terminal/Enter"));
  return steps;
}
Json RightThenEnter() {
  Json steps = Keys("1234", Json::array({Wait(2.3F)}));
  steps.push_back(Tap("Terminal/Enter"));
  return steps;
}

// Two digits and no enter leave the level undecided when the skip is tapped.
Json Typing() {
  Json steps = Keys("12", Json::array({Wait(2.3F)}));
  steps.push_back(Tap("Interface/Skip"));
  return steps;
}

const SkipCase kSkips[] = {
    {"DuringTheIntro", Json::array({Wait(0.5F), Tap("Interface/Skip")}), std::nullopt, StageEnding::Clear},
    {"WhileTyping", Typing(), std::nullopt, StageEnding::Clear},
    // A late ad close: after a wrong check the level stays lost; after the right one it clears once.
    {"AfterAWrongCheck", WrongThenEnter(), 0.5F, StageEnding::GameOver},
    {"AfterTheRightCode", RightThenEnter(), 0.5F, StageEnding::Clear},
};

class MealsPaymentSkipTable : public ::testing::TestWithParam<SkipCase> {};

TEST_P(MealsPaymentSkipTable, ClearsOnlyAnUndecidedLevel) {
  const SkipCase& skip = GetParam();
  LogCapture log;
  const Play play = PlayLine(skip.steps, skip.lateAfterResult);
  EXPECT_EQ(play.report.ending, skip.ending) << play.report.Describe();
  EXPECT_THAT(play.report.problems, ::testing::IsEmpty()) << "no second ending";
  // The search covers all the samples, so a panel that showed for a single frame still counts.
  const bool lost = play.First([](const Frame& f) { return f.gameOverShown; }) != nullptr;
  const bool cleared = play.First([](const Frame& f) { return f.resultShown; }) != nullptr;
  EXPECT_EQ(lost, skip.ending == StageEnding::GameOver);
  EXPECT_EQ(cleared, skip.ending == StageEnding::Clear);
  EXPECT_EQ(log.Count("after the level had ended is ignored"), 0);
  ASSERT_FALSE(play.frames.empty());
  EXPECT_FALSE(play.frames.back().selectable) << "a decided level's keypad takes no keys";
}

INSTANTIATE_TEST_SUITE_P(Skips, MealsPaymentSkipTable, ::testing::ValuesIn(kSkips),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmora::Tests
