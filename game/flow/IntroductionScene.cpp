#include "game/flow/IntroductionScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/rx/ObjectStreams.h"
#include "game/flow/GameManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::IntroductionScene, "IntroductionScene")

namespace Velmora {

void IntroductionScene::Start() {
  // Once per frame until the cut-scene has played to its end (or is missing, so the player is never stuck here).
  Engine::UpdateAsObservable(*this)
      .Where([this](const Engine::Unit&) {
        const Engine::CutscenePlayer* player = director.Get();
        return player == nullptr || player->Time() >= player->Duration();
      })
      .First()
      .Subscribe([] { GameManager::StartLevel(); })
      .AddTo(*this);
}

}  // namespace Velmora
