// The drink date's rules in the real scene, headless: the shelf's row, the hints of a first play,
// the tilt that must play before liquid flows, a tilt ignored while the bottle slides in, the back
// button putting everything back, one ending per play (a skip or a spill first, nothing after), and
// a missing girl that only costs her face.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/stages/StagePlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/level/StageSolution.h"
#include "game/minigames/pour_drinks/PourDrinksScene.h"
#include "game/save/SaveData.h"
#include "tests/common/LogCapture.h"
#include "tests/common/SaveSandbox.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::PourDrinks;
using Engine::Json;
// Plays the drink date from scripted steps and checks what the scene showed on the way, not just
// how it ended. PlayLine wraps the steps in a stage line, runs it through StagePlayer and stores a
// snapshot of the scene after each frame; tests then search those snapshots for the first frame
// where something holds, or read the last. An optional callback acts on the live scene between
// frames. Snapshot times are counted in units of this constant, so it has to match the player's
// frame length.
constexpr float kFrame = 1.0F / 60.0F;

TEST(PourShelfTest, BottlesStandSpaceApartInACentredRow) {
  struct Case {
    int count;
    std::vector<float> xs;
  };
  // The row is centred on 0: with four bottles one unit apart the first stands at -1.5, half of
  // the three gaps to the left.
  for (const Case& c :
       {Case{1, {0.0F}}, Case{2, {-0.5F, 0.5F}}, Case{3, {-1.0F, 0.0F, 1.0F}}, Case{4, {-1.5F, -0.5F, 0.5F, 1.5F}}})
    for (int i = 0; i < c.count; ++i)
      EXPECT_FLOAT_EQ(PourDrinksScene::ShelfX(i, c.count, 1.0F), c.xs[static_cast<size_t>(i)])
          << i << " of " << c.count;
}

TEST(PourShelfTest, HintsAreForStageOnesFirstPlayOnly) {
  struct Case {
    int stage;
    int startLevel;
    int level;
    bool first;
  };
  SaveSandbox save;
  // The first two cases differ only in start level, which alone turns the hints off. The third
  // shows that a level above 1 can still be a first play, and the last that stage 2 never is one
  // even with the first case's save.
  for (const Case& c : {Case{1, 0, 1, true}, Case{1, 1, 1, false}, Case{1, 3, 7, true}, Case{2, 0, 1, false}}) {
    SaveData::SetStartLevel(c.startLevel);
    SaveData::SetLevel(c.level);
    EXPECT_EQ(PourDrinksScene::IsFirstPlayOf(c.stage), c.first)
        << "stage " << c.stage << ", start level " << c.startLevel << ", level " << c.level;
  }
}

// ---------------------------------------------------------------- played through the scene

struct Frame {
  float time = 0.0F;
  bool tapHint = false;
  bool holdHint = false;
  bool shelf = false;
  bool back = false;
  bool tilted = false;
  bool pouring = false;
  std::size_t particles = 0;
  PourEnding ending = PourEnding::None;
  bool gameOverShown = false;
  bool resultShown = false;
};

struct Play {
  App::StagePlayReport report;
  std::vector<Frame> frames;
  // Needs at least one recorded frame, and frames are recorded only while the scene exists.
  const Frame& Last() const { return frames.back(); }
  template <class P>
  const Frame* First(P holds) const {
    // Frames are stored in play order, so the first match is the earliest moment. The pointer
    // leads into this Play's own list and lasts no longer than it; null means it never happened,
    // which several tests expect.
    for (const Frame& f : frames)
      if (holds(f)) return &f;
    return nullptr;
  }
};

Json Wait(float seconds) { return {{"do", "wait"}, {"seconds", seconds}}; }
Json Frames(int frames) { return {{"do", "wait"}, {"frames", frames}}; }
Json Tap(const std::string& object) { return {{"do", "tap"}, {"object", object}}; }
// The finger stays down across later steps until a Release, and a script may end with it still
// down.
Json Press() { return {{"do", "press"}, {"object", "Canvas/InputDetector"}}; }
Json Release() { return {{"do", "release"}, {"object", "Canvas/InputDetector"}}; }

PourDrinksScene* FindScene() {
  Engine::GameObject* holder = Engine::GameObject::Find("PourDrinksScene");
  return holder != nullptr ? holder->GetComponent<PourDrinksScene>() : nullptr;
}

bool ActiveInHierarchy(const Engine::Ref<Engine::GameObject>& object) {
  const Engine::GameObject* o = object.Get();
  return o != nullptr && o->ActiveInHierarchy();
}

// Plays `steps` on a stage from a fresh save (a first play of stage 1), recording every frame.
// `act` runs after each frame with the scene and the frame's time, to do what no tap can.
Play PlayLine(int stage, Json steps, float settleSeconds = 3.0F,
              std::function<void(PourDrinksScene&, float)> act = {}) {
  StageSolution solution;
  solution.scene = "PourDrinks";
  solution.stage = stage;
  solution.settleSeconds = settleSeconds;
  StageLine line;
  // The line claims no ending; tests judge the report and the recorded frames themselves.
  line.ending = StageEnding::None;
  line.steps = std::move(steps);
  Play play;
  int frames = 0;
  App::StagePlaySettings settings;
  settings.afterFrame = [&](Engine::World&) {
    // Counted before the scene is looked up, so frames without a scene still advance the clock and
    // later times stay true.
    ++frames;
    PourDrinksScene* scene = FindScene();
    if (scene == nullptr) return;
    Frame f;
    f.time = static_cast<float>(frames) * kFrame;
    f.tapHint = ActiveInHierarchy(scene->tutorialUITap);
    f.holdHint = ActiveInHierarchy(scene->tutorialUIHold);
    if (Engine::Transform* shelf = scene->bottleParent.Get()) f.shelf = shelf->GetGameObject().ActiveInHierarchy();
    if (BackButton* back = scene->backButton.Get()) f.back = back->GetGameObject().ActiveInHierarchy();
    // Until a bottle is chosen there is none to ask, and the frame records neither tilt nor
    // stream.
    if (BottleController* bottle = scene->selectedBottle.Get()) {
      f.pouring = bottle->IsPouring();
      if (Engine::Animator* animator = bottle->GetAnimator()) f.tilted = animator->GetBool("IsTilt");
    }
    if (FluidCollisionEventHandler* handler = scene->fluidHandler.Get())
      if (const auto* solver = handler->Solver()) f.particles = solver->ParticleCount();
    f.ending = scene->Ending();
    if (auto* panel = scene->gameOverUI.Get()) f.gameOverShown = panel->GetGameObject().ActiveInHierarchy();
    if (auto* result = scene->resultUIController.Get()) f.resultShown = result->GetGameObject().ActiveInHierarchy();
    play.frames.push_back(f);
    // Runs after the snapshot is stored, so whatever it changes shows in the next frame's record
    // at the earliest.
    if (act) act(*scene, f.time);
  };
  play.report = App::StagePlayer::Play(solution, line, settings);
  return play;
}

// Stage 1: bottle 1 is her drink; the bottle is in place 0.8 s after the tap.
Json ChooseAndWait(const std::string& bottle = "Shelf/Bottle1") { return {Wait(0.5F), Tap(bottle), Wait(0.8F)}; }

TEST(PourDrinksSceneTest, TheTapHintShowsAt1Point3SecondsUnlessABottleIsTappedFirst) {
  const Play waiting = PlayLine(1, {Wait(2.0F)}, 0.0F);
  const Frame* shown = waiting.First([](const Frame& f) { return f.tapHint; });
  ASSERT_NE(shown, nullptr) << "the tap hint never showed";
  EXPECT_NEAR(shown->time, PourDrinksScene::TapHintDelay, 2 * kFrame);

  // The tap at 1.0 s comes before the hint's 1.3 s, and the 1.5 s that follow would reveal a hint
  // that was only delayed.
  const Play tapped = PlayLine(1, {Wait(1.0F), Tap("Shelf/Bottle1"), Wait(1.5F)}, 0.0F);
  EXPECT_EQ(tapped.First([](const Frame& f) { return f.tapHint; }), nullptr) << "a killed hint showed";
  const Frame* hold = tapped.First([](const Frame& f) { return f.holdHint; });
  ASSERT_NE(hold, nullptr) << "the hold hint of a first play never showed";
  // The hold hint's delay runs from the tap, not from the start of the play.
  EXPECT_NEAR(hold->time, 1.0F + PourDrinksScene::HoldHintDelay, 3 * kFrame);
}

TEST(PourDrinksSceneTest, LiquidFlowsOnlyOnceTheTiltHasPlayed) {
  // Adding a half rounds to the nearest frame. Without it a quotient such as 29.99 would be cut to
  // 29, and the cases below would miss the border by a frame.
  const int tiltFrames = static_cast<int>(BottleController::TiltSeconds(1) / kFrame + 0.5F);
  struct Case {
    int heldFrames;
    bool pours;
  };
  // One frame short of the tilt and one frame past it, so the border itself is tested from both
  // sides.
  for (const Case& c : {Case{tiltFrames - 1, false}, Case{tiltFrames + 1, true}}) {
    Json steps = ChooseAndWait();
    steps.push_back(Press());
    steps.push_back(Frames(c.heldFrames));
    steps.push_back(Release());
    // Gives any liquid time to appear after the release, so that zero particles means none was
    // poured and not that it came late.
    steps.push_back(Wait(0.5F));
    const Play play = PlayLine(1, steps, 0.0F);
    EXPECT_EQ(play.Last().particles > 0, c.pours)
        << "held " << c.heldFrames << " frames, " << play.Last().particles << " particles";
    EXPECT_FALSE(play.Last().pouring) << "letting go stops the stream";
  }
}

TEST(PourDrinksSceneTest, OnceThePlayIsDecidedAFingerDownNoLongerTilts) {
  Json steps = ChooseAndWait();
  steps.push_back(Press());
  steps.push_back(Wait(1.0F));
  bool skipped = false;
  const Play play = PlayLine(1, steps, 0.0F, [&](PourDrinksScene& scene, float time) {
    // The finger comes down at about 1.3 s, after the 0.5 s and 0.8 s waits, so at 1.2 s the play
    // is decided just ahead of it.
    if (!skipped && time >= 1.2F) {  // before the finger comes down
      skipped = true;
      scene.OnGameSkip();
    }
  });
  ASSERT_TRUE(skipped);
  // Looks at the whole play, so even a single tilted frame during the one-second hold would fail.
  EXPECT_EQ(play.First([](const Frame& f) { return f.tilted || f.particles > 0; }), nullptr);
}

TEST(PourDrinksSceneTest, BackPutsTheShelfBackAndStopsTheBottleAndItsHint) {
  // The back button pressed by a second finger while the first still holds the bottle tilted
  // (scripts have one pointer, so the button's click is sent to the scene).
  Json steps = ChooseAndWait();
  steps.push_back(Press());
  steps.push_back(Wait(1.0F));
  bool back = false;
  const Play play = PlayLine(1, steps, 0.0F, [&](PourDrinksScene& scene, float) {
    // Pending means the tilt is under way but liquid has not started, which is why no particle may
    // exist at the end.
    if (!back && scene.selectedBottle.Get() != nullptr && scene.selectedBottle.Get()->IsPourPending()) {
      back = true;
      scene.OnBackButtonClick();
    }
  });
  ASSERT_TRUE(back) << "the bottle never tilted";
  const Frame& last = play.Last();
  EXPECT_TRUE(last.shelf);
  EXPECT_FALSE(last.back);
  EXPECT_FALSE(last.tilted) << "a finger still down would pour when the bottle comes back";
  EXPECT_FALSE(last.holdHint);
  EXPECT_EQ(last.particles, 0U);
  EXPECT_EQ(last.ending, PourEnding::None);

  // Chosen again, the bottle comes back upright and pours only when a finger comes down.
  Json again = ChooseAndWait();
  again.push_back(Press());
  again.push_back(Wait(0.2F));
  // The hold lasts only 0.2 s before the back button is tapped, and no Press follows the second
  // choice. A tilt or stream in the last frame could therefore only be left over from the first
  // hold.
  again.push_back(Tap("Canvas/Back"));
  again.push_back(Wait(0.5F));
  again.push_back(Tap("Shelf/Bottle1"));
  again.push_back(Wait(1.5F));
  const Play chosenAgain = PlayLine(1, again, 0.0F);
  EXPECT_FALSE(chosenAgain.Last().tilted);
  EXPECT_FALSE(chosenAgain.Last().pouring);
}

TEST(PourDrinksSceneTest, ASkipDuringThePourClearsAfterItsWaitAndNothingEndsThePlayAgain) {
  Json steps = ChooseAndWait();
  steps.push_back(Press());
  steps.push_back(Wait(0.6F));
  bool sent = false;
  // The 6 s of settling leave room for the wait between the skip and the result panel.
  const Play play = PlayLine(1, steps, 6.0F, [&](PourDrinksScene& scene, float) {
    // Waits for real pouring, so the skip competes with a drink that could also end the play.
    if (!sent && scene.selectedBottle.Get() != nullptr && scene.selectedBottle.Get()->IsPouring()) {
      sent = true;
      scene.OnGameSkip();
    }
  });
  ASSERT_TRUE(sent) << "the bottle never poured";
  const Frame* decided = play.First([](const Frame& f) { return f.ending != PourEnding::None; });
  ASSERT_NE(decided, nullptr);
  EXPECT_EQ(decided->ending, PourEnding::Skip);
  const Frame* result = play.First([](const Frame& f) { return f.resultShown; });
  ASSERT_NE(result, nullptr);
  // Measured between two recorded frames, from the decision to the panel, so it does not depend on
  // when the pour began.
  EXPECT_NEAR(result->time - decided->time, PourDrinksScene::SkipWait, 3 * kFrame);
  EXPECT_EQ(play.report.ending, StageEnding::Clear);
  // The ending is read again after the settling time: a finished drink or a spill must not have
  // replaced the skip.
  EXPECT_EQ(play.Last().ending, PourEnding::Skip);
  EXPECT_EQ(play.First([](const Frame& f) { return f.gameOverShown; }), nullptr);
}

TEST(PourDrinksSceneTest, ASpillOfHerDrinkLosesAndALateSkipChangesNothing) {
  auto solution = StageSolution::For("PourDrinks", 3);
  ASSERT_TRUE(solution);
  // Points into the loaded solution, which the shared pointer above keeps alive through the play.
  const StageLine* spill = nullptr;
  for (const StageLine& line : solution->losing)
    if (line.name == "spilled") spill = &line;
  ASSERT_NE(spill, nullptr) << "stage 3 has a spilling line";
  bool sent = false;
  const Play play = PlayLine(3, spill->steps, 4.0F, [&](PourDrinksScene& scene, float) {
    // Fires on the first frame after the spill has decided the play, the earliest moment at which
    // a skip could wrongly overturn it.
    if (!sent && scene.IsDecided()) {
      sent = true;
      scene.OnGameSkip();
    }
  });
  EXPECT_EQ(play.Last().ending, PourEnding::Spill);
  EXPECT_EQ(play.report.ending, StageEnding::GameOver) << play.report.Describe();
  // The loss alone is not enough: the result panel must not have appeared in any frame, not even
  // briefly.
  EXPECT_EQ(play.First([](const Frame& f) { return f.resultShown; }), nullptr);
}

TEST(PourDrinksSceneTest, WithoutTheGirlHerDrinkStillClearsAndSaysWhatIsMissing) {
  auto solution = StageSolution::For("PourDrinks", 1);
  ASSERT_TRUE(solution);
  // Has to exist before the play starts in order to catch what the scene logs during it.
  LogCapture log;
  bool removed = false;
  const Play play = PlayLine(1, solution->solution.steps, 6.0F, [&](PourDrinksScene&, float) {
    // The callback first runs on the first frame that has a scene, so the girl is gone well before
    // the drink is poured.
    if (removed) return;
    removed = true;
    if (Engine::GameObject* girl = Engine::GameObject::Find("Girl")) Engine::Destroy(girl);
  });
  EXPECT_EQ(play.report.ending, StageEnding::Clear) << play.report.Describe();
  // Exactly one message: silence would hide the missing girl, and a repeat would mean it is logged
  // more than once per play.
  EXPECT_EQ(log.Count("the pour scene has no girl to smile"), 1);
}

}  // namespace
}  // namespace Velmora::Tests
