// The sound output, behind one small interface. The null device (headless
// runs and tests) plays nothing but keeps time, so "is it still playing?"
// answers as it would with speakers; the SDL_mixer device (engine/audio/sdl)
// plays for real in windowed runs.
//
// What a device does:
// - LoadClip: reads a PCM WAV file; a handle for Play, or nullopt when it
//   cannot. Loading the same file twice may give two handles.
// - Play: starts a loaded clip on a free channel at a volume (0..1), once or
//   looping; a voice id, or nullopt when it cannot (no free channel). Voice
//   ids are never reused, so a voice that ended stays ended even when its
//   channel plays something else.
// - Stop, IsPlaying, SetVolume: by voice id; an unknown or ended voice is
//   ignored (IsPlaying answers false).
// - Update: once a frame, with the real seconds that passed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace Velmora::Engine {

using AudioClipHandle = int;
using VoiceId = std::uint64_t;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual std::optional<AudioClipHandle> LoadClip(const std::filesystem::path& file) = 0;
  virtual std::optional<VoiceId> Play(AudioClipHandle clip, float volume, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void Update(float /*realSeconds*/) {}
};

}  // namespace Velmora::Engine
