/*
 * Follows the "no video" message from Show to its removal. The Services prefab brings the keeper
 * of an inactive template; each Show puts an active copy beside it, and the copy goes when its
 * animation ends or when it is hidden.
 */
#include "game/services/NoRewardVideoMessage.h"

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/ui/Text.h"
#include "tests/game/services/ServicesTestKit.h"

namespace Velmora::Tests {
namespace {

class NoRewardVideoMessageTest : public ServicesTest {
 protected:
  // Leaves out messages already marked for destruction, which can still be found until they are
  // removed, and inactive ones, as the template is.
  std::vector<NoRewardVideoMessage*> Shown() const {
    std::vector<NoRewardVideoMessage*> shown;
    for (auto* message : world->FindObjectsOfType<NoRewardVideoMessage>(true))
      if (!message->GetGameObject().IsDestroyPending() && message->GetGameObject().ActiveSelf())
        shown.push_back(message);
    return shown;
  }
};

TEST_F(NoRewardVideoMessageTest, ShowPutsUpACopyThatGoesOnceItsAnimationHasPlayed) {
  NoRewardVideoMessageUtil::Show();  // no template keeper yet: nothing
  Engine::Instantiate(*Engine::Prefab::Load("Services"));
  Frames(1);
  EXPECT_TRUE(Shown().empty());

  NoRewardVideoMessageUtil::Show();
  const auto shown = Shown();
  ASSERT_EQ(shown.size(), 1U);
  Engine::GameObject& copy = shown[0]->GetGameObject();
  Engine::GameObject& original = *NoRewardVideoMessageUtil::Instance()->messageTemplate.Get();
  EXPECT_EQ(copy.GetTransform().Parent(), original.GetTransform().Parent());
  EXPECT_FALSE(original.ActiveSelf());
  EXPECT_EQ(copy.GetComponentInChildren<Engine::Text>()->GetText(), "暂无视频，请稍后再试");

  // 1.6 s is still inside the animation; with the 0.4 s below the total is 2.0 s, past its end.
  Seconds(1.6F);  // the animation lasts 1.8 s
  EXPECT_EQ(Shown().size(), 1U);
  Seconds(0.4F);
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(original.IsDestroyPending());
}

TEST_F(NoRewardVideoMessageTest, ACopyHiddenBeforeItsEndGoesAtOnce) {
  Engine::Instantiate(*Engine::Prefab::Load("Services"));
  NoRewardVideoMessageUtil::Show();
  // A second Show while the first copy is up adds another copy instead of reusing it.
  NoRewardVideoMessageUtil::Show();
  ASSERT_EQ(Shown().size(), 2U);
  Frames(2);
  Shown()[0]->GetGameObject().SetActive(false);
  EXPECT_EQ(Shown().size(), 1U);
}

}  // namespace
}  // namespace Velmora::Tests
