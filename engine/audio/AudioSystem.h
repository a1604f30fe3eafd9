// Holds the world's sound device and keeps its clock: the null device by
// default, or the one the device factory gives (the window's SDL_mixer
// device). Clips are loaded on the device once each.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/EngineSystem.h"

namespace Velmora::Engine {

class AudioSystem final : public EngineSystem {
 public:
  explicit AudioSystem(World& world);
  int Priority() const override { return -90; }

  AudioDevice& Device() { return *m_device; }
  // Replaces the device; voices on the old one are forgotten.
  void SetDevice(std::shared_ptr<AudioDevice> device);
  // The clip's handle on the device, loading it the first time; nullopt (logged) when the device cannot.
  std::optional<AudioClipHandle> Handle(const AudioClip& clip);

  void OnFrameStart(World& world) override;

  // Which device each new world gets; an empty factory (or one that returns
  // null) means the null device. The window sets its own.
  static void SetDeviceFactory(std::function<std::shared_ptr<AudioDevice>()> factory);

 private:
  std::shared_ptr<AudioDevice> m_device;
  std::map<std::filesystem::path, std::optional<AudioClipHandle>> m_handles;
};

}  // namespace Velmora::Engine
