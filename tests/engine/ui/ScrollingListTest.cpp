// A chat list: balloons stack in a content rectangle that grows with them,
// the content scrolls up by its local y so that the newest stays in view,
// and the viewport's mask keeps taps off the balloons scrolled away.
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Keeps the content's top above the viewport's top by as much as it overflows.
class FollowNewest final : public Behaviour {
 public:
  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;
  void LateUpdate() override {
    const float height = content->Size().y;
    if (height == m_lastHeight) return;
    m_lastHeight = height;
    Transform& t = content->GetTransform();
    const Vector3 p = t.LocalPosition();
    // Local y of the content's top pivot when the anchored position is 0 is the viewport's top.
    const float top = viewport->GetRect().YMax();
    t.SetLocalPosition({p.x, top + std::max(height - viewport->Size().y, 0.0F), p.z});
  }

 private:
  float m_lastHeight = -1.0F;
};

TEST(ScrollingListTest, TheNewestBalloonStaysInViewAndTheOldOnesAreClipped) {
  FontLibrary::Instance().Configure(FontSettings::Defaults());
  World world;
  Canvas& canvas = MakeCanvas(world);
  RectTransform& viewport =
      MakeRect(world, canvas.GetTransform(), "Viewport", {{0, 0}, {0, 0}, {0, 0}, {800, 300}, {140, 400}});
  AddTo<Image>(viewport).raycastTarget = false;
  AddTo<Mask>(viewport).showMaskGraphic = false;
  RectTransform& content =
      MakeRect(world, viewport.GetTransform(), "Content", {{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 0}});
  auto& group = AddTo<VerticalLayoutGroup>(content);
  group.spacing = 20.0F;
  group.childForceExpandWidth = true;
  AddTo<ContentSizeFitter>(content).verticalFit = FitMode::PreferredSize;
  auto& follow = *viewport.GetGameObject().AddComponent<FollowNewest>();
  follow.content = &content;
  follow.viewport = &viewport;

  std::vector<RectTransform*> balloons;
  for (int i = 0; i < 6; ++i) {
    RectTransform& balloon = MakeRect(world, content.GetTransform(), "Balloon" + std::to_string(i));
    Text& text = AddTo<Text>(balloon);
    text.text = i % 2 == 0 ? "今天一起去看电影吧" : "好呀，几点见？我们在电影院门口等你";
    balloons.push_back(&balloon);
    world.Step(kUiFrame);  // laid out, then scrolled
    world.Step(kUiFrame);  // the scroll seen by the next layout
    const Rect view = viewport.CanvasRect();
    const Rect newest = balloon.CanvasRect();
    EXPECT_GE(newest.y, view.y - 0.01F) << i;
    EXPECT_LE(newest.YMax(), view.YMax() + 0.01F) << i;
  }
  const float total = content.Size().y;
  EXPECT_GT(total, viewport.Size().y);  // the list has outgrown its viewport
  EXPECT_NEAR(content.AnchoredPosition().y, total - viewport.Size().y, 0.01F);

  auto& events = world.GetSystem<EventSystem>();
  const Rect first = balloons.front()->ScreenRect();
  EXPECT_GT(first.y, viewport.ScreenRect().YMax());  // scrolled out above the viewport
  EXPECT_TRUE(events.RaycastUI(first.Center()).empty());
  const auto onNewest = events.RaycastUI(balloons.back()->ScreenRect().Center());
  ASSERT_FALSE(onNewest.empty());
  EXPECT_EQ(onNewest.front().gameObject.Get(), &balloons.back()->GetGameObject());
}

}  // namespace
}  // namespace Velmora::Tests
