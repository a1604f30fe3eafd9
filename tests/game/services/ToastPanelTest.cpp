/*
 * Steps the world frame by frame and samples the toast panels' position, alpha and active flags at
 * chosen moments of a toast's life. The second argument of DisPlay() is the length of the rise,
 * while the hide time is a fixed 2.5 seconds after the call. Both run on scaled game time, and a
 * new DisPlay() restarts both. Heights are compared with oriPos, the resting place the background
 * rises from.
 */
#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "game/services/DiaPanel.h"
#include "game/services/TipsPanel.h"
#include "tests/game/services/ServicesTestKit.h"

namespace Velmora::Tests {
namespace {

class ToastPanelTest : public ServicesTest {
 protected:
  void SetUp() override { Engine::Instantiate(*Engine::Prefab::Load("Services")); }
  static float Alpha(ToastPanel& panel) { return panel.group.Get()->Alpha(); }
  static float Y(Engine::GameObject& object) { return Engine::RectTransform::Of(object).AnchoredPosition().y; }
  static float BackgroundY(ToastPanel& panel) { return Y(*panel.bg.Get()); }
  static float PanelY(ToastPanel& panel) { return Y(panel.GetGameObject()); }
};

TEST_F(ToastPanelTest, AToastFadesInRisesAndGoesAfterTwoAndAHalfSeconds) {
  TipsPanel* tips = TipsPanel::Instance();
  ASSERT_NE(tips, nullptr);
  const float start = tips->oriPos.y;
  EXPECT_FLOAT_EQ(start, -500.0F);  // where the prefab puts it
  EXPECT_FALSE(tips->bg.Get()->ActiveSelf());

  tips->DisPlay("", 0.4F);
  EXPECT_EQ(tips->tips.Get()->GetText(), "广告未加载");
  EXPECT_TRUE(tips->isShow);
  EXPECT_TRUE(tips->bg.Get()->ActiveSelf());
  Seconds(0.2F);  // linear rise: about half way
  // Half of the 580 unit rise is 290. The 0.4 s rise takes 24 frames of about 24 units, so a
  // tolerance of 25 allows for one frame of difference.
  EXPECT_NEAR(BackgroundY(*tips) - start, 290.0F, 25.0F);
  Seconds(0.7F);
  EXPECT_FLOAT_EQ(BackgroundY(*tips), start + 580.0F);
  // The panel itself moves by 30 on top of the background's own rise, and is back at 0 once the
  // toast has gone.
  EXPECT_FLOAT_EQ(PanelY(*tips), 30.0F);
  EXPECT_FLOAT_EQ(Alpha(*tips), 1.0F);

  // Brings the total to 0.2 + 0.7 + 1.7 = 2.6 s, just past the hide time.
  Seconds(1.7F);
  EXPECT_FALSE(tips->isShow);
  EXPECT_FALSE(tips->bg.Get()->ActiveSelf());
  EXPECT_FLOAT_EQ(Alpha(*tips), 0.0F);
  EXPECT_FLOAT_EQ(PanelY(*tips), 0.0F);
}

TEST_F(ToastPanelTest, ANewToastStartsOverAndItsTimerWithIt) {
  TipsPanel* tips = TipsPanel::Instance();
  const float start = tips->oriPos.y;
  tips->DisPlay("条件未达成", 0.4F);
  Seconds(2.0F);
  tips->DisPlay("第二条", 1.0F);
  EXPECT_EQ(tips->tips.Get()->GetText(), "第二条");
  // No frame has run since the second call, so DisPlay() itself must put the background back.
  EXPECT_FLOAT_EQ(BackgroundY(*tips), start);
  // The first toast's hide time passes; the second stays its own 2.5 s.
  Seconds(1.0F);
  EXPECT_TRUE(tips->isShow);
  EXPECT_FLOAT_EQ(BackgroundY(*tips), start + 580.0F);
  Seconds(1.6F);
  EXPECT_FALSE(tips->isShow);
}

TEST_F(ToastPanelTest, AToastStandsStillWhileTheGameIsPaused) {
  TipsPanel* tips = TipsPanel::Instance();
  world->GetTime().timeScale = 0.0F;
  tips->DisPlay("条件未达成", 0.4F);
  // Twice the normal life of a toast in frames, but none in scaled time, so neither the rise nor
  // the hide timer may move.
  Seconds(5.0F);
  EXPECT_TRUE(tips->isShow);
  EXPECT_FLOAT_EQ(BackgroundY(*tips), tips->oriPos.y);
  EXPECT_FLOAT_EQ(Alpha(*tips), 0.0F);
  world->GetTime().timeScale = 1.0F;
  Seconds(2.6F);
  EXPECT_FALSE(tips->isShow);
}

TEST_F(ToastPanelTest, TheDialogToastShowsItsHeaderByTypeAndRisesInAndOut) {
  DiaPanel* dia = DiaPanel::Instance();
  ASSERT_NE(dia, nullptr);
  // Each call replaces the toast before it without a frame between them, so the rise measured
  // below belongs to the last call, type 2.
  for (int type : {0, 1, 2}) {
    dia->DisPlay("通关", 1.0F, type);
    EXPECT_EQ(dia->sign.Get()->ActiveSelf(), type == 0) << type;
    EXPECT_EQ(dia->passlel.Get()->ActiveSelf(), type != 0) << type;
  }
  // A quarter of the way in, an in-out-exponential rise has hardly begun (a linear one would be at 145).
  Seconds(0.25F);
  const float risen = BackgroundY(*dia) - dia->oriPos.y;
  // With the usual in-out-exponential curve, a quarter of the way gives 1/64, so about 9 of the
  // 580 units.
  EXPECT_NEAR(risen, 580.0F * Engine::Evaluate(Engine::Ease::InOutExpo, 0.25F), 6.0F);
  EXPECT_LT(risen, 30.0F);
}

}  // namespace
}  // namespace Velmora::Tests
