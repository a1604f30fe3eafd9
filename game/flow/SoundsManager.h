// The game's sound player: background music and the effects (success, fail,
// coin, click, friendly, and a whoosh and a pop), all switched by the one
// music setting. The first instance is kept across scene loads; a later one
// removes itself. The kept one answers every button click with the click
// sound and every panel that pops open with the pop.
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
  Engine::Ref<Engine::AudioSource> whoosh;
  Engine::Ref<Engine::AudioSource> pop;

  // The kept instance, or null when there is none (callers then play nothing).
  static SoundsManager* Instance();

  void Awake() override;
  void Start() override;

  void click_successSound() { PlaySound(success, true); }
  void click_failSound() { PlaySound(fail, true); }
  void click_coinSound() { PlaySound(coin, true); }
  void click_clickSound() { PlaySound(click, true); }
  void click_friendlySound() { PlaySound(friendly, true); }
  // Something pulled or thrown away fast (a pin).
  void click_whooshSound() { PlaySound(whoosh, false); }
  void click_popSound() { PlaySound(pop, true); }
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
        .Field("friendly", &SoundsManager::friendly)
        .Field("whoosh", &SoundsManager::whoosh)
        .Field("pop", &SoundsManager::pop);
  }
};

}  // namespace Velmora
