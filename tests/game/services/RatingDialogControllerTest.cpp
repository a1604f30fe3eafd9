/*
 * Exercises the rating dialog that comes with the Services prefab: static Show and Hide control
 * the single instance, and its two buttons close it, with yes also opening the review page and
 * saving the answer. The fixture builds the prefab before each test, while the last test runs in a
 * bare world to cover the case of no dialog.
 */
#include "game/services/RatingDialogController.h"

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/core/SceneRegistry.h"
#include "game/save/SaveData.h"
#include "tests/common/UiTestKit.h"
#include "tests/game/services/ServicesTestKit.h"

namespace Velmora::Tests {
namespace {

class RatingDialogControllerTest : public ServicesTest {
 protected:
  void SetUp() override { Engine::Instantiate(*Engine::Prefab::Load("Services")); }
  void TapOn(Engine::Button& button) {
    // Layout needs a frame before the button's rectangle can be used for the tap.
    Frames(1);
    Tap(*world, Engine::RectTransform::Of(button.GetGameObject()).ScreenRect().Center());
  }
};

TEST_F(RatingDialogControllerTest, WaitsHiddenUntilShownAndOnlyOneIsKept) {
  RatingDialogController* dialog = RatingDialogController::Instance();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(RatingDialogController::IsActive());
  RatingDialogController::Show();
  EXPECT_TRUE(RatingDialogController::IsActive());
  Engine::Instantiate(dialog->GetGameObject());  // a second copy removes itself
  // The scene's builder adds nothing, so a dialog found after the load must have outlived the
  // scene change, and it must still be showing.
  Engine::SceneRegistry::Register("RatingDialogTestScene", [](Engine::World&) { return true; });
  world->LoadSceneNow("RatingDialogTestScene");
  Frames(1);
  EXPECT_EQ(RatingDialogController::Instance(), dialog);
  EXPECT_EQ(world->FindObjectsOfType<RatingDialogController>(true).size(), 1U);
  EXPECT_TRUE(RatingDialogController::IsActive());
}

TEST_F(RatingDialogControllerTest, YesOpensTheReviewPageAndSavesTheAnswerAtOnce) {
  RatingDialogController::Show();
  TapOn(*RatingDialogController::Instance()->yesButton.Get());
  EXPECT_FALSE(RatingDialogController::IsActive());
  const auto opened = platform.bridge->CallsOf("OpenReviewPage");
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_EQ(opened[0]["appId"], "6451327840");
  // The test itself saves nothing, so the answer can reach the disk only through the tap.
  sandbox.Reopen();  // as after a crash: the answer is on disk
  EXPECT_TRUE(SaveData::HasReviewed());
}

TEST_F(RatingDialogControllerTest, NoOnlyClosesIt) {
  RatingDialogController::Show();
  TapOn(*RatingDialogController::Instance()->noButton.Get());
  EXPECT_FALSE(RatingDialogController::IsActive());
  EXPECT_TRUE(platform.bridge->CallsOf("OpenReviewPage").empty());
  EXPECT_FALSE(SaveData::HasReviewed());
}

TEST(RatingDialogWithoutOne, ShowAndHideDoNothingAndItIsNotActive) {
  Engine::World world;
  RatingDialogController::Show();
  RatingDialogController::Hide();
  EXPECT_FALSE(RatingDialogController::IsActive());
}

}  // namespace
}  // namespace Velmora::Tests
