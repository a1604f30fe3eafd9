// Push listeners see every raw event as it is pushed, before the frame applies it.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace Velmora::Tests {
namespace {

using Engine::InputEvent;

TEST(InputPushListener, SeesEveryEventInOrderUntilRemoved) {
  Engine::World world;
  Engine::Input& input = world.GetSystem<Engine::Input>();
  std::vector<std::pair<InputEvent::Kind, int>> seen;
  // Storing the frame count beside the kind shows when the listener ran: 0 before the first step,
  // 1 after it.
  const int id =
      input.AddPushListener([&](const InputEvent& e) { seen.emplace_back(e.kind, world.GetTime().frameCount); });
  input.PushPointerDown({1.0F, 2.0F});
  // One key press reaches the listener as two events, KeyDown and then KeyUp, so the expected list
  // has one entry more than the calls made.
  input.PushKeyPress(Engine::KeyCode::Escape);
  EXPECT_FALSE(input.PointerHeld()) << "pushing does not apply the event";
  world.Step(1.0F / 60.0F);
  EXPECT_TRUE(input.PointerHeld());
  input.PushPointerUp({3.0F, 4.0F});
  // Removal takes effect at once: the pointer down pushed next is missing from the expected list.
  input.RemovePushListener(id);
  input.PushPointerDown({5.0F, 6.0F});
  const std::vector<std::pair<InputEvent::Kind, int>> expected{{InputEvent::Kind::PointerDown, 0},
                                                               {InputEvent::Kind::KeyDown, 0},
                                                               {InputEvent::Kind::KeyUp, 0},
                                                               {InputEvent::Kind::PointerUp, 1}};
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace Velmora::Tests
