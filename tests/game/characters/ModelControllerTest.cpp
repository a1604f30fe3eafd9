// Skinnable characters played on the shipped skins and the couple's
// controller: loading a skin, playing states, the clips' events reaching the
// character, and the boy and girl following the saved skins.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "game/characters/AnimationEventTrigger.h"
#include "game/characters/BoyController.h"
#include "game/characters/GirlController.h"
#include "game/characters/ParticleEnhancer.h"
#include "game/save/SaveData.h"
#include "tests/common/LogCapture.h"
#include "tests/common/SaveSandbox.h"
#include "tests/common/StreamRecorder.h"
#include "tests/common/TempAssets.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game;
using Engine::GameObject;

// A character that keeps the events its model raised.
class RecordingModel final : public ModelController {
 public:
  std::vector<std::string> events;
  void OnAnimationEvent(std::string_view eventName) override {
    // The base handles the event first, so the character still reacts as it would without the
    // recording.
    ModelController::OnAnimationEvent(eventName);
    // Stored as a string of its own, since a view need not stay valid after the call.
    events.emplace_back(eventName);
  }
};

class ModelControllerTest : public ::testing::Test {
 protected:
  ModelControllerTest() {
    assets.Use();
    sandbox.PointWorld(world);
  }

  // A character object with a "Skin" child as its skin parent.
  template <class T>
  T& Character(const std::string& name, bool followSave = false) {
    GameObject* holder = world.CreateGameObject(name);
    GameObject* parent = world.CreateGameObject("Skin", &holder->GetTransform());
    // The fields are set straight after the component is added and before a frame runs, because
    // the boy and the girl show their saved skin at Start, in the first frame, and need the skin
    // parent by then.
    auto* character = holder->AddComponent<T>();
    character->skinParent = &parent->GetTransform();
    character->animCtrl.name = "CoupleController";
    character->applyRootMotion = false;
    character->updateSkinAutomatically = followSave;
    return *character;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(1.0F / 60.0F);
  }
  // Counts the children of the skin parent, so a replaced model still waiting for its destruction
  // is included.
  static int Models(const ModelController& character) { return character.skinParent.Get()->ChildCount(); }

  // Members are destroyed in reverse order: the world and its characters go first, while the
  // assets and the save they may use still exist.
  SaveSandbox sandbox;
  TempAssets assets;
  Engine::World world;
};

TEST_F(ModelControllerTest, ASkinLoadsUnderTheSkinParentWithTheSharedController) {
  auto& boy = Character<ModelController>("Boy");
  StreamRecorder<Engine::Unit> loaded(boy.OnSkinLoadedAsObservable());
  boy.SetSkin("boy_04");
  ASSERT_NE(boy.GetModel(), nullptr);
  EXPECT_EQ(boy.GetModel()->GetTransform().Parent(), boy.skinParent.Get());
  Engine::Animator* animator = boy.GetAnimator();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->ControllerName(), "CoupleController");
  EXPECT_FALSE(animator->ApplyRootMotion());
  // The trigger has to sit on the animator's own object, because that is where a clip's events are
  // delivered.
  EXPECT_NE(animator->GetGameObject().GetComponent<AnimationEventTrigger>(), nullptr);
  EXPECT_TRUE(loaded.Lines().empty()) << "the signal waits a frame, for the model to wake";
  Frames(2);
  EXPECT_EQ(loaded.Lines(), std::vector<std::string>{"1:()"});
}

TEST_F(ModelControllerTest, AnUnknownSkinLeavesNoModelAndSignalsNothing) {
  auto& boy = Character<ModelController>("Boy");
  boy.SetSkin("boy_01");
  Frames(1);
  // The recorder starts after boy_01 has had its frame, and it must stay empty through the three
  // frames below: neither the failed load nor the earlier one may signal.
  StreamRecorder<Engine::Unit> loaded(boy.OnSkinLoadedAsObservable());
  LogCapture log;
  boy.SetSkin("boy_404");
  EXPECT_EQ(boy.GetAnimator(), nullptr);
  EXPECT_EQ(boy.GetModel(), nullptr);
  // A fade of 0 and a longer one are played differently, so both are tried without a model.
  boy.PlayAnimation("Dance", 0.0F);  // nothing to play
  boy.PlayAnimation("Dance", 0.5F);
  boy.StopAnimation();
  Frames(3);
  EXPECT_EQ(Models(boy), 0) << "the old model went at the end of the frame";
  EXPECT_TRUE(loaded.Lines().empty());
  EXPECT_TRUE(log.Contains("no skin named 'boy_404'"));
}

TEST_F(ModelControllerTest, ANewSkinReplacesTheOldModelAtTheEndOfTheFrame) {
  auto& girl = Character<ModelController>("Girl");
  girl.SetSkin("girl_01");
  Frames(1);
  // Only the address is kept. The object is gone after the next frame, so the pointer may be
  // compared but not followed; the new model is created while the old one still exists, so the two
  // addresses differ.
  GameObject* first = girl.GetModel();
  girl.SetSkin("girl_05");
  EXPECT_EQ(Models(girl), 2) << "destruction waits for the end of the frame";
  Frames(1);
  ASSERT_EQ(Models(girl), 1);
  EXPECT_NE(girl.GetModel(), first);
  EXPECT_EQ(girl.GetModel()->Name(), "girl_05");
}

TEST_F(ModelControllerTest, PlayingAStateCutsOrCrossFadesAndWakesAStoppedAnimator) {
  auto& boy = Character<ModelController>("Boy");
  boy.SetSkin("boy_01");
  Frames(2);
  Engine::Animator& animator = *boy.GetAnimator();
  boy.StopAnimation();
  EXPECT_FALSE(animator.Enabled());

  // A fade of 0 is a cut: the state is current at once, before a frame has run.
  boy.PlayAnimation("FistPump", 0.0F);
  EXPECT_TRUE(animator.Enabled());
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "FistPump");
  EXPECT_FALSE(animator.IsInTransition());

  boy.PlayAnimation("Dance", 0.5F);
  EXPECT_TRUE(animator.IsInTransition());
  EXPECT_EQ(animator.GetNextStateInfo().name, "Dance");
  // The fade of 0.5 s takes 30 frames at 1/60 s; 40 leave a margin of ten for it to end.
  Frames(40);
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "Dance");
  EXPECT_FALSE(animator.IsInTransition());
}

TEST_F(ModelControllerTest, TheThrowingClipsRaisePickAndReleaseOnTheCharacter) {
  for (const char* state : {"ThrowingCan", "ThrowingFork", "Talking"}) {
    SCOPED_TRACE(state);
    // Each state gets a character of its own with an empty event list. Those from earlier rounds
    // stay in the world and keep stepping, but their lists have been checked by then.
    auto& boy = Character<RecordingModel>(state);
    boy.SetSkin("boy_03");
    boy.PlayAnimation(state, 0.0F);
    Frames(72);  // 1.2 s: once through every one of them
    EXPECT_EQ(boy.events, (std::vector<std::string>{"OnPick", "OnRelease"}));
  }
}

TEST_F(ModelControllerTest, TheDisableEventStopsTheAnimatorAndOtherNamesDoNot) {
  // Each name is paired with whether the animator should still be enabled afterwards. The
  // lower-case and empty names show that the match is exact.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"Disable", false}, {"disable", true}, {"OnRelease", true}, {"", true}};
  for (const auto& [name, enabledAfter] : cases) {
    SCOPED_TRACE(name);
    // A new character for each case, because the first one is left with its animator stopped.
    auto& boy = Character<ModelController>("Boy");
    boy.SetSkin("boy_02");
    auto* trigger = boy.GetAnimator()->GetGameObject().GetComponent<AnimationEventTrigger>();
    // Raised directly on the trigger, so no clip has to contain these names.
    trigger->OnEvent(name);
    EXPECT_EQ(boy.GetAnimator()->Enabled(), enabledAfter);
  }
}

TEST_F(ModelControllerTest, AnEventAfterTheCharacterIsGoneReachesNobody) {
  auto& boy = Character<RecordingModel>("Boy");
  boy.SetSkin("boy_02");
  GameObject* model = boy.GetModel();
  // Destroying the character would otherwise take the model along as its descendant, leaving no
  // trigger to raise the event on.
  model->GetTransform().SetParent(nullptr);  // the model outlives its character
  Engine::Destroy(&boy.GetGameObject());
  Frames(1);
  // Disable is the name a character acts on, so a listener still tied to the destroyed one would
  // reach into it here.
  EXPECT_NO_THROW(model->GetComponent<AnimationEventTrigger>()->OnEvent("Disable"));
}

TEST_F(ModelControllerTest, TheBoyShowsTheSavedSkinOnceOrFollowsIt) {
  for (const bool follow : {false, true}) {
    SCOPED_TRACE(follow);
    sandbox.Reopen();
    // Written in both rounds, since the round before ends with boy_07 as the saved skin.
    SaveData::SetBoySkin("boy_03");
    auto& boy = Character<BoyController>("Boy", follow);
    Frames(1);
    ASSERT_NE(boy.GetModel(), nullptr);
    EXPECT_EQ(boy.GetModel()->Name(), "boy_03");
    SaveData::SetBoySkin("boy_07");
    Frames(1);
    // Both boys took boy_03 at Start; only the one that follows the save reacts to a later change.
    EXPECT_EQ(boy.GetModel()->Name(), follow ? "boy_07" : "boy_03");
    Frames(1);
    EXPECT_EQ(Models(boy), 1);
  }
}

TEST_F(ModelControllerTest, ASavedGirlSkinReplacesTheModelNextFrameAndHerFaceTheFrameAfter) {
  SaveData::SetGirlSkin("girl_01");
  auto& girl = Character<GirlController>("Girl", true);
  Frames(1);  // Start: the saved skin is shown
  ASSERT_NE(girl.GetModel(), nullptr);
  EXPECT_EQ(girl.GetFaceController(), nullptr) << "found when the load is signalled, a frame later";
  Frames(1);
  ASSERT_NE(girl.GetFaceController(), nullptr);
  EXPECT_TRUE(girl.GetFaceController()->GetTransform().IsChildOf(girl.GetModel()->GetTransform()));

  SaveData::SetGirlSkin("girl_06");  // chosen in the shop while the scene runs
  Frames(1);
  ASSERT_NE(girl.GetModel(), nullptr);
  EXPECT_EQ(girl.GetModel()->Name(), "girl_06");
  EXPECT_EQ(Models(girl), 1);
  EXPECT_EQ(girl.GetFaceController(), nullptr) << "the old face went with the old model";
  Frames(1);
  ASSERT_NE(girl.GetFaceController(), nullptr);
  EXPECT_TRUE(girl.GetFaceController()->GetTransform().IsChildOf(girl.GetModel()->GetTransform()));
}

TEST_F(ModelControllerTest, TheGirlsFaceShowsOneExpressionAtATime) {
  SaveData::SetGirlSkin("girl_02");
  auto& girl = Character<GirlController>("Girl");
  girl.SetFace(FaceType::Smile);  // no face known yet: nothing happens
  // The first frame runs Start, which shows the saved skin; the second signals the load, and only
  // then is the face found.
  Frames(2);
  FaceController& face = *girl.GetFaceController();
  ASSERT_EQ(face.models.size(), 4U);
  // Joins the names of all active models, so two expressions shown together would read as one
  // longer name and fail the comparison.
  auto shown = [&face] {
    std::string names;
    for (const auto& model : face.models)
      if (model.Get()->ActiveSelf()) names += model.Get()->Name();
    return names;
  };
  EXPECT_EQ(shown(), "Base");
  // With four models the valid indexes are 0 to 3, so 4 and -1 lie just outside on either side:
  // they hide every model and leave none of the old expression. Base comes last to show that a
  // valid number works again after them.
  const std::vector<std::pair<int, std::string>> cases = {{static_cast<int>(FaceType::Kiss), "Kiss"},
                                                          {static_cast<int>(FaceType::Upset), "Upset"},
                                                          {static_cast<int>(FaceType::Smile), "Smile"},
                                                          {4, ""},
                                                          {-1, ""},
                                                          {static_cast<int>(FaceType::Base), "Base"}};
  for (const auto& [number, expected] : cases) {
    face.Set(number);
    EXPECT_EQ(shown(), expected) << number;
  }
  // The same change asked for through the girl, who passes it to the face found at loading.
  girl.SetFace(FaceType::Upset);
  EXPECT_EQ(shown(), "Upset");
}

TEST_F(ModelControllerTest, TheHeartsShowAndDoubleTheirRateOnceAndTheAngerShows) {
  auto& girl = Character<GirlController>("Girl");
  GameObject* hearts = world.CreateGameObject("Hearts");
  auto* particles = hearts->AddComponent<Engine::ParticleSystem>();
  particles->SetRateOverTime(12.0F);
  hearts->AddComponent<ParticleEnhancer>()->emission = particles;
  hearts->SetActive(false);
  GameObject* anger = world.CreateGameObject("Anger");
  anger->SetActive(false);
  girl.heartEffect = hearts;
  girl.angryEffect = anger;

  struct Step {
    bool active, enhancing;
    float rate;
  };
  // Showing without enhancing leaves 12; the first enhancing makes it 12 x 2 = 24. Further
  // requests keep 24, even after the hearts were hidden and shown again, so hiding does not allow
  // a second doubling to 48.
  const std::vector<Step> steps = {
      {true, false, 12.0F}, {true, true, 24.0F}, {true, true, 24.0F}, {false, false, 24.0F}, {true, true, 24.0F}};
  for (const Step& s : steps) {
    girl.SetHeartEffect(s.active, s.enhancing);
    EXPECT_EQ(hearts->ActiveSelf(), s.active);
    EXPECT_FLOAT_EQ(particles->RateOverTime(), s.rate);
  }
  girl.SetAngryEffect(true);
  EXPECT_TRUE(anger->ActiveSelf());
  girl.SetAngryEffect(false);
  EXPECT_FALSE(anger->ActiveSelf());

  auto& plain = Character<GirlController>("Plain");  // no effects set: nothing to do
  EXPECT_NO_THROW(plain.SetHeartEffect(true, true));
  EXPECT_NO_THROW(plain.SetAngryEffect(true));
}

}  // namespace
}  // namespace Velmora::Tests
