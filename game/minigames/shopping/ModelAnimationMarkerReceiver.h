// Sits on an object a cut-scene track is bound to and hands the track's
// ModelAnimationMarkers to a character: it plays the marker's state with the
// marker's cross-fade. Other markers are ignored.
//   { "type": "ModelAnimationMarkerReceiver", "modelCtrl": "Shop/Girl" }
#pragma once

#include <string_view>

#include "engine/anim/MarkerReceiver.h"
#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "game/characters/ModelController.h"

namespace Velmora::Game::Shopping {

class ModelAnimationMarkerReceiver final : public Engine::Behaviour, public Engine::IMarkerReceiver {
 public:
  Engine::Ref<ModelController> modelCtrl;

  void OnMarker(std::string_view name, const Engine::Json& data) override;

  static void Describe(Engine::Fields<ModelAnimationMarkerReceiver>& f) {
    f.Field("modelCtrl", &ModelAnimationMarkerReceiver::modelCtrl);
  }
};

}  // namespace Velmora::Game::Shopping
