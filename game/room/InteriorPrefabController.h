// The room's decorations: builds one object per placed decoration under
// itself (each model carries its own spot in the room) and follows the placed
// list, checked once a frame by its length. The shop toggles one decoration at
// a time, so each change of the length adds what is new and takes away at
// most one decoration that is no longer placed.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/save/SaveValue.h"

namespace Velmora::Room {

class InteriorPrefabController final : public Engine::Behaviour {
 public:
  // Placed name -> the object built for it, in the order they were built.
  std::vector<std::pair<std::string, Engine::Ref<Engine::GameObject>>> generatedInterior;

  void Start() override;
  // Builds every placed name not built yet (a name without a row is
  // skipped), then destroys the first built one that is no longer placed.
  void SetInterior(const StringList& placed);
  // The object built for a placed name, or null.
  Engine::GameObject* Generated(const std::string& name) const;

  static void Describe(Engine::Fields<InteriorPrefabController>&) {}
};

}  // namespace Velmora::Room
