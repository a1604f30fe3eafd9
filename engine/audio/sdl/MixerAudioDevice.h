// The sound device of windowed runs, over SDL2_mixer. When the machine's
// default audio output cannot be opened (no sound card), SDL's dummy driver
// takes over (it plays in real time and discards the output); when even
// that fails, Open gives null and the world keeps the null device. Each
// fallback is logged once per process.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace Velmora::Engine {

class MixerAudioDevice final : public AudioDevice {
 public:
  // Tries the SDL audio drivers in order ("" is the machine's default);
  // null when none opens.
  static std::shared_ptr<MixerAudioDevice> Open(const std::vector<std::string>& drivers = {"", "dummy"});
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  std::optional<AudioClipHandle> LoadClip(const std::filesystem::path& file) override;
  std::optional<VoiceId> Play(AudioClipHandle clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetVolume(VoiceId voice, float volume) override;

  // The SDL audio driver in use ("alsa", "pulseaudio", "dummy", ...).
  const std::string& DriverName() const { return m_driver; }

 private:
  struct Key {};

 public:
  MixerAudioDevice(Key /*unused*/, std::string driver) : m_driver(std::move(driver)) {}

 private:
  // The channel a voice is sounding on, or -1 once it has ended.
  int ChannelOf(VoiceId voice) const;

  std::string m_driver;
  std::vector<Mix_Chunk*> m_chunks;
  std::vector<VoiceId> m_channelVoice;  // per mixer channel: the voice it last started
  VoiceId m_nextVoice = 1;
};

}  // namespace Velmora::Engine
