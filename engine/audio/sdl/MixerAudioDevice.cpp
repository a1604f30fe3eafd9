/*
 * Plays sounds through SDL_mixer, tying each voice to the mixer channel it was started on. Open
 * tries the drivers in turn and builds a device only once the mixer is open, so the other methods
 * can count on it. LoadClip turns a file into a chunk whose index is the clip handle; Play starts
 * a chunk and records a fresh voice id against its channel. Stop, IsPlaying and SetVolume find
 * their way back from voice to channel through ChannelOf, which no longer finds a voice that has
 * ended or whose channel was reused.
 */
#include "engine/audio/sdl/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/StderrCapture.h"

namespace Velmora::Engine {

namespace {

constexpr int kChannels = 16;

// Each distinct fallback message is written once per process.
void LogOnce(const std::string& message) {
  static std::mutex mutex;
  static std::set<std::string> written;
  std::lock_guard lock(mutex);
  if (written.insert(message).second) Log::Info("{}", message);
}

// The hint is set before the subsystem starts because SDL picks its driver at that moment. On
// failure nothing stays initialised, so the next driver in the list starts afresh.
bool OpenWith(const std::string& driver, std::string& error) {
  if (!driver.empty())
    SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
  else
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  // ALSA and the sound servers print their complaints straight to standard error when no card answers;
  // a failed attempt is told once in the log instead, and only a working driver's words pass through.
  StderrCapture noise;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  if (const std::string said = noise.Finish(); !said.empty()) std::fputs(said.c_str(), stderr);
  return true;
}

// Maps 0..1 onto the mixer's 0..128: 0.5 gives 64, and 1.7 is clamped to 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME)); }

}  // namespace

std::shared_ptr<MixerAudioDevice> MixerAudioDevice::Open(const std::vector<std::string>& drivers) {
  std::string failures;
  for (const std::string& driver : drivers) {
    std::string error;
    if (!OpenWith(driver, error)) {
      failures += (failures.empty() ? "" : "; ") + (driver.empty() ? std::string("default") : driver) + ": " + error;
      continue;
    }
    const char* current = SDL_GetCurrentAudioDriver();
    // Key is private, so only the class itself can name it, while the constructor stays public for
    // make_shared to call.
    auto device = std::make_shared<MixerAudioDevice>(Key{}, current != nullptr ? current : driver);
    Mix_AllocateChannels(kChannels);
    device->m_channelVoice.assign(kChannels, 0);
    if (!failures.empty()) LogOnce("sound: " + failures + "; playing through '" + device->m_driver + "'");
    return device;
  }
  LogOnce("sound: no audio output (" + failures + "); sounds are silent");
  return nullptr;
}

MixerAudioDevice::~MixerAudioDevice() {
  // Playback stops first so that no channel is still reading a chunk when it is freed. The mixer
  // and then the subsystem close in the reverse order of OpenWith.
  Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : m_chunks) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<AudioClipHandle> MixerAudioDevice::LoadClip(const std::filesystem::path& file) {
  // The file is opened and closed here: SDL_mixer 2.6 leaves the file open when it
  // gives up on one that is too short to be a sound.
  SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb");
  Mix_Chunk* chunk = source == nullptr ? nullptr : Mix_LoadWAV_RW(source, 0);
  if (source != nullptr) SDL_RWclose(source);
  if (chunk == nullptr) {
    Log::Warning("sound '{}' cannot be loaded: {}", file.string(), Mix_GetError());
    return std::nullopt;
  }
  // Chunks are only appended and live until the device is destroyed, so a handle stays a valid
  // index. Loading the same file twice gives two handles.
  m_chunks.push_back(chunk);
  return static_cast<AudioClipHandle>(m_chunks.size() - 1);
}

std::optional<VoiceId> MixerAudioDevice::Play(AudioClipHandle clip, float volume, bool loop) {
  if (clip < 0 || static_cast<size_t>(clip) >= m_chunks.size()) return std::nullopt;
  // Channel -1 asks for a free channel; a loop count of -1 repeats without end and 0 plays once.
  int channel = Mix_PlayChannel(-1, m_chunks[static_cast<size_t>(clip)], loop ? -1 : 0);
  if (channel < 0) {
    // Every channel is busy: make room rather than drop the sound.
    const int grown = static_cast<int>(m_channelVoice.size()) * 2;
    // The voice table grows with the mixer, 16 to 32 and so on, keeping one slot per channel.
    Mix_AllocateChannels(grown);
    m_channelVoice.resize(static_cast<size_t>(grown), 0);
    channel = Mix_PlayChannel(-1, m_chunks[static_cast<size_t>(clip)], loop ? -1 : 0);
    if (channel < 0) return std::nullopt;
  }
  if (static_cast<size_t>(channel) >= m_channelVoice.size()) m_channelVoice.resize(static_cast<size_t>(channel) + 1, 0);
  // A volume belongs to the channel and outlasts the sound, so it is set on each play; otherwise
  // the previous voice's level would carry over.
  Mix_Volume(channel, MixerVolume(volume));
  const VoiceId voice = m_nextVoice++;
  // Overwriting the slot retires the channel's earlier voice, whose id can then no longer stop or
  // change this sound.
  m_channelVoice[static_cast<size_t>(channel)] = voice;
  return voice;
}

int MixerAudioDevice::ChannelOf(VoiceId voice) const {
  for (size_t channel = 0; channel < m_channelVoice.size(); ++channel)
    if (m_channelVoice[channel] == voice)
      return Mix_Playing(static_cast<int>(channel)) != 0 ? static_cast<int>(channel) : -1;
  return -1;
}

void MixerAudioDevice::Stop(VoiceId voice) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_HaltChannel(channel);
}

bool MixerAudioDevice::IsPlaying(VoiceId voice) const { return ChannelOf(voice) >= 0; }

void MixerAudioDevice::SetVolume(VoiceId voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

}  // namespace Velmora::Engine
