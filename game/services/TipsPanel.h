// The short toast ("条件未达成" when a shop video is not ready; "广告未加载"
// for an empty message). The panel that woke last is the one the game uses.
#pragma once

#include "game/services/ToastPanel.h"

namespace Velmora {

class TipsPanel final : public ToastPanel {
 public:
  static TipsPanel* Instance();

  // Shows `text`; its background rises over `time` seconds, linearly.
  void DisPlay(const std::string& text, float time);

  void Awake() override;

  static void Describe(Engine::Fields<TipsPanel>& f) { f.Inherit<ToastPanel>(); }
};

}  // namespace Velmora
