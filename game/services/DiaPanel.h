// The toast with a header: `sign` for type 0, `passlel` for any other type;
// its background rises with an in-out-exponential ease.
#pragma once

#include "game/services/ToastPanel.h"

namespace Velmora {

class DiaPanel final : public ToastPanel {
 public:
  Engine::Ref<Engine::GameObject> sign;
  Engine::Ref<Engine::GameObject> passlel;

  static DiaPanel* Instance();

  void DisPlay(const std::string& text, float time, int type);

  void Awake() override;

  static void Describe(Engine::Fields<DiaPanel>& f) {
    f.Inherit<ToastPanel>().Field("sign", &DiaPanel::sign).Field("passlel", &DiaPanel::passlel);
  }
};

}  // namespace Velmora
