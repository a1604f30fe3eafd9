// The video icon on a reward button: shown or hidden by the remote icon
// switch (OriginAdsRect::IsAudioShowAds) each time it is enabled, and once
// more 1.5 s later, so that a switch value that arrives just after the screen
// opened still counts. A hidden icon ends its check with it.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "engine/task/TaskSystem.h"

namespace Velmora {

class AdsIconEnable final : public Engine::Behaviour {
 public:
  static constexpr float RecheckSeconds = 1.5F;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply();
  Engine::Task Recheck();
  Engine::TaskHandle m_recheck;
};

}  // namespace Velmora
