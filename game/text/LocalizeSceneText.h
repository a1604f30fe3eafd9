// Fills the 3D text label on the same object from the text table when the
// object wakes.
#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Velmora {

class LocalizeSceneText final : public Engine::Behaviour {
 public:
  std::string key;

  void Awake() override;

  static void Describe(Engine::Fields<LocalizeSceneText>& f) { f.Field("key", &LocalizeSceneText::key); }
};

}  // namespace Velmora
