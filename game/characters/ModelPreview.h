// Shows one named skin in a pose, whatever the save holds: for showcase
// scenes and shop previews. Needs a ModelController on the same object.
//   { "type": "ModelPreview", "skin": "girl_03", "state": "HappyIdle", "face": "Smile" }
#pragma once

#include <optional>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "game/characters/FaceType.h"

namespace Velmora::Game {

class ModelPreview final : public Engine::Behaviour {
 public:
  std::string skin;
  std::string state = "Idle";
  std::optional<FaceType> face;

  void Start() override;

  static void Describe(Engine::Fields<ModelPreview>& f) {
    f.Field("skin", &ModelPreview::skin).Field("state", &ModelPreview::state).Field("face", &ModelPreview::face);
  }
};

}  // namespace Velmora::Game
