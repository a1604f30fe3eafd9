/*
 * Simulates playback by bookkeeping alone: loading keeps a clip's length, playing adds a voice to
 * a map, and Update ages the voices and removes those that are over. A voice is playing exactly as
 * long as it is in the map.
 */
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>

#include "engine/audio/WavFile.h"

namespace Velmora::Engine {

std::optional<AudioClipHandle> NullAudioDevice::LoadClip(const std::filesystem::path& file) {
  std::string error;
  const auto info = ReadWavInfo(file, error);
  if (!info) return std::nullopt;
  m_clipSeconds.push_back(info->Seconds());
  // The handle is an index into a list that only grows, so it stays valid for the device's
  // lifetime.
  return static_cast<AudioClipHandle>(m_clipSeconds.size() - 1);
}

std::optional<VoiceId> NullAudioDevice::Play(AudioClipHandle clip, float volume, bool loop) {
  if (clip < 0 || static_cast<size_t>(clip) >= m_clipSeconds.size()) return std::nullopt;
  const VoiceId id = m_nextVoice++;
  m_voices[id] = Voice{clip, std::clamp(volume, 0.0F, 1.0F), loop, 0.0F};
  return id;
}

void NullAudioDevice::Stop(VoiceId voice) { m_voices.erase(voice); }

bool NullAudioDevice::IsPlaying(VoiceId voice) const { return m_voices.contains(voice); }

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (auto it = m_voices.find(voice); it != m_voices.end()) it->second.volume = std::clamp(volume, 0.0F, 1.0F);
}

std::optional<float> NullAudioDevice::VolumeOf(VoiceId voice) const {
  auto it = m_voices.find(voice);
  if (it == m_voices.end()) return std::nullopt;
  return it->second.volume;
}

void NullAudioDevice::Update(float realSeconds) {
  for (auto it = m_voices.begin(); it != m_voices.end();) {
    Voice& v = it->second;
    v.elapsed += std::max(0.0F, realSeconds);
    // A 0.5 second clip updated in steps of 0.2 reaches 0.2, 0.4 and 0.6, and is removed on the
    // third step.
    if (!v.loop && v.elapsed >= m_clipSeconds[static_cast<size_t>(v.clip)])
      it = m_voices.erase(it);
    else
      ++it;
  }
}

}  // namespace Velmora::Engine
