/*
 * Keeps one sound player across scenes: Awake claims the shared reference or destroys the
 * newcomer, and only the claimant listens for taps and panels. PlaySound checks the music setting
 * at each call, whereas EnableBgm just obeys its argument, so its caller has to check the setting
 * first, as Start does.
 */
#include "game/flow/SoundsManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/UiFeedback.h"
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
    // Returning here keeps a duplicate from taking over the reference or subscribing to the
    // feedback streams.
    Engine::Destroy(&GetGameObject());
    return;
  }
  Kept().Reset(this);
  Engine::DontDestroyOnLoad(&GetGameObject());
  // Every tap on a button answers with the click (a click still sounding is not restarted).
  Engine::UiFeedback& feedback = Engine::World::Current().GetSystem<Engine::UiFeedback>();
  feedback.OnButtonClickAsObservable().Subscribe([this] { click_clickSound(); }).AddTo(*this);
  feedback.OnPanelOpenAsObservable().Subscribe([this] { click_popSound(); }).AddTo(*this);
}

void SoundsManager::Start() {
  // The instance test keeps a duplicate from starting its own music.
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
  // Enabling music that already plays leaves it running from where it is.
  if (!enable)
    music->Stop();
  else if (!music->IsPlaying())
    music->Play();
}

}  // namespace Velmora
