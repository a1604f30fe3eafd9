// A scene's own blend time between its virtual cameras: while this is
// enabled the camera brain blends over `defaultBlend` seconds; when it is
// disabled or destroyed (the scene unloads) the brain's earlier time comes back.
//   { "type": "CameraBlend", "defaultBlend": 0.7 }
#pragma once

#include <optional>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Velmora::Engine {

class CameraBlend final : public Behaviour {
 public:
  float defaultBlend = 2.0F;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Fields<CameraBlend>& f) { f.Field("defaultBlend", &CameraBlend::defaultBlend); }

 private:
  std::optional<float> m_previous;
};

}  // namespace Velmora::Engine
