/*
 * Ties a clip and its settings to at most one voice on the world's sound device. The voice is
 * remembered as an id plus the device that issued it, and IsPlaying is the test the other methods
 * make before they touch it. The enable, disable and destroy hooks go through Play and Stop, so
 * they leave the same event records as direct calls.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(AudioSource, "AudioSource")

void AudioSource::Describe(Fields<AudioSource>& f) {
  f.Custom(
       "clip",
       [](AudioSource& s, const Json& json, ReadContext& ctx) {
         // The typed null selects the overload taking a clip, not the one taking a name.
         if (json.is_null()) return s.SetClip(std::shared_ptr<const AudioClip>());
         if (!json.is_string()) return ctx.Error(std::string("expected a sound name, found ") + JsonTypeName(json));
         std::string error;
         auto clip = AudioClip::Load(json.get<std::string>(), error);
         if (!clip) return ctx.Error(error);
         s.SetClip(std::move(clip));
       },
       [](const AudioSource& s, AudioSource& t, const CloneContext&) { t.SetClip(s.m_clip); })
      .Custom(
          "volume",
          [](AudioSource& s, const Json& json, ReadContext& ctx) {
            float volume = 1.0F;
            FieldCodec<float>::Read(json, volume, ctx);
            // Out-of-range data is reported and the old volume stays, whereas SetVolume clamps.
            if (volume < 0.0F || volume > 1.0F) return ctx.Error("a volume goes from 0 to 1");
            s.m_volume = volume;
          },
          [](const AudioSource& s, AudioSource& t, const CloneContext&) { t.m_volume = s.m_volume; })
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  // Stops before the clip is replaced, so the "stop" record still names the old one. Setting the
  // same clip again leaves it sounding.
  if (clip != m_clip) Stop();
  m_clip = std::move(clip);
}

bool AudioSource::SetClip(const std::string& name) {
  auto clip = AudioClip::Load(name);
  if (!clip) return false;
  SetClip(std::move(clip));
  return true;
}

void AudioSource::SetVolume(float volume) {
  m_volume = std::clamp(volume, 0.0F, 1.0F);
  if (IsPlaying()) GetWorld().GetSystem<AudioSystem>().Device().SetVolume(*m_voice, m_volume);
}

bool AudioSource::IsPlaying() const {
  if (!m_voice) return false;
  AudioSystem* audio = GetWorld().FindSystem<AudioSystem>();
  // Ids are unique only within one device. After the device is replaced, an old id could match a
  // different sound on the new one, so the device must match too.
  return audio != nullptr && &audio->Device() == m_voiceDevice && audio->Device().IsPlaying(*m_voice);
}

void AudioSource::Play() {
  if (!m_clip) {
    Log::Warning("audio source of '{}' has no clip to play", GetTransform().Path());
    return;
  }
  auto& audio = GetWorld().GetSystem<AudioSystem>();
  if (IsPlaying()) audio.Device().Stop(*m_voice);
  m_voice.reset();
  // Recorded before the device is asked, so the event appears even if loading or playing then
  // fails.
  EventLog::Record("sound", {{"op", "play"},
                             {"clip", m_clip->Name()},
                             {"object", GetTransform().Path()},
                             {"volume", m_volume},
                             {"loop", loop}});
  const auto handle = audio.Handle(*m_clip);
  if (!handle) return;
  // May come back empty, which IsPlaying then reports as silent.
  m_voice = audio.Device().Play(*handle, m_volume, loop);
  m_voiceDevice = &audio.Device();
}

void AudioSource::Stop() {
  // A sound that ended by itself is forgotten without a "stop" record. This also makes a repeated
  // Stop harmless, as when an object is disabled and then destroyed.
  if (!IsPlaying()) {
    m_voice.reset();
    return;
  }
  GetWorld().GetSystem<AudioSystem>().Device().Stop(*m_voice);
  m_voice.reset();
  EventLog::Record("sound",
                   {{"op", "stop"}, {"clip", m_clip ? m_clip->Name() : ""}, {"object", GetTransform().Path()}});
}

void AudioSource::OnEnable() {
  if (playOnAwake && m_clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace Velmora::Engine
