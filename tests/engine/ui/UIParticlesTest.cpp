// A particle effect drawn inside its canvas: one square per living particle,
// where the particle is in the object's own space, drawn in the canvas's
// order (over the graphics before it) and never taking a tap.
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIParticles.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

class UIParticlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.GetSystem<EventSystem>();
    Canvas& canvas = MakeCanvas(world);
    canvasObject = &canvas.GetGameObject();
    RectTransform& back = MakeRect(world, canvas.GetTransform(), "Button", {.sizeDelta = {400, 400}});
    AddTo<Image>(back);
    button = &AddTo<Button>(back);
    RectTransform& rect = MakeRect(world, canvas.GetTransform(), "Confetti", {.sizeDelta = {0, 0}});
    system = &AddTo<ParticleSystem>(rect);
    system->Stop(true);  // it began playing on waking; the tests emit their own
    system->startSpeed = {100.0F, 100.0F};
    system->startLifetime = {10.0F, 10.0F};
    system->startSize = {16.0F, 16.0F};
    system->radius = 0.0F;
    system->angle = 0.0F;  // straight up the object's local +Y
    particles = &AddTo<UIParticles>(rect);
  }

  World world;
  GameObject* canvasObject = nullptr;
  Button* button = nullptr;
  ParticleSystem* system = nullptr;
  UIParticles* particles = nullptr;
};

TEST_F(UIParticlesTest, EachLivingParticleIsASquareOfItsSizeWhereItIs) {
  EXPECT_FALSE(particles->IsDrawn()) << "nothing to draw before the first particle";
  system->Emit(5);
  for (int i = 0; i < 30; ++i) world.Step(kUiFrame);
  const auto squares = particles->Squares();
  ASSERT_EQ(squares.size(), 5U);
  EXPECT_TRUE(particles->IsDrawn());
  for (size_t i = 0; i < squares.size(); ++i) {
    const Particle& p = system->Particles()[i];
    EXPECT_FLOAT_EQ(squares[i].rect.width, 16.0F);
    EXPECT_FLOAT_EQ(squares[i].rect.x + 8.0F, p.position.x);
    EXPECT_FLOAT_EQ(squares[i].rect.y + 8.0F, p.position.y);
    EXPECT_GT(p.position.y, 30.0F) << "half a second at 100 units a second, upwards";
  }
  const auto order = world.GetSystem<CanvasSystem>().GraphicsInDrawOrder();
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.back(), particles) << "drawn over the button before it";
}

TEST_F(UIParticlesTest, ATapOnTheEffectGoesThroughToTheButtonUnder) {
  int clicks = 0;
  button->OnClickAsObservable().Subscribe([&clicks] { ++clicks; });
  system->Emit(50);
  world.Step(kUiFrame);
  Tap(world, RectTransform::Of(button->GetGameObject()).ScreenRect().Center());
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIParticlesTest, WithoutAnEffectOnItsObjectThereIsNothingToDraw) {
  GameObject* bare = world.CreateGameObject("Bare", &canvasObject->GetTransform());
  auto* lone = bare->AddComponent<UIParticles>();
  EXPECT_TRUE(lone->Squares().empty());
  EXPECT_FALSE(lone->IsDrawn());
}

}  // namespace
}  // namespace Velmora::Tests
