// The girl of the gift scene: she stands still (no root motion) with the
// present in her left hand, found on every model she gets.
#pragma once

#include "engine/task/Task.h"
#include "game/characters/GirlController.h"

namespace Velmora {

class GiftGirlController final : public Game::GirlController {
 public:
  Engine::Ref<Engine::Transform> giftBox;

  void Start() override;

  static void Describe(Engine::Fields<GiftGirlController>& f) {
    f.Inherit<Game::GirlController>().Field("giftBox", &GiftGirlController::giftBox);
  }

 private:
  Engine::Task HoldGiftBox();
};

}  // namespace Velmora
