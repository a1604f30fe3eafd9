// The shopping date's rules: which outfit she shows, the reveal after the
// intro, the answer marks and the endings' timing, the skip, and the outfit
// offer after a clear (claimed once, finished once). The scene ones are
// played headless through the real scene, as the stage solutions are.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/stages/StagePlayer.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/level/StageSolution.h"
#include "game/minigames/shopping/ShoppingScene.h"
#include "game/result/ResultObjectController_Relation.h"
#include "game/save/SaveData.h"
#include "tests/common/SaveSandbox.h"
#include "tests/common/TempAssets.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Shopping;
using Engine::Json;
using Engine::World;

// ---------------------------------------------------------------- which outfit

SkinData Skin(const std::string& name) {
  // Only the name is filled in, since the outfit choice is tested on names; the other fields keep
  // their defaults.
  SkinData skin;
  skin.name = name;
  return skin;
}

// The three messages only make the row complete. What the cases vary is the outfit's name.
StageData Row(const std::string& skin) {
  StageData row;
  row.skinName = skin;
  row.messages = {"A", "B", "C"};
  return row;
}

struct TargetCase {
  std::string name;
  std::string rowSkin;
  std::vector<std::string> stageSkins;
  std::vector<std::string> owned;  // besides the fresh save's boy_01 and girl_01
  std::string wearing;
  // More than one entry means that the choice is random among them; a single entry means that the
  // result is fixed.
  std::set<std::string> expected;  // any of these
};

class TargetSkinTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(TargetSkinTest, OnlyGirlSkinsOfTheTableAreShown) {
  const TargetCase& c = GetParam();
  SaveSandbox save;
  World world;
  SkinMaster skins;
  for (const char* name : {"boy_01", "boy_02", "girl_01", "girl_02", "girl_03", "girl_04"})
    skins.skins.push_back(Skin(name));
  // Ownership and the worn outfit are written to the save before the choice, because
  // GetTargetSkinName is passed only the row, the stages and the skin table.
  for (const std::string& skin : c.owned) SaveData::UnlockSkin(skin);
  SaveData::SetGirlSkin(c.wearing);
  std::vector<StageData> stages;
  for (const std::string& skin : c.stageSkins) stages.push_back(Row(skin));
  // Drawn from the run's seed: each seed gives one answer, and over seeds only allowed ones.
  std::set<std::string> seen;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    // The same seed is set before both calls, so an equal answer shows that the choice draws only
    // from the world's generator; any other source of chance could differ between the two.
    world.GetRandom().Seed(seed);
    const std::string first = ShoppingScene::GetTargetSkinName(Row(c.rowSkin), stages, skins);
    world.GetRandom().Seed(seed);
    EXPECT_EQ(ShoppingScene::GetTargetSkinName(Row(c.rowSkin), stages, skins), first) << "seed " << seed;
    seen.insert(first);
  }
  // A subset is enough here, since a draw need not produce every candidate; with a single
  // candidate it amounts to equality, because at least one name has been seen.
  EXPECT_THAT(seen, ::testing::IsSubsetOf(c.expected));
  // The cases have at most two candidates, so more than one name seen in twelve seeds means that
  // both came up.
  if (c.expected.size() > 1) {
    EXPECT_GT(seen.size(), 1U) << "a random pick among the candidates";
  }
}

// Together the cases set an order: the row's outfit if she lacks it, then a random stage outfit
// she lacks, then a random owned girl's outfit other than the one she wears, then the row's own.
// For example, owning girl_01 to girl_03 and wearing girl_02 leaves girl_01 and girl_03. Names
// missing from the table and boys' skins are passed over at each stage of this.
INSTANTIATE_TEST_SUITE_P(
    Cases, TargetSkinTest,
    ::testing::Values(
        TargetCase{"RowSkinLocked", "girl_03", {"girl_02", "girl_03", "girl_04"}, {}, "girl_01", {"girl_03"}},
        TargetCase{"RowOwnedOthersLocked",
                   "girl_03",
                   {"girl_02", "girl_03", "girl_04"},
                   {"girl_03"},
                   "girl_01",
                   {"girl_02", "girl_04"}},
        TargetCase{"AllStageSkinsOwned",
                   "girl_03",
                   {"girl_02", "girl_03"},
                   {"girl_02", "girl_03"},
                   "girl_02",
                   {"girl_01", "girl_03"}},
        TargetCase{"NoCandidateKeepsHerSkin", "girl_02", {"girl_02"}, {"girl_02"}, "girl_01", {"girl_02"}},
        TargetCase{"OnlyHerOwnSkinLeft", "girl_01", {"girl_01"}, {}, "girl_01", {"girl_01"}},
        // An unknown name or a boy's skin would take her model away (and be saved as hers).
        TargetCase{"UnknownOrBoySkinsSkipped", "girl_99", {"girl_99", "boy_02", "girl_04"}, {}, "girl_01", {"girl_04"}},
        TargetCase{"UnknownOrBoySkinsOnlyFallBackToOwnedGirls",
                   "boy_02",
                   {"boy_02", "girl_99"},
                   {"girl_03"},
                   "girl_01",
                   {"girl_03"}}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------- played through the scene

Json Wait(float seconds) { return {{"do", "wait"}, {"seconds", seconds}}; }
Json Tap(const std::string& object) { return {{"do", "tap"}, {"object", object}}; }
// Waits for the first answer to appear instead of for a fixed time. The answers come about 4.5 s
// into the scene, so the 20 s timeout only matters when they never come.
Json UntilAnswers() {
  return {
      {"do", "waitUntil"}, {"until", {{"expect", "active"}, {"object", "Canvas/Answers/Answer1"}}}, {"timeout", 20}};
}

// Plays one line of steps through StagePlayer and returns its report. The two callbacks receive
// the scene already looked up, so a test reads its public fields directly.
App::StagePlayReport Play(int stage, Json steps, StageEnding ending,
                          const std::function<void(World&, ShoppingScene&)>& afterFrame = {},
                          const std::function<void(World&, ShoppingScene&)>& started = {}, float settle = 0.0F,
                          bool shippedAssets = true) {
  // Passing false keeps the asset roots that the caller has set up; initialising here would put
  // the shipped tables back in place of the test's own.
  if (shippedAssets) Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  StageSolution solution;
  solution.scene = "Shopping";
  solution.stage = stage;
  solution.settleSeconds = settle;
  StageLine line;
  line.ending = ending;
  line.steps = std::move(steps);
  App::StagePlaySettings settings;
  if (afterFrame)
    settings.afterFrame = [&](World& world) {
      // The scene is looked up again on every frame and the callback is left out when there is
      // none, so a test never gets a pointer to a scene that is gone.
      if (auto* scene = world.FindObjectOfType<ShoppingScene>()) afterFrame(world, *scene);
    };
  if (started)
    settings.started = [&](World& world) {
      if (auto* scene = world.FindObjectOfType<ShoppingScene>()) started(world, *scene);
    };
  // The lambdas above refer to this function's parameters, which works because the play is over by
  // the time this call returns its report.
  return App::StagePlayer::Play(solution, line, settings);
}

float Now(World& world) { return world.GetTime().time; }

// The world parameter is not used: the lookup goes through the static GameObject::Find. It is
// there so that calls read like the other helpers.
Engine::GameObject* Find(World&, const std::string& path) { return Engine::GameObject::Find(path); }

bool Active(World& world, const std::string& path) {
  Engine::GameObject* o = Find(world, path);
  return o != nullptr && o->ActiveInHierarchy();
}

// The reveal, as the player sees it after the intro cut-scene.
TEST(ShoppingRevealTest, GrayOutCurtainAndWalkOutFollowTheIntroInOrder) {
  // Each optional is filled once, on the first frame its condition holds, so it keeps the moment
  // of the change and not the latest value.
  std::optional<float> introEnd, answersShown;
  std::vector<std::pair<float, float>> girlZ;  // time after the intro, local z
  std::optional<float> grayAlphaAfterFade, curtainAfterOpen, curtainBeforeOpen;
  std::string girlStateAtAnswers, girlNextStateAtAnswers;
  std::string girlStateLater;
  const auto report = Play(1, Json::array({Wait(6.0F)}), StageEnding::None, [&](World& world, ShoppingScene& s) {
    const float now = Now(world);
    // The intro counts as over on the first frame its director is disabled, and all later times
    // are measured from there, so the intro's exact length does not affect them.
    if (!introEnd && !s.director->Enabled()) introEnd = now;
    if (!introEnd) return;
    const float t = now - *introEnd;
    girlZ.emplace_back(t, s.girlCtrl->GetTransform().LocalPosition().z);
    // Each sample is the first frame at or after its time: the grey must be gone by 0.32 s, the
    // curtain still closed at 0.95 s and fully open by 1.22 s.
    if (!grayAlphaAfterFade && t >= 0.32F) grayAlphaAfterFade = s.grayOut->color.a;
    if (!curtainBeforeOpen && t >= 0.95F) curtainBeforeOpen = s.curtain->LocalScale().x;
    if (!curtainAfterOpen && t >= 1.22F) curtainAfterOpen = s.curtain->LocalScale().x;
    if (!answersShown && Active(world, "Canvas/Answers/Answer1")) {
      answersShown = now;
      Engine::Animator* animator = s.girlCtrl->GetAnimator();
      girlStateAtAnswers = animator->GetCurrentStateInfo().name;
      girlNextStateAtAnswers = animator->GetNextStateInfo().name;
    }
    // Sampled a second time 0.3 s after the answers appear, when the fade from Walk into Idle
    // should be through.
    if (answersShown && now - *answersShown > 0.3F && girlStateLater.empty())
      girlStateLater = s.girlCtrl->GetAnimator()->GetCurrentStateInfo().name;
  });
  EXPECT_THAT(report.problems, ::testing::IsEmpty());
  // An assert, because both values are dereferenced below, and that is undefined for an empty
  // optional.
  ASSERT_TRUE(introEnd && answersShown);
  EXPECT_NEAR(*introEnd, 2.5F, 0.05F) << "the intro runs its length";
  // The two seconds are one second of waiting behind the curtain and one second of walking, so the
  // answers appear as she arrives.
  EXPECT_NEAR(*answersShown - *introEnd, 2.0F, 0.05F);
  EXPECT_FLOAT_EQ(*grayAlphaAfterFade, 0.0F);
  EXPECT_FLOAT_EQ(*curtainBeforeOpen, 1.0F) << "closed until a second after the reveal";
  EXPECT_FLOAT_EQ(*curtainAfterOpen, 0.0F);
  // Behind the curtain until the walk, then from -1.5 to 0 in one second, evenly.
  for (const auto& [t, z] : girlZ) {
    // The frames around 1 s and 2 s are left out, since the start and the end of the walk may fall
    // a frame to either side.
    if (t < 0.98F) {
      EXPECT_FLOAT_EQ(z, -1.5F) << t;
    }
    if (t > 1.02F && t < 1.98F) {
      // Even movement, checked on every frame: at t = 1.5 the expected place is -1.5 + 1.5 * 0.5 =
      // -0.75. An eased walk would leave the 0.03 margin on the way even if it started and ended
      // correctly.
      EXPECT_NEAR(z, -1.5F + 1.5F * (t - 1.0F), 0.03F) << t;
    }
    if (t > 2.02F) {
      EXPECT_FLOAT_EQ(z, 0.0F) << t;
    }
  }
  EXPECT_EQ(girlStateAtAnswers, "Walk");
  EXPECT_EQ(girlNextStateAtAnswers, "Idle") << "fading into Idle";
  EXPECT_EQ(girlStateLater, "Idle");
  // The outfit of the stage replaces the one she came in.
  EXPECT_EQ(report.facts["skin"], "girl_05");
}

// The intro's markers drive the couple: the boy talks, then texts (a 0.3-s fade), then idles.
TEST(ShoppingRevealTest, TheIntrosMarkersPlayTheirStatesWithTheirFades) {
  // Holds a time and a state name for each change of state, not for each frame, so its length is
  // the number of states he went through.
  std::vector<std::pair<float, std::string>> boy;
  bool fadedIntoTexting = false;
  Play(1, Json::array({Wait(3.0F)}), StageEnding::None, [&](World& world, ShoppingScene&) {
    // The animator is looked up on every frame, and frames on which the boy has none yet are
    // passed over.
    auto* animator = Find(world, "Boy")->GetComponentInChildren<Engine::Animator>();
    if (animator == nullptr) return;
    const auto state = animator->GetCurrentStateInfo().name;
    if (boy.empty() || boy.back().second != state) boy.emplace_back(Now(world), state);
    // Reading the next state during a transition is what tells a fade from a hard switch; the list
    // of states alone would look the same for both.
    if (animator->IsInTransition() && animator->GetNextStateInfo().name == "Texting") fadedIntoTexting = true;
  });
  std::vector<std::string> states;
  for (const auto& [t, s] : boy) states.push_back(s);
  EXPECT_THAT(states, ::testing::ElementsAre("Talking", "Texting", "Idle"));
  ASSERT_EQ(boy.size(), 3U);
  // The current state changes only when a fade ends, so a fade of 0.3 s starting at 1.4 s is
  // recorded at 1.7 s.
  EXPECT_NEAR(boy[1].first, 1.4F + 0.3F, 0.05F) << "Texting takes over once its fade is through";
  EXPECT_TRUE(fadedIntoTexting);
}

struct PickCase {
  int pick;
  bool right;
};

class ShoppingPickTest : public ::testing::TestWithParam<PickCase> {};

// Stage 1's compliment is the first answer: the marks show it whatever the pick,
// and no answer can be taken back.
TEST_P(ShoppingPickTest, MarksTheRightAnswerWhateverThePickAndEndsOnItsTime) {
  const PickCase c = GetParam();
  std::optional<float> picked, ended;
  // The buttons start out as interactable, so a play in which nothing was recorded could not pass
  // the later check that all of them are locked.
  std::vector<bool> good(3), bad(3), interactable(3, true);
  const std::string chosen = "Canvas/Answers/Answer" + std::to_string(c.pick + 1);
  const auto report = Play(1, Json::array({UntilAnswers(), Tap(chosen), Wait(4.0F)}),
                           c.right ? StageEnding::Clear : StageEnding::GameOver, [&](World& world, ShoppingScene& s) {
                             // Everything is read on the first decided frame: the marks and the
                             // locked buttons must be there together with the decision, not some
                             // frames later.
                             if (!picked && s.IsDecided()) {
                               picked = Now(world);
                               for (size_t j = 0; j < 3; ++j) {
                                 good[j] = s.selectButtons[j]->good->ActiveSelf();
                                 bad[j] = s.selectButtons[j]->bad->ActiveSelf();
                                 interactable[j] = s.selectButtons[j]->button->IsInteractable();
                               }
                             }
                             const bool over =
                                 c.right ? Active(world, "Interface/Result") : Active(world, "Interface/GameOver");
                             // Waits for a recorded pick first, so the difference below runs from
                             // the decision to the ending screen.
                             if (picked && !ended && over) ended = Now(world);
                           });
  EXPECT_THAT(report.problems, ::testing::IsEmpty());
  ASSERT_TRUE(picked && ended);
  // The same expectation for all three picks: the good mark belongs to the right answer, not to
  // the tapped one.
  EXPECT_THAT(good, ::testing::ElementsAre(true, false, false));
  EXPECT_THAT(bad, ::testing::ElementsAre(false, true, true));
  EXPECT_THAT(interactable, ::testing::Each(false));
  // A right answer leaves 2.7 s before the result, a wrong one only a second before the game over.
  // The wait of 4 s after the tap covers both.
  EXPECT_NEAR(*ended - *picked, c.right ? 2.7F : 1.0F, 0.05F);
  EXPECT_EQ(report.facts["picked"], c.pick);
}

INSTANTIATE_TEST_SUITE_P(Picks, ShoppingPickTest,
                         ::testing::Values(PickCase{0, true}, PickCase{1, false}, PickCase{2, false}),
                         [](const auto& info) { return "Answer" + std::to_string(info.param.pick + 1); });

// A skip during the intro jumps to the revealed outfit and clears.
TEST(ShoppingSkipTest, ASkipDuringTheIntroRevealsTheOutfitAndClears) {
  // Limits the checks to the first decided frame and proves afterwards that they ran; without the
  // final check, a skip that did nothing would pass them by.
  bool checked = false;
  // The skip comes at 1 s, well inside the intro, so the state checked below is not what the intro
  // would have reached by itself.
  const auto report = Play(
      2, Json::array({Wait(1.0F), Tap("Interface/Skip"), Wait(3.0F)}), StageEnding::Clear,
      [&](World& world, ShoppingScene& s) {
        if (!s.IsDecided() || checked) return;
        checked = true;
        // All of the reveal's end values must hold on this one frame: a skip sets them directly
        // and does not play the fade, the curtain and the walk.
        EXPECT_FALSE(s.director->Enabled());
        EXPECT_FLOAT_EQ(s.grayOut->color.a, 0.0F);
        EXPECT_FLOAT_EQ(s.curtain->LocalScale().x, 0.0F);
        EXPECT_FLOAT_EQ(s.girlCtrl->GetTransform().LocalPosition().z, 0.0F);
        for (const auto& button : s.selectButtons) EXPECT_FALSE(button->GetGameObject().ActiveSelf());
        EXPECT_FALSE(Active(world, "Interface/Skip"));
      },
      {}, 1.0F);
  EXPECT_TRUE(checked);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  EXPECT_THAT(report.problems, ::testing::IsEmpty());
  EXPECT_EQ(report.facts["skin"], "girl_09");
  // Null, because the stage was cleared without choosing an answer.
  EXPECT_EQ(report.facts["picked"], nullptr);
}

// After a pick the level is decided: a skip reward then (or a second one) starts nothing,
// and the stopped start routine does not show the answers again.
TEST(ShoppingSkipTest, ASkipAfterThePickOrASecondSkipChangesNothing) {
  int skips = 0;
  const auto report = Play(
      1, Json::array({UntilAnswers(), Tap("Canvas/Answers/Answer2"), Wait(3.0F)}), StageEnding::GameOver,
      [&](World&, ShoppingScene& s) {
        // Calls the skip on two decided frames in a row, covering both a reward that arrives after
        // the pick and a repeated one. Calling OnGameSkip directly goes past the button, which may
        // no longer be there to tap.
        if (s.IsDecided() && skips < 2) {
          ++skips;
          s.OnGameSkip();
        }
      },
      {}, 1.0F);
  EXPECT_EQ(skips, 2);
  // Answer2 is wrong on stage 1, so a skip that still took effect would show up as a clear.
  EXPECT_EQ(report.ending, StageEnding::GameOver);
  EXPECT_THAT(report.problems, ::testing::IsEmpty()) << "no second ending";
}

// A row with fewer answers than buttons leaves the spare buttons hidden (it never reads past its answers).
TEST(ShoppingRevealTest, ButtonsWithoutAnAnswerStayHidden) {
  TempAssets assets;
  // The replacement table has one stage with two messages, fewer than the scene's four buttons.
  assets.Write(
      "tables/ShoppingStageMaster.json",
      {{"type", "Velmora.Game.Shopping.StageMaster"},
       {"stages", {{{"skinName", "girl_05"}, {"messages", {"SHOPPING_01_A", "SHOPPING_01_B"}}, {"correctIndex", 1}}}}});
  assets.Use();
  std::vector<bool> shown;
  std::vector<std::string> labels;
  const auto report = Play(
      1, Json::array({UntilAnswers(), Wait(0.5F)}), StageEnding::None,
      [&](World&, ShoppingScene& s) {
        // Cleared on every frame, so after the play the lists hold what the last frame showed.
        shown.clear();
        labels.clear();
        for (const auto& button : s.selectButtons) {
          shown.push_back(button->GetGameObject().ActiveSelf());
          labels.push_back(button->label->text);
        }
      },
      {}, 0.0F, false);
  // The roots set by Use() are shared through static calls, so they are set back to the shipped
  // ones for whatever runs next.
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  EXPECT_THAT(report.problems, ::testing::IsEmpty());
  EXPECT_THAT(shown, ::testing::ElementsAre(true, true, false, false));
  // The labels show the translated text and not the row's message keys, and in the order of the
  // row.
  EXPECT_EQ(labels[0], "哇，你穿这身太美了！");
  EXPECT_EQ(labels[1], "还行吧。");
}

// ---------------------------------------------------------------- the outfit offer

// Moves the result screen on as a player does (relation "next", then no thanks), a few frames apart.
class ResultDriver {
 public:
  void Frame(World& world) {
    auto* screen = world.FindObjectOfType<Result::ResultObjectController_Relation>();
    if (screen == nullptr || !screen->GetGameObject().ActiveInHierarchy()) return;
    // Counts only the frames on which the result screen is active, so the third and sixth are
    // measured from its appearance. As the count passes each number once, each button is pressed
    // at most once per play.
    ++m_frames;
    if (m_frames == 3) screen->OnRelationNextClick(true);
    if (m_frames == 6) screen->OnNoThanksDown();
  }

 private:
  int m_frames = 0;
};

// What one play showed. The flags stay set once true, the frame numbers keep the first time, and
// the save's fields are overwritten on each frame and so end with the last one.
struct OfferPlay {
  std::vector<bool> finishes;
  bool offered = false;
  bool claimed = false;
  // The frames on which the offer first showed and no-thanks first showed.
  int offerFrame = -1;
  // -1 means not seen; the frame count starts at 1, so no real frame can be mistaken for it.
  int noThanksFrame = -1;
  // The saved outfit as of the scene's last frame.
  bool owns = false;
  // A count and not a flag, so that an outfit entered twice in the save would be visible.
  int unlockedCopies = 0;
  std::string wears;
  App::StagePlayReport report;
};

// Stage 1 answered right (or wrong), the result moved on; `during` looks at (and acts on) every frame.
OfferPlay PlayOffer(bool right, Json more, const std::function<void(World&, ShoppingScene&, OfferPlay&)>& during = {},
                    const std::function<void()>& before = {},
                    const std::function<void(ShoppingScene&, OfferPlay&)>& onFinish = {}) {
  // The callbacks below write into this local by reference, which holds because the play has ended
  // before it is returned.
  OfferPlay play;
  ResultDriver driver;
  int frame = 0;
  Json steps =
      Json::array({UntilAnswers(), Tap(right ? "Canvas/Answers/Answer1" : "Canvas/Answers/Answer3"), Wait(5.0F)});
  // The test's own steps follow the five-second wait, during which the driver moves the result on;
  // by then a test can count on the offer being open, if there is one.
  for (const Json& step : more) steps.push_back(step);
  play.report = Play(
      1, steps, right ? StageEnding::Clear : StageEnding::GameOver,
      [&](World& world, ShoppingScene& s) {
        ++frame;
        driver.Frame(world);
        const bool offer = s.clothesClaimUI->ActiveInHierarchy();
        if (offer && play.offerFrame < 0) play.offerFrame = frame;
        if (offer && s.noThanksLabel->ActiveInHierarchy() && play.noThanksFrame < 0) play.noThanksFrame = frame;
        // Or-ed in, so the flag still tells that the offer was shown after it has closed again.
        play.offered |= offer;
        play.claimed |= s.clothesClaimedUI->ActiveInHierarchy();
        // Read from the save on each frame and not from the scene, so it shows what was really
        // stored.
        const auto unlocked = SaveData::GetSkinUnlockData();
        play.unlockedCopies = static_cast<int>(std::count(unlocked.begin(), unlocked.end(), s.SkinName()));
        play.owns = play.unlockedCopies > 0;
        play.wears = SaveData::GirlSkin();
        if (during) during(world, s, play);
      },
      [&](World&, ShoppingScene& s) {
        if (before) before();
        // The handler may be called when the scene is already going, so it holds a Ref and checks
        // it before passing the scene on. AddTo ends the subscription together with the scene.
        Engine::Ref<ShoppingScene> scene = &s;
        s.OnGameFinishAsObservable()
            .Subscribe([&play, &onFinish, scene](bool v) {
              // The value is recorded before the test's handler runs, so whatever that handler
              // sets off finds the first finish already in the list.
              play.finishes.push_back(v);
              if (onFinish && scene) onFinish(*scene, play);
            })
            .AddTo(s);
      });
  return play;
}

Json Click(const std::string& object) { return Tap(object); }

TEST(ShoppingOfferTest, ALostStageFinishesFalseWithoutTheOffer) {
  // The tap on the game over screen is what ends a lost stage; the finish must then come once,
  // with false.
  const OfferPlay play = PlayOffer(false, Json::array({Tap("Interface/GameOver"), Wait(0.5F)}));
  EXPECT_FALSE(play.offered);
  EXPECT_THAT(play.finishes, ::testing::ElementsAre(false));
}

TEST(ShoppingOfferTest, AnOutfitSheOwnsByTheEndIsNotOfferedAgain) {
  // girl_05 is the outfit stage 1 shows, as the reveal test checks. With it unlocked there is
  // nothing to offer, and the stage must still finish without a further tap.
  const OfferPlay play = PlayOffer(true, Json::array(), {}, [] { SaveData::UnlockSkin("girl_05"); });
  EXPECT_FALSE(play.offered);
  EXPECT_THAT(play.finishes, ::testing::ElementsAre(true));
}

TEST(ShoppingOfferTest, ANewOutfitIsOfferedOverTheResultAndNoThanksComesAFrameLaterAndFinishesOnce) {
  bool resultHiddenWithOffer = false;
  const OfferPlay play = PlayOffer(
      true, Json::array({Click("Canvas/ClothesClaim/NoThanks"), Wait(0.1F), Click("Canvas/ClothesClaim/NoThanks")}),
      [&](World& world, ShoppingScene& s, OfferPlay& p) {
        // Written again on every frame of the open offer until the first finish, so the value that
        // counts is that of the last such frame.
        if (s.clothesClaimUI->ActiveInHierarchy() && p.finishes.empty())
          resultHiddenWithOffer = !Active(world, "Interface/Result") && !Active(world, "Interface/Confetti");
      });
  EXPECT_TRUE(play.offered);
  EXPECT_TRUE(resultHiddenWithOffer);
  EXPECT_EQ(play.noThanksFrame, play.offerFrame + 1) << "no thanks can be tapped from the following frame";
  // NoThanks is tapped twice, 0.1 s apart; the second tap must not report the end again.
  EXPECT_THAT(play.finishes, ::testing::ElementsAre(true)) << "the game flow hears of the end once";
  EXPECT_FALSE(play.claimed);
  EXPECT_FALSE(play.owns);
}

TEST(ShoppingOfferTest, AClaimedOutfitBecomesHersAtOnceAndTheClaimedPanelFinishes) {
  // Serves as an optional value: empty until the first frame on which the claimed panel is seen,
  // then the outfit saved at that moment.
  std::vector<std::string> girlSkinAfterClaim;
  const OfferPlay play = PlayOffer(true,
                                   Json::array({Wait(0.1F), Click("Canvas/ClothesClaim/Claim"), Wait(0.3F),
                                                Click("Canvas/ClothesClaimed"), Wait(0.1F)}),
                                   [&](World&, ShoppingScene& s, OfferPlay& p) {
                                     if (p.claimed && girlSkinAfterClaim.empty()) {
                                       girlSkinAfterClaim.push_back(SaveData::GirlSkin());
                                       EXPECT_TRUE(SaveData::IsUnlockedSkin("girl_05"));
                                       EXPECT_TRUE(s.confetti->ActiveInHierarchy());
                                       EXPECT_FALSE(s.clothesClaimUI->ActiveInHierarchy());
                                       // Claiming alone must not end the stage; the finish checked
                                       // after the play comes from the tap on the claimed panel.
                                       EXPECT_TRUE(p.finishes.empty()) << "the claimed panel waits for a tap";
                                     }
                                   });
  EXPECT_THAT(girlSkinAfterClaim, ::testing::ElementsAre("girl_05"));
  EXPECT_THAT(play.finishes, ::testing::ElementsAre(true));
}

TEST(ShoppingOfferTest, AClaimWhoseVideoFailsLeavesTheOfferOpen) {
  const OfferPlay play =
      PlayOffer(true, Json::array({{{"do", "sdk"}, {"outcome", "failure"}, {"position", "skin_mfzs"}},
                                   Wait(0.1F),
                                   Click("Canvas/ClothesClaim/Claim"),
                                   Wait(0.5F)}));
  EXPECT_TRUE(play.offered);
  EXPECT_FALSE(play.claimed);
  EXPECT_FALSE(play.owns);
  // She still wears the fresh save's outfit: a failed claim may change neither what she owns nor
  // what she wears.
  EXPECT_EQ(play.wears, "girl_01");
  // No finish either, since the offer is still waiting for an answer when the play ends.
  EXPECT_THAT(play.finishes, ::testing::IsEmpty());
}

// A reward that reports back after the player said no thanks (the level is over) grants nothing.
TEST(ShoppingOfferTest, ARewardAfterTheOfferWasDeclinedGrantsNothing) {
  // An optional tells a finish handler that never ran from one that ran and found the outfit
  // locked; a plain false would hide the difference.
  std::optional<bool> ownsAfterLateClaim;
  const OfferPlay play = PlayOffer(
      true,
      Json::array({{{"do", "sdk"}, {"set", {{"IsPingCe", true}}}}, Wait(0.1F), Click("Canvas/ClothesClaim/NoThanks")}),
      {}, {}, [&](ShoppingScene& s, OfferPlay&) {
        // Granted at once on this device, as a late callback would be.
        s.OnClothesClaimButtonClick();
        // Read straight after the claim and inside the finish handler, so a grant would be caught
        // at once.
        ownsAfterLateClaim = SaveData::IsUnlockedSkin(s.SkinName());
      });
  ASSERT_TRUE(ownsAfterLateClaim.has_value()) << play.report.Describe();
  EXPECT_FALSE(*ownsAfterLateClaim);
  EXPECT_FALSE(play.claimed);
  // The late claim must not cause a second finish: the list holds only the one from declining the
  // offer.
  EXPECT_THAT(play.finishes, ::testing::ElementsAre(true));
}

}  // namespace
}  // namespace Velmora::Tests
