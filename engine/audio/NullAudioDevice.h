// The device of headless runs: plays nothing, but a voice lasts as long as
// its clip would (forever when looping), by the real time Update is given.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace Velmora::Engine {

class NullAudioDevice final : public AudioDevice {
 public:
  std::optional<AudioClipHandle> LoadClip(const std::filesystem::path& file) override;
  std::optional<VoiceId> Play(AudioClipHandle clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetVolume(VoiceId voice, float volume) override;
  void Update(float realSeconds) override;

  // Voices sounding now.
  int VoiceCount() const { return static_cast<int>(m_voices.size()); }
  // Volume of a sounding voice (for tests), or nullopt.
  std::optional<float> VolumeOf(VoiceId voice) const;

 private:
  struct Voice {
    AudioClipHandle clip = 0;
    float volume = 1.0F;
    bool loop = false;
    float elapsed = 0.0F;
  };
  std::vector<float> m_clipSeconds;
  std::map<VoiceId, Voice> m_voices;
  VoiceId m_nextVoice = 1;
};

}  // namespace Velmora::Engine
