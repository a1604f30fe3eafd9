// A small model for the animation tests: "Model" with a child "Arm", an
// animator on the model and a behaviour that writes down every animation
// event and cut-scene marker it hears.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/MarkerReceiver.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Velmora::Tests {

class EventLogger : public Engine::Behaviour, public Engine::IMarkerReceiver {
 public:
  std::vector<std::string> heard;
  std::vector<Engine::Json> data;
  void OnAnimationEvent(std::string_view name) override {
    heard.emplace_back(name);
    if (auto* animator = GetGameObject().GetComponent<Engine::Animator>(); animator && animator->CurrentEvent())
      data.push_back(animator->CurrentEvent()->data);
  }
  void OnMarker(std::string_view name, const Engine::Json& markerData) override {
    heard.emplace_back(name);
    data.push_back(markerData);
  }
};

inline void UseAnimFixtures() {
  Engine::AssetDatabase::Initialize({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"});
}

struct Rig {
  Engine::GameObject* model = nullptr;
  Engine::Transform* arm = nullptr;
  Engine::Animator* animator = nullptr;
  EventLogger* log = nullptr;

  explicit Rig(Engine::World& world, const std::string& controller, const std::string& name = "Model") {
    model = world.CreateGameObject(name);
    arm = &world.CreateGameObject("Arm", &model->GetTransform())->GetTransform();
    animator = model->AddComponent<Engine::Animator>();
    if (!controller.empty()) animator->SetController(controller);
    log = model->AddComponent<EventLogger>();
  }
  float ArmX() const { return arm->LocalPosition().x; }
};

// Steps whole frames of 1/60 s until `seconds` have passed.
inline void StepSeconds(Engine::World& world, float seconds, float frame = 1.0F / 60.0F) {
  const int frames = static_cast<int>(seconds / frame + 0.5F);
  for (int i = 0; i < frames; ++i) world.Step(frame);
}

}  // namespace Velmora::Tests
