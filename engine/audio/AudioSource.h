// Plays one clip at a time on the world's sound device: play (from the
// start, restarting if it already sounds), stop, is-playing, looping and
// volume. Every play and stop goes to the event log as a "sound" record, so
// headless runs and tests can see what would have been heard. It stops when
// disabled or destroyed.
//
// Scene data: { "type": "AudioSource", "clip": "coin", "volume": 0.8, "loop": false, "playOnAwake": false }
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace Velmora::Engine {

class AudioSource final : public Behaviour {
 public:
  bool loop = false;
  // Sounds play when the game says so unless a source asks to start with its object.
  bool playOnAwake = false;

  void SetClip(std::shared_ptr<const AudioClip> clip);
  // Loads the named clip; false (logged) when there is none.
  bool SetClip(const std::string& name);
  const AudioClip* Clip() const { return m_clip.get(); }

  float Volume() const { return m_volume; }
  // Clamped to 0..1; a sounding clip follows at once.
  void SetVolume(float volume);

  void Play();
  void Stop();
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Describe(Fields<AudioSource>& f);

 private:
  std::shared_ptr<const AudioClip> m_clip;
  float m_volume = 1.0F;
  std::optional<VoiceId> m_voice;
  const AudioDevice* m_voiceDevice = nullptr;  // the device the voice belongs to
};

}  // namespace Velmora::Engine
