// The game's sound player: background music and five effects (success, fail,
// coin, click, friendly), all switched by the one music setting. The first
// instance is kept across scene loads; a later one removes itself.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace Velmora {

class SoundsManager final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::AudioSource> bgm;
  Engine::Ref<Engine::AudioSource> success;
  Engine::Ref<Engine::AudioSource> fail;
  Engine::Ref<Engine::AudioSource> coin;
  Engine::Ref<Engine::AudioSource> click;
  Engine::Ref<Engine::AudioSource> friendly;

  // The kept instance, or null when there is none (callers then play nothing).
  static SoundsManager* Instance();

  void Awake() override;
  void Start() override;

  void click_successSound() { PlaySound(success, true); }
  void click_failSound() { PlaySound(fail, true); }
  void click_coinSound() { PlaySound(coin, true); }
  void click_clickSound() { PlaySound(click, true); }
  void click_friendlySound() { PlaySound(friendly, true); }
  // Nothing when music and sounds are off, or when `reset` is set and the
  // source is still sounding (a running sound is not restarted).
  void PlaySound(const Engine::Ref<Engine::AudioSource>& audio, bool reset);
  void EnableBgm(bool enable);

  static void Describe(Engine::Fields<SoundsManager>& f) {
    f.Field("bgm", &SoundsManager::bgm)
        .Field("success", &SoundsManager::success)
        .Field("fail", &SoundsManager::fail)
        .Field("coin", &SoundsManager::coin)
        .Field("click", &SoundsManager::click)
        .Field("friendly", &SoundsManager::friendly);
  }
};

}  // namespace Velmora
