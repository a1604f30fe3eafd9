// A stage built in code for tests of the pin figures on real physics:
// floors and walls tagged "Obstacle", pins, and the shipped figure prefabs
// (boy, girl, knife and gun enemies with their detectors and probes), or a
// bare figure with a body, a capsule, the movement physics and an animator
// with the pin controller. No scene drives the fights: what the figures
// queue stays in the queue for the test to read.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/TagName.h"
#include "game/minigames/pin/BattleQueue.h"
#include "game/minigames/pin/CharacterPhysics.h"
#include "game/minigames/pin/Pin.h"
#include "platform/recording/RecordingPlatform.h"
#include "tests/game/minigames/pin/PinTestKit.h"

namespace Velmora::Tests {

class PinPlayground {
 public:
  static constexpr float kFrame = 1.0F / 60.0F;

  PinPlayground() {
    UsePinAssets();
    world = std::make_unique<Engine::World>();
    Engine::GameObject* cameraObject = world->CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Camera>();
    cameraObject->GetTransform().SetPosition({0.0F, 2.0F, -20.0F});
    Game::Pin::BattleQueue::Instance().Setup(nullptr, nullptr);
  }

  // A static box from (x0, y0) to (x1, y1), one unit deep.
  Engine::GameObject& Block(float x0, float x1, float y0, float y1, std::string_view tag = TagName::Obstacle,
                            const std::string& name = "Block") {
    Engine::GameObject* block = world->CreateGameObject(name);
    block->SetTag(std::string(tag));
    block->GetTransform().SetPosition({(x0 + x1) / 2.0F, (y0 + y1) / 2.0F, 0.0F});
    block->AddComponent<Engine::BoxCollider>()->SetSize({x1 - x0, y1 - y0, 1.0F});
    return *block;
  }
  Engine::GameObject& Floor(float x0, float x1, float top) { return Block(x0, x1, top - 0.5F, top); }

  // A horizontal pin bridging x0..x1 with its top at `top`; it slides out towards -x.
  Game::Pin::Pin& FloorPin(float x0, float x1, float top, const std::string& name = "Pin") {
    Engine::GameObject& object = Block(x0, x1, top - 0.4F, top, TagName::Pin, name);
    auto* from = world->CreateGameObject("From", &object.GetTransform());
    from->GetTransform().SetLocalPosition({(x1 - x0) / 2.0F, 0.0F, 0.0F});
    auto* to = world->CreateGameObject("To", &object.GetTransform());
    to->GetTransform().SetLocalPosition({-(x1 - x0) / 2.0F, 0.0F, 0.0F});
    auto* pin = object.AddComponent<Game::Pin::Pin>();
    pin->m_DirFrom = &from->GetTransform();
    pin->m_DirTo = &to->GetTransform();
    pin->Setup([](Game::Pin::Pin& p) { p.PullPin(); });
    return *pin;
  }

  // One of the shipped figures ("PinBoy", "PinGirl", "PinKnife", "PinGun") standing at (x, y).
  template <class T>
  T& Figure(const std::string& prefab, float x, float y) {
    auto loaded = Engine::Prefab::Load(prefab);
    if (!loaded) throw std::runtime_error("no prefab " + prefab);
    Engine::GameObject* object = Engine::Instantiate(*loaded);
    object->GetTransform().SetPosition({x, y, 0.0F});
    T* found = object->GetComponent<T>();
    if (found == nullptr) throw std::runtime_error(prefab + " lacks the asked component");
    return *found;
  }

  // A figure with a body, a capsule, the movement physics and an animator with the pin controller.
  Game::Pin::CharacterPhysics& BareFigure(float x, float y) {
    Engine::GameObject* object = world->CreateGameObject("Figure");
    object->GetTransform().SetPosition({x, y, 0.0F});
    auto* body = object->AddComponent<Engine::Rigidbody>();
    body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation | Engine::RigidbodyConstraints::FreezePositionZ);
    auto* capsule = object->AddComponent<Engine::CapsuleCollider>();
    capsule->SetCenter({0.0F, 0.8F, 0.0F});
    capsule->SetRadius(0.25F);
    capsule->SetHeight(1.6F);
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->SetController("CoupleController");
    auto* physics = object->AddComponent<Game::Pin::CharacterPhysics>();
    physics->m_Rigidbody = body;
    physics->Setup(animator);
    return *physics;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world->Step(kFrame);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5F)); }

  Platform::RecordingPlatform platform;
  std::unique_ptr<Engine::World> world;
};

}  // namespace Velmora::Tests
