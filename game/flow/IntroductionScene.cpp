#include "game/flow/IntroductionScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/rx/ObjectStreams.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/characters/FaceType.h"
#include "game/flow/GameManager.h"
#include "game/save/SaveData.h"

VELMORA_REGISTER_COMPONENT(Velmora::IntroductionScene, "IntroductionScene")

namespace Velmora {

using namespace Velmora::Engine;

void IntroductionScene::Start() {
  // The first play cannot be skipped; every later one can.
  const bool seen = SaveData::IntroductionSeen();
  if (!seen) {
    SaveData::SetIntroductionSeen(true);
    SaveData::Apply();
  }
  if (Button* skip = skipButton.Get()) {
    skip->GetGameObject().SetActive(seen);
    if (seen)
      skip->OnClickAsObservable()
          .Subscribe([this] {
            Log::Info("the introduction is skipped");
            Finish();
          })
          .AddTo(*this);
  }
  // Once per frame until the cut-scene has played to its end (or is missing, so the player is never stuck here).
  UpdateAsObservable(*this)
      .Where([this](const Unit&) {
        const CutscenePlayer* player = director.Get();
        return player == nullptr || player->Time() >= player->Duration();
      })
      .First()
      .Subscribe([this] { Finish(); })
      .AddTo(*this);
  StartTask(PlayCouple(), this);
}

void IntroductionScene::Finish() {
  if (finished) return;
  finished = true;
  GameManager::StartLevel();
}

Task IntroductionScene::PlayCouple() {
  // The models are made in the couple's Start; they can take a clip from the next frame.
  co_await NextFrame();
  if (auto* boy = boyCtrl.Get()) boy->PlayAnimation("Walk", 0.0F);
  if (auto* girl = girlCtrl.Get()) girl->PlayAnimation("Walk", 0.0F);
  co_await WaitUntil([this] {
    const CutscenePlayer* player = director.Get();
    return player == nullptr || player->Time() >= meetTime;
  });
  // They meet and turn half towards the player.
  if (auto* boy = boyCtrl.Get()) {
    boy->PlayAnimation("HappyIdle", 0.25F);
    Tweens::Rotate(boy->GetTransform(), {0.0F, turnDegrees, 0.0F}, 0.4F).SetLink(boy->GetGameObject());
  }
  if (auto* girl = girlCtrl.Get()) {
    girl->PlayAnimation("HappyIdle", 0.25F);
    Tweens::Rotate(girl->GetTransform(), {0.0F, -turnDegrees, 0.0F}, 0.4F).SetLink(girl->GetGameObject());
    girl->SetFace(Game::FaceType::Smile);
  }
}

}  // namespace Velmora
