// The throwing boy on the shipped skins and clips: his clip's keys reach the
// scene as pick and release streams, "Disable" still stops his animator, and
// every new skin animates off screen so that the keys come all the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Visibility.h"
#include "engine/core/World.h"
#include "game/minigames/projectile/ShootingBoyController.h"
#include "game/save/SaveData.h"
#include "tests/common/SaveSandbox.h"
#include "tests/common/TempAssets.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game;

// Off screen, whatever the camera.
class NothingVisible final : public Engine::IVisibilitySource {
 public:
  // Answering false for every object makes the whole scene count as unseen, so an animator that
  // depends on being visible would stand still and its keys would not come.
  bool IsVisible(const Engine::GameObject& /*object*/) const override { return false; }
};

// Builds a boy with a skin parent in a world with its own save and assets, and writes both of his
// streams into one list, so that the tests can compare the order of picks and releases as well as
// their number.
class ShootingBoyControllerTest : public ::testing::Test {
 protected:
  ShootingBoyControllerTest() {
    assets.Use();
    sandbox.PointWorld(world);
    world.GetSystem<Engine::Visibility>().SetSource(std::make_shared<NothingVisible>());
    Engine::GameObject* holder = world.CreateGameObject("Boy");
    Engine::GameObject* parent = world.CreateGameObject("Skin", &holder->GetTransform());
    boy = holder->AddComponent<ShootingBoyController>();
    boy->skinParent = &parent->GetTransform();
    boy->animCtrl.name = "CoupleController";
    boy->applyRootMotion = false;
    boy->updateSkinAutomatically = true;
    boy->OnPickAsObservable().Subscribe([this] { heard.push_back("pick"); });
    boy->OnReleaseAsObservable().Subscribe([this] { heard.push_back("release"); });
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(1.0F / 60.0F);
  }

  // World is declared after the sandbox and the assets, and members are destroyed in reverse
  // order, so the world goes first, while the save and the assets are still in place.
  SaveSandbox sandbox;
  TempAssets assets;
  Engine::World world;
  ShootingBoyController* boy = nullptr;
  std::vector<std::string> heard;
};

TEST_F(ShootingBoyControllerTest, TheClipsPickAndReleaseKeysComeOutInOrderWithNoCameraOnHim) {
  // The first frames let him load his skin; the assert then stops the test if there is no animator
  // to play on.
  Frames(2);
  ASSERT_NE(boy->GetAnimator(), nullptr);
  // Nothing sees him, and the keys must still come.
  boy->PlayAnimation("Talking", 0.0F);
  Frames(60);
  // An assert rather than an expectation, because the next lines index the first two entries.
  ASSERT_GE(heard.size(), 2U);
  EXPECT_EQ(heard[0], "pick");
  EXPECT_EQ(heard[1], "release");
}

TEST_F(ShootingBoyControllerTest, OtherEventsAddNothingAndDisableStillStopsTheAnimator) {
  Frames(2);
  ASSERT_NE(boy->GetAnimator(), nullptr);
  boy->OnAnimationEvent("Footstep");
  EXPECT_TRUE(heard.empty());
  // Called directly in the opposite order to the clip's: each event is passed on as it comes, and
  // neither waits for the other.
  boy->OnAnimationEvent("OnRelease");
  boy->OnAnimationEvent("OnPick");
  EXPECT_EQ(heard, (std::vector<std::string>{"release", "pick"}));
  boy->OnAnimationEvent("Disable");
  EXPECT_FALSE(boy->GetAnimator()->Enabled());
}

TEST_F(ShootingBoyControllerTest, EveryNewSkinsAnimatorAnimatesOffScreen) {
  Frames(2);
  ASSERT_NE(boy->GetAnimator(), nullptr);
  // Sets the old animator to the opposite mode, so the AlwaysAnimate found later must have been
  // set for the new skin and cannot be a leftover.
  boy->GetAnimator()->SetCullingMode(Engine::AnimatorCullingMode::CullCompletely);
  // Only the save is changed. With updateSkinAutomatically on, the boy takes up the new skin by
  // himself within the next frames.
  SaveData::SetBoySkin("boy_02");
  Frames(3);
  // Fetched again because a new skin brings its own model and animator; the earlier pointer must
  // not be used after the change.
  Engine::Animator* animator = boy->GetAnimator();
  ASSERT_NE(animator, nullptr);
  ASSERT_EQ(boy->GetModel()->Name(), "boy_02");
  EXPECT_EQ(animator->CullingMode(), Engine::AnimatorCullingMode::AlwaysAnimate);
  boy->PlayAnimation("Talking", 0.0F);
  Frames(60);
  EXPECT_EQ(heard, (std::vector<std::string>{"pick", "release"}));
}

}  // namespace
}  // namespace Velmora::Tests
