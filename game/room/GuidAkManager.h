// The second tutorial guide: its own step rectangles over the main guide's
// background highlight. It hides its own object when the scene starts.
#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/GuideMask.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Room {

class GuidAkManager final : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<Engine::RectTransform>> guid;
  Engine::Ref<Engine::GuideMask> guideMask;
  bool isShow = false;

  static inline int currentIndex = -1;
  // The guide of the scene, set when it wakes (null when there is none).
  static GuidAkManager* Instance();

  void Display(int index);
  void Hide();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Describe(Engine::Fields<GuidAkManager>& f) {
    f.Field("guid", &GuidAkManager::guid)
        .Field("guideMask", &GuidAkManager::guideMask)
        .Field("isShow", &GuidAkManager::isShow);
  }
};

}  // namespace Velmora::Room
