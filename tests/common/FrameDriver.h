// Steps a world one frame at a time and runs a test's action inside that
// frame's Update, where game code pushes values, so frame-driven streams,
// tasks and tweens see it as they would see the game.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Velmora::Tests {

class FrameDriver {
 public:
  static constexpr float kFrame = 1.0F / 60.0F;

  explicit FrameDriver(Engine::World& world) : m_world(world) {
    auto* object = world.CreateGameObject("FrameDriver");
    m_runner = object->AddComponent<Runner>();
  }

  // One frame; `duringUpdate` runs in its Update.
  void Step(std::function<void()> duringUpdate = {}, float seconds = kFrame) {
    m_runner->action = std::move(duringUpdate);
    m_world.Step(seconds);
    m_runner->action = nullptr;
  }
  void Steps(int frames, float seconds = kFrame) {
    for (int i = 0; i < frames; ++i) Step({}, seconds);
  }
  int Frame() const { return m_world.GetTime().frameCount; }
  Engine::World& World() { return m_world; }

 private:
  class Runner : public Engine::Behaviour {
   public:
    std::function<void()> action;
    void Update() override {
      if (action) action();
    }
  };
  Engine::World& m_world;
  Runner* m_runner = nullptr;
};

}  // namespace Velmora::Tests
