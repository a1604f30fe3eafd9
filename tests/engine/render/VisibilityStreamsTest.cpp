// A renderer becomes visible when it first reaches into the main camera's view
// and invisible when it leaves it after having been seen, headless as in a window.
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VisibilityStreams.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Boxes are put before or behind a camera at the origin, and what the visibility streams tell
// about them is gathered as words in order. WatchBox makes the box, Listen connects its renderer's
// two streams to the events list, and stepping the world fills that list. The tests then move the
// box along z or disable its renderer between steps and compare the whole list, so a repeated or
// missing event fails.
struct Watched {
  GameObject* object = nullptr;
  std::vector<std::string> events;
};

Watched WatchBox(World& world, Vector3 position) {
  Watched w;
  w.object = world.CreateGameObject("Box");
  w.object->GetTransform().SetPosition(position);
  auto* mesh = w.object->AddComponent<MeshRenderer>();
  mesh->SetMesh(PrimitiveType::Box);
  return w;
}

// The subscriptions keep a reference to `w`, so call this on the caller's own variable, which must
// stay in place while the world steps. Subscribing inside WatchBox could tie them to its local
// instead.
void Listen(Watched& w) {
  auto* renderer = w.object->GetComponent<MeshRenderer>();
  OnBecameVisibleAsObservable(*renderer).Subscribe([&w] { w.events.push_back("visible"); });
  OnBecameInvisibleAsObservable(*renderer).Subscribe([&w] { w.events.push_back("invisible"); });
}

void AddCamera(World& world) {
  GameObject* camera = world.CreateGameObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<Camera>();  // at the origin, looking along +Z
}

TEST(VisibilityStreamsTest, ABoxSeenThenLeavingTheViewTellsBothOnce) {
  World world;
  AddCamera(world);
  Watched w = WatchBox(world, {0, 0, 5});
  Listen(w);
  // Three steps with the box in view must give a single entry: the streams tell changes, not the
  // state of each frame.
  for (int i = 0; i < 3; ++i) world.Step(1.0F / 60.0F);
  EXPECT_EQ(w.events, std::vector<std::string>{"visible"});
  w.object->GetTransform().SetPosition({0, 0, -5});
  for (int i = 0; i < 3; ++i) world.Step(1.0F / 60.0F);
  EXPECT_EQ(w.events, (std::vector<std::string>{"visible", "invisible"}));
  // Coming back into view is told again, so "visible" is not limited to a renderer's first
  // appearance.
  w.object->GetTransform().SetPosition({0, 0, 6});
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(w.events, (std::vector<std::string>{"visible", "invisible", "visible"}));
}

TEST(VisibilityStreamsTest, NeverSeenOrNoCameraTellsNothing) {
  {
    World world;
    AddCamera(world);
    Watched w = WatchBox(world, {0, 0, -5});  // behind the camera from the start
    Listen(w);
    for (int i = 0; i < 5; ++i) world.Step(1.0F / 60.0F);
    EXPECT_TRUE(w.events.empty());
  }
  {
    World world;  // no main camera: nothing is decided
    Watched w = WatchBox(world, {0, 0, 5});
    Listen(w);
    for (int i = 0; i < 5; ++i) world.Step(1.0F / 60.0F);
    // The same move from z = 5 to -5 gives both events when there is a main camera.
    w.object->GetTransform().SetPosition({0, 0, -5});
    for (int i = 0; i < 5; ++i) world.Step(1.0F / 60.0F);
    EXPECT_TRUE(w.events.empty());
  }
}

TEST(VisibilityStreamsTest, ARendererThatStopsDrawingBecomesInvisible) {
  World world;
  AddCamera(world);
  Watched w = WatchBox(world, {0, 0, 5});
  Listen(w);
  // This step lets the box be seen first; one never seen would tell nothing when disabled.
  world.Step(1.0F / 60.0F);
  // The box stays at z = 5, inside the view, so only the disabled renderer can account for the
  // "invisible".
  w.object->GetComponent<MeshRenderer>()->SetEnabled(false);
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(w.events, (std::vector<std::string>{"visible", "invisible"}));
}

}  // namespace
}  // namespace Velmora::Tests
