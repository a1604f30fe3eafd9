/*
 * Gives each world a sound device and remembers the handle that device issued for each clip file.
 * The device is chosen when the system is constructed, from a process-wide factory, so a factory
 * set later affects only systems created after it.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

namespace {
std::function<std::shared_ptr<AudioDevice>()>& Factory() {
  static std::function<std::shared_ptr<AudioDevice>()> factory;
  return factory;
}
}  // namespace

void AudioSystem::SetDeviceFactory(std::function<std::shared_ptr<AudioDevice>()> factory) {
  Factory() = std::move(factory);
}

AudioSystem::AudioSystem(World& /*world*/) {
  if (Factory()) m_device = Factory()();
  if (!m_device) m_device = std::make_shared<NullAudioDevice>();
}

void AudioSystem::SetDevice(std::shared_ptr<AudioDevice> device) {
  m_device = device ? std::move(device) : std::make_shared<NullAudioDevice>();
  // Handles are numbers issued by the old device and mean nothing to the new one.
  m_handles.clear();
}

std::optional<AudioClipHandle> AudioSystem::Handle(const AudioClip& clip) {
  if (auto it = m_handles.find(clip.Path()); it != m_handles.end()) return it->second;
  auto handle = m_device->LoadClip(clip.Path());
  if (!handle) Log::Error("the sound device cannot load {}", clip.Path().string());
  // Failures are stored too, so a bad file is tried and logged once per device.
  m_handles.emplace(clip.Path(), handle);
  return handle;
}

void AudioSystem::OnFrameStart(World& world) { m_device->Update(world.GetTime().unscaledDeltaTime); }

}  // namespace Velmora::Engine
