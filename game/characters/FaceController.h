// A character's face: one object per expression (FaceType), of which one is
// shown at a time. Lives on the skin model.
//   { "type": "FaceController", "models": ["Base", "Smile", "Upset", "Kiss"] }
#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/characters/FaceType.h"

namespace Velmora::Game {

class FaceController final : public Engine::Behaviour {
 public:
  // One per expression; the expression's number is the index.
  std::vector<Engine::Ref<Engine::GameObject>> models;

  // Shows the model of `face` and hides the others; a face with no model hides them all.
  void Set(FaceType face) { Set(static_cast<int>(face)); }
  void Set(int face);

  static void Describe(Engine::Fields<FaceController>& f) { f.Field("models", &FaceController::models); }
};

}  // namespace Velmora::Game
