// The flower date's rules: the row's spacing, the start (tap, camera, pot,
// drag hint), dragging (held at the pot's height, returned when dropped
// elsewhere), planting, the endings' timing, the skip, a level that ends
// once, and the decoration offer (granted once, placed once, finished once).
// The scene ones are played headless through the real scene, as the stage
// solutions are.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/stages/StagePlayer.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/level/StageSolution.h"
#include "game/minigames/pick_flower/PickFlowerScene.h"
#include "game/result/ResultObjectController_Relation.h"
#include "game/save/FurnitureEnum.h"
#include "game/save/SaveData.h"
#include "platform/Platform.h"
#include "tests/common/SaveSandbox.h"
#include "tests/common/TempAssets.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::PickFlower;
using Engine::Json;
using Engine::World;

// Checks the row's two static rules directly, then plays scripted drags and taps through the
// flower scene. Small builders make the steps as JSON, and Play runs them with callbacks that look
// at the scene after each frame, while it collects haptics and finish events in a FlowerPlay. Most
// tests latch a time or a flag in such a callback and compare it once the play is over. The offer
// tests add Watch, which also clicks the result screen onward, since the decoration offer comes
// after it.
TEST(FlowerRowTest, FlowersAreEvenlySpacedAcrossTheRowAndCentred) {
  struct Case {
    int count;
    std::vector<float> xs;
  };
  // The expected values divide the span from -1 to 1 into count + 1 equal gaps, so x is 2(i + 1) /
  // (count + 1) - 1. For three flowers that is 2/4 - 1 = -0.5, then 0 and 0.5; a single flower
  // stands at 0.
  for (const Case& c : {Case{1, {0.0F}}, Case{2, {-1.0F / 3.0F, 1.0F / 3.0F}}, Case{3, {-0.5F, 0.0F, 0.5F}},
                        Case{5, {-2.0F / 3.0F, -1.0F / 3.0F, 0.0F, 1.0F / 3.0F, 2.0F / 3.0F}}}) {
    for (int i = 0; i < c.count; ++i)
      EXPECT_NEAR(PickFlowerScene::FlowerX(i, c.count), c.xs[static_cast<size_t>(i)], 1e-5F) << i << " of " << c.count;
  }
}

TEST(FlowerRowTest, TheDragHintIsForStageOnesFirstPlayOnly) {
  struct Case {
    int stage;
    int startLevel;
    int level;
    bool first;
  };
  SaveSandbox save;
  // In the stage 1 rows the hint is expected where start level and level differ (0 and 1, 4 and 9)
  // and not where both are 1. Stage 2 gets none even with the numbers of a first play.
  for (const Case& c : {Case{1, 0, 1, true}, Case{1, 1, 1, false}, Case{1, 4, 9, true}, Case{2, 0, 1, false}}) {
    SaveData::SetStartLevel(c.startLevel);
    SaveData::SetLevel(c.level);
    EXPECT_EQ(PickFlowerScene::IsFirstPlayOf(c.stage), c.first)
        << "stage " << c.stage << ", start level " << c.startLevel << ", level " << c.level;
  }
}

// ---------------------------------------------------------------- played through the scene

Json Wait(float seconds) { return {{"do", "wait"}, {"seconds", seconds}}; }
Json Frames(int frames) { return {{"do", "wait"}, {"frames", frames}}; }
Json Tap(const std::string& object) { return {{"do", "tap"}, {"object", object}}; }
// Builds a pointer step aimed at an object. The offset is left out when empty, so the step then
// carries just its kind and its target.
Json Step(const std::string& kind, const std::string& object, std::vector<float> offset = {}) {
  Json step = {{"do", kind}, {"object", object}};
  if (!offset.empty()) step["offset"] = offset;
  return step;
}
// Drags a flower of the row to the pot in 0.4 s. The name is the flower's own; its parent's path
// is added here.
Json Drag(const std::string& flower, std::vector<float> toOffset = {}) {
  Json step = {{"do", "drag"}, {"fromObject", "FlowerRoot/" + flower}, {"toObject", "PotAnchor/Pot"}, {"seconds", 0.4}};
  if (!toOffset.empty()) step["toOffset"] = toOffset;
  return step;
}
// Tap to start, the pot shown, the camera settled on the flowers.
Json Start() {
  // The 0.6 s wait outlasts the half second before the tap to start appears. The pot is then
  // waited for by its state, not by a fixed time, and 1.5 s more let the camera arrive before any
  // flower is touched.
  return Json::array(
      {Wait(0.6F),
       Tap("Canvas/TapToStart"),
       {{"do", "waitUntil"}, {"until", {{"expect", "active"}, {"object", "PotAnchor/Pot"}}}, {"timeout", 20}},
       Wait(1.5F)});
}
// Takes the steps by value and returns the extended copy, so calls can be nested, as in Cleared.
Json Then(Json steps, std::initializer_list<Json> more) {
  for (const Json& step : more) steps.push_back(step);
  return steps;
}

// Counts the haptic taps the scene asks for.
class CountingBridge final : public Platform::INativeBridge {
 public:
  // Answers yes so that a caller which asks for support first still goes on to PlayHaptic.
  bool IsHapticSupported() override { return true; }
  void PlayHaptic(Platform::HapticKind kind) override { played.push_back(kind); }
  void OpenReviewPage(const std::string&) override {}
  std::vector<Platform::HapticKind> played;
};

// What a play leaves behind: the report, the finish values in the order they came, and the bridge.
// The bridge is shared with the installed platform services, so its list can still be read after
// the play.
struct FlowerPlay {
  App::StagePlayReport report;
  std::vector<bool> finishes;
  std::shared_ptr<CountingBridge> haptics = std::make_shared<CountingBridge>();
};

using Look = std::function<void(World&, PickFlowerScene&, FlowerPlay&)>;

// Runs the steps on one stage. started is called once the world is up and the finish event is
// subscribed, which makes it the place to prepare the save; afterFrame is called after each frame
// that has a scene. The callbacks are held by reference while the play runs, and all of them are
// done when Play returns.
FlowerPlay Play(int stage, Json steps, StageEnding ending, const Look& afterFrame = {}, const Look& started = {},
                float settle = 0.0F, bool shippedAssets = true,
                const std::function<void(PickFlowerScene&, FlowerPlay&)>& onFinish = {}) {
  // Passing false keeps the assets that the caller has already put in use, such as a TempAssets
  // table.
  if (shippedAssets) Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  FlowerPlay play;
  StageSolution solution;
  solution.scene = "PickFlower";
  solution.stage = stage;
  solution.settleSeconds = settle;
  StageLine line;
  line.ending = ending;
  line.steps = std::move(steps);
  App::StagePlaySettings settings;
  std::optional<Platform::Services> previous;
  settings.afterFrame = [&](World& world) {
    if (auto* scene = world.FindObjectOfType<PickFlowerScene>(); scene != nullptr && afterFrame)
      afterFrame(world, *scene, play);
  };
  settings.started = [&](World& world) {
    // Installs the counting bridge and keeps the services that were there, so that they can be put
    // back below.
    previous = Platform::Install({nullptr, play.haptics, nullptr});
    auto* scene = world.FindObjectOfType<PickFlowerScene>();
    if (scene == nullptr) return;
    // The callback checks this reference before it uses the scene, which may be gone by the time
    // an event arrives. AddTo ties the subscription to the scene as well.
    Engine::Ref<PickFlowerScene> self = scene;
    scene->OnGameFinishAsObservable()
        .Subscribe([&play, &onFinish, self](bool v) {
          play.finishes.push_back(v);
          if (onFinish && self) onFinish(*self, play);
        })
        .AddTo(*scene);
    if (started) started(world, *scene, play);
  };
  play.report = App::StagePlayer::Play(solution, line, settings);
  // previous is empty if the started callback never ran; nothing was replaced then, and nothing is
  // restored.
  if (previous) Platform::Install(*previous);
  return play;
}

float Now(World& world) { return world.GetTime().time; }

// An object that cannot be found counts as inactive, so callers need no null check of their own.
bool Active(const std::string& path) {
  Engine::GameObject* o = Engine::GameObject::Find(path);
  return o != nullptr && o->ActiveInHierarchy();
}

// Looks a flower up by its object's name and returns null when the row has none. Destroyed or
// empty references are skipped.
FlowerController* Flower(PickFlowerScene& s, const std::string& name) {
  for (const auto& flower : s.Flowers())
    if (flower && flower->GetGameObject().Name() == name) return flower.Get();
  return nullptr;
}

TEST(PickFlowerStartTest, TapToStartAfterHalfASecondThenThePotAndOnStageOneTheDragHint) {
  for (const int stage : {1, 2}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    // Each time is kept from the first frame on which its condition held; an empty value at the
    // end means that it never happened.
    std::optional<float> tapShown, tapped, potShown;
    bool hint = false;
    std::vector<float> flowerXs;
    Play(stage, Then(Start(), {Wait(0.5F)}), StageEnding::None, [&](World& world, PickFlowerScene& s, FlowerPlay&) {
      if (!tapShown && s.tapToStartUI->ActiveSelf()) tapShown = Now(world);
      // The tap counts as made on the first frame where the prompt is gone again, so tapShown has
      // to be set before this can hold.
      if (tapShown && !tapped && !s.tapToStartUI->ActiveSelf()) tapped = Now(world);
      if (!potShown && s.pot->ActiveSelf()) potShown = Now(world);
      // Gathered over the whole play, so a hint that appears and goes away again is still noticed.
      hint |= s.tutorialUI->ActiveSelf();
      // Read once, on the first frame where the row has flowers; until then the list stays empty
      // and the read is tried again.
      if (flowerXs.empty())
        for (const auto& f : s.Flowers()) flowerXs.push_back(f->GetTransform().LocalPosition().x);
    });
    ASSERT_TRUE(tapShown && tapped && potShown);
    // 0.03 s is a little under two frames at 60 frames a second.
    EXPECT_NEAR(*tapShown, 0.5F, 0.03F);
    EXPECT_NEAR(*potShown - *tapped, 0.5F, 0.03F);
    // A fresh save enters stage 1 for the first time.
    EXPECT_EQ(hint, stage == 1);
    // Three flowers are expected on stage 2, at the places that FlowerX gives for a row of three.
    if (stage == 2) {
      EXPECT_THAT(flowerXs, ::testing::Pointwise(::testing::FloatNear(1e-5F), {-0.5F, 0.0F, 0.5F}));
    }
  }
}

// Dragged below the pot, a flower stays at the pot's height on screen; dropped away from the
// pot it goes back to its place (the third of three to x 0.5). Haptics at the start of each drag.
TEST(PickFlowerDragTest, HeldAtThePotsHeightAndReturnedWhenDroppedElsewhere) {
  // One entry for each frame of the drag: the flower's screen height less the pot's, so a positive
  // gap means above the pot.
  std::vector<float> heldGaps;
  bool dragged = false;
  Engine::Vector3 home{};
  std::optional<Engine::Vector3> back;
  std::string parentAfter;
  size_t hapticsAfterDrop = 0;
  const auto play = Play(2,
                         Then(Start(), {Step("press", "FlowerRoot/FlowerPurple"),
                                        Frames(2),
                                        Step("move", "PotAnchor/Pot", {0.0F, -200.0F}),
                                        Frames(2),
                                        Step("move", "PotAnchor/Pot", {-30.0F, -260.0F}),
                                        Frames(2),
                                        Step("move", "PotAnchor/Pot", {-150.0F, 400.0F}),
                                        Frames(2),
                                        {{"do", "release"}},
                                        Frames(3)}),
                         StageEnding::None, [&](World&, PickFlowerScene& s, FlowerPlay& p) {
                           FlowerController* flower = Flower(s, "FlowerPurple");
                           if (flower == nullptr) return;
                           // Refreshed on each frame until the drag begins, so home ends up as the
                           // last place where the flower stood at rest.
                           if (!dragged && !flower->IsDragging()) home = flower->GetTransform().Position();
                           if (flower->IsDragging()) {
                             dragged = true;
                             Engine::Camera* camera = Engine::Camera::Main();
                             const float potY = camera->WorldToScreenPoint(s.pot->GetTransform().Position()).y;
                             const float flowerY = camera->WorldToScreenPoint(flower->GetTransform().Position()).y;
                             heldGaps.push_back(flowerY - potY);
                             // Overwritten on each frame of the drag, so it holds the count from
                             // before the drop. Comparing it with the final count tells a haptic
                             // at the start from one at the drop.
                             hapticsAfterDrop = p.haptics->played.size();
                           } else if (dragged && !back) {
                             // The first frame after the release: the flower has to be back at
                             // once, with no flight home.
                             back = flower->GetTransform().Position();
                             parentAfter = flower->GetTransform().Parent()->GetGameObject().Name();
                             EXPECT_NEAR(flower->GetTransform().LocalPosition().x, 0.5F, 1e-4F);
                             EXPECT_FALSE(flower->IsPlanted());
                           }
                         });
  EXPECT_EQ(play.report.ending, StageEnding::None) << play.report.Describe();
  ASSERT_TRUE(dragged && back);
  // The loop below reads the first four entries and back() has to come from the later move above
  // the pot, so fewer samples would prove nothing.
  ASSERT_GE(heldGaps.size(), 6U);
  // The two moves below the pot keep the flower on the pot's line.
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(heldGaps[i], 0.0F, 1.0F) << i;
  EXPECT_GT(heldGaps.back(), 100.0F) << "above the pot it follows the pointer";
  EXPECT_NEAR(back->x, home.x, 1e-4F);
  EXPECT_NEAR(back->y, home.y, 1e-4F);
  EXPECT_NEAR(back->z, home.z, 1e-4F);
  EXPECT_EQ(parentAfter, "FlowerRoot");
  EXPECT_EQ(hapticsAfterDrop, 1U) << "one at the start of the drag";
  EXPECT_EQ(play.haptics->played.size(), 1U) << "none for a drop beside the pot";
}

// A flower to plant on stage 2, and whether it is the one she wishes for.
struct PlantCase {
  std::string flower;
  bool right;
};

class PickFlowerPlantTest : public ::testing::TestWithParam<PlantCase> {};

// Planted: collider off, settled in the pot in 0.2 s; the result 2.2 s later for the wish, the
// game-over panel 1 s later for any other; haptics at the drag's start and at the drop.
TEST_P(PickFlowerPlantTest, PlantsSettlesAndEndsOnItsTime) {
  const PlantCase c = GetParam();
  std::optional<float> planted, ended;
  bool checkedSettled = false;
  bool colliderOffAtOnce = false;
  const auto play =
      Play(2, Then(Start(), {Drag(c.flower), Wait(3.0F)}), c.right ? StageEnding::Clear : StageEnding::GameOver,
           [&](World& world, PickFlowerScene& s, FlowerPlay&) {
             FlowerController* flower = Flower(s, c.flower);
             if (flower == nullptr) return;
             if (!planted && flower->IsPlanted()) {
               planted = Now(world);
               // Read on the first frame that reports the planting, so a collider switched off
               // later would fail the test.
               colliderOffAtOnce = !flower->GetGameObject().GetComponentInChildren<Engine::Collider>(true)->Enabled();
               EXPECT_EQ(flower->GetTransform().Parent(), &s.pot->GetTransform());
               // The planted flower is checked along with the others: none of them may be picked
               // up again.
               for (const auto& other : s.Flowers()) EXPECT_FALSE(other->interactable) << "the level is decided";
             }
             // 0.21 s is just past the 0.2 s of settling. The flag keeps the check to one frame,
             // and it is tested after the play in case that frame never came.
             if (planted && !checkedSettled && Now(world) - *planted >= 0.21F) {
               checkedSettled = true;
               const auto& t = flower->GetTransform();
               EXPECT_NEAR(t.LocalPosition().x, 0.0F, 1e-5F);
               EXPECT_NEAR(t.LocalPosition().y, FlowerController::PlantedY, 1e-5F);
               EXPECT_NEAR(t.LocalPosition().z, 0.0F, 1e-5F);
               // A quaternion and its negative are the same rotation, so the absolute value of the
               // dot product is compared with 1.
               EXPECT_NEAR(std::abs(glm::dot(t.LocalRotation(), Engine::QuaternionIdentity())), 1.0F, 1e-5F);
             }
             // The panel to wait for depends on the flower: the result for her wish, game over for
             // another.
             if (planted && !ended && Active(c.right ? "Interface/Result" : "Interface/GameOver")) ended = Now(world);
           });
  EXPECT_THAT(play.report.problems, ::testing::IsEmpty());
  ASSERT_TRUE(planted && ended);
  EXPECT_TRUE(colliderOffAtOnce);
  EXPECT_TRUE(checkedSettled);
  EXPECT_NEAR(*ended - *planted, c.right ? 2.2F : 1.0F, 0.05F);
  // Exactly two, in order; a third haptic from settling or from the ending would fail.
  EXPECT_THAT(play.haptics->played,
              ::testing::ElementsAre(Platform::HapticKind::MediumImpact, Platform::HapticKind::MediumImpact));
  EXPECT_EQ(play.report.facts["planted"], c.flower);
}

// The flower's name also serves as the test's name, so the names have to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Flowers, PickFlowerPlantTest,
                         ::testing::Values(PlantCase{"FlowerPinkGold", true}, PlantCase{"FlowerOrange", false}),
                         [](const auto& info) { return info.param.flower; });

// Once a flower is planted the others stay where they are: a wrong planting followed by the
// right one is still a game over (and only one ending).
TEST(PickFlowerEndsOnceTest, AfterAPlantingNoOtherFlowerMovesOrPlants) {
  bool rightMoved = false;
  // The 0.3 s wait and the 0.4 s drag end about 0.7 s after the first planting, before the
  // game-over panel at 1 s. The second drag is therefore refused by the decided level and not by a
  // panel in its way.
  const auto play = Play(
      2, Then(Start(), {Drag("FlowerOrange"), Wait(0.3F), Drag("FlowerPinkGold"), Wait(2.0F)}), StageEnding::GameOver,
      [&](World&, PickFlowerScene& s, FlowerPlay&) {
        FlowerController* right = Flower(s, "FlowerPinkGold");
        // Gathered on each frame, so a drag that began and was broken off would still show.
        rightMoved |= right->IsDragging() || right->IsPlanted();
      },
      {}, 1.0F);
  EXPECT_EQ(play.report.ending, StageEnding::GameOver);
  EXPECT_THAT(play.report.problems, ::testing::IsEmpty()) << "no second ending";
  EXPECT_FALSE(rightMoved);
  EXPECT_EQ(play.report.facts["planted"], "FlowerOrange");
}

// A skip plants her wish and clears, before the tap to start too; a skip after the level is
// decided changes nothing, and the stopped start routine shows nothing more.
TEST(PickFlowerSkipTest, ASkipPlantsHerWishAndClearsAndALateOneChangesNothing) {
  {
    bool hintOrTapAfterSkip = false;
    // The skip at 0.2 s comes while the start routine is still waiting for its half second. The 3
    // s afterwards give a routine that was not stopped time to show the tap prompt.
    const auto play = Play(1, Json::array({Wait(0.2F), Tap("Interface/Skip"), Wait(3.0F)}), StageEnding::Clear,
                           [&](World&, PickFlowerScene& s, FlowerPlay&) {
                             // Frames before the decision do not count, since a prompt shown then
                             // would be no fault of the skip.
                             if (s.IsDecided())
                               hintOrTapAfterSkip |= s.tutorialUI->ActiveSelf() || s.tapToStartUI->ActiveSelf();
                           });
    EXPECT_EQ(play.report.ending, StageEnding::Clear) << play.report.Describe();
    EXPECT_EQ(play.report.facts["planted"], "FlowerPinkGold");
    EXPECT_FALSE(hintOrTapAfterSkip);
  }
  {
    int skips = 0;
    bool wishPlanted = false;
    const auto play = Play(
        2, Then(Start(), {Drag("FlowerPurple"), Wait(2.0F)}), StageEnding::GameOver,
        [&](World&, PickFlowerScene& s, FlowerPlay&) {
          wishPlanted |= Flower(s, "FlowerPinkGold")->IsPlanted();
          // Skips on two decided frames in a row, by calling the scene directly, so a second late
          // skip is covered too and no button can hold it back.
          if (s.IsDecided() && skips < 2) {
            ++skips;
            s.OnGameSkip();
          }
        },
        {}, 1.0F);
    EXPECT_EQ(skips, 2);
    EXPECT_EQ(play.report.ending, StageEnding::GameOver);
    EXPECT_THAT(play.report.problems, ::testing::IsEmpty());
    EXPECT_EQ(play.report.facts["planted"], "FlowerPurple");
    EXPECT_FALSE(wishPlanted) << "her wish stays in its row";
  }
}

// A row without her wish still clears when skipped (there is no flower to plant).
TEST(PickFlowerSkipTest, ASkipOnARowWithoutHerWishClears) {
  TempAssets assets;
  // A table with one stage of two flowers, neither of them FlowerPinkGold, the flower that a skip
  // plants on the shipped stages.
  assets.Write("tables/PickFlowerStageMaster.json", {{"type", "Velmora.Game.PickFlower.StageMaster"},
                                                     {"stages", {{{"flowers", {"FlowerBlue", "FlowerRed"}}}}}});
  assets.Use();
  // The last argument is false; otherwise Play would go back to the shipped assets and the table
  // above would not be used.
  const auto play =
      Play(1, Json::array({Wait(0.2F), Tap("Interface/Skip"), Wait(3.0F)}), StageEnding::Clear, {}, {}, 0.0F, false);
  // Done while the temporary folder still exists, so the database is not left pointing at assets
  // that are about to go.
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  EXPECT_EQ(play.report.ending, StageEnding::Clear) << play.report.Describe();
  EXPECT_THAT(play.report.problems, ::testing::IsEmpty());
}

// ---------------------------------------------------------------- the decoration offer

// Moves the result screen on as a player does (relation "next", then no thanks), a few frames apart.
Look DriveResult(std::shared_ptr<int> frames, Look more = {}) {
  // The counter is shared because a std::function may be copied: all copies then count the same
  // frames.
  return [frames, more](World& world, PickFlowerScene& s, FlowerPlay& p) {
    auto* screen = world.FindObjectOfType<Result::ResultObjectController_Relation>();
    if (screen != nullptr && screen->GetGameObject().ActiveInHierarchy()) {
      // Counts frames with the screen active, not frames of the play, so the clicks fall on its
      // third and sixth frame whenever it appears. Testing for equality makes each click happen
      // once.
      ++*frames;
      if (*frames == 3) screen->OnRelationNextClick(true);
      if (*frames == 6) screen->OnNoThanksDown();
    }
    // Runs on each frame, with or without the result screen, and after the clicks, so it sees
    // their immediate effect.
    if (more) more(world, s, p);
  };
}

// What Watch has seen. offered and claimed stay true once set, the two frame numbers are -1 until
// their moment comes, and owns and placedCopies are overwritten on each frame, so they end with
// the last state of the save.
struct Offer {
  bool offered = false;
  bool claimed = false;
  int frame = 0;
  int offerFrame = -1;
  int noThanksFrame = -1;
  bool owns = false;
  int placedCopies = 0;
};

// Keeps a reference to the offer, which therefore has to outlive the play. It starts a new frame
// counter for the result screen, so each play needs its own Watch.
Look Watch(Offer& offer, Look more = {}) {
  return DriveResult(std::make_shared<int>(0), [&offer, more](World& world, PickFlowerScene& s, FlowerPlay& p) {
    ++offer.frame;
    const bool shown = s.flowerClaimUI->ActiveInHierarchy();
    if (shown && offer.offerFrame < 0) offer.offerFrame = offer.frame;
    // The label can be active under a hidden panel, so its frame is taken only while the panel
    // shows.
    if (shown && s.noThanksLabel->ActiveInHierarchy() && offer.noThanksFrame < 0) offer.noThanksFrame = offer.frame;
    offer.offered |= shown;
    offer.claimed |= s.flowerClaimedUI->ActiveInHierarchy();
    offer.owns = SaveData::IsUnlockedFurniture(FurnitureEnum::Interior, PickFlowerScene::RewardInterior);
    const auto placed = SaveData::GetInteriorPutData();
    // Counts the copies instead of asking whether there is one, so a decoration placed twice shows
    // as 2 and one toggled out again as 0.
    offer.placedCopies =
        static_cast<int>(std::count(placed.begin(), placed.end(), std::string(PickFlowerScene::RewardInterior)));
    if (more) more(world, s, p);
  });
}

// Plants her wish and waits 4.5 s: the result comes after 2.2 s and is then clicked onward within
// a few frames, so the steps in more start with the offer already open, if there is one.
Json Cleared(std::initializer_list<Json> more) {
  return Then(Then(Start(), {Drag("FlowerPinkGold"), Wait(4.5F)}), more);
}

TEST(PickFlowerOfferTest, ALostStageFinishesFalseWithoutTheOffer) {
  Offer offer;
  // The panel comes 1 s after the planting, so it is up after the 2 s wait. The tap on it is what
  // finishes the game.
  const auto play = Play(2, Then(Start(), {Drag("FlowerOrange"), Wait(2.0F), Tap("Interface/GameOver"), Wait(0.2F)}),
                         StageEnding::GameOver, Watch(offer));
  EXPECT_FALSE(offer.offered);
  EXPECT_THAT(play.finishes, ::testing::ElementsAre(false));
}

TEST(PickFlowerOfferTest, AnOwnedDecorationIsNotOfferedAgain) {
  Offer offer;
  // Unlocked as the play starts, before the first step, so the scene finds the decoration owned
  // when the result is over.
  const auto play = Play(2, Cleared({}), StageEnding::Clear, Watch(offer), [](World&, PickFlowerScene&, FlowerPlay&) {
    SaveData::UnlockFurniture(FurnitureEnum::Interior, PickFlowerScene::RewardInterior);
  });
  EXPECT_FALSE(offer.offered);
  // No tap is scripted after the result, so the game has to finish by itself when there is nothing
  // to offer.
  EXPECT_THAT(play.finishes, ::testing::ElementsAre(true));
}

TEST(PickFlowerOfferTest, TheOfferComesOverTheResultWithNoThanksAFrameLaterAndFinishesOnce) {
  Offer offer;
  bool resultHidden = false;
  const auto play =
      Play(2, Cleared({Tap("Canvas/FlowerClaim/NoThanks"), Wait(0.1F), Tap("Canvas/FlowerClaim/NoThanks")}),
           StageEnding::Clear, Watch(offer, [&](World&, PickFlowerScene& s, FlowerPlay& p) {
             // Kept from the last frame on which the offer was open and the game unfinished. Once
             // it has finished, the state of the panels no longer matters here.
             if (s.flowerClaimUI->ActiveInHierarchy() && p.finishes.empty())
               resultHidden = !Active("Interface/Result") && !Active("Interface/Confetti");
           }));
  EXPECT_TRUE(offer.offered);
  EXPECT_TRUE(resultHidden);
  // Both numbers come from Watch's own frame counter, so the difference is exactly one frame.
  EXPECT_EQ(offer.noThanksFrame, offer.offerFrame + 1) << "no thanks can be tapped from the following frame";
  EXPECT_THAT(play.finishes, ::testing::ElementsAre(true)) << "the game flow hears of the end once";
  EXPECT_FALSE(offer.owns);
}

TEST(PickFlowerOfferTest, AClaimedDecorationIsUnlockedPlacedInTheRoomAndSaved) {
  Offer offer;
  const auto play =
      Play(2, Cleared({Wait(0.1F), Tap("Canvas/FlowerClaim/Claim"), Wait(0.3F)}), StageEnding::Clear, Watch(offer));
  EXPECT_TRUE(offer.claimed);
  EXPECT_TRUE(offer.owns);
  // The save is read back and not the panel, so the claim must have unlocked the decoration and
  // placed it once.
  EXPECT_EQ(offer.placedCopies, 1);
  EXPECT_THAT(play.finishes, ::testing::IsEmpty()) << "the claimed panel waits for a tap";
}

TEST(PickFlowerOfferTest, AClaimWhoseVideoFailsLeavesTheOfferOpen) {
  Offer offer;
  const auto play = Play(2,
                         Cleared({{{"do", "sdk"}, {"outcome", "failure"}, {"position", "skin"}},
                                  Wait(0.1F),
                                  Tap("Canvas/FlowerClaim/Claim"),
                                  Wait(0.5F)}),
                         StageEnding::Clear, Watch(offer));
  EXPECT_TRUE(offer.offered);
  EXPECT_FALSE(offer.claimed);
  EXPECT_FALSE(offer.owns);
  EXPECT_EQ(offer.placedCopies, 0);
  // An empty list means that the failed claim did not end the game, so the player can still
  // choose.
  EXPECT_THAT(play.finishes, ::testing::IsEmpty());
}

// On a device that grants rewards without a video each claim reports back at once: a second
// report must not toggle the decoration out of the room again.
TEST(PickFlowerOfferTest, TwoRewardedClaimsPlaceTheDecorationOnce) {
  Offer offer;
  int claims = 0;
  Play(2, Cleared({{{"do", "sdk"}, {"set", {{"IsPingCe", true}}}}, Wait(0.2F)}), StageEnding::Clear,
       Watch(offer, [&](World&, PickFlowerScene& s, FlowerPlay&) {
         // Watch records offerFrame before it calls this, so the first claim falls on the very
         // frame the offer appears and the second on the next.
         if (offer.offerFrame < 0 || claims >= 2) return;
         ++claims;
         // Calls the handler directly, so the second claim gets through even if the button is
         // hidden by then.
         s.OnFlowerClaimButtonClick();
       }));
  EXPECT_EQ(claims, 2);
  EXPECT_TRUE(offer.claimed);
  EXPECT_TRUE(offer.owns);
  EXPECT_EQ(offer.placedCopies, 1);
}

// A decoration already standing in the room stays there when claimed.
TEST(PickFlowerOfferTest, AClaimLeavesADecorationAlreadyPlacedInTheRoom) {
  Offer offer;
  // The decoration is put in the room as the play starts. A claim that simply toggled it would
  // take it out and leave 0 copies, where 1 is expected.
  Play(2, Cleared({Wait(0.1F), Tap("Canvas/FlowerClaim/Claim"), Wait(0.3F)}), StageEnding::Clear, Watch(offer),
       [](World&, PickFlowerScene&, FlowerPlay&) { SaveData::ToggleInterior(PickFlowerScene::RewardInterior); });
  EXPECT_TRUE(offer.claimed);
  EXPECT_EQ(offer.placedCopies, 1);
}

}  // namespace
}  // namespace Velmora::Tests
