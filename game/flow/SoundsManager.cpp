#include "game/flow/SoundsManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/save/SaveData.h"

VELMORA_REGISTER_COMPONENT(Velmora::SoundsManager, "SoundsManager")

namespace Velmora {

namespace {
Engine::Ref<SoundsManager>& Kept() {
  static Engine::Ref<SoundsManager> kept;
  return kept;
}
}  // namespace

SoundsManager* SoundsManager::Instance() { return Kept().Get(); }

void SoundsManager::Awake() {
  if (SoundsManager* kept = Instance(); kept != nullptr && kept != this) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  Kept().Reset(this);
  Engine::DontDestroyOnLoad(&GetGameObject());
}

void SoundsManager::Start() {
  if (Instance() == this && SaveData::EnableMusic()) EnableBgm(true);
}

void SoundsManager::PlaySound(const Engine::Ref<Engine::AudioSource>& audio, bool reset) {
  if (!SaveData::EnableMusic()) return;
  Engine::AudioSource* source = audio.Get();
  if (source == nullptr) return;
  if (reset && source->IsPlaying()) return;
  source->Play();
}

void SoundsManager::EnableBgm(bool enable) {
  Engine::AudioSource* music = bgm.Get();
  if (music == nullptr) return;
  if (!enable)
    music->Stop();
  else if (!music->IsPlaying())
    music->Play();
}

}  // namespace Velmora
