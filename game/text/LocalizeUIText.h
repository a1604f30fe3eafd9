// Fills the interface text label on the same object from the text table when
// the object wakes.
#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Velmora {

class LocalizeUIText final : public Engine::Behaviour {
 public:
  std::string key;

  void Awake() override;

  static void Describe(Engine::Fields<LocalizeUIText>& f) { f.Field("key", &LocalizeUIText::key); }
};

}  // namespace Velmora
