// Switches between a scene's authored camera views: the chosen one gets the
// top priority and the others none, so the camera brain blends to it.
// Cameras are numbered from 1.
//   { "type": "VirtualCameraManager", "cameras": ["Cameras/Wide", "Cameras/Close"] }
#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"

namespace Velmora::Game {

class VirtualCameraManager final : public Engine::Behaviour {
 public:
  static constexpr int ActivePriority = 99;
  static constexpr int InactivePriority = 0;

  std::vector<Engine::Ref<Engine::VirtualCamera>> cameras;

  // Camera `number` takes over; a number outside 1..count changes nothing.
  void Switch(int number);
  // Camera `number`, or null outside 1..count.
  Engine::VirtualCamera* GetVirtualCamera(int number) const;

  static void Describe(Engine::Fields<VirtualCameraManager>& f) { f.Field("cameras", &VirtualCameraManager::cameras); }
};

}  // namespace Velmora::Game
