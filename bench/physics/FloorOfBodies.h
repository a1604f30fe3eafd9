// The scene of the 200-body benchmarks: a floor and 200 boxes and spheres in a
// 10 x 10 grid two high above it, each a body of its own.
#pragma once

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Velmora::Bench {

inline void BuildFloorOfBodies(Engine::World& world) {
  using namespace Velmora::Engine;
  GameObject* floor = world.CreateGameObject("Floor");
  floor->GetTransform().SetPosition({0, -0.5F, 0});
  floor->AddComponent<BoxCollider>()->SetSize({60, 1, 60});
  for (int i = 0; i < 200; ++i) {
    GameObject* object = world.CreateGameObject("Body");
    object->GetTransform().SetPosition({static_cast<float>(i % 10) * 1.5F - 7.0F,
                                        1.0F + static_cast<float>(i / 100) * 1.5F,
                                        static_cast<float>((i / 10) % 10) * 1.5F - 7.0F});
    if (i % 2 == 0)
      object->AddComponent<BoxCollider>();
    else
      object->AddComponent<SphereCollider>();
    object->AddComponent<Rigidbody>();
  }
}

}  // namespace Velmora::Bench
